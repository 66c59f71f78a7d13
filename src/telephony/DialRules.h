#pragma once

#include <QString>
#include <QStringList>

// How the dial dialog turns a contact's number into the text that the line is dialled with.

namespace zeb {

/// The order of the dial dialog's call-type buttons.
enum class CallType { LongDistance = 0, International = 1, Local = 2 };

/// The dialling rules of the settings, with the dialog's choice of country.
struct DialRules {
    QString prefix = "9,"; ///< The outside-line prefix.
    bool usePrefix = false;
    QString suffix;
    bool useSuffix = false;
    QString longDistance = "1";
    QString overseas = "011";
    QString areaCode; ///< Our own, at most three digits.
    bool addCountryCode = false;
    QString countryCode;
};

struct DialChoice {
    QString dialString;
    CallType type;
};

/// The 134 entries of the country list, "Name, code", in their order.
[[nodiscard]] const QStringList& CountryList();

/// The number of an entry of the number list ("Home Phone: 5550101"): its text after ": ", else all of it.
[[nodiscard]] QString NumberPart(const QString& choice);

/// The code of a country entry: its text after ", ", else all of it.
[[nodiscard]] QString CountryCodeOf(const QString& entry);

/// Chooses the call type from the number as it was chosen or typed, and builds its dial string.
[[nodiscard]] DialChoice AutomaticDialString(const DialRules& rules, const QString& choice);

/// The dial string of a call type that the user chose.
[[nodiscard]] QString LocalDialString(const DialRules& rules, const QString& number);
[[nodiscard]] QString LongDistanceDialString(const DialRules& rules, const QString& number);
[[nodiscard]] QString InternationalDialString(const DialRules& rules, const QString& number);

/// The dial string after the prefix or the suffix changed: the access code is not followed by a dash.
[[nodiscard]] QString RebuiltDialString(const DialRules& rules, CallType type, const QString& number);

/// What the line is dialled with: without blanks, dots, parentheses and dashes.
[[nodiscard]] QString CompactDialString(QString text);

/// Whether `text` holds only what a number is dialled with: digits, '*', '#', ',' for a pause, '+' for
/// the international code, and the blanks, dots, dashes and parentheses that a number is written with.
/// A letter, ';', '!', '@' or a control character is refused: to a modem each is a command of its own
/// (wait, flash, pulse, stay in command mode ...). An empty text passes.
[[nodiscard]] bool HasOnlyDialCharacters(const QString& text);

/// Whether `text` is a number that can be dialled: only dial characters, and a digit at least.
[[nodiscard]] bool IsDiallable(const QString& text);

/// The text that dials `text`: each '+' becomes the international access code.
[[nodiscard]] QString WithAccessCode(const QString& text, const QString& overseas);

/// The modem's command that dials `text`, at most 200 characters before its CR LF.
[[nodiscard]] QByteArray ModemDialCommand(const QString& text);

/// A step of dialling on the maker's unit: a digit code from 1 to 12, or `PulsePause` for a comma.
inline constexpr int PulsePause = 0;

/// The steps that dial `text` on the maker's unit: its first 50 characters, those that it has a code for.
[[nodiscard]] QList<int> PulseCodes(const QString& text);

} // namespace zeb
