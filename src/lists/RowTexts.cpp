#include "lists/RowTexts.h"

#include "platform/Settings.h"
#include "widgets/DisplayForms.h"

#include <algorithm>
#include <numeric>

namespace zeb {

ListWidths ListWidths::FromSettings(const CSettings& settings) {
    return {settings.Get(setting::MaxlenPhone), settings.Get(setting::MaxlenName),
            settings.Get(setting::MaxlenAddress), settings.Get(setting::MaxlenCategory)};
}

ListColumns ListColumns::FromSettings(const CSettings& settings) {
    using namespace setting;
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
    const int unit = fits ? std::max(63, width * 6 / (10 * charWidth)) : 63;
    const auto place = [unit](int standard) { return unit * standard / 63; };
    phoneHomePhone = place(51);
    phoneCompanyPhone = place(71);
    phoneCompanyName = place(26);
    phoneCategory = place(91);
    callCompanyName = place(74);
    callCategory = place(92);
}

void ListColumns::MakeRoomForPhones(int chars, int numberRoom) {
    if (!(phoneName < phoneCompanyName && phoneCompanyName < phoneHomePhone &&
          phoneHomePhone < phoneCompanyPhone && phoneCompanyPhone < phoneCategory) ||
        phoneCompanyPhone + numberRoom <= chars)
        return;
    // Below this a name or a company says too little to be told apart.
    constexpr int LeastNameAndCompany = 32;
    const int least = phoneName + LeastNameAndCompany;
    int home = chars - 2 * numberRoom;
    if (home < least)
        home = std::max(chars - numberRoom, least);
    if (home >= phoneHomePhone)
        return;
    // Name and company keep their shares of the room before the numbers.
    phoneCompanyName =
        phoneName + (home - phoneName) * (phoneCompanyName - phoneName) / (phoneHomePhone - phoneName);
    const int categoryGap = phoneCategory - phoneCompanyPhone;
    phoneCompanyPhone = std::min(phoneCompanyPhone - (phoneHomePhone - home), home + numberRoom);
    phoneHomePhone = home;
    phoneCategory = phoneCompanyPhone + categoryGap;
}

void ListColumns::MakeRoomForName(int chars, int nameRoom, const std::array<int, 7>& least) {
    const std::array<int*, 10> places{&callDate, &callTime,  &callDuration, &callIn,          &callAns,
                                      &callNew,  &callPhone, &callName,     &callCompanyName, &callCategory};
    if (!std::ranges::is_sorted(places, std::less_equal{}, [](const int* place) { return *place; }) ||
        callName + nameRoom <= chars)
        return;
    const int nameWidth = callCompanyName - callName;
    const int categoryGap = callCategory - callCompanyName;
    const int first = callDate;
    const int span = callName - first;
    const int wanted = std::max(chars - nameRoom - first, 0);
    int placed = first;
    for (std::size_t i = 1; i < 8; ++i) {
        // Its share of the narrower room, as far left as the ones after it still leave the name its room,
        // but never closer to the one before than that one needs, nor further right than it was.
        const int after = std::accumulate(least.begin() + static_cast<std::ptrdiff_t>(i), least.end(), 0);
        const int shared = std::min(first + (*places[i] - first) * wanted / span, first + wanted - after);
        placed = std::min(std::max(shared, placed + least[i - 1]), *places[i]);
        *places[i] = placed;
    }
    callCompanyName = callName + nameWidth;
    callCategory = callCompanyName + categoryGap;
}

QString RowName(const ContactName& name, bool firstNameFirst) {
    if (name.firstName.isEmpty() || name.lastName.isEmpty())
        return name.firstName + name.lastName;
    return firstNameFirst ? name.firstName + ' ' + name.lastName : name.lastName + ", " + name.firstName;
}

QString RowPhone(const QString& number, int width, int padWidth, bool keepAccessNumbers) {
    QString shown = GroupPhoneNumber(number);
    const bool access = number.startsWith('0') || number.startsWith('1');
    if (shown == number && !(keepAccessNumbers && access))
        shown = number.left(width);
    return PhonePadding(number, shown, padWidth) + shown;
}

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
    return text.size() < 14 ? QString((28 - 2 * text.size()) / 3, ' ') + text : text;
}

} // namespace zeb
