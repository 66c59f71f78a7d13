/*
 * Works out which phone-book entry a contact profile is for, then shows that entry with its calls,
 * to-do items and appointments. The source dialog offers the lists that have a selected record,
 * and the choice becomes an entry number by way of the contact key. The profile dialog keeps that
 * number, not a copy of the entry, and reads the entry again whenever it shows it. A line in its
 * lists carries its record number, which goes to an editor on a double click before that one line
 * is renewed.
 */
#include "contacts/Profile.h"

#include "contacts/ContactRules.h"
#include "contacts/Contacts.h"
#include "contacts/ProfileLines.h"
#include "platform/Platform.h"
#include "tablelayer/MeroDoc.h"
#include "widgets/DisplayForms.h"
#include "widgets/Fields.h"
#include "widgets/Layout.h"
#include "widgets/Look.h"

#include <QListWidget>
#include <QScreen>

#include <algorithm>

namespace zeb {
namespace {

// Indexes `m_lists` and is the `list` argument of `OnOpen`, `LineOf` and `Lines`. The order
// differs from that of `ProfileSource`, so the two must not be cast into each other.
enum List { Calls, ToDos, Appointments };

/// The contact's records of one table in date order: sorted from the records themselves, so that no
/// table is walked whole.
template <class Record>
std::vector<std::pair<RecordNumber, Record>> InDateOrder(CMeroDoc& document, const QString& key) {
    std::vector<std::pair<RecordNumber, Record>> records;
    // `NoContactKey` ties no records to an entry, so it yields an empty list without a lookup.
    RecordNumbers numbers = key == NoContactKey ? RecordNumbers{} : document.RecordsOfContact<Record>(key);
    // The cut comes before the sort: the records kept are the first that the lookup gives, not the
    // earliest by date. It bounds how many records are read.
    if (std::ssize(numbers) > MaxRecordsPerRun)
        numbers.resize(MaxRecordsPerRun);
    for (const RecordNumber number : numbers) {
        // A record that cannot be read is left out, and the others are still shown.
        if (std::optional<Record> record = document.Read<Record>(number))
            records.emplace_back(number, *std::move(record));
    }
    // Sorts by the text that `DateOrder` makes of a record; records with equal keys stay in the
    // order of the lookup.
    std::ranges::stable_sort(records, {}, [](const auto& item) { return DateOrder(item.second); });
    return records;
}

} // namespace

std::optional<ProfileSource> FirstChoice(const ProfileChoices& choices) {
    if (choices.toDo != NoRecord)
        return ProfileSource::ToDo;
    if (choices.appointment != NoRecord)
        return ProfileSource::Appointment;
    // The entry goes before the call: with both selected and no planner item, the phone book is
    // the first choice.
    if (choices.entry != NoRecord)
        return ProfileSource::PhoneBook;
    if (choices.call != NoRecord)
        return ProfileSource::CallLog;
    return std::nullopt;
}

RecordNumber ProfileEntry(CMeroDoc& document, ProfileSource source, const ProfileChoices& choices) {
    std::optional<ContactName> name;
    switch (source) {
    case ProfileSource::PhoneBook:
        // The phone-book choice is already an entry number, possibly `NoRecord`, and needs no
        // lookup.
        return choices.entry;
    case ProfileSource::CallLog:
        // Just the name part of the record is kept, which is enough to build the contact key
        // below.
        if (const std::optional<CallRecord> call = document.ReadCallRecord(choices.call))
            name = *call;
        break;
    case ProfileSource::ToDo:
        if (const std::optional<ToDoRecord> item = document.ReadToDo(choices.toDo))
            name = *item;
        break;
    case ProfileSource::Appointment:
        if (const std::optional<AppointmentRecord> item = document.ReadAppointment(choices.appointment))
            name = *item;
        break;
    }
    // Stops for an unreadable record, and for one without a contact key, which must not be looked
    // up as if it named an entry.
    if (!name || ContactKey(*name) == NoContactKey)
        return NoRecord;
    const std::optional<CMeroDoc::Entry> entry = document.LookupKey(ContactKey(*name));
    return entry ? entry->number : NoRecord;
}

CProfileSourceDlg::CProfileSourceDlg(Platform& platform, const ProfileChoices& choices)
    : CDialog(platform, "Contact"),
      m_choice(new CRadioGroup({"&ToDo", "&Appointment", "&Call", "&Phone Book"}, -1)) {
    // In the order of both the buttons and `ProfileSource`, because the button's index is cast to
    // the enum and back. With a call and an entry selected, `FirstChoice` gives `PhoneBook`, which
    // is 3, and the fourth button is set.
    const RecordNumber numbers[]{choices.toDo, choices.appointment, choices.call, choices.entry};
    for (int i = 0; i < 4; ++i)
        m_choice->At(i)->setEnabled(numbers[i] != NoRecord);
    QPushButton* ok = Ok();
    const std::optional<ProfileSource> first = FirstChoice(choices);
    if (first)
        m_choice->SetCurrent(int(*first));
    // With nothing to choose there is no contact to show.
    ok->setEnabled(first.has_value());
    setLayout(Column{Group{"Contact Profile of Current", m_choice},
                     Buttons{ok, Cancel("Cance&l"), Help(HelpTopic::ProfileSource)}});
}

ProfileSource CProfileSourceDlg::Source() const {
    // Meaningful after OK, which is enabled only when a button was set at the start; without a
    // choice the group starts at -1, which is no `ProfileSource`.
    return ProfileSource(m_choice->Current());
}

CContactProfileDlg::CContactProfileDlg(Platform& platform, CMeroDoc& document, CContacts& contacts,
                                       ProfileEditors editors, RecordNumber entry)
    : CDialog(platform, "Contact Profile"),
      m_document(document),
      m_contacts(contacts),
      m_editors(std::move(editors)),
      m_entry(entry),
      m_maxPhone(platform.settings.Get(setting::MaxlenPhone)) {
    for (CValueLabel*& value : m_values)
        value = new CValueLabel;
    for (int list = 0; list < 3; ++list) {
        m_lists[std::size_t(list)] = new QListWidget;
        m_lists[std::size_t(list)]->setFont(LinesFont());
        // `list` is captured by value, since the slot runs long after the loop has ended.
        connect(m_lists[std::size_t(list)], &QListWidget::itemDoubleClicked, this,
                [this, list](QListWidgetItem* item) { OnOpen(list, item); });
    }
    // Fills everything anew, not just the contact's values: the edit may have changed the contact
    // key, and with it the records that belong in the lists.
    QPushButton* edit = Button("&Edit", [this] {
        m_contacts.EditPhoneBookRecord(m_entry);
        Fill();
    });
    // The indexes run down the left column, 0 to 3, then down the right, 4 to 7. `ShowContact`
    // lists its texts in the same order.
    setLayout(Column{
        Group{"Contact Information", Grid{{"Name:", m_values[0], "Home#:", m_values[4]},
                                          {"Company:", m_values[1], "Company#:", m_values[5]},
                                          {"Category:", m_values[2], "Fax#:", m_values[6]},
                                          {"Position:", m_values[3], "Mobile#:", m_values[7]}}},
        Row{Group{"ToDo List", m_lists[ToDos]}, Group{"Appointment List", m_lists[Appointments]}},
        Group{"Call List", m_lists[Calls]}, Buttons{edit, Cancel("E&xit"), Help(HelpTopic::ContactProfile)}});
    // The lists give way on a small screen, so that the whole window stays in sight.
    const QSize room = screen()->availableGeometry().size() - QSize(Scaled(8), Scaled(32));
    // The minimum is applied last and so wins over the screen's room: the window is never made
    // smaller than its contents need.
    resize(QSize(Scaled(760), Scaled(560)).boundedTo(room).expandedTo(minimumSizeHint()));
    Fill();
}

void CContactProfileDlg::ShowContact() {
    // An entry that can no longer be read is shown as an empty one.
    const PhoneRecord entry = m_document.ReadPhoneRecord(m_entry).value_or(PhoneRecord{});
    const QString texts[]{NameLine(entry),
                          entry.business,
                          entry.category,
                          entry.position,
                          DDX_PhoneNumber(entry.homePhone, {}, 20),
                          DDX_PhoneNumber(entry.busPhone, entry.extension, 20),
                          DDX_PhoneNumber(entry.fax, {}, 20),
                          DDX_PhoneNumber(entry.mobile, {}, 20)};
    for (std::size_t i = 0; i < m_values.size(); ++i)
        m_values[i]->setText(texts[i]);
}

void CContactProfileDlg::Fill() {
    ShowContact();
    // Made from the entry as stored now, so that after an edit the lists follow the new key.
    const QString key = ContactKey(m_document.ReadPhoneRecord(m_entry).value_or(PhoneRecord{}));
    for (QListWidget* list : m_lists)
        list->clear();
    const auto add = [this](int list, RecordNumber number, const QString& text) {
        AddLine(*m_lists[std::size_t(list)], number, text);
    };
    for (const auto& [number, call] : InDateOrder<CallRecord>(m_document, key))
        add(Calls, number, ProfileCallLine(call, m_maxPhone));
    for (const auto& [number, item] : InDateOrder<ToDoRecord>(m_document, key))
        add(ToDos, number, ProfileToDoLine(item));
    for (const auto& [number, item] : InDateOrder<AppointmentRecord>(m_document, key))
        add(Appointments, number, ProfileAppointmentLine(item));
    // Selects the first line; an empty list is left without a current row.
    for (QListWidget* list : m_lists)
        list->setCurrentRow(0);
}

// The line is built as in `Fill`, so a renewed line looks like its neighbours. No value means that
// the record could not be read, and `OnOpen` then removes the line.
std::optional<QString> CContactProfileDlg::LineOf(int list, RecordNumber number) {
    if (list == Calls) {
        if (const std::optional<CallRecord> call = m_document.ReadCallRecord(number))
            return ProfileCallLine(*call, m_maxPhone);
    } else if (list == ToDos) {
        if (const std::optional<ToDoRecord> item = m_document.ReadToDo(number))
            return ProfileToDoLine(*item);
    } else if (const std::optional<AppointmentRecord> item = m_document.ReadAppointment(number)) {
        return ProfileAppointmentLine(*item);
    }
    return std::nullopt;
}

void CContactProfileDlg::OnOpen(int list, QListWidgetItem* item) {
    const std::function<bool(RecordNumber)>& editor = list == Calls   ? m_editors.call
                                                      : list == ToDos ? m_editors.toDo
                                                                      : m_editors.appointment;
    // An editor may be left unset; a double click in its list then does nothing.
    if (!editor)
        return;
    QListWidget& rows = *m_lists[std::size_t(list)];
    const int row = rows.row(item);
    // Row and number are taken before the editor runs, and `item` is not used after it.
    const RecordNumber number = NumberOfLine(rows, row);
    const bool deleted = editor(number);
    // Renews this line alone, so the other lines and their order stay as they are even when the
    // date was changed.
    RefreshLine(rows, row, deleted ? std::nullopt : LineOf(list, number));
    ShowContact();
}

QStringList CContactProfileDlg::Lines(int list) const {
    return LinesOf(*m_lists[std::size_t(list)]);
}

} // namespace zeb
