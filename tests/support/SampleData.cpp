/*
 * Makes up a phone book, calls, appointments and to-dos around a given day and appends them to a
 * document. The constructor builds all contacts first, because calls and planner items draw their
 * people from them. The `Next` methods then make one record at a time and count what they made,
 * which places calls in time and puts the first planner items on today. Random choices come from
 * one seeded generator, so the order of the draws is part of the result: an added or moved draw
 * changes the records after it.
 */
#include "support/SampleData.h"

#include "platform/CodePage.h"
#include "support/SampleWords.h"
#include "tablelayer/MeroDoc.h"

#include <QSet>

#include <algorithm>
#include <ranges>

namespace zeb {
namespace {

constexpr int ItemsOnToday = 4;
// Both are in minutes: the day starts at 08:00, counted from midnight, and its 600 minutes end at
// 18:00.
constexpr int WorkdayStart = 8 * 60;
constexpr int WorkdayMinutes = 10 * 60;

QString TimeText(int minuteOfDay) {
    return QString::asprintf("%02d:%02d", minuteOfDay / 60, minuteOfDay % 60);
}

QString MailWord(const QString& text) {
    // Decomposing splits an accented letter into its base letter and a mark, and the filter then
    // drops the mark along with blanks and punctuation. "José" becomes "jose", and "O'Neil"
    // becomes "oneil".
    QString word = text.normalized(QString::NormalizationForm_D).toLower();
    return word.removeIf([](QChar character) { return !character.isLetter(); });
}

} // namespace

CSampleData::CSampleData(const SampleSize& size, const CDateStr& today, std::uint32_t seed)
    : m_size(size), m_today(today), m_random(seed) {
    QSet<QString> keys;
    while (std::ssize(m_contacts) < size.contacts) {
        PhoneRecord contact = NewContact();
        // A private contact's key is its names alone, of which there are a few thousand: a taken one
        // gets a middle initial, so that a large phone book holds as many private contacts, in
        // proportion, as a small one.
        const QString firstName = contact.firstName;
        for (int tries = 0; tries < 4 && contact.business.isEmpty() && keys.contains(ContactKey(contact));
             ++tries) {
            // Starts from the saved name each time, so that a second try replaces the initial and
            // does not add another. The caller ID name is built from the first name and has to be
            // made again.
            contact.firstName = firstName + ' ' + QChar(u'A' + Below(26)) + '.';
            contact.callIdName = AnsiUpper(contact.lastName + ' ' + contact.firstName).left(15).trimmed();
        }
        keys.insert(ContactKey(contact));
        // The set is larger than the list only when the key was new. A duplicate is dropped, and
        // the loop makes another contact in its place.
        if (keys.size() > std::ssize(m_contacts))
            m_contacts.push_back(std::move(contact));
    }
}

PhoneRecord CSampleData::NewContact() {
    PhoneRecord contact;
    contact.firstName = Pick(sample::FirstNames);
    contact.lastName = Pick(sample::LastNames);
    contact.callIdName = AnsiUpper(contact.lastName + ' ' + contact.firstName).left(15).trimmed();
    const bool inBusiness = Chance(75);
    // A private contact always gets a home address, so every contact has at least one phone
    // number, which `AddCaller` and `Plan` count on.
    if (!inBusiness || Chance(60))
        AddHome(contact);
    if (inBusiness)
        AddBusiness(contact);
    else
        contact.category = Pick(sample::PrivateCategories);
    // Needs the company name, so it comes after `AddBusiness`. The ending `.example` is reserved
    // and belongs to no real mail domain.
    contact.email = MailWord(contact.firstName) + '.' + MailWord(contact.lastName) + '@' +
                    (inBusiness ? MailWord(contact.business.section(' ', 0, 0)) : "mail") + ".example";
    if (Chance(50))
        contact.mobile = NewNumber(Pick(sample::Towns).areaCode);
    if (Chance(20))
        contact.userDef1 = QString("Account %1").arg(10'000 + Below(90'000));
    if (Chance(35))
        contact.notes = NewNotes();
    return contact;
}

void CSampleData::AddHome(PhoneRecord& contact) {
    const sample::Town& town = Pick(sample::Towns);
    contact.homePhone = NewNumber(town.areaCode);
    contact.homeAddr1 = NewStreet();
    if (Chance(20))
        contact.homeAddr2 = QString("Apt. %1").arg(1 + Below(40));
    contact.homeCity = town.city;
    contact.homeState = town.state;
    contact.homeZip = town.zip;
    contact.homeCountry = town.country;
}

void CSampleData::AddBusiness(PhoneRecord& contact) {
    const sample::Town& town = Pick(sample::Towns);
    contact.business = Pick(sample::CompanyNames);
    contact.business += QString(" ") + Pick(sample::Trades);
    contact.position = Pick(sample::Positions);
    contact.category = Pick(sample::BusinessCategories);
    // The phone and fax numbers use the area code of the same town as the address.
    contact.busPhone = NewNumber(town.areaCode);
    if (Chance(30))
        contact.extension = QString::number(100 + Below(400));
    if (Chance(40))
        contact.fax = NewNumber(town.areaCode);
    contact.busAddr1 = NewStreet();
    if (Chance(40))
        contact.busAddr2 = QString("Suite %1").arg(100 * (1 + Below(12)));
    contact.busCity = town.city;
    contact.busState = town.state;
    contact.busZip = town.zip;
    contact.busCountry = town.country;
}

QString CSampleData::NewNumber(const char* areaCode) {
    // The stride is prime, so eight million numbers come before one comes again.
    constexpr std::int64_t Stride = 3'141'601;
    // The remainder is added to 2,000,000, so the number has seven digits and does not begin with
    // 0 or 1. The first three are 5141601, 8283202 and 3424803.
    return areaCode + QString::number(2'000'000 + ++m_numbersMade * Stride % 8'000'000);
}

QString CSampleData::NewStreet() {
    // Drawn in a statement of its own, because C++ does not fix which operand of `+` is evaluated
    // first, and the same seed should give the same street.
    const QString house = QString::number(1 + Below(2400));
    return house + ' ' + Pick(sample::Streets);
}

QString CSampleData::NewNotes() {
    QStringList lines;
    for (int count = 1 + Below(3); count > 0; --count)
        lines << Pick(sample::Notes);
    // The same note may be picked twice, so there can be fewer lines than were drawn.
    lines.removeDuplicates();
    return lines.join("\r\n");
}

void CSampleData::AddCaller(CallRecord& call) {
    const bool known = !m_contacts.empty() && Chance(88);
    if (known) {
        // Copies only the `Contact` part of the phone record; the call's own fields stay as they
        // were.
        static_cast<Contact&>(call) = Pick(m_contacts);
    } else {
        call.firstName = "(Unknown Name)";
        call.homePhone = NewNumber(Pick(sample::Towns).areaCode);
    }
    // Work is chosen only when there is a work number, and is certain when there is no home
    // number. An unknown caller has only a home number.
    const bool atWork = !call.busPhone.isEmpty() && (call.homePhone.isEmpty() || Chance(70));
    call.newNumber = known ? "N" : "Y";
    call.phoneUse = atWork ? call.busPhone : call.homePhone;
    call.phoneId = atWork ? "1" : "2";
}

// Calls come oldest first and end today. With 20,000 calls there are 20 a day in slots of 30
// minutes: the first has 19,999 after it, so it falls 999 days back in slot 0, from 08:00, and the
// last falls today in slot 19, from 17:30. Calls beyond the planned number all land in today's
// last slot.
CallRecord CSampleData::NextCall() {
    const int callsADay = std::clamp(m_size.calls / 1000, 8, WorkdayMinutes);
    const int remaining = std::max(m_size.calls - ++m_made.calls, 0);
    const int slot = WorkdayMinutes / callsADay;
    CallRecord call;
    AddCaller(call);
    call.callDate = CDateStr(m_today.MinusDays(remaining / callsADay)).Text();
    call.callTime = TimeText(WorkdayStart + (callsADay - 1 - remaining % callsADay) * slot + Below(slot));
    const bool incoming = Chance(60);
    const bool missed = incoming && Chance(25);
    const int seconds = missed ? 0 : 10 + Below(Chance(80) ? 300 : 3000);
    // The hour is fixed at 00, so the length has to stay below 3600 seconds. A call of 754 seconds
    // gives "00:12:34".
    call.duration = QString::asprintf("00:%02d:%02d", seconds / 60, seconds % 60);
    call.inCall = incoming ? "I" : "O";
    call.answer = missed ? "U" : incoming ? "A" : "";
    call.callBack = missed && Chance(40) ? "Y" : "N";
    // Calls of the last two days' worth are much more often left unread than older ones.
    call.read = Chance(remaining < 2 * callsADay ? 40 : 95) ? "Y" : "N";
    if (!missed && Chance(30))
        call.callLog = Pick(sample::CallNotes);
    return call;
}

void CSampleData::Plan(PlannerRecord& item, int index, int count, std::span<const char* const> descriptions) {
    // The days reach a quarter of the count to each side of today, but at least 7 and at most
    // 1000. With 400 items, that is 100 days back and 100 ahead.
    const int reach = std::clamp(count / 4, 7, 1000);
    const int offset = index < ItemsOnToday ? 0 : Below(2 * reach + 1) - reach;
    item.date = CDateStr(m_today.PlusDays(offset)).Text();
    item.description = Pick(descriptions);
    // Items before today count as done; for the others the status is left to the caller.
    if (offset < 0)
        item.status = "C";
    if (Chance(30))
        item.details = NewNotes();
    if (!m_contacts.empty() && Chance(70)) {
        const PhoneRecord& contact = Pick(m_contacts);
        static_cast<ContactName&>(item) = contact;
        item.phone = contact.busPhone.isEmpty() ? contact.homePhone : contact.busPhone;
    }
}

AppointmentRecord CSampleData::NextAppointment() {
    constexpr int Lead = 15;
    const int index = m_made.appointments++;
    AppointmentRecord appointment;
    Plan(appointment, index, m_size.appointments, sample::Meetings);
    // Today's four start at 09:00, 11:00, 13:00 and 15:00. The others start on a half hour,
    // counted from 08:00.
    const int start = WorkdayStart + (index < ItemsOnToday ? 60 + 120 * index : 30 * Below(19));
    appointment.startTime = TimeText(start);
    appointment.endTime = TimeText(start + 30 * (1 + Below(3)));
    appointment.reminder = appointment.date > m_today.Text() && Chance(40) ? "Y" : "N";
    appointment.alarmFlag = "N";
    appointment.leadValue = QString::number(Lead);
    appointment.leadType = "0";
    appointment.alarmDate = appointment.date;
    // No start is before 08:00, so the alarm is at 07:45 or later and stays on the appointment's
    // own date.
    appointment.alarmTime = TimeText(start - Lead);
    return appointment;
}

ToDoRecord CSampleData::NextToDo() {
    ToDoRecord toDo;
    Plan(toDo, m_made.toDos++, m_size.toDos, sample::Tasks);
    if (!toDo.IsCompleted())
        toDo.status = " ";
    toDo.priority = QString::number(Below(3));
    const bool due = Chance(30);
    toDo.dueFlag = due ? "Y" : "";
    // Without a due flag, the due date is the item's own date.
    toDo.dueDate = CDateStr(CDateStr(toDo.date).PlusDays(due ? 1 + Below(14) : 0)).Text();
    return toDo;
}

bool FillWithSampleData(CMeroDoc& document, const SampleSize& size, const CDateStr& today,
                        std::uint32_t seed) {
    CSampleData data(size, today, seed);
    CBulkScope bulk(document);
    const auto append = [&](int count, auto make) {
        // `all_of` stops at the first record that cannot be appended, and the `&&` chain then
        // skips the remaining kinds and `Commit`.
        return std::ranges::all_of(std::views::iota(0, count),
                                   [&](int index) { return document.Append(make(index)).has_value(); });
    };
    return append(size.contacts, [&](int index) { return data.Contacts()[index]; }) &&
           append(size.calls, [&](int) { return data.NextCall(); }) &&
           append(size.appointments, [&](int) { return data.NextAppointment(); }) &&
           append(size.toDos, [&](int) { return data.NextToDo(); }) && bulk.Commit();
}

} // namespace zeb
