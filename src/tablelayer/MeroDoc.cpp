/*
 * Stands between the tables and the rest of the program: it reads and writes records by number,
 * turns failures into messages for the user and announces stored or deleted records by signals.
 * OpenDatabase has to come first, since it opens the tables and sets the context that a bulk
 * change needs. The templates find their texts and signals through NoticesOf, which has one
 * specialisation for each record type. Read tells a failure at once, while Peek and Checked leave
 * the box to the event loop. CBulkScope gathers writes to several tables into one change that is
 * committed or abandoned.
 */
#include "tablelayer/MeroDoc.h"

#include "platform/Folders.h"
#include "platform/Platform.h"
#include "tablelayer/OpenRefusal.h"

#include <QFile>

namespace zeb {
namespace {

/// What the document says of one table, and to whom.
struct Notices {
    // For ErrorCode::BadRecord, when the number itself is refused; other read failures take
    // `unreadable`.
    const char* badNumber;
    const char* unreadable;
    const char* damagedMemo;
    const char* addFailed; ///< Takes 1 when nothing could be written, 2 when writing failed.
    const char* updateFailed;
    // The signal to emit, held as a member pointer so that one template can announce records of
    // different types.
    void (CMeroDoc::*written)(RecordNumber);
    void (CMeroDoc::*deleted)(RecordNumber);
};

// The primary template has null texts and null signals, so a record type used with the templates
// below needs its own specialisation. The address of a specialisation also stands for its type in
// the keys of m_damagedTold.
template <class Record>
constexpr Notices NoticesOf{};

template <>
constexpr Notices NoticesOf<CallRecord>{
    "Error, Try to read an invalid CALL record number!",
    "Error in reading CALL record, Record has invalid data field !",
    "CALL record has invalid Notes field; the record is kept with empty notes.",
    "Error in Adding record to CALLS (%1)!",
    "Error in Update CALL record",
    &CMeroDoc::CallWritten,
    &CMeroDoc::CallDeleted};
template <>
constexpr Notices NoticesOf<PhoneRecord>{
    "Error, Try to read an invalid DATAFILE record number!",
    "Error in reading DATAFILE record, Record has invalid data field !",
    "DATAFILE record has invalid Notes field; the record is kept with empty notes.",
    "Error in Adding record to DATAFILE (%1)!",
    "Error in Update DATAFILE record",
    &CMeroDoc::PhoneWritten,
    &CMeroDoc::PhoneDeleted};
template <>
constexpr Notices NoticesOf<AppointmentRecord>{
    "Error in Reading APPOINTMENT record (1)!",
    "Error in Reading APPOINTMENT record (1)!",
    "APPOINTMENT record has invalid Details field; the record is kept with empty details.",
    "Error in Adding record to APPTM (%1)!",
    "Error in Update APPOINTMENT record",
    &CMeroDoc::AppointmentWritten,
    &CMeroDoc::AppointmentDeleted};
template <>
constexpr Notices NoticesOf<ToDoRecord>{
    "Error in Reading TODO record (1)!",
    "Error in Reading TODO record (1)!",
    "TODO record has invalid Details field; the record is kept with empty details.",
    "Error in Adding record to TODO (%1)!",
    "Error in Update TODO record",
    &CMeroDoc::ToDoWritten,
    &CMeroDoc::ToDoDeleted};

/// Tells what the open of a table found amiss and mended.
void TellFindings(CMessageBoxes& messages, const std::string& tableName, const OpenFindings& findings) {
    const QString table = QString::fromStdString(tableName) + ".DBF";
    if (findings.journalSetAside)
        messages.Inform(QString("%1.undo was written for other records than those %1 holds now, which "
                                "may have been put back from a backup, and was not applied. %1 is as "
                                "it was found; the journal is kept as %2.")
                            .arg(table, QString::fromStdString(*findings.journalSetAside)));
    if (findings.cutShortTo)
        messages.Inform(
            QString("%1 was cut short; %2 records could be read").arg(table).arg(*findings.cutShortTo));
}

template <class Record>
QString ReadFailure(const Error& error) {
    return error.code == ErrorCode::BadRecord ? NoticesOf<Record>.badNumber : NoticesOf<Record>.unreadable;
}

// Text beyond the last key still gives a hit: the last record, marked SeekResult::End. With the
// keys ADAMS and BAKER, a search for CLARK lands on BAKER. There is no hit for an empty text, for
// NoContactKey in key order or when the tag cannot be had.
template <class Table, class Order>
std::optional<SearchHit> Search(const Table& table, Order order, const QString& text) {
    Result<CDbTag> tag = table.Tag(order);
    if (!tag || text.isEmpty() || (order == Order::Key && text == NoContactKey))
        return std::nullopt;
    const Result<SeekResult> result = tag->Seek(KeyBytes(text));
    // GoBottom may fail or find no record to stand on; both count as no hit.
    if (!result || (*result == SeekResult::End && !tag->GoBottom().value_or(false)))
        return std::nullopt;
    return SearchHit{*result, tag->RecordNumber()};
}

// Unlike Search, this gives nothing when the text lies beyond the last key. The kind of match is
// not looked at, so a caller that needs an exact one must compare for itself. The tag comes back
// positioned, ready to be walked from there.
std::optional<CDbTag> Seek(Result<CDbTag> tag, const QString& text) {
    if (!tag || text.isEmpty() || !tag->Seek(KeyBytes(text)) || tag->AtEnd())
        return std::nullopt;
    return *std::move(tag);
}

} // namespace

CMeroDoc::CMeroDoc(Platform& platform, CFileSystem& files) : m_platform(platform), m_files(files) {}

CMeroDoc::~CMeroDoc() {
    // The rebuild marker belongs to the instance that holds the phone book.
    if (!DataFile().IsOpen())
        return;
    // The marker is cleared only if every table is open and can be flushed. A RebuildRequest of
    // "2" leaves it set however the flushes go.
    bool clean = m_platform.settings.Get(setting::RebuildRequest) != u"2";
    // `clean` stands last in the condition: put first, one failure would make && skip the Flush of
    // all tables after it.
    for (CRecordTable* table : AllTables())
        clean = table->IsOpen() && table->Table().Flush() && clean;
    m_platform.settings.Set(setting::Rebuild, !clean);
}

// The tables come in the order of the tuple m_tables, which is thus the order of opening, packing
// and flushing. A fifth table does not compile until the array size is raised.
std::array<CRecordTable*, 4> CMeroDoc::AllTables() {
    return std::apply([](auto&... tables) { return std::array<CRecordTable*, 4>{&tables...}; }, m_tables);
}

// Stops at the first table that is refused and does not close those opened before it. If the phone
// book is among them, the destructor finds a table closed and leaves the rebuild marker set.
bool CMeroDoc::OpenDatabase() {
    if (const std::optional<QString> foreign = ForeignDataPath(m_platform.settings))
        m_platform.messages.Inform(QString("The data folder %1 that ZEBORG.INI names is a folder of another "
                                           "system; the tables are kept in %2 instead.")
                                       .arg(*foreign, DataFolder(m_platform.settings)));
    // The callback holds `this` and lives on in the copy kept in m_context, so no copy of the
    // context may be used after the document is gone.
    const CDbContext context(QFile::encodeName(DataFolder(m_platform.settings)).toStdString(), m_files,
                             [this](std::string_view table, double done) {
                                 // A string_view need not end in a zero, so its length is passed
                                 // along.
                                 emit IndexBuilding(
                                     QString::fromLatin1(table.data(), qsizetype(table.size())), done);
                             });
    m_context = context;
    std::optional<bool> rebuild;
    // Reads the marker and sets it in one go, so that a run that ends without the destructor
    // leaves it set for the next start. Later tables get the remembered answer; a second read
    // would see the true just written and take it for a request to rebuild.
    const auto takeMarker = [&] {
        if (!rebuild) {
            rebuild = m_platform.settings.Get(setting::Rebuild);
            m_platform.settings.Set(setting::Rebuild, true);
        }
        return *rebuild;
    };
    for (CRecordTable* table : AllTables()) {
        if (const Result<> opened = table->Open(context, takeMarker); !opened) {
            const QString name = QString::fromStdString(table->GetSchema().name);
            m_platform.messages.Stop(OpenRefusal(name, DataFolder(m_platform.settings), opened.error(),
                                                 QString("Unable to Open file %1.DBF, Please make sure\r\nno "
                                                         "other application is using this file.")
                                                     .arg(name)));
            return false;
        }
        TellFindings(m_platform.messages, table->GetSchema().name, table->Table().Findings());
    }
    return true;
}

void CMeroDoc::PackTables() {
    // A pack that fails leaves the table whole, and the next start tries again.
    for (CRecordTable* table : AllTables()) {
        const Result<> packed = table->PackIfNeeded();
        // Other failures pass without a message, and the loop goes on to the next table in either
        // case.
        if (!packed && packed.error().code == ErrorCode::Damaged)
            m_platform.messages.Inform(
                QString("%1.DBF was not packed, since the notes of one of its records cannot be read. Its "
                        "deleted records stay until that record is saved again.")
                    .arg(QString::fromStdString(table->GetSchema().name)));
    }
}

// Damaged notes are not a failure: the user is told and the record is returned all the same. Only
// a record that cannot be read gives nullopt.
template <class Record>
std::optional<Record> CMeroDoc::Read(RecordNumber number) {
    Result<StoredRecord<Record>> stored = Table<Record>().ReadRecord(number);
    if (!stored) {
        m_platform.messages.Stop(ReadFailure<Record>(stored.error()));
        return std::nullopt;
    }
    if (stored->memoDamaged)
        TellDamaged<Record>(number);
    return std::move(stored->record);
}

// Reads without opening a box during the call; messages are queued for the event loop. The text
// also comes back as the error, so the caller has it even when ReportLater stays silent because it
// was told before.
template <class Record>
tl::expected<Record, QString> CMeroDoc::Peek(RecordNumber number) {
    Result<StoredRecord<Record>> stored = Table<Record>().ReadRecord(number);
    if (!stored) {
        const QString text = ReadFailure<Record>(stored.error());
        ReportLater(text);
        return tl::unexpected(text);
    }
    // This check only spares needless events. TellDamaged checks again, because several calls for
    // one record may be queued before the first of them runs. Qt drops a queued call if the
    // document is destroyed first.
    if (stored->memoDamaged && !m_damagedTold.contains({&NoticesOf<Record>, number}))
        QMetaObject::invokeMethod(
            this, [=, this] { TellDamaged<Record>(number); }, Qt::QueuedConnection);
    return std::move(stored->record);
}

/// The record stays: its other fields are sound, and a memo that cannot be read now may be mended from
/// outside. It is named once in a run.
template <class Record>
void CMeroDoc::TellDamaged(RecordNumber number) {
    // The pair is entered before the box opens, so a repeat that arrives meanwhile stays silent.
    // The type is part of the key because call 7 and phone-book entry 7 are different records.
    if (m_damagedTold.emplace(&NoticesOf<Record>, number).second)
        m_platform.messages.Stop(NoticesOf<Record>.damagedMemo);
}

// Turns a failed search into an empty list, so that callers can loop over the result without a
// check. A table that is not open gives the empty list in silence; with an open one the failure is
// reported too.
template <class Record>
RecordNumbers CMeroDoc::Checked(Result<RecordNumbers> numbers) {
    if (!numbers && Table<Record>().IsOpen())
        ReportLater(NoticesOf<Record>.unreadable);
    return std::move(numbers).value_or(RecordNumbers());
}

// A text already in m_reported is dropped, so ten unreadable call records met in one pass give one
// box, not ten.
void CMeroDoc::ReportLater(const QString& text) {
    if (m_reported.insert(text).second)
        QMetaObject::invokeMethod(
            this, [=, this] { m_platform.messages.Stop(text); }, Qt::QueuedConnection);
}

// The signal goes out only after the table has accepted the record, so its slots can already use
// the new number.
template <class Record>
std::optional<RecordNumber> CMeroDoc::Append(const Record& record) {
    TableType<Record>& table = Writable<Record>();
    const Result<RecordNumber> number = table.AppendRecord(record);
    if (!number) {
        // A closed table or a record that is not storable gives 1; if neither is the case, the
        // append itself failed, which gives 2.
        const int stage = table.IsOpen() && IsStorable(record) ? 2 : 1;
        m_platform.messages.Stop(QString(NoticesOf<Record>.addFailed).arg(stage));
        return std::nullopt;
    }
    emit(this->*NoticesOf<Record>.written)(*number);
    return *number;
}

// A call's number is returned only when Sync has succeeded as well. If Sync fails, the record has
// already been appended and CallWritten emitted; the result is nullopt and the message carries
// stage 2.
std::optional<RecordNumber> CMeroDoc::AppendCallRecord(const CallRecord& record) {
    const std::optional<RecordNumber> number = Append(record);
    if (!number || Calls().Table().Sync())
        return number;
    m_platform.messages.Stop(QString(NoticesOf<CallRecord>.addFailed).arg(2));
    return std::nullopt;
}

// False means that the user has been told and that no signal was sent.
template <class Record>
bool CMeroDoc::Update(RecordNumber number, const Record& record) {
    if (!Writable<Record>().UpdateRecord(number, record)) {
        m_platform.messages.Plain(NoticesOf<Record>.updateFailed);
        return false;
    }
    emit(this->*NoticesOf<Record>.written)(number);
    return true;
}

// Tells three ends apart: nullopt for a failure the user has been told of, false when nothing was
// stored, true when the record was stored and announced. Damaged notes are told as in Read and end
// in false.
template <class Record>
std::optional<bool> CMeroDoc::Rewrite(RecordNumber number, const std::function<bool(Record&)>& change) {
    const Result<Rewritten> rewritten = Writable<Record>().RewriteRecord(number, change);
    if (!rewritten) {
        m_platform.messages.Plain(NoticesOf<Record>.updateFailed);
        return std::nullopt;
    }
    if (*rewritten == Rewritten::MemoDamaged)
        TellDamaged<Record>(number);
    if (*rewritten != Rewritten::Stored)
        return false;
    emit(this->*NoticesOf<Record>.written)(number);
    return true;
}

// Has the same three results as Rewrite. When the table answers false, no signal goes out, so
// views do not reload for a write that did not happen.
template <class Record>
std::optional<bool> CMeroDoc::StoreField(RecordNumber number, QString Record::*member, const QString& text) {
    const Result<bool> stored = Writable<Record>().StoreField(number, member, text);
    if (!stored) {
        m_platform.messages.Plain(NoticesOf<Record>.updateFailed);
        return std::nullopt;
    }
    if (*stored)
        emit(this->*NoticesOf<Record>.written)(number);
    return *stored;
}

// Notices has no text of its own for a failed delete, so the one for updates is shown.
template <class Record>
bool CMeroDoc::Delete(RecordNumber number) {
    if (!Writable<Record>().DeleteRecord(number)) {
        m_platform.messages.Plain(NoticesOf<Record>.updateFailed);
        return false;
    }
    emit(this->*NoticesOf<Record>.deleted)(number);
    return true;
}

std::optional<CallRecord> CMeroDoc::ReadCallRecord(RecordNumber number) {
    return Read<CallRecord>(number);
}

std::optional<PhoneRecord> CMeroDoc::ReadPhoneRecord(RecordNumber number) {
    return Read<PhoneRecord>(number);
}

std::optional<AppointmentRecord> CMeroDoc::ReadAppointment(RecordNumber number) {
    return Read<AppointmentRecord>(number);
}

std::optional<ToDoRecord> CMeroDoc::ReadToDo(RecordNumber number) {
    return Read<ToDoRecord>(number);
}

// The caller gets a PhoneRecord in either case: the entry found, or a blank one that holds just
// the number as its home phone.
PhoneLookup CMeroDoc::LookupPhoneNumber(const QString& number) {
    PhoneRecord unknown;
    unknown.homePhone = number;
    const auto [match, found] = DataFile().FindPhone(number);
    return Matched(match, found, std::move(unknown));
}

PhoneLookup CMeroDoc::LookupCallerName(const QString& name) {
    PhoneRecord unknown;
    unknown.callIdName = name;
    return Matched(PhoneMatch::CallerName, DataFile().FindCallerName(name), std::move(unknown));
}

// `unknown` is also the answer when an entry was found but cannot be read. Match and number then
// keep their defaults, so they do not point to a record that was not delivered.
PhoneLookup CMeroDoc::Matched(PhoneMatch match, RecordNumber number, PhoneRecord unknown) {
    if (std::optional<Entry> entry = PeekEntry(number))
        return {match, number, std::move(entry->record)};
    return {.record = std::move(unknown)};
}

std::optional<CMeroDoc::Entry> CMeroDoc::LookupKey(const QString& key) {
    return PeekEntry(DataFile().FindKey(key));
}

// NoRecord is the ordinary outcome of a search without a hit. It is sorted out before Peek, which
// reports a number it cannot read as a failure.
std::optional<CMeroDoc::Entry> CMeroDoc::PeekEntry(RecordNumber number) {
    if (number == NoRecord)
        return std::nullopt;
    if (auto record = Peek<PhoneRecord>(number))
        return Entry{number, *std::move(record)};
    return std::nullopt;
}

std::optional<SearchHit> CMeroDoc::SearchPhoneBook(PhoneOrder order, const QString& text) const {
    return Search(DataFile(), order, text);
}

std::optional<CDbTag> CMeroDoc::SeekAppointment(AppointmentOrder order, const QString& text) const {
    return Seek(Appointments().Tag(order), text);
}

std::optional<CDbTag> CMeroDoc::SeekToDo(ToDoOrder order, const QString& text) const {
    return Seek(ToDos().Tag(order), text);
}

// Joins the open tables in one change and hooks it to the document. A scope opened inside another
// finds m_bulkChange set and stays empty, leaving its writes to the outer change. Before
// OpenDatabase has set the context, a scope stays empty too.
CBulkScope::CBulkScope(CMeroDoc& document) : m_document(document) {
    if (!document.m_context || document.m_bulkChange)
        return;
    std::vector<CDbTable*> tables;
    const auto join = [&](const CRecordTable& table, const Notices& notices) {
        if (table.IsOpen()) {
            tables.push_back(&table.Table());
            // Kept beside the table, so that Commit can look up the text for the one that failed.
            m_failureTexts.emplace_back(&table.Table(), notices.updateFailed);
        }
    };
    join(document.DataFile(), NoticesOf<PhoneRecord>);
    join(document.Calls(), NoticesOf<CallRecord>);
    join(document.Appointments(), NoticesOf<AppointmentRecord>);
    join(document.ToDos(), NoticesOf<ToDoRecord>);
    // The document gets a bare pointer to the change inside m_change, so the two have to be
    // cleared together, as Commit does.
    document.m_bulkChange = &m_change.emplace(*document.m_context, std::move(tables));
}

// Goes through the document and not through m_change, so an inner scope, which has no change of
// its own, abandons the outer one.
void CBulkScope::Abandon() {
    if (m_document.m_bulkChange)
        m_document.m_bulkChange->Abandon();
}

// A scope without a change, be it an inner one or one already committed, answers true; for an
// inner scope this does not say that the writes are stored, which the outer Commit decides. An
// abandoned change ends without a message.
bool CBulkScope::Commit() {
    if (!m_change)
        return true;
    const Result<> stored = m_change->Commit();
    // Both answers are taken before the reset below destroys the change that gives them.
    const CDbTable* failed = m_change->Failed();
    const bool abandoned = m_change->Abandoned();
    // The change has ended before a box opens, so that nothing written meanwhile joins it.
    m_change.reset();
    m_document.m_bulkChange = nullptr;
    // The list is empty when no table was open; the call of front() below relies on this check.
    if (stored || abandoned || m_failureTexts.empty())
        return stored.has_value();
    // If `failed` is none of the joined tables, the first text serves, which is the phone book's
    // when that table was open.
    const auto text =
        std::ranges::find(m_failureTexts, failed, &std::pair<const CDbTable*, const char*>::first);
    m_document.m_platform.messages.Plain(text != m_failureTexts.end() ? text->second
                                                                      : m_failureTexts.front().second);
    return false;
}

// The member templates are defined in this source file, so other files can link only to the record
// types instantiated here. A new type needs a line below and a specialisation of NoticesOf.
#define ZEB_INSTANTIATE(Record)                                                                         \
    template std::optional<Record> CMeroDoc::Read(RecordNumber);                                        \
    template tl::expected<Record, QString> CMeroDoc::Peek(RecordNumber);                                \
    template RecordNumbers CMeroDoc::Checked<Record>(Result<RecordNumbers>);                            \
    template std::optional<RecordNumber> CMeroDoc::Append(const Record&);                               \
    template bool CMeroDoc::Update(RecordNumber, const Record&);                                        \
    template std::optional<bool> CMeroDoc::Rewrite(RecordNumber, const std::function<bool(Record&)>&);  \
    template std::optional<bool> CMeroDoc::StoreField(RecordNumber, QString Record::*, const QString&); \
    template bool CMeroDoc::Delete<Record>(RecordNumber);

ZEB_INSTANTIATE(PhoneRecord)
ZEB_INSTANTIATE(CallRecord)
ZEB_INSTANTIATE(AppointmentRecord)
ZEB_INSTANTIATE(ToDoRecord)

} // namespace zeb
