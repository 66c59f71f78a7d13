#pragma once

#include "dbase/Result.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

namespace zeb {

struct FileStatus {
    std::uint64_t size = 0;
    std::int64_t modified = 0; ///< In nanoseconds.

    bool operator==(const FileStatus&) const = default;
};

/// An open file. Destroying it closes it and releases its lock.
class CFile {
public:
    virtual ~CFile() = default;

    /// Fills the whole of `out`. A file that ends too soon is `Damaged`.
    [[nodiscard]] virtual Result<> Read(std::uint64_t offset, std::span<char> out) = 0;
    [[nodiscard]] virtual Result<> Write(std::uint64_t offset, std::string_view bytes) = 0;
    [[nodiscard]] virtual Result<> Truncate(std::uint64_t size) = 0;

    /// Returns once the file's bytes and length would survive a power cut.
    [[nodiscard]] virtual Result<> Sync() = 0;

    /// Lets the disk start on what has been written, so that a `Sync` a little later waits less. It
    /// promises nothing.
    virtual void StartSync() {}

    /// Lets the system drop what it caches of these bytes, which will not be read again soon, so that the
    /// memory goes to other uses first. It changes nothing that is read.
    virtual void Forget(std::uint64_t /*offset*/, std::uint64_t /*length*/) {}
    [[nodiscard]] virtual Result<FileStatus> Status() = 0;
};

enum class OpenMode {
    Read,   ///< Shares the file with other readers.
    Update, ///< Holds the file exclusively.
    Create, ///< As `Update`, making an empty file where there is none.
};

/// All that the table library asks of the system, so that tests can fail a call or cut the power.
class CFileSystem {
public:
    virtual ~CFileSystem() = default;

    /// Opens and locks, or fails with `NotFound`, `Locked` or `Io`. The lock dies with the process.
    [[nodiscard]] virtual Result<std::unique_ptr<CFile>> Open(const std::filesystem::path& path,
                                                              OpenMode mode) = 0;
    [[nodiscard]] virtual Result<bool> Exists(const std::filesystem::path& path) = 0;

    /// Replaces `to` in one step.
    [[nodiscard]] virtual Result<> Rename(const std::filesystem::path& from,
                                          const std::filesystem::path& to) = 0;

    /// Removing a file that is not there succeeds.
    [[nodiscard]] virtual Result<> Remove(const std::filesystem::path& path) = 0;

    /// Returns once the creations, renamings and removals in `folder` would survive a power cut.
    [[nodiscard]] virtual Result<> SyncFolder(const std::filesystem::path& folder) = 0;
};

[[nodiscard]] CFileSystem& RealFileSystem();

} // namespace zeb
