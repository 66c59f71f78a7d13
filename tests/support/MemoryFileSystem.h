#pragma once

#include "dbase/FileSystem.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace zeb {

/// Files in memory that remember what a power cut would leave of them, and fail the call that a test
/// names. Every call counts, on the file system and on its files alike.
class CMemoryFileSystem final : public CFileSystem {
public:
    struct Inode {
        std::string bytes;
        std::string synced; ///< What survives a power cut.
        /// The writes since the last sync, where and what, unless the file was cut shorter since.
        std::vector<std::pair<std::uint64_t, std::string>> unsynced;
        bool truncated = false;
        int readers = 0;
        bool held = false;
        std::uint64_t reads = 0; ///< Since the file was made.
    };

    enum class Failure {
        Once,      ///< Only that call fails; a write of it stores nothing, as on a full disk.
        PowerCut,  ///< That call and every later one fails, until `PowerCut` is called.
        HalfWrite, ///< As `PowerCut`, but a write of it stores its first half.
    };

    /// Fails the `call`th call from now (the first is 1).
    void FailAt(std::uint64_t call, Failure failure = Failure::Once);
    void StopFailing() { m_failAt.reset(); }
    [[nodiscard]] std::uint64_t Calls() const { return m_calls; }
    [[nodiscard]] bool HasFailed() const { return m_failed; }

    /// Of files and folders, since the start.
    std::uint64_t syncs = 0;

    /// Each file keeps its synced bytes or, by chance, its present ones; the folder its synced names or
    /// its present ones. Files open until now can no longer be used.
    void PowerCut(std::mt19937& random);

    /// As `PowerCut`, when the disk wrote what it was given in an order of its own: each file keeps
    /// its present length, each write since its last sync survives or not by chance, and the rest of
    /// the file's new length holds zeros.
    void PowerCutReordering(std::mt19937& random);

    /// As `PowerCut`, when nothing that was not synced survives.
    void PowerCutLosingAllUnsynced();

    /// The file's present bytes; empty when there is no such file.
    [[nodiscard]] std::string Bytes(const std::filesystem::path& path) const;
    void SetBytes(const std::filesystem::path& path, std::string bytes);
    /// The reads of the file now at that path since it was made; 0 when there is no such file.
    [[nodiscard]] std::uint64_t Reads(const std::filesystem::path& path) const;
    [[nodiscard]] bool Has(const std::filesystem::path& path) const { return m_names.contains(path); }

    Result<std::unique_ptr<CFile>> Open(const std::filesystem::path& path, OpenMode mode) override;
    Result<bool> Exists(const std::filesystem::path& path) override;
    Result<> Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    Result<> Remove(const std::filesystem::path& path) override;
    Result<> SyncFolder(const std::filesystem::path& folder) override;

    /// Counts a call, and tells whether it fails. `write` is the call's write, if it is one.
    [[nodiscard]] Result<> Call(const std::filesystem::path& path, std::string* halfWrite = nullptr);
    [[nodiscard]] std::uint64_t Generation() const { return m_generation; }

private:
    using Names = std::map<std::filesystem::path, std::shared_ptr<Inode>>;

    /// `keepPresent` is asked once for each file and once for the folder.
    void Cut(const std::function<bool()>& keepPresent, const std::function<void(Inode&)>& settle = {});

    Names m_names;
    Names m_syncedNames;
    std::uint64_t m_calls = 0;
    std::optional<std::uint64_t> m_failAt;
    Failure m_failure = Failure::Once;
    bool m_failed = false;
    bool m_down = false;
    std::uint64_t m_generation = 0;
};

} // namespace zeb
