/*
 * Builds a fixed table of fifteen colour schemes and answers which colours a list row or a caption
 * gets. The constructor turns the setting and the display's number of colours into a scheme number
 * through `EffectiveScheme`. `Row` and `Caption` then read that scheme from the table, or use the
 * palette they are given when the number is 0. The table is made at the first lookup and stays
 * unchanged after that.
 */
#include "lists/ColorScheme.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace zeb {
namespace {

using Quad = std::array<std::uint32_t, 4>;

constexpr std::size_t Slot(RowKind kind) {
    return 2 + 4 * static_cast<std::size_t>(kind);
}

/// Captions, then the same four colours for every kind of row but the outgoing calls.
SchemeValues Make(std::uint32_t caption, std::uint32_t bold, const Quad& rows, const Quad& outgoing) {
    SchemeValues values{caption, bold};
    for (RowKind kind : {RowKind::ToDo, RowKind::Appointment, RowKind::PhoneBook, RowKind::IncomingCall})
        std::ranges::copy(rows, values.begin() + Slot(kind));
    std::ranges::copy(outgoing, values.begin() + Slot(RowKind::OutgoingCall));
    return values;
}

// Replaces the second colour of each row kind, and the fourth too unless `selected` is 0xFFFFFFFF,
// which means to keep it. It works on a copy, so one scheme can be the base of several.
SchemeValues WithBackgrounds(SchemeValues values, std::uint32_t background,
                             std::uint32_t selected = 0xFFFFFFFF) {
    for (std::size_t slot = 2; slot < values.size(); slot += 4) {
        values[slot + 1] = background;
        if (selected != 0xFFFFFFFF)
            values[slot + 3] = selected;
    }
    return values;
}

SchemeValues WithRow(SchemeValues values, RowKind kind, const Quad& colors) {
    std::ranges::copy(colors, values.begin() + Slot(kind));
    return values;
}

std::array<SchemeValues, 15> MakeSchemes() {
    const SchemeValues one = Make(0x000000, 0x800000, {0x000000, 0xFFFFFF, 0xFFFFFF, 0x800000},
                                  {0xFF0000, 0xFFFFFF, 0x00FFFF, 0x800000});
    const SchemeValues three = Make(0x800000, 0x800080, {0x000000, 0xFFFF00, 0xFFFFFF, 0x800000},
                                    {0xFF0000, 0xFFFF00, 0x00FFFF, 0x800000});
    const SchemeValues seven = WithRow(Make(0x800000, 0x800080, {0x000000, 0x02C0DCC0, 0x000000, 0x02F0C8A4},
                                            {0xFF0000, 0x02C0DCC0, 0xFF0000, 0x02F0C8A4}),
                                       RowKind::ToDo, {0x000000, 0xC0DCC0, 0x000000, 0x02F0C8A4});
    const SchemeValues nine = Make(0x800000, 0x800080, {0x000000, 0x02008080, 0x000000, 0x0200FFFF},
                                   {0x00FFFF, 0x02008080, 0xFF0000, 0x0200FFFF});
    SchemeValues ten = WithBackgrounds(nine, 0x02808000);
    // `WithBackgrounds` leaves text colours alone, so the yellow text that the outgoing calls have
    // in `nine` is turned blue separately.
    ten[Slot(RowKind::OutgoingCall)] = 0xFF0000;
    const SchemeValues eleven = Make(0x800000, 0x800080, {0x000000, 0x02FAF0D2, 0x000000, 0x02E6A014},
                                     {0xFF0000, 0x02FAF0D2, 0xFF0000, 0x02E6A014});
    SchemeValues fifteen = Make(0x800000, 0x800080, {0x000000, 0x02FAF0D2, 0x000000, 0x02E6A014},
                                {0x000000, 0x02D2D2FA, 0x000000, 0x02645AC8});
    fifteen = WithRow(fifteen, RowKind::Appointment, {0x000000, 0x02FAFADC, 0x000000, 0x0264F01E});
    fifteen = WithRow(fifteen, RowKind::PhoneBook, {0x000000, 0x02E6FAFA, 0x000000, 0x0232C8C8});
    fifteen = WithRow(fifteen, RowKind::IncomingCall, {0x000000, 0x02FADCFA, 0x000000, 0x02D25AC8});
    // The position is the scheme number less one: an entry put in the middle would renumber all
    // those after it.
    return {one,
            WithBackgrounds(one, 0x00FFFF),
            three,
            WithBackgrounds(three, 0x00FF00),
            WithRow(three, RowKind::OutgoingCall, {0x000000, 0x00FF00, 0x00FFFF, 0x800000}),
            WithBackgrounds(three, 0x02F0C8A4),
            seven,
            WithBackgrounds(seven, 0x02F0FBFF),
            nine,
            ten,
            eleven,
            WithBackgrounds(eleven, 0x02E6FAFA, 0x0232C8C8),
            WithBackgrounds(eleven, 0x02E6FADC, 0x0264F01E),
            WithBackgrounds(eleven, 0x02FADCFA, 0x02D25AC8),
            fifteen};
}

} // namespace

// Red is the lowest byte: 0x02F0C8A4 gives red 164, green 200 and blue 240. The top byte, with its
// marker, is dropped.
QColor FromColorValue(std::uint32_t value) {
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>(value >> 8 & 0xFF),
                  static_cast<int>(value >> 16 & 0xFF));
}

int EffectiveScheme(int setting, std::int64_t displayColors) {
    if (setting <= 0)
        return 0;
    // With 16 colours, setting 5 stays scheme 5 but 6 falls back to the desktop's colours; with
    // 256, the same happens from 11 on.
    if (displayColors <= 16 && setting > 5)
        return 0;
    if (displayColors <= 256 && setting > 10)
        return 0;
    // Above 256 colours, setting 1 becomes scheme 6, and 10 or more becomes 15.
    return std::min(displayColors > 256 ? setting + 5 : setting, 15);
}

// A number outside 1 to 15 gets the nearest scheme, so 0 would give scheme 1: `Row` and `Caption`
// test for 0 first. The reference is to a static table and outlives the caller.
const SchemeValues& SchemeColors(int scheme) {
    static const std::array<SchemeValues, 15> schemes = MakeSchemes();
    return schemes.at(static_cast<std::size_t>(std::clamp(scheme, 1, 15) - 1));
}

CColorScheme::CColorScheme(int setting, std::int64_t displayColors)
    : m_scheme(EffectiveScheme(setting, displayColors)) {}

RowColors CColorScheme::Row(RowKind kind, const QPalette& palette) const {
    if (m_scheme == 0) {
        return {palette.color(QPalette::Text), palette.color(QPalette::Base),
                palette.color(QPalette::HighlightedText), palette.color(QPalette::Highlight)};
    }
    const SchemeValues& values = SchemeColors(m_scheme);
    const std::size_t slot = Slot(kind);
    return {FromColorValue(values[slot]), FromColorValue(values[slot + 1]), FromColorValue(values[slot + 2]),
            FromColorValue(values[slot + 3])};
}

QColor CColorScheme::Caption(bool bold, const QPalette& palette) const {
    return m_scheme == 0 ? palette.color(QPalette::WindowText) : FromColorValue(SchemeColors(m_scheme)[bold]);
}

std::int64_t CColorScheme::DisplayColors() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, 32 bits are assumed. The shift needs a 64-bit one, as shifting a 32-bit
    // int by 32 is undefined; a depth of 8 gives 256.
    const int depth = screen ? std::min(screen->depth(), 32) : 32;
    return std::int64_t{1} << depth;
}

} // namespace zeb
