/*
 * Turns a colour setting and the depth of the display into a table of colours. `EffectiveScheme`
 * picks the scheme number, `Scheme` builds its raw values, and `CColorScheme` converts them once
 * and then serves them by slot. Number 0 stands for the system colours and has no table. The
 * values are two for captions, then four for each of five row kinds, so kind k starts at index 2 +
 * 4k.
 */
#include "widgets/ColorScheme.h"

#include <QGuiApplication>
#include <QScreen>

#include <climits>

namespace zeb {
namespace {

using Values = std::array<unsigned, SchemeSize>;

/// Captions, then the same four colours for each of the five row kinds.
Values Uniform(unsigned caption, unsigned bold, std::array<unsigned, 4> rows,
               std::array<unsigned, 4> outgoing) {
    Values values{caption, bold};
    // Kind 4, at indexes 18 to 21, takes the outgoing colours; the other four kinds share `rows`.
    for (int kind = 0; kind < 5; ++kind)
        for (int colour = 0; colour < 4; ++colour)
            values[2 + kind * 4 + colour] = kind == 4 ? outgoing[colour] : rows[colour];
    return values;
}

/// The same scheme with other backgrounds (and, when given, other selected backgrounds).
Values Backgrounds(Values values, unsigned background, std::optional<unsigned> selected = {}) {
    // Indexes 3, 7, 11, 15 and 19 are the backgrounds, and 5, 9, 13, 17 and 21 the selected ones,
    // so the outgoing kind changes too.
    for (int kind = 0; kind < 5; ++kind) {
        values[3 + kind * 4] = background;
        if (selected)
            values[5 + kind * 4] = *selected;
    }
    return values;
}

Values Scheme(int number) {
    const Values one = Uniform(0x000000, 0x800000, {0x000000, 0xFFFFFF, 0xFFFFFF, 0x800000},
                               {0xFF0000, 0xFFFFFF, 0x00FFFF, 0x800000});
    const Values three = Uniform(0x800000, 0x800080, {0x000000, 0xFFFF00, 0xFFFFFF, 0x800000},
                                 {0xFF0000, 0xFFFF00, 0x00FFFF, 0x800000});
    Values seven = Uniform(0x800000, 0x800080, {0x000000, 0x02C0DCC0, 0x000000, 0x02F0C8A4},
                           {0xFF0000, 0x02C0DCC0, 0xFF0000, 0x02F0C8A4});
    seven[3] = 0x00C0DCC0;
    const Values nine = Uniform(0x800000, 0x800080, {0x000000, 0x02008080, 0x000000, 0x0200FFFF},
                                {0x00FFFF, 0x02008080, 0xFF0000, 0x0200FFFF});
    const Values eleven = Uniform(0x800000, 0x800080, {0x000000, 0x02FAF0D2, 0x000000, 0x02E6A014},
                                  {0xFF0000, 0x02FAF0D2, 0xFF0000, 0x02E6A014});
    switch (number) {
    case 1:
        return one;
    case 2:
        return Backgrounds(one, 0x00FFFF);
    case 3:
        return three;
    case 4:
        return Backgrounds(three, 0x00FF00);
    case 5: {
        Values five = three;
        // Only the outgoing rows differ from scheme 3.
        five[18] = 0x000000;
        five[19] = 0x00FF00;
        return five;
    }
    case 6:
        return Backgrounds(three, 0x02F0C8A4);
    case 7:
        return seven;
    case 8:
        return Backgrounds(seven, 0x02F0FBFF);
    case 9:
        return nine;
    case 10: {
        Values ten = Backgrounds(nine, 0x02808000);
        ten[18] = 0xFF0000;
        return ten;
    }
    case 11:
        return eleven;
    case 12:
        return Backgrounds(eleven, 0x02E6FAFA, 0x0232C8C8);
    case 13:
        return Backgrounds(eleven, 0x02E6FADC, 0x0264F01E);
    case 14:
        return Backgrounds(eleven, 0x02FADCFA, 0x02D25AC8);
    default: {
        // Here each row kind has its own pair of backgrounds. The loop fills indexes 2 to 21,
        // after the two captions.
        Values fifteen{0x800000, 0x800080};
        const std::array<std::array<unsigned, 2>, 5> kinds{{{0x02FAF0D2, 0x02E6A014},
                                                            {0x02FAFADC, 0x0264F01E},
                                                            {0x02E6FAFA, 0x0232C8C8},
                                                            {0x02FADCFA, 0x02D25AC8},
                                                            {0x02D2D2FA, 0x02645AC8}}};
        for (int kind = 0; kind < 5; ++kind) {
            fifteen[2 + kind * 4] = 0x000000;
            fifteen[3 + kind * 4] = kinds[kind][0];
            fifteen[4 + kind * 4] = 0x000000;
            fifteen[5 + kind * 4] = kinds[kind][1];
        }
        return fifteen;
    }
    }
}

} // namespace

// Settings 1 to 5 work on any display, 6 to 10 need more than 16 colours and higher ones more than
// 256; a setting beyond the display gives 0. Above 256 colours the settings move up by five: 3
// gives scheme 8, while at 256 colours it stays 3.
int EffectiveScheme(int setting, long long displayColors) {
    // A negative setting has no scheme; it is taken as the system colours rather than read past the table.
    if (setting <= 0)
        return 0;
    if (displayColors <= 16 && setting > 5)
        return 0;
    if (displayColors <= 256 && setting > 10)
        return 0;
    const int scheme = displayColors > 256 ? setting + 5 : setting;
    return std::min(scheme, SchemeCount);
}

long long DisplayColors() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int depth = screen ? screen->depth() : 0;
    // With no screen to ask, the display is taken to have 16 colours, which limits the settings to
    // the first five.
    if (depth <= 0)
        return 16;
    // The cap keeps the shift inside `long long`; a depth of 24 gives 16777216.
    return depth >= 62 ? LLONG_MAX : 1LL << depth;
}

CColorScheme::CColorScheme(int effectiveScheme) : m_number(std::clamp(effectiveScheme, 0, SchemeCount)) {
    if (m_number == 0)
        return;
    const Values values = Scheme(m_number);
    for (int slot = 0; slot < SchemeSize; ++slot)
        m_colors[slot] = WindowsColor(values[slot]);
}

QColor CColorScheme::Color(SchemeSlot slot, int offset, const QColor& fallback) const {
    // An offset of 4 reaches the same colour of the next row kind. Slot plus offset must stay
    // below `SchemeSize`.
    return IsSystem() ? fallback : m_colors[static_cast<int>(slot) + offset];
}

QColor WindowsColor(unsigned value) {
    // Red is in the lowest byte, so 0x800000 is a dark blue. The top byte is dropped: 0x02F0C8A4
    // gives red 164, green 200 and blue 240.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace zeb
