#pragma once

#include <QColor>
#include <QPalette>

#include <array>
#include <cstdint>

namespace zeb {

/// The kinds of list row that a colour scheme colours apart.
enum class RowKind { ToDo, Appointment, PhoneBook, IncomingCall, OutgoingCall };

struct RowColors {
    QColor text;
    QColor background;
    QColor selectedText;
    QColor selectedBackground;
};

/// Colour values as the settings give them: 0x00BBGGRR, where 0x02000000 marks a palette colour.
using SchemeValues = std::array<std::uint32_t, 22>;

[[nodiscard]] QColor FromColorValue(std::uint32_t value);

/// The scheme that is painted with for the [Color] setting on a display of that many colours: 0 for the
/// desktop's own colours. Displays with few colours cannot show the finer schemes; a rich display shows
/// the setting's counterpart among the schemes 6 to 15.
[[nodiscard]] int EffectiveScheme(int setting, std::int64_t displayColors);

/// The 22 colours of schemes 1 to 15: the two caption colours, then four for each `RowKind`.
[[nodiscard]] const SchemeValues& SchemeColors(int scheme);

/// The colours of the lists and captions, for one setting on the present display.
class CColorScheme {
public:
    explicit CColorScheme(int setting = 0, std::int64_t displayColors = DisplayColors());

    [[nodiscard]] int Effective() const { return m_scheme; }

    /// The desktop's colours when the scheme is 0.
    [[nodiscard]] RowColors Row(RowKind kind, const QPalette& palette) const;
    [[nodiscard]] QColor Caption(bool bold, const QPalette& palette) const;

    /// The number of colours of the primary screen.
    [[nodiscard]] static std::int64_t DisplayColors();

private:
    int m_scheme;
};

} // namespace zeb
