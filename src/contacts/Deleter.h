#pragma once

#include "contacts/DeleteRecordsDlg.h"
#include "widgets/LongRun.h"

#include <QObject>

namespace zeb {

class CContacts;
class CListsController;
class CMeroDoc;
class CRecordList;

/// The main form as the Delete command sees it.
struct DeleteView {
    bool phoneBookMode = false;
    bool dailyView = false;
    RecordNumber selectedToDo = NoRecord;
    RecordNumber selectedAppointment = NoRecord;
    CDateStr day; ///< The day of the day lists.
    RecordNumbers markedToDos;
    RecordNumbers markedAppointments;
};

/// Record > Delete: the tables and scopes chosen in one dialog, each record asked about in turn.
class CDeleter : public QObject {
    Q_OBJECT

public:
    CDeleter(CMeroDoc& document, Platform& platform, CContacts& contacts, CListsController& lists,
             QObject* parent = nullptr);

    void OnDeleteRecords(const DeleteView& view);
    /// Runs the workers of the chosen tables, in the order phone book, calls, to-do items, appointments.
    void Delete(const DeleteRequest& request, const DeleteView& view);

signals:
    void PlannerChanged();

private:
    [[nodiscard]] DeleteAnswer Ask(const QString& question);
    /// The progress of the records after a Yes to All: `done` of `total` of the part that `text` names.
    void Advance(const QString& text, int done, int total);
    /// A current record is asked about with Yes and No alone.
    [[nodiscard]] DeleteAnswer AskYesNo(const QString& question);
    /// Deletes each of `numbers` after its question, and those after a Yes to All as one change, with
    /// their progress shown when they take long and the removals of the `held` lists held meanwhile.
    /// `together` is that change, one of the document's by default. The number deleted.
    template <class Record>
    int DeleteAsked(const RecordNumbers& numbers, bool current,
                    const std::function<bool(RecordNumber)>& erase, const std::vector<CRecordList*>& held,
                    const OneChange& together = {});
    /// The records of a date range, at most `MaxRecordsPerRun` after `tooMany`.
    template <class Record>
    [[nodiscard]] RecordNumbers InRange(const DeleteRequest& request, const char* tooMany);
    void DeletePhoneBookRecords(const DeleteRequest& request);
    void DeleteCallRecords(const DeleteRequest& request);
    template <class Record>
    void DeletePlannerRecords(const DeleteRequest& request, const DeleteView& view, RecordNumber selected,
                              const RecordNumbers& marked, const char* tooMany);

    CMeroDoc& m_document;
    Platform& m_platform;
    CContacts& m_contacts;
    CListsController& m_lists;
    std::optional<CLongRun> m_progress; ///< Of the run under way.
};

} // namespace zeb
