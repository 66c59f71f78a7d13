#include "dbase/TableFiles.h"

#include "dbase/CommitRecord.h"
#include "dbase/Try.h"

namespace zeb {
namespace {

constexpr std::string_view Table = ".DBF";
constexpr std::string_view Memo = ".DBT";
constexpr std::string_view TableDraft = ".DBF.new";
constexpr std::string_view MemoDraft = ".DBT.new";
constexpr std::string_view Journal = ".DBF.undo";
constexpr std::string_view UnmatchedJournal = ".DBF.undo.unmatched";

} // namespace

Result<FilePair> CTableFiles::Open() {
    auto table = Files().Open(PathOf(Table), OpenMode::Update);
    if (table)
        return OpenExisting(std::move(*table));
    if (table.error().code == ErrorCode::NotFound)
        return Create();
    return tl::unexpected(table.error());
}

Result<FilePair> CTableFiles::CreateDrafts() {
    ZEB_TRY(Settle());
    m_unsettled = true;
    FilePair drafts;
    ZEB_TRY_ASSIGN(auto table, Files().Open(PathOf(TableDraft), OpenMode::Create));
    ZEB_TRY_ASSIGN(drafts.records,
                   CRecordFile::Create(std::move(table), m_schema,
                                       m_found ? std::optional(m_found->version) : std::nullopt));
    // The memo draft must never be seen without the table's.
    ZEB_TRY(SyncFolder());
    ZEB_TRY_ASSIGN(drafts.memos, CreateMemos(MemoDraft));
    return drafts;
}

Result<> CTableFiles::AdoptDrafts() {
    ZEB_TRY(SyncFolder());
    return Files().Rename(PathOf(TableDraft), PathOf(Table));
}

Result<> CTableFiles::Settle() {
    if (!m_unsettled)
        return {};
    ZEB_TRY_ASSIGN(const bool abandoned, Files().Exists(PathOf(TableDraft)));
    ZEB_TRY_ASSIGN(const bool hasMemoDraft, Files().Exists(PathOf(MemoDraft)));
    if (abandoned) {
        ZEB_TRY(Files().Remove(PathOf(MemoDraft)));
        ZEB_TRY(SyncFolder());
        ZEB_TRY(Files().Remove(PathOf(TableDraft)));
    } else if (hasMemoDraft) {
        ZEB_TRY(SyncFolder());
        ZEB_TRY(Files().Rename(PathOf(MemoDraft), PathOf(Memo)));
    }
    ZEB_TRY(SyncFolder());
    m_unsettled = false;
    return {};
}

/// The table appears whole or not at all. Until then the lock on its draft keeps others out.
Result<FilePair> CTableFiles::Create() {
    ZEB_TRY_ASSIGN(auto draft, Files().Open(PathOf(TableDraft), OpenMode::Create));
    ZEB_TRY_ASSIGN(const bool forestalled, Files().Exists(PathOf(Table)));
    if (forestalled) {
        ZEB_TRY(Files().Remove(PathOf(TableDraft)));
        return Fail(ErrorCode::Locked, PathOf(Table).string() + " is taken");
    }

    FilePair pair;
    ZEB_TRY_ASSIGN(pair.records, CRecordFile::Create(std::move(draft), m_schema));
    ZEB_TRY(pair.records->Sync());
    ZEB_TRY(Files().Remove(PathOf(MemoDraft)));
    // A memo file left without its table keeps its texts, since the table may yet be restored.
    ZEB_TRY_ASSIGN(pair.memos, CreateMemos(Memo));
    ZEB_TRY(OpenJournal(*pair.records, true));
    ZEB_TRY(Recover(pair, true));
    ZEB_TRY(AdoptDrafts());
    ZEB_TRY(SyncFolder());
    return pair;
}

Result<FilePair> CTableFiles::OpenExisting(std::unique_ptr<CFile> table) {
    FilePair pair;
    ZEB_TRY_ASSIGN(pair.records, CRecordFile::Open(std::move(table), m_schema.name));
    if (!pair.records->Header().Matches(m_schema))
        return Fail(ErrorCode::Damaged, PathOf(Table).string() + " does not have the expected fields",
                    OpenProblem::OtherFields);

    ZEB_TRY_ASSIGN(const bool hasTableDraft, Files().Exists(PathOf(TableDraft)));
    ZEB_TRY_ASSIGN(const bool hasMemoDraft, Files().Exists(PathOf(MemoDraft)));
    m_unsettled = hasTableDraft || hasMemoDraft;
    ZEB_TRY(Settle());

    if (FindMemoField(m_schema)) {
        auto memos = Files().Open(PathOf(Memo), OpenMode::Update);
        if (!memos)
            return tl::unexpected(memos.error().code == ErrorCode::NotFound
                                      ? Because(memos.error(), OpenProblem::MemoMissing)
                                      : memos.error());
        // Memos are read and written in the form and with the block size that the file was made with.
        const MemoForm form =
            pair.records->Header().HasOldMemoForm() ? MemoForm::Terminated : MemoForm::Counted;
        auto opened = CMemoFile::Open(std::move(*memos), form);
        if (!opened)
            return tl::unexpected(opened.error().code == ErrorCode::Damaged
                                      ? Because(opened.error(), OpenProblem::MemoDamaged)
                                      : opened.error());
        pair.memos = std::move(*opened);
        // With a senseless block size every memo would pass for damaged.
        if (pair.memos->BlockSize() < CMemoFile::SmallestBlockSize)
            return Fail(ErrorCode::Damaged, PathOf(Memo).string() + " has a damaged header",
                        OpenProblem::MemoDamaged);
        m_found = Form{pair.records->Header().version, form, pair.memos->BlockSize()};
    } else {
        m_found = Form{pair.records->Header().version};
    }
    ZEB_TRY(OpenJournal(*pair.records, false));
    ZEB_TRY(SyncFolder());
    ZEB_TRY(Recover(pair, false));
    ZEB_TRY_ASSIGN(pair.findings.cutShortTo, pair.records->Repair());
    return pair;
}

Result<> CTableFiles::OpenJournal(CRecordFile& records, bool forNewTable) {
    ZEB_TRY_ASSIGN(auto file, Files().Open(PathOf(Journal), OpenMode::Create));
    auto journal = std::make_unique<CUndoJournal>(std::move(file));
    // What a table that is gone left there would be taken for this one's after a crash.
    if (forNewTable)
        ZEB_TRY(journal->Clear());
    records.SetJournal(std::move(journal));
    return {};
}

/// A journal that a committed change left is litter; any other takes the table back, unless it was
/// written for other bytes than the table holds. The commit record then names this table no more, since
/// its journal's generations start afresh.
Result<> CTableFiles::Recover(FilePair& pair, bool forNewTable) {
    CCommitRecord commits(m_context);
    ZEB_TRY_ASSIGN(CommittedJournals committed, commits.Read());
    const auto named = committed.find(m_schema.name);
    const bool isNamed = named != committed.end();
    if (!forNewTable) {
        ZEB_TRY_ASSIGN(const RollBackOutcome outcome,
                       pair.records->RollBack(isNamed ? std::optional(named->second) : std::nullopt));
        if (outcome == RollBackOutcome::NotOurs) {
            ZEB_TRY_ASSIGN(pair.findings.journalSetAside, SetJournalAside(*pair.records));
        }
    }
    if (!isNamed)
        return {};
    committed.erase(named);
    return committed.empty() ? commits.Clear() : commits.Write(committed);
}

/// Keeps a journal that does not fit the table under a name of its own, where nothing reads it, and
/// gives the table a fresh one.
Result<std::string> CTableFiles::SetJournalAside(CRecordFile& records) {
    records.TakeJournal().reset();
    std::string name = m_schema.name + std::string(UnmatchedJournal);
    for (int copy = 2;; ++copy) {
        ZEB_TRY_ASSIGN(const bool taken, Files().Exists(m_context.Folder() / name));
        if (!taken)
            break;
        name = m_schema.name + std::string(UnmatchedJournal) + "." + std::to_string(copy);
    }
    ZEB_TRY(Files().Rename(PathOf(Journal), m_context.Folder() / name));
    ZEB_TRY(SyncFolder());
    ZEB_TRY(OpenJournal(records, true));
    return name;
}

Result<std::unique_ptr<CMemoFile>> CTableFiles::CreateMemos(std::string_view extension) {
    if (!FindMemoField(m_schema))
        return nullptr;
    ZEB_TRY_ASSIGN(auto file, Files().Open(PathOf(extension), OpenMode::Create));
    return m_found ? CMemoFile::Create(std::move(file), m_schema.name, m_found->memos, m_found->blockSize)
                   : CMemoFile::Create(std::move(file), m_schema.name);
}

std::filesystem::path CTableFiles::PathOf(std::string_view extension) const {
    return m_context.Folder() / (m_schema.name + std::string(extension));
}

} // namespace zeb
