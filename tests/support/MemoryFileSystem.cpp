/*
 * Keeps files as shared inodes, each with its present bytes and the bytes that were last synced,
 * and keeps the folder's names twice in the same way. Operations pass through `Call`, which counts
 * them and decides whether this one fails. A power cut goes through `Cut`, which picks what
 * survives, makes that the new synced state and raises the generation. Open files compare their
 * generation with the file system's, so those from before the cut refuse to work. Bytes and names
 * are synced apart: a new file needs both `Sync` and `SyncFolder` to be sure of surviving.
 */
#include "support/MemoryFileSystem.h"

#include "dbase/Try.h"

#include <algorithm>
#include <set>

namespace zeb {
namespace {

using Path = std::filesystem::path;
using Inode = CMemoryFileSystem::Inode;

class CMemoryFile final : public CFile {
public:
    // Takes over a lock that `Open` has already set on the inode, and the destructor gives it
    // back. The file system is held by reference and must outlive the file.
    CMemoryFile(CMemoryFileSystem& files, std::shared_ptr<Inode> inode, Path path, bool exclusive)
        : m_files(files),
          m_inode(std::move(inode)),
          m_path(std::move(path)),
          m_generation(files.Generation()),
          m_exclusive(exclusive) {}
    // A copy would give the same lock back twice.
    CMemoryFile(const CMemoryFile&) = delete;
    CMemoryFile& operator=(const CMemoryFile&) = delete;

    ~CMemoryFile() override {
        // `Cut` has already cleared the locks, and a newer file may hold one on this inode by now,
        // so a dead file must leave them alone.
        if (!IsAlive())
            return;
        if (m_exclusive)
            m_inode->held = false;
        else
            --m_inode->readers;
    }

    Result<> Read(std::uint64_t offset, std::span<char> out) override {
        ZEB_TRY(Check());
        // The offset is checked first because the subtraction is unsigned and would wrap. With 10
        // bytes stored, reading 3 at offset 8 fails, as 3 > 2.
        if (offset > m_inode->bytes.size() || out.size() > m_inode->bytes.size() - offset)
            return Fail(ErrorCode::Damaged, m_path.string() + " ends too soon");
        ++m_inode->reads;
        m_inode->bytes.copy(out.data(), out.size(), offset);
        return {};
    }

    // Calls `Call` itself rather than `Check`, since a failing write may still store its first
    // half. A 10-byte write that fails with `HalfWrite` stores 5 bytes and returns the error.
    Result<> Write(std::uint64_t offset, std::string_view bytes) override {
        if (!IsAlive())
            return Dead();
        std::string half(bytes);
        const Result<> allowed = m_files.Call(m_path, &half);
        // After a success `half` is empty and means nothing, so `bytes` is cut only on failure.
        // The sizes are equal here only when the write was empty.
        if (!allowed)
            bytes = bytes.substr(0, half.size() == bytes.size() ? 0 : half.size());
        std::string& stored = m_inode->bytes;
        // An empty write must not reach the resize, which would lengthen the file up to `offset`.
        if (bytes.empty())
            return allowed;
        if (stored.size() < offset + bytes.size())
            stored.resize(offset + bytes.size(), '\0');
        stored.replace(offset, bytes.size(), bytes);
        // Once the file was truncated its single writes are no longer tracked: until the next
        // sync, a reordering cut keeps either all of its present bytes or the synced ones.
        if (!m_inode->truncated)
            m_inode->unsynced.emplace_back(offset, std::string(bytes));
        return allowed;
    }

    Result<> Truncate(std::uint64_t size) override {
        ZEB_TRY(Check());
        m_inode->bytes.resize(size, '\0');
        m_inode->truncated = true;
        m_inode->unsynced.clear();
        return {};
    }

    Result<> Sync() override {
        ZEB_TRY(Check());
        ++m_files.syncs;
        m_inode->synced = m_inode->bytes;
        m_inode->unsynced.clear();
        m_inode->truncated = false;
        return {};
    }

    Result<FileStatus> Status() override {
        ZEB_TRY(Check());
        // The bytes stand in for the time of the last change.
        return FileStatus{m_inode->bytes.size(),
                          static_cast<std::int64_t>(std::hash<std::string>()(m_inode->bytes) >> 1)};
    }

private:
    [[nodiscard]] Result<> Check() const {
        if (!IsAlive())
            return Dead();
        return m_files.Call(m_path);
    }
    [[nodiscard]] bool IsAlive() const { return m_generation == m_files.Generation(); }
    [[nodiscard]] tl::unexpected<Error> Dead() const {
        return Fail(ErrorCode::Io, m_path.string() + ": the machine went down");
    }

    CMemoryFileSystem& m_files;
    std::shared_ptr<Inode> m_inode;
    Path m_path;
    std::uint64_t m_generation;
    bool m_exclusive;
};

} // namespace

void CMemoryFileSystem::FailAt(std::uint64_t call, Failure failure) {
    // After 7 calls, `FailAt(3)` makes the 10th fail. The count only rises, so the number matches
    // once.
    m_failAt = m_calls + call;
    m_failure = failure;
    m_failed = false;
}

// On entry `halfWrite` holds the whole write; on failure it is cut to the part that is still to be
// stored.
Result<> CMemoryFileSystem::Call(const Path& path, std::string* halfWrite) {
    ++m_calls;
    if (!m_down && m_failAt != m_calls) {
        if (halfWrite)
            halfWrite->clear();
        return {};
    }
    m_failed = true;
    // Must come before `m_down` is updated: only the call that brings the machine down may store a
    // half, and later ones store nothing.
    if (halfWrite)
        halfWrite->resize(m_failure == Failure::HalfWrite && !m_down ? halfWrite->size() / 2 : 0);
    m_down = m_down || m_failure != Failure::Once;
    return Fail(ErrorCode::Io, path.string() + ": No space left on device");
}

void CMemoryFileSystem::PowerCut(std::mt19937& random) {
    Cut([&] { return random() % 2 == 0; });
}

void CMemoryFileSystem::PowerCutReordering(std::mt19937& random) {
    Cut([&] { return random() % 2 == 0; },
        [&](Inode& inode) {
            if (inode.truncated) {
                if (random() % 2 == 0)
                    inode.bytes = inode.synced;
                return;
            }
            // The file gets its full length before the writes are replayed, so each offset lies
            // inside it. With "AAAA" synced, then "BB" written at 4 and "CC" at 6, losing only the
            // first leaves "AAAA", two zero bytes and "CC".
            const std::size_t length = inode.bytes.size();
            inode.bytes = inode.synced;
            inode.bytes.resize(std::max(length, inode.synced.size()), '\0');
            for (const auto& [offset, written] : inode.unsynced) {
                if (random() % 2 == 0)
                    inode.bytes.replace(offset, written.size(), written);
            }
        });
}

void CMemoryFileSystem::PowerCutLosingAllUnsynced() {
    Cut([] { return false; });
}

// Without `settle`, `keepPresent` decides for each file; with it, `keepPresent` decides only for
// the folder's names.
void CMemoryFileSystem::Cut(const std::function<bool()>& keepPresent,
                            const std::function<void(Inode&)>& settle) {
    m_down = false;
    m_failAt.reset();
    ++m_generation;
    std::set<Inode*> seen;
    // Both maps are walked because a file removed or not yet synced into the folder is in just one
    // of them. `seen` keeps an inode that is in both from being settled twice.
    for (const Names* names : {&m_names, &m_syncedNames}) {
        for (const auto& [path, inode] : *names) {
            if (seen.insert(inode.get()).second) {
                if (settle)
                    settle(*inode);
                else if (!keepPresent())
                    inode->bytes = inode->synced;
            }
            inode->held = false;
            inode->readers = 0;
        }
    }
    // Falling back to the synced names undoes renames, brings removed files back and drops new
    // ones.
    if (!keepPresent())
        m_names = m_syncedNames;
    m_syncedNames = m_names;
    for (const auto& [path, inode] : m_names) {
        inode->synced = inode->bytes;
        inode->unsynced.clear();
        inode->truncated = false;
    }
}

std::string CMemoryFileSystem::Bytes(const Path& path) const {
    const auto found = m_names.find(path);
    return found == m_names.end() ? std::string() : found->second->bytes;
}

std::uint64_t CMemoryFileSystem::Reads(const Path& path) const {
    const auto found = m_names.find(path);
    return found == m_names.end() ? 0 : found->second->reads;
}

// Goes around `Call`, so it is not counted and cannot fail, and both the bytes and the name count
// as synced.
void CMemoryFileSystem::SetBytes(const Path& path, std::string bytes) {
    auto& inode = m_names[path];
    if (!inode)
        inode = std::make_shared<Inode>();
    inode->bytes = inode->synced = std::move(bytes);
    inode->unsynced.clear();
    inode->truncated = false;
    m_syncedNames[path] = inode;
}

Result<std::unique_ptr<CFile>> CMemoryFileSystem::Open(const Path& path, OpenMode mode) {
    ZEB_TRY(Call(path));
    auto found = m_names.find(path);
    if (found == m_names.end()) {
        if (mode != OpenMode::Create)
            return Fail(ErrorCode::NotFound, path.string() + ": No such file or directory");
        // The new name goes into `m_names` alone, so a power cut may lose the file until
        // `SyncFolder` runs.
        found = m_names.emplace(path, std::make_shared<Inode>()).first;
    }
    Inode& inode = *found->second;
    // Many readers or one writer: a writer shuts out everyone, and a reader shuts out writers.
    if (inode.held || (mode != OpenMode::Read && inode.readers > 0))
        return Fail(ErrorCode::Locked, path.string() + ": Resource temporarily unavailable");
    if (mode == OpenMode::Read)
        ++inode.readers;
    else
        inode.held = true;
    return std::make_unique<CMemoryFile>(*this, found->second, path, mode != OpenMode::Read);
}

Result<bool> CMemoryFileSystem::Exists(const Path& path) {
    ZEB_TRY(Call(path));
    return m_names.contains(path);
}

Result<> CMemoryFileSystem::Rename(const Path& from, const Path& to) {
    ZEB_TRY(Call(to));
    const auto found = m_names.find(from);
    if (found == m_names.end())
        return Fail(ErrorCode::Io, from.string() + ": No such file or directory");
    // The reference is copied first, since erasing the entry destroys its own. A file already at
    // `to` is replaced, and files open on the moved inode keep working.
    auto inode = found->second;
    m_names.erase(found);
    m_names[to] = std::move(inode);
    return {};
}

Result<> CMemoryFileSystem::Remove(const Path& path) {
    ZEB_TRY(Call(path));
    m_names.erase(path);
    return {};
}

Result<> CMemoryFileSystem::SyncFolder(const Path& folder) {
    ZEB_TRY(Call(folder));
    ++syncs;
    // The old entries must go first: this drops removed names, and `emplace` would not replace an
    // inode already stored under the same path.
    std::erase_if(m_syncedNames, [&](const auto& entry) { return entry.first.parent_path() == folder; });
    for (const auto& [path, inode] : m_names) {
        if (path.parent_path() == folder)
            m_syncedNames.emplace(path, inode);
    }
    return {};
}

} // namespace zeb
