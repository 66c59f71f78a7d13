#pragma once

#include "tablelayer/DateStr.h"
#include "tablelayer/RecordTable.h"
#include "tablelayer/Records.h"

#include <functional>

namespace zeb {

/// Which records of a table are deleted.
enum class DeleteScope { Current, Marked, Listed, DateRange };

/// What the Delete dialog asked for.
struct DeleteRequest {
    bool toDos = false;
    bool appointments = false;
    bool calls = false;
    bool phoneBook = false;
    DeleteScope activityScope = DeleteScope::Current; ///< Of calls, to-do items and appointments.
    DeleteScope phoneBookScope = DeleteScope::Current;
    CDateStr from;
    CDateStr to;
};

/// The answer to the question asked of each record.
enum class DeleteAnswer { Yes = 1, No, YesToAll, Cancel };

/// The rows of one list, for a scope that is no date range.
struct ListedRecords {
    RecordNumber current = NoRecord;
    RecordNumbers marked;
    RecordNumbers listed;
};

/// The records that a scope takes from a list. `DateRange` gives none: its records come from the table.
[[nodiscard]] RecordNumbers RecordsInScope(DeleteScope scope, const ListedRecords& list);

/// "Delete Phone Book record 'Ann Lee' ?", by the names, else the business, the home phone, the company
/// phone; "Delete Call transaction 'Lee Ann' ?" likewise for a call; "Delete ToDo entry '...' ?".
[[nodiscard]] QString DeleteQuestion(const PhoneRecord& entry);
[[nodiscard]] QString DeleteQuestion(const CallRecord& call);
/// The call editor's question: as for a call, but "Delete current Call transaction ?" for a call that has
/// no names, business or phone to name it by.
[[nodiscard]] QString EditedCallQuestion(const CallRecord& call);
[[nodiscard]] QString DeleteQuestion(const ToDoRecord& item);
[[nodiscard]] QString DeleteQuestion(const AppointmentRecord& item);

/// Runs `work` as one stored change; true when it was stored, false (after a message) when none of it was.
using OneChange = std::function<bool(const std::function<void()>& work)>;

/// Asks of each record in turn, until Cancel, and deletes those answered Yes, and every one after a Yes to
/// All. `ask` is given the question; `erase` deletes and tells whether it did. The records after a Yes to
/// All go in `together` when it is given: stored all at once, or after a failed write none of them. The
/// number deleted.
///
/// `advance` is told, after each record of that rest, how many of how many are done.
int DeleteEach(const RecordNumbers& numbers,
               const std::function<std::optional<QString>(RecordNumber)>& question,
               const std::function<DeleteAnswer(const QString&)>& ask,
               const std::function<bool(RecordNumber)>& erase, const OneChange& together = {},
               const std::function<void(int done, int total)>& advance = {});

class CMeroDoc;
/// `work` as one change of `document`'s tables.
[[nodiscard]] OneChange OneChangeOf(CMeroDoc& document);

/// Deletes entries of the phone book, and marks the calls of each contact that has gone as made from a
/// number that the phone book does not know.
class CContactDeletion {
public:
    explicit CContactDeletion(CMeroDoc& document) : m_document(document) {}

    /// Deletes entry `number` and marks its calls, in one change; inside `Together` the calls are marked
    /// when it ends. False, after a message, when the entry was not deleted, or when a call could not be
    /// marked, which takes the change back.
    bool Erase(RecordNumber number);

    /// `work` as one change, with the calls of the entries that it erases marked at its end, all in
    /// record order.
    [[nodiscard]] OneChange Together();

    /// Told, after each call that `Together` marks, how many of how many are done.
    void SetProgress(std::function<void(int done, int total)> marked) { m_marked = std::move(marked); }

private:
    /// `told`: the progress is told of each call.
    [[nodiscard]] bool MarkCalls(std::vector<std::string> stems, bool told);
    /// `CRecordTable::ContactStem` of the entry; nothing, after a message, when it cannot be read.
    [[nodiscard]] std::optional<std::string> StemOf(RecordNumber number) const;

    CMeroDoc& m_document;
    bool m_together = false;
    std::vector<std::string> m_stems; ///< Of the entries erased in `Together`.
    mutable std::string m_record;     ///< The entry that `StemOf` reads.
    std::function<void(int done, int total)> m_marked;
};

} // namespace zeb
