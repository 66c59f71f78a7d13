#include "contacts/Deleter.h"

#include "contacts/ContactRules.h"
#include "contacts/Contacts.h"
#include "lists/DetailPane.h"
#include "lists/ListButtons.h"
#include "lists/ListFrame.h"
#include "lists/ListsController.h"
#include "platform/Platform.h"
#include "tablelayer/MeroDoc.h"
#include "widgets/Busy.h"

#include <QApplication>

namespace zeb {
namespace {

ListedRecords RowsOf(const CRecordList& list) {
    ListedRecords rows{list.CurrentNumber(), list.View().Model().Marked(), {}};
    for (const ListRow& row : list.View().Model().Rows())
        rows.listed.push_back(row.number);
    return rows;
}

template <class Record>
std::function<std::optional<QString>(RecordNumber)> Questions(CMeroDoc& document) {
    return [&document](RecordNumber number) -> std::optional<QString> {
        if (const std::optional<Record> record = document.Read<Record>(number))
            return DeleteQuestion(*record);
        return std::nullopt;
    };
}

} // namespace

CDeleter::CDeleter(CMeroDoc& document, Platform& platform, CContacts& contacts, CListsController& lists,
                   QObject* parent)
    : QObject(parent), m_document(document), m_platform(platform), m_contacts(contacts), m_lists(lists) {}

void CDeleter::OnDeleteRecords(const DeleteView& view) {
    DeleteAllowed allowed;
    allowed.phoneBook = view.phoneBookMode;
    allowed.calls = !view.phoneBookMode;
    allowed.toDos = allowed.appointments = view.dailyView;
    CDeleteRecordsDlg dialog(m_platform, allowed, CDateStr::Today(m_platform.clock));
    if (dialog.DoModal())
        Delete(dialog.Request(), view);
}

void CDeleter::Delete(const DeleteRequest& request, const DeleteView& view) {
    if (request.phoneBook)
        DeletePhoneBookRecords(request);
    if (request.calls)
        DeleteCallRecords(request);
    if (request.toDos)
        DeletePlannerRecords<ToDoRecord>(
            request, view, view.selectedToDo, view.markedToDos,
            "Too many ToDo entries to delete, Only delete the first 4000 ToDo entries");
    if (request.appointments)
        DeletePlannerRecords<AppointmentRecord>(
            request, view, view.selectedAppointment, view.markedAppointments,
            "Too many Appointment entries to delete, Only delete the first 4000 Appointment entries");
}

DeleteAnswer CDeleter::Ask(const QString& question) {
    CDeleteRecordDlg dialog(m_platform, question);
    dialog.DoModal();
    // Long runs stay responsive between the questions.
    QApplication::processEvents();
    return dialog.Answer();
}

template <class Record>
RecordNumbers CDeleter::InRange(const DeleteRequest& request, const char* tooMany) {
    RecordNumbers numbers = m_document.RecordsOfDays<Record>(request.from, request.to);
    if (std::ssize(numbers) >= MaxRecordsPerRun) {
        numbers.resize(MaxRecordsPerRun);
        m_platform.messages.Inform(tooMany);
    }
    return numbers;
}

void CDeleter::DeletePhoneBookRecords(const DeleteRequest& request) {
    const CWaitCursor wait;
    const RecordNumbers numbers = RecordsInScope(request.phoneBookScope, RowsOf(m_lists.PhoneBook()));
    const auto erase = [this](RecordNumber number) {
        const std::optional<PhoneRecord> entry = m_document.ReadPhoneRecord(number);
        if (!entry || !m_contacts.DeletePhoneBookEntry(number))
            return false;
        // The calls of a contact that has gone are from a number that the phone book does not know.
        if (const QString key = ContactKey(*entry); key != NoContactKey)
            m_lists.CallLog().MarkCallsNewNumber(key);
        return true;
    };
    DeleteEach(
        numbers, Questions<PhoneRecord>(m_document), [this](const QString& q) { return Ask(q); }, erase,
        OneChangeOf(m_document));
}

void CDeleter::DeleteCallRecords(const DeleteRequest& request) {
    const CWaitCursor wait;
    const RecordNumbers numbers =
        request.activityScope == DeleteScope::DateRange
            ? InRange<CallRecord>(
                  request,
                  "Too many call transactions to delete, Only delete the first 4000 call transactions")
            : RecordsInScope(request.activityScope, RowsOf(m_lists.CallLog()));
    const int deleted = DeleteEach(
        numbers, Questions<CallRecord>(m_document), [this](const QString& q) { return Ask(q); },
        [this](RecordNumber number) { return m_contacts.DeleteCallTransaction(number); },
        OneChangeOf(m_document));
    if (deleted > 0)
        m_lists.CallLog().RefillAndSelect(m_lists.SelectedCall());
}

template <class Record>
void CDeleter::DeletePlannerRecords(const DeleteRequest& request, const DeleteView& view,
                                    RecordNumber selected, const RecordNumbers& marked, const char* tooMany) {
    const CWaitCursor wait;
    RecordNumbers numbers;
    if (request.activityScope == DeleteScope::DateRange)
        numbers = InRange<Record>(request, tooMany);
    else if (request.activityScope == DeleteScope::Marked)
        numbers = marked;
    else if (request.activityScope == DeleteScope::Listed)
        numbers = m_document.RecordsOfDays<Record>(view.day, view.day);
    else if (request.activityScope == DeleteScope::Current && selected != NoRecord)
        numbers = {selected};
    const int deleted = DeleteEach(
        numbers, Questions<Record>(m_document), [this](const QString& q) { return Ask(q); },
        [this](RecordNumber number) { return m_document.Delete<Record>(number); }, OneChangeOf(m_document));
    if (deleted > 0)
        emit PlannerChanged();
}

} // namespace zeb
