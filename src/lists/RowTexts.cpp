/*
 * Turns records into the texts of list rows, places the columns they stand in, and joins the texts
 * into a spoken line. Places are counted in characters and changed in the `ListColumns` itself:
 * `FitWidth` spreads them from fixed standard places, while the two `MakeRoom` methods push the
 * current ones together through `MoveCloser`. The spoken rows are made from the finished row
 * texts, so they depend on the letters and padding used there.
 */
#include "lists/RowTexts.h"

#include "platform/Settings.h"
#include "widgets/DisplayForms.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace zeb {

ListWidths ListWidths::FromSettings(const CSettings& settings) {
    return {settings.Get(setting::MaxlenPhone), settings.Get(setting::MaxlenName),
            settings.Get(setting::MaxlenAddress), settings.Get(setting::MaxlenCategory)};
}

ListColumns ListColumns::FromSettings(const CSettings& settings) {
    using namespace setting;
    // The values fill the fields in the order of their declaration; as the fields are all `int`,
    // the compiler would not notice a swap.
    return {settings.Get(PhoneHomePhoneColumn), settings.Get(PhoneCompanyPhoneColumn),
            settings.Get(PhoneNameColumn),      settings.Get(PhoneCompanyNameColumn),
            settings.Get(PhoneCategoryColumn),  settings.Get(CallDateColumn),
            settings.Get(CallTimeColumn),       settings.Get(CallDurationColumn),
            settings.Get(CallInColumn),         settings.Get(CallAnsColumn),
            settings.Get(CallNewColumn),        settings.Get(CallPhoneColumn),
            settings.Get(CallNameColumn),       settings.Get(CallCompanyNameColumn),
            settings.Get(CallCategoryColumn)};
}

void ListColumns::FitWidth(int width, int charWidth) {
    const int needed = charWidth * 92;
    // The places were made for characters 6 pixels wide; a wider font spreads them less.
    const bool fits = width - needed >= 11 && width >= 641 && needed <= 759;
    // At 800 pixels and 6 per character the unit is 4800 / 60 = 80, and standard place 91 becomes
    // 80 * 91 / 63 = 115. A unit of 63 gives the standard places back. The current places are not
    // read, so repeated calls do not add up.
    const int unit = fits ? std::max(63, width * 6 / (10 * charWidth)) : 63;
    const auto place = [unit](int standard) { return unit * standard / 63; };
    phoneHomePhone = place(51);
    phoneCompanyPhone = place(71);
    phoneCompanyName = place(26);
    phoneCategory = place(91);
    callCompanyName = place(74);
    callCategory = place(92);
}

namespace {

/// Moves `places`, from left to right, closer together so that the last stands no further right than
/// `last`: each keeps its share of the room from the first, as far left as the ones after it still need,
/// but never closer to the one before than `least` says (first to second, ...), nor further right than it
/// was. Places out of order, or already close enough, are left as they are.
void MoveCloser(std::span<int* const> places, int last, std::span<const int> least) {
    // `less_equal` makes equal neighbours count as out of order too, so `span` is above zero when
    // it divides below.
    if (!std::ranges::is_sorted(places, std::less_equal{}, [](const int* place) { return *place; }) ||
        *places.back() <= last)
        return;
    const int first = *places.front();
    const int span = *places.back() - first;
    const int wanted = std::max(last - first, 0);
    int placed = first;
    for (std::size_t i = 1; i < places.size(); ++i) {
        const int after = std::accumulate(least.begin() + static_cast<std::ptrdiff_t>(i), least.end(), 0);
        // Places 1, 26, 51, 71 with `last` 60 and `least` 10, 15, 15 have the shares 22, 43, 60
        // and the caps 30, 45, 60, and end at 1, 22, 43, 60. In a conflict the least gap wins over
        // the cap, and the old place over both.
        const int shared = std::min(first + (*places[i] - first) * wanted / span, first + wanted - after);
        placed = std::min(std::max(shared, placed + least[i - 1]), *places[i]);
        *places[i] = placed;
    }
}

} // namespace

void ListColumns::MakeRoomForPhones(int lastPlace, const std::array<int, 3>& least) {
    const std::array<int*, 4> places{&phoneName, &phoneCompanyName, &phoneHomePhone, &phoneCompanyPhone};
    if (phoneCategory <= phoneCompanyPhone)
        return;
    // Measured before the move, because `MoveCloser` changes `phoneCompanyPhone` through its
    // pointer.
    const int categoryGap = phoneCategory - phoneCompanyPhone;
    MoveCloser(places, lastPlace, least);
    phoneCategory = phoneCompanyPhone + categoryGap;
}

void ListColumns::MakeRoomForName(int chars, int nameRoom, const std::array<int, 7>& least) {
    const std::array<int*, 8> places{&callDate, &callTime, &callDuration, &callIn,
                                     &callAns,  &callNew,  &callPhone,    &callName};
    if (callCompanyName <= callName || callCategory <= callCompanyName)
        return;
    const int nameWidth = callCompanyName - callName;
    const int categoryGap = callCategory - callCompanyName;
    // With 80 characters and a `nameRoom` of 30 the name should start at 50 at most. If it moves
    // there from 55, a company at 74 goes to 69 and a category at 92 to 87.
    MoveCloser(places, chars - nameRoom, least);
    callCompanyName = callName + nameWidth;
    callCategory = callCompanyName + categoryGap;
}

QString RowName(const ContactName& name, bool firstNameFirst) {
    // At least one part is empty, so joining them gives the other alone, without a separator.
    if (name.firstName.isEmpty() || name.lastName.isEmpty())
        return name.firstName + name.lastName;
    return firstNameFirst ? name.firstName + ' ' + name.lastName : name.lastName + ", " + name.firstName;
}

QString RowPhone(const QString& number, int width, int padWidth, bool keepAccessNumbers) {
    QString shown = GroupPhoneNumber(number);
    const bool access = number.startsWith('0') || number.startsWith('1');
    // An unchanged text means that the number has no groups. A grouped number is not cut, whatever
    // `width` says.
    if (shown == number && !(keepAccessNumbers && access))
        shown = number.left(width);
    return PhonePadding(number, shown, padWidth) + shown;
}

// A date with the characters 12345678 shows as 56/78/34. Only "I" counts as incoming; anything
// else, an empty field too, shows as "O". Of `widths` only `phone` is used, so names and companies
// leave here uncut.
CallRowTexts CallRowTextsOf(const CallRecord& call, bool firstNameFirst, const ListWidths& widths) {
    const QString& date = call.callDate;
    return {
        .date = date.size() < 8 ? QString(" ") : date.mid(4, 2) + '/' + date.mid(6, 2) + '/' + date.mid(2, 2),
        .time = call.callTime,
        .duration = call.duration,
        .in = call.inCall == u"I" ? QString(" I") : QString("O"),
        .answer = call.answer,
        .newNumber = call.newNumber == u"Y" ? QString("X") : QString(" "),
        .phone = RowPhone(call.phoneUse, widths.phone, widths.phone),
        .name = RowName(call, firstNameFirst),
        .company = call.business,
        .category = call.category,
    };
}

// The company phone is padded for 14 digits whatever `widths.phone` is, and without groups it is
// cut even when it starts with 0 or 1.
PhoneRowTexts PhoneRowTextsOf(const PhoneRecord& entry, bool firstNameFirst, const ListWidths& widths) {
    return {
        .homePhone = RowPhone(entry.homePhone, widths.phone, widths.phone, true),
        .busPhone = RowPhone(entry.busPhone, widths.phone, 14),
        .name = RowName(entry, firstNameFirst),
        .company = entry.business,
        .category = entry.category,
    };
}

namespace {

/// The texts that are not blank, trimmed, one after the other.
QString Spoken(const QStringList& texts) {
    QStringList said;
    for (const QString& text : texts) {
        if (!text.trimmed().isEmpty())
            said << text.simplified();
    }
    return said.join(", ");
}

// A blank number gives an empty text, so that `Spoken` drops the label along with it.
QString Named(const char* name, const QString& number) {
    return number.trimmed().isEmpty() ? QString() : name + number.trimmed();
}

} // namespace

QString SpokenCallRow(const CallRowTexts& texts) {
    const QString answer = texts.answer == u"A"   ? QString("answered")
                           : texts.answer == u"U" ? QString("unanswered")
                                                  : texts.answer;
    return Spoken({texts.date, texts.time, texts.duration,
                   texts.in.trimmed() == u"I" ? "incoming" : "outgoing", answer,
                   texts.newNumber == u"X" ? "new number" : "", texts.phone, texts.name, texts.company,
                   texts.category});
}

QString SpokenPhoneRow(const PhoneRowTexts& texts) {
    return Spoken({texts.name, texts.company, Named("home ", texts.homePhone),
                   Named("company ", texts.busPhone), texts.category});
}

QString CounterText(int position, int count) {
    const QString text = QString("Rec %1/%2").arg(position).arg(count);
    // "Rec 1/1" has 7 characters and gets (28 - 14) / 3 = 4 blanks; from 14 characters on there is
    // nothing left to add.
    return text.size() < 14 ? QString((28 - 2 * text.size()) / 3, ' ') + text : text;
}

} // namespace zeb
