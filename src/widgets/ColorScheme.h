#pragma once

#include <QColor>

#include <array>
#include <optional>

namespace zeb {

/// The first of the four colours of a kind of list row: text, background, selected text and selected
/// background, in that order. The captions of the main form have one colour each.
enum class SchemeSlot {
    Caption = 0,
    BoldCaption = 1,
    ToDo = 2,
    Appointment = 6,
    PhoneBook = 10,
    IncomingCall = 14,
    OutgoingCall = 18,
};

inline constexpr int SchemeCount = 15;
inline constexpr int SchemeSize = 22;

/// The scheme painted with `setting` ([Color] scheme) on a display of `displayColors` colours: the
/// schemes beyond 5 need more than 16 colours, those beyond 10 more than 256, and a display of more
/// than 256 colours shows the setting's richer twin five further on. 0 means the system colours.
[[nodiscard]] int EffectiveScheme(int setting, long long displayColors);

/// The number of colours that the primary screen can show.
[[nodiscard]] long long DisplayColors();

/// The colours of an effective scheme; nothing for 0, the system colours.
class CColorScheme {
public:
    CColorScheme() = default;
    explicit CColorScheme(int effectiveScheme);

    [[nodiscard]] int Number() const { return m_number; }
    [[nodiscard]] bool IsSystem() const { return m_number == 0; }

    /// `fallback` when the scheme is the system's.
    [[nodiscard]] QColor Color(SchemeSlot slot, int offset, const QColor& fallback) const;

private:
    int m_number = 0;
    std::array<QColor, SchemeSize> m_colors{};
};

/// A Windows colour value, 0x00BBGGRR; the palette-relative mark 0x02000000 changes nothing here.
[[nodiscard]] QColor WindowsColor(unsigned value);

} // namespace zeb
