/*
 * Keeps a call log in an SQLite table, with a text column for each field of a call and 16 indexes
 * on expressions. The constructor opens the database, makes the table and indexes where they do
 * not exist, and prepares the statements for inserting, seeking and walking. The other methods
 * reuse these and reset them after a completed use. The column lists, the binding and the reading
 * all go through the fields in the same order, and that order alone ties a value to its column.
 */
#include "SqliteCalls.h"

#include <stdexcept>

namespace zeb::bench {
namespace {

// Has to stay the same expression as in PHONEUSE_T below. SQLite uses an index on an expression
// only where the query has that expression too; otherwise the seek would go through the table and
// sort.
constexpr const char* PhoneKey = "rtrim(PHONEUSE)||char(9)||CALLDATE||CALLTIME";

/// Our 16 tags of the call log, with SQLite's functions for ours.
constexpr const char* Indexes[]{
    "KEY_T ON calls(rtrim(LASTNAME)||char(9)||rtrim(FIRSTNAME)||char(9)||substr(BUSINESS,1,30)||char(9)) "
    "WHERE DELETED=0",
    "PHONEUSE_T ON calls(rtrim(PHONEUSE)||char(9)||CALLDATE||CALLTIME) WHERE DELETED=0",
    "FNAME_T ON calls(upper(rtrim(FIRSTNAME))||char(9)||upper(rtrim(LASTNAME))||char(9)||CALLDATE||CALLTIME) "
    "WHERE DELETED=0",
    "LNAME_T ON calls(upper(rtrim(LASTNAME))||char(9)||upper(rtrim(FIRSTNAME))||char(9)||CALLDATE||CALLTIME) "
    "WHERE DELETED=0",
    "BUSNAME_T ON calls(upper(rtrim(BUSINESS))||char(9)||CALLDATE||CALLTIME) WHERE DELETED=0",
    "CATEGORY_T ON calls(upper(rtrim(CATEGORY))||char(9)||CALLDATE||CALLTIME) WHERE DELETED=0",
    "CALLTIME_T ON calls(CALLDATE||CALLTIME) WHERE DELETED=0",
    "DURATION_T ON calls(rtrim(DURATION)||CALLDATE||CALLTIME) WHERE DELETED=0",
    "FNAME2_T ON calls(upper(FIRSTNAME))",
    "LNAME2_T ON calls(upper(LASTNAME))",
    "BUSNAME2_T ON calls(upper(BUSINESS))",
    "USEDPHN2_T ON calls(PHONEUSE)",
    "HOMEPHN2_T ON calls(HOMEPHONE)",
    "BUSPHN2_T ON calls(BUSPHONE)",
    "CAT2_T ON calls(upper(CATEGORY))",
    "DATE2_T ON calls(CALLDATE||CALLTIME)",
};

// Each name is led by a comma, so the result can follow directly on DELETED or rowid, as both uses
// below need.
std::string Columns() {
    std::string columns;
    for (const RecordField<CallRecord>& field : FieldsOf<CallRecord>())
        columns += std::string(", \"") + field.name + '"';
    return columns;
}

} // namespace

CSqliteCalls::CSqliteCalls(const std::string& path) {
    if (sqlite3_open(path.c_str(), &m_db) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(m_db));
    // A rollback journal, synced at each commit: a commit that returned is on the disk.
    Execute("PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;");
    std::string create = "CREATE TABLE IF NOT EXISTS calls(DELETED INTEGER";
    for (const RecordField<CallRecord>& field : FieldsOf<CallRecord>())
        create += std::string(", \"") + field.name + "\" TEXT";
    Execute((create + ")").c_str());
    for (const char* index : Indexes)
        Execute((std::string("CREATE INDEX IF NOT EXISTS ") + index).c_str());

    // For two fields A and B this becomes INSERT INTO calls(DELETED, "A", "B") VALUES(0, ?, ?), so
    // a new call is always stored as not deleted.
    std::string insert = "INSERT INTO calls(DELETED" + Columns() + ") VALUES(0";
    for (std::size_t i = 0; i < FieldsOf<CallRecord>().size(); ++i)
        insert += ", ?";
    sqlite3_prepare_v2(m_db, (insert + ")").c_str(), -1, &m_insert, nullptr);
    // Finds the first call whose key is equal to or after the one given. DELETED=0 must be in the
    // condition, as the index holds only such rows and could not serve the query without it.
    const std::string seek = std::string("SELECT rowid") + Columns() + " FROM calls WHERE DELETED=0 AND " +
                             PhoneKey + " >= ?1 ORDER BY " + PhoneKey + " LIMIT 1";
    sqlite3_prepare_v2(m_db, seek.c_str(), -1, &m_seek, nullptr);
    // The order is the expression of CALLTIME_T, so the rows can be read from that index without a
    // sort.
    sqlite3_prepare_v2(m_db, "SELECT rowid FROM calls WHERE DELETED=0 ORDER BY CALLDATE||CALLTIME", -1,
                       &m_walk, nullptr);
    // A statement that could not be prepared is left null, so this one test covers all three.
    if (!m_insert || !m_seek || !m_walk)
        throw std::runtime_error(sqlite3_errmsg(m_db));
}

CSqliteCalls::~CSqliteCalls() {
    // The statements go before the connection, which would not close while they are open.
    // Finalizing a null statement does nothing.
    for (sqlite3_stmt* statement : {m_insert, m_seek, m_walk})
        sqlite3_finalize(statement);
    sqlite3_close(m_db);
}

void CSqliteCalls::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // Copied first, as the text belongs to SQLite and is freed before the throw.
        const std::string message = error;
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

void CSqliteCalls::Bind(sqlite3_stmt* statement, const CallRecord& call) {
    int column = 0;
    for (const RecordField<CallRecord>& field : FieldsOf<CallRecord>()) {
        const QByteArray text = (call.*field.member).toUtf8();
        // SQLite takes its own copy, because `text` ends with this round of the loop and the
        // statement is stepped only after Bind returns.
        sqlite3_bind_text(statement, ++column, text.constData(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }
}

void CSqliteCalls::AppendAll(const std::vector<CallRecord>& calls) {
    // One transaction around all the calls, so the disk is synced for one commit and not for each
    // call.
    Execute("BEGIN");
    for (const CallRecord& call : calls) {
        Bind(m_insert, call);
        sqlite3_step(m_insert);
        sqlite3_reset(m_insert);
    }
    Execute("COMMIT");
}

// With no BEGIN, SQLite puts the insert in a transaction of its own, and the step returns
// SQLITE_DONE after the synced commit. Appending many calls this way costs a sync for each.
void CSqliteCalls::Append(const CallRecord& call) {
    Bind(m_insert, call);
    if (sqlite3_step(m_insert) != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(m_db));
    sqlite3_reset(m_insert);
}

// True means that a call at or after the key was found, not that its key is equal; a caller who
// needs an exact match has to compare. With nothing at or after the key, `call` is left as it was.
bool CSqliteCalls::SeekAndRead(const std::string& key, CallRecord& call) {
    // No copy is needed here: `key` outlives both the step and the reset.
    sqlite3_bind_text(m_seek, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const bool found = sqlite3_step(m_seek) == SQLITE_ROW;
    if (found) {
        int column = 0;
        for (const RecordField<CallRecord>& field : FieldsOf<CallRecord>()) {
            // Column 0 is the rowid, so the fields start at 1. The text is fetched before its
            // length, which then counts the bytes of the UTF-8 form, and it is copied into the
            // field before the next step or reset ends its life.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_seek, ++column));
            call.*field.member = QString::fromUtf8(text, sqlite3_column_bytes(m_seek, column));
        }
    }
    sqlite3_reset(m_seek);
    return found;
}

// Gives the rowids of the calls not deleted, from the earliest date and time to the latest.
std::vector<std::int64_t> CSqliteCalls::WalkByDate() {
    std::vector<std::int64_t> numbers;
    while (sqlite3_step(m_walk) == SQLITE_ROW)
        numbers.push_back(sqlite3_column_int64(m_walk, 0));
    sqlite3_reset(m_walk);
    return numbers;
}

void CSqliteCalls::RebuildIndexes() {
    Execute("REINDEX calls");
}

// Asks SQLite how it would run the seek, using the SQL of the prepared statement itself, so the
// answer cannot drift from the real query. Column 3 of each row holds the description of a step.
// If the question cannot be prepared, the result is empty.
std::string CSqliteCalls::SeekPlan() {
    std::string plan;
    sqlite3_stmt* explain = nullptr;
    sqlite3_prepare_v2(m_db, ("EXPLAIN QUERY PLAN " + std::string(sqlite3_sql(m_seek))).c_str(), -1, &explain,
                       nullptr);
    while (explain && sqlite3_step(explain) == SQLITE_ROW)
        plan += reinterpret_cast<const char*>(sqlite3_column_text(explain, 3)) + std::string("; ");
    sqlite3_finalize(explain);
    return plan;
}

} // namespace zeb::bench
