/*
 * Carries out the Delete command: the dialog's request is split by table, and a worker for each
 * chosen table gathers record numbers from a list, the view or a date range. Except for a current
 * phone book entry or call, which the list deletes itself, the workers pass those numbers to
 * DeleteAsked, which joins questions, erasing, progress and list updates around DeleteEach. The
 * progress window in m_progress is shared by the stages of one run and closed when DeleteAsked
 * returns. Afterwards the lists are refilled, or PlannerChanged is emitted.
 */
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
#include "widgets/LongRun.h"

#include <QApplication>
#include <QScopeGuard>

namespace zeb {
namespace {

// Copies the numbers out of the list, so a run keeps its own fixed sequence while rows disappear
// from the view.
ListedRecords RowsOf(const CRecordList& list) {
    ListedRecords rows{list.CurrentNumber(), list.View().Model().Marked(), {}};
    for (const ListRow& row : list.View().Model().Rows())
        rows.listed.push_back(row.number);
    return rows;
}

// The text is made from the record as it is read at that moment. A record that cannot be read
// gives no text, and DeleteEach then passes over it without asking.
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

// Phone book and calls exclude each other here, while to-do items and appointments depend on the
// daily view alone.
void CDeleter::OnDeleteRecords(const DeleteView& view) {
    DeleteAllowed allowed;
    allowed.phoneBook = view.phoneBookMode;
    allowed.calls = !view.phoneBookMode;
    allowed.toDos = allowed.appointments = view.dailyView;
    CDeleteRecordsDlg dialog(m_platform, allowed, CDateStr::Today(m_platform.clock));
    if (dialog.DoModal())
        Delete(dialog.Request(), view);
}

// Each worker finishes before the next starts. Cancel at a question ends only the run of that
// table; the tables after it still get their turn.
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

// The first call opens the window and later ones only change its stage. A phone book run can thus
// go from "Deleting..." to "Marking the ... calls..." in the same window, with the count starting
// again at the new total.
void CDeleter::Advance(const QString& text, int done, int total) {
    if (!m_progress)
        m_progress.emplace(m_platform.clock, "Delete", text, total);
    m_progress->SetStage(text, total);
    m_progress->Step(done);
}

// With a single record, No and Cancel come to the same: nothing is deleted and the loop ends.
DeleteAnswer CDeleter::AskYesNo(const QString& question) {
    return m_platform.messages.Ask(question) ? DeleteAnswer::Yes : DeleteAnswer::Cancel;
}

template <class Record>
int CDeleter::DeleteAsked(const RecordNumbers& numbers, bool current,
                          const std::function<bool(RecordNumber)>& erase,
                          const std::vector<CRecordList*>& held, const OneChange& together) {
    const auto advance = [this](int done, int total) {
        Advance(QString("Deleting %L1 records...").arg(total), done, total);
    };
    // The window of a run goes with it.
    const auto closeProgress = qScopeGuard([this] { m_progress.reset(); });
    const auto ask = [this, current](const QString& question) {
        return current ? AskYesNo(question) : Ask(question);
    };
    // The phone book passes its own change, which also marks calls; the other tables take a plain
    // change of the document.
    const OneChange change = together ? together : OneChangeOf(m_document);
    // DeleteEach calls this only for the records after a Yes to All; those answered Yes one by one
    // are erased with the lists not held. The guard releases the lists after change(work) has
    // returned, so they take their removals once the outcome is settled, and also if the work
    // throws.
    const OneChange inOne = [&](const std::function<void()>& work) {
        // Thousands of rows do not go one by one: the lists take their removals together at the end.
        for (CRecordList* list : held)
            list->HoldRemovals();
        const auto release = qScopeGuard([&] {
            for (CRecordList* list : held)
                list->ReleaseRemovals();
        });
        return change(work);
    };
    return DeleteEach(numbers, Questions<Record>(m_document), ask, erase, inOne, advance);
}

template <class Record>
RecordNumbers CDeleter::InRange(const DeleteRequest& request, const char* tooMany) {
    RecordNumbers numbers = m_document.RecordsOfDays<Record>(request.from, request.to);
    // The message does not end the run: the numbers kept, the first ones in the order
    // RecordsOfDays gives, are still asked about.
    if (std::ssize(numbers) >= MaxRecordsPerRun) {
        numbers.resize(MaxRecordsPerRun);
        m_platform.messages.Inform(tooMany);
    }
    return numbers;
}

void CDeleter::DeletePhoneBookRecords(const DeleteRequest& request) {
    CPhoneBook& book = m_lists.PhoneBook();
    if (request.phoneBookScope == DeleteScope::Current) {
        book.DeleteSelectedPhoneRecord();
        return;
    }
    const CWaitCursor wait;
    const RecordNumbers numbers = RecordsInScope(request.phoneBookScope, RowsOf(book));
    // Read before anything is erased, so that the call log can be put back on the same call after
    // its refill.
    const RecordNumber selectedCall = m_lists.SelectedCall();
    // Set before the in-use check and the erase, so the lists are refilled even when no entry went
    // or the whole change was taken back; a count of deletions would be 0 in both cases.
    bool tried = false;
    CContactDeletion deletion(m_document);
    deletion.SetProgress([this](int done, int total) {
        Advance(QString("Marking the %L1 calls of the deleted entries...").arg(total), done, total);
    });
    // An entry in use is left alone and not counted. The deletion object has to outlive this call,
    // since both the erase function and the change from Together() work on its state.
    DeleteAsked<PhoneRecord>(
        numbers, false,
        [this, &tried, &deletion](RecordNumber number) {
            tried = true;
            return !m_contacts.IsEntryInUse(number, true) && deletion.Erase(number);
        },
        {&book, &m_lists.CallLog()}, deletion.Together());
    // Both lists anew: the calls of the entries that went were marked.
    if (tried) {
        book.RefillAndSelect(book.CurrentNumber());
        m_lists.CallLog().RefillAndSelect(selectedCall);
    }
}

void CDeleter::DeleteCallRecords(const DeleteRequest& request) {
    CCallLog& log = m_lists.CallLog();
    if (request.activityScope == DeleteScope::Current) {
        log.DeleteSelectedCall();
        return;
    }
    const CWaitCursor wait;
    // A date range takes its calls from the table, whether or not the log lists them; marked and
    // listed calls come from the log's rows.
    const RecordNumbers numbers =
        request.activityScope == DeleteScope::DateRange
            ? InRange<CallRecord>(
                  request,
                  "Too many call transactions to delete, Only delete the first 4000 call transactions")
            : RecordsInScope(request.activityScope, RowsOf(log));
    const int deleted = DeleteAsked<CallRecord>(
        numbers, false, [this](RecordNumber number) { return m_contacts.DeleteCallTransaction(number); },
        {&log});
    if (deleted > 0)
        log.RefillAndSelect(log.CurrentNumber());
}

// The day lists are not reached from here: selection and marks come in with the view, Listed means
// the records of view.day, read as a range of one day, and no list is held. Current with nothing
// selected leaves the numbers empty, so no question appears and no signal is sent.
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
    const int deleted =
        DeleteAsked<Record>(numbers, request.activityScope == DeleteScope::Current,
                            [this](RecordNumber number) { return m_document.Delete<Record>(number); }, {});
    if (deleted > 0)
        emit PlannerChanged();
}

} // namespace zeb
