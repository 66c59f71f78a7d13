#pragma once

#include "tablelayer/Records.h"

#include <QString>

#include <array>

namespace zeb {

class CSettings;

/// The text widths of the list rows, from [Maxlen].
struct ListWidths {
    int phone = 14;
    int name = 17;
    int address = 17;
    int category = 10;

    [[nodiscard]] static ListWidths FromSettings(const CSettings& settings);
};

/// Where the columns of the list rows start, in characters, from [Column].
struct ListColumns {
    int phoneHomePhone = 51;
    int phoneCompanyPhone = 71;
    int phoneName = 1;
    int phoneCompanyName = 26;
    int phoneCategory = 91;
    int callDate = 1;
    int callTime = 11;
    int callDuration = 18;
    int callIn = 28;
    int callAns = 31;
    int callNew = 35;
    int callPhone = 37;
    int callName = 55;
    int callCompanyName = 74;
    int callCategory = 92;

    [[nodiscard]] static ListColumns FromSettings(const CSettings& settings);

    /// Spreads six of the columns over a view `width` pixels wide whose font has characters `charWidth`
    /// wide, so that the last one ends near the right edge; a view too narrow for that, or a font too wide,
    /// gets their standard places.
    void FitWidth(int width, int charWidth);

    /// In a phone book whose company phone must stand no further right than `lastPlace` to be seen whole,
    /// the columns from the name to the company phone move closer together in the same way as the call
    /// log's, each no closer than its `least` characters from the next one (name to company, company to
    /// home phone, home phone to company phone): the name keeps its room, and the company gives way. The
    /// category moves along. Places in another order than the standard one are left as they are.
    void MakeRoomForPhones(int lastPlace, const std::array<int, 3>& least);

    /// In a call log `chars` characters wide whose names need `nameRoom` characters, the columns from the
    /// date to the number used move closer together, each keeping its share of the room but no less than
    /// its `least` characters from the next one (date to time, ..., number used to name), so that the name
    /// shows before the company and category, which move along with it. Places in another order than the
    /// standard one are left as they are.
    void MakeRoomForName(int chars, int nameRoom, const std::array<int, 7>& least);

    bool operator==(const ListColumns&) const = default;
};

/// "Lee, Ann", or "Ann Lee" when the list is sorted by first name; a lone name alone.
[[nodiscard]] QString RowName(const ContactName& name, bool firstNameFirst);

/// The number grouped as the detail pane shows it, then right-aligned for `padWidth` digits. A number
/// that has no groups is cut to `width` characters, unless `keepAccessNumbers` and it starts with 0 or 1.
[[nodiscard]] QString RowPhone(const QString& number, int width, int padWidth,
                               bool keepAccessNumbers = false);

struct CallRowTexts {
    QString date; ///< "MM/DD/YY", or one blank.
    QString time;
    QString duration;
    QString in;        ///< "O", or " I" for an incoming call.
    QString answer;    ///< "A" or "U".
    QString newNumber; ///< "X" or a blank.
    QString phone;
    QString name;
    QString company;
    QString category;
};

struct PhoneRowTexts {
    QString homePhone;
    QString busPhone;
    QString name;
    QString company;
    QString category;
};

[[nodiscard]] CallRowTexts CallRowTextsOf(const CallRecord& call, bool firstNameFirst,
                                          const ListWidths& widths);
[[nodiscard]] PhoneRowTexts PhoneRowTextsOf(const PhoneRecord& entry, bool firstNameFirst,
                                            const ListWidths& widths);

/// A row as a screen reader says it: the texts that are not blank, in the order shown, with words for the
/// call log's letters ("incoming", "answered", "new number") and the phone book's numbers named.
[[nodiscard]] QString SpokenCallRow(const CallRowTexts& texts);
[[nodiscard]] QString SpokenPhoneRow(const PhoneRowTexts& texts);

/// "Rec 1/1" preceded by the blanks that centre it in the counter box.
[[nodiscard]] QString CounterText(int position, int count);

} // namespace zeb
