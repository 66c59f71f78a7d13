#pragma once

#include "dbase/DbChange.h"
#include "tablelayer/DateStr.h"
#include "tablelayer/Tables.h"

#include <QObject>
#include <QString>

#include <tl/expected.hpp>

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace zeb {

struct Platform;

struct PhoneLookup {
    PhoneMatch match = PhoneMatch::None;
    RecordNumber number = NoRecord;
    PhoneRecord record; ///< Without a match, empty but for what was sought.
};

struct SearchHit {
    SeekResult result; ///< With `End`, `number` is the last record of the order.
    RecordNumber number;
};

/// The organiser's four tables. It has no current record and no shared buffer: records go in and out as
/// values, by numbers that hold from `PackTables` until the program ends.
///
/// An operation that fails has told the user. The templates take one of the four record types, and serve
/// code that treats several tables alike.
class CMeroDoc : public QObject {
    Q_OBJECT

public:
    explicit CMeroDoc(Platform& platform, CFileSystem& files = RealFileSystem());

    /// Closes the tables, and notes in the settings whether the next start must rebuild their indexes.
    ~CMeroDoc() override;

    /// Opens the tables in the data folder, creating and repairing them. After false the program must end.
    [[nodiscard]] bool OpenDatabase();

    /// Packs each table that `NeedsPacking`. Call it before anything holds a record number.
    void PackTables();

    /// For tags, scans and queries. Changes go through the document, so that its signals tell of them.
    [[nodiscard]] const CCallsTable& Calls() const { return Table<CallRecord>(); }
    [[nodiscard]] const CDataFileTable& DataFile() const { return Table<PhoneRecord>(); }
    [[nodiscard]] const CAppointmTable& Appointments() const { return Table<AppointmentRecord>(); }
    [[nodiscard]] const CTodoTable& ToDos() const { return Table<ToDoRecord>(); }

    template <class Record>
    using TableType = std::conditional_t<
        std::same_as<Record, PhoneRecord>, CDataFileTable,
        std::conditional_t<std::same_as<Record, CallRecord>, CCallsTable,
                           std::conditional_t<std::same_as<Record, ToDoRecord>, CTodoTable, CAppointmTable>>>;
    template <class Record>
    [[nodiscard]] const TableType<Record>& Table() const {
        return std::get<TableType<Record>>(m_tables);
    }

    /// A record whose memo is damaged is returned with an empty one, and the user is told once. The
    /// record keeps its reference to the damaged memo until it is next stored.
    template <class Record>
    [[nodiscard]] std::optional<Record> Read(RecordNumber number);
    [[nodiscard]] std::optional<CallRecord> ReadCallRecord(RecordNumber number);
    [[nodiscard]] std::optional<PhoneRecord> ReadPhoneRecord(RecordNumber number);
    [[nodiscard]] std::optional<AppointmentRecord> ReadAppointment(RecordNumber number);
    [[nodiscard]] std::optional<ToDoRecord> ReadToDo(RecordNumber number);

    /// A read for painting and timers: it opens no box and changes nothing. The error is the text of the
    /// message, which the event loop shows later, and only once. A damaged memo is dealt with then too.
    template <class Record>
    [[nodiscard]] tl::expected<Record, QString> Peek(RecordNumber number);

    /// The numbers that a table gave. When it gave an error: none, and the user is told as by `Peek`.
    template <class Record>
    [[nodiscard]] RecordNumbers Checked(Result<RecordNumbers> numbers);

    /// `Checked` forms of the tables' own operations.
    template <class Record>
    [[nodiscard]] RecordNumbers RecordsOfContact(const QString& key) {
        return Checked<Record>(Table<Record>().RecordsOfContact(key));
    }
    template <class Record>
    [[nodiscard]] RecordNumbers RecordsOfContacts(std::span<const QString> keys) {
        return Checked<Record>(Table<Record>().RecordsOfContacts(keys));
    }
    template <class Record>
    [[nodiscard]] RecordNumbers RecordsOfContactStems(std::vector<std::string> stems) {
        return Checked<Record>(Table<Record>().RecordsOfContactStems(std::move(stems)));
    }
    template <class Record>
    [[nodiscard]] RecordNumbers RecordsOfDays(const CDateStr& first, const CDateStr& last) {
        return Checked<Record>(Table<Record>().RecordsOfDays(first, last));
    }

    /// The new record's number. `AppendCallRecord` does not wait for the end of a `CBulkScope`, since a
    /// call may be logged in the middle of someone else's; the call stays even if the scope's change fails.
    template <class Record>
    std::optional<RecordNumber> Append(const Record& record);
    std::optional<RecordNumber> AppendCallRecord(const CallRecord& record);
    std::optional<RecordNumber> AppendPhoneRecord(const PhoneRecord& record) { return Append(record); }
    std::optional<RecordNumber> AppendAppointment(const AppointmentRecord& record) { return Append(record); }
    std::optional<RecordNumber> AppendToDo(const ToDoRecord& record) { return Append(record); }

    template <class Record>
    bool Update(RecordNumber number, const Record& record);
    bool UpdateCallRecord(RecordNumber number, const CallRecord& record) { return Update(number, record); }
    bool UpdatePhoneRecord(RecordNumber number, const PhoneRecord& record) { return Update(number, record); }
    bool UpdateAppointment(RecordNumber number, const AppointmentRecord& record) {
        return Update(number, record);
    }
    bool UpdateToDo(RecordNumber number, const ToDoRecord& record) { return Update(number, record); }

    /// Stores what `change` makes of the record, reading it once. True when it was rewritten, false when
    /// `change` left it as it was; nothing after a failure, which the user was told of. A record whose
    /// memo is damaged is left unchanged, and the user told as by `Read`.
    template <class Record>
    std::optional<bool> Rewrite(RecordNumber number, const std::function<bool(Record&)>& change);

    /// `CTableOf::StoreField`, with the message of a failed update; nothing after a failure.
    template <class Record>
    std::optional<bool> StoreField(RecordNumber number, QString Record::*member, const QString& text);

    template <class Record>
    bool Delete(RecordNumber number);
    bool DeleteCallRecord(RecordNumber number) { return Delete<CallRecord>(number); }
    bool DeletePhoneRecord(RecordNumber number) { return Delete<PhoneRecord>(number); }
    bool DeleteAppointment(RecordNumber number) { return Delete<AppointmentRecord>(number); }
    bool DeleteToDo(RecordNumber number) { return Delete<ToDoRecord>(number); }

    /// Lookups read as `Peek` does. Without a match the number goes into `homePhone`, the name into
    /// `callIdName`.
    [[nodiscard]] PhoneLookup LookupPhoneNumber(const QString& number);
    [[nodiscard]] PhoneLookup LookupCallerName(const QString& name);

    struct Entry {
        RecordNumber number;
        PhoneRecord record;
    };
    [[nodiscard]] std::optional<Entry> LookupKey(const QString& key);

    /// The first record at or after `text`, which is compared as it is given. Nothing for an empty text,
    /// an empty table, or `NoContactKey` in key order.
    [[nodiscard]] std::optional<SearchHit> SearchPhoneBook(PhoneOrder order, const QString& text) const;

    /// A cursor on the first key at or after `text`. Nothing when there is none, or `text` is empty.
    [[nodiscard]] std::optional<CDbTag> SeekAppointment(AppointmentOrder order, const QString& text) const;
    [[nodiscard]] std::optional<CDbTag> SeekToDo(ToDoOrder order, const QString& text) const;

signals:
    /// After an append or an update.
    void CallWritten(zeb::RecordNumber number);
    void PhoneWritten(zeb::RecordNumber number);
    void AppointmentWritten(zeb::RecordNumber number);
    void ToDoWritten(zeb::RecordNumber number);

    void CallDeleted(zeb::RecordNumber number);
    void PhoneDeleted(zeb::RecordNumber number);
    void AppointmentDeleted(zeb::RecordNumber number);
    void ToDoDeleted(zeb::RecordNumber number);

    /// While the index of a table ("CALLS", "DATAFILE", "APPOINTM" or "TODO") is built, from time to
    /// time: `done` of 1.
    void IndexBuilding(const QString& table, double done);

private:
    friend class CBulkScope;

    template <class Record>
    [[nodiscard]] TableType<Record>& Writable() {
        return std::get<TableType<Record>>(m_tables);
    }
    template <class Record>
    void TellDamaged(RecordNumber number);
    [[nodiscard]] std::array<CRecordTable*, 4> AllTables();
    [[nodiscard]] PhoneLookup Matched(PhoneMatch match, RecordNumber number, PhoneRecord unknown);
    [[nodiscard]] std::optional<Entry> PeekEntry(RecordNumber number);
    void ReportLater(const QString& text);

    Platform& m_platform;
    CFileSystem& m_files;
    std::optional<CDbContext> m_context;
    std::tuple<CDataFileTable, CCallsTable, CAppointmTable, CTodoTable> m_tables;
    std::set<QString> m_reported;
    std::set<std::pair<const void*, RecordNumber>> m_damagedTold; ///< By the table's notices.
    CDbChange* m_bulkChange = nullptr;                            ///< Of the outermost `CBulkScope`.
};

/// While it lives, the document's changes are one: they are stored together at its end, or, after a
/// failed write or a crash at any moment, none of them is. Scopes nest; the outermost stores.
class CBulkScope {
public:
    explicit CBulkScope(CMeroDoc& document);
    CBulkScope(const CBulkScope&) = delete;
    CBulkScope& operator=(const CBulkScope&) = delete;
    ~CBulkScope() { Commit(); }

    /// Ends the scope. False, after a message, when its changes are not stored: then every record is as
    /// it was at the start. An inner scope gives true, and leaves that to the outermost.
    bool Commit();

    /// Makes `Commit` take back every change of the outermost scope, without a message of its own. For a
    /// write that failed after the user was told.
    void Abandon();

private:
    CMeroDoc& m_document;
    std::optional<CDbChange> m_change; ///< Only in the outermost scope.
    std::vector<std::pair<const CDbTable*, const char*>> m_failureTexts;
};

} // namespace zeb
