#include "dbase/FileSystem.h"

#include "dbase/Try.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <tuple>
#include <unistd.h>

namespace zeb {
namespace {

using Path = std::filesystem::path;

/// The most that one call hands to the system. The page cache sizes the memory it takes for a write by
/// the write's length: a write of megabytes takes blocks of megabytes, which a system short of them (or a
/// virtual machine that gives idle memory back to its host) must first put together, where pieces of this
/// size come from the small blocks just freed. The bytes and where they go are the same either way.
constexpr std::size_t WritePiece = 256 << 10;

tl::unexpected<Error> SystemError(const Path& path, ErrorCode code = ErrorCode::Io) {
    const int number = errno;
    return tl::unexpected(Error{code, path.string() + ": " + std::generic_category().message(number),
                                OpenProblem::None, number});
}

Result<> Check(int status, const Path& path) {
    if (status != 0)
        return SystemError(path);
    return {};
}

class CPosixFile final : public CFile {
public:
    CPosixFile(int descriptor, Path path) : m_descriptor(descriptor), m_path(std::move(path)) {}
    CPosixFile(const CPosixFile&) = delete;
    CPosixFile& operator=(const CPosixFile&) = delete;
    ~CPosixFile() override { ::close(m_descriptor); }

    static Result<std::unique_ptr<CPosixFile>> Open(const Path& path, int flags) {
        // A program that we start must not inherit the lock, nor may a named pipe hang us.
        const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, S_IRUSR | S_IWUSR);
        if (descriptor < 0)
            return SystemError(path, errno == ENOENT ? ErrorCode::NotFound : ErrorCode::Io);
        return std::make_unique<CPosixFile>(descriptor, path);
    }

    Result<> Lock(int kind) {
        if (::flock(m_descriptor, kind | LOCK_NB) != 0)
            return SystemError(m_path, errno == EWOULDBLOCK ? ErrorCode::Locked : ErrorCode::Io);

        // The holder may have replaced the file between our open and our lock.
        struct stat held {
        }, named{};
        ZEB_TRY(Check(::fstat(m_descriptor, &held), m_path));
        if (::stat(m_path.c_str(), &named) != 0 || held.st_ino != named.st_ino)
            return Fail(ErrorCode::Locked, m_path.string() + " is being replaced");
        return {};
    }

    Result<> Read(std::uint64_t offset, std::span<char> out) override {
        while (!out.empty()) {
            const ssize_t count = TEMP_FAILURE_RETRY(::pread(m_descriptor, out.data(), out.size(), offset));
            if (count < 0)
                return SystemError(m_path);
            if (count == 0)
                return Fail(ErrorCode::Damaged, m_path.string() + " ends too soon");
            out = out.subspan(count);
            offset += count;
        }
        return {};
    }

    Result<> Write(std::uint64_t offset, std::string_view bytes) override {
        while (!bytes.empty()) {
            const ssize_t count = TEMP_FAILURE_RETRY(
                ::pwrite(m_descriptor, bytes.data(), std::min(bytes.size(), WritePiece), offset));
            if (count <= 0)
                return SystemError(m_path);
            bytes.remove_prefix(count);
            offset += count;
        }
        return {};
    }

    Result<> Truncate(std::uint64_t size) override { return Check(::ftruncate(m_descriptor, size), m_path); }
    Result<> Sync() override { return Check(::fdatasync(m_descriptor), m_path); }

    void StartSync() override {
#ifdef __linux__
        // A hint: what it cannot start, the sync does.
        std::ignore = ::sync_file_range(m_descriptor, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    }
    void Forget(std::uint64_t offset, std::uint64_t length) override {
        // Bytes still to be written stay cached until they are; the rest go at once.
        std::ignore = ::posix_fadvise(m_descriptor, static_cast<off_t>(offset), static_cast<off_t>(length),
                                      POSIX_FADV_DONTNEED);
    }

    Result<> SyncAsFolder() {
        return Check(::fsync(m_descriptor), m_path);
    }

    Result<FileStatus> Status() override {
        struct stat status {};
        ZEB_TRY(Check(::fstat(m_descriptor, &status), m_path));
        // Unsigned, since a time centuries away would overflow.
        const std::uint64_t nanoseconds = status.st_mtim.tv_sec * 1'000'000'000ULL + status.st_mtim.tv_nsec;
        return FileStatus{static_cast<std::uint64_t>(status.st_size), static_cast<std::int64_t>(nanoseconds)};
    }

private:
    int m_descriptor;
    Path m_path;
};

class CPosixFileSystem final : public CFileSystem {
public:
    Result<std::unique_ptr<CFile>> Open(const Path& path, OpenMode mode) override {
        const int access = mode == OpenMode::Read ? O_RDONLY : O_RDWR;
        ZEB_TRY_ASSIGN(auto file, CPosixFile::Open(path, access | (mode == OpenMode::Create ? O_CREAT : 0)));
        ZEB_TRY(file->Lock(mode == OpenMode::Read ? LOCK_SH : LOCK_EX));
        return file;
    }

    Result<bool> Exists(const Path& path) override {
        struct stat status {};
        const bool exists = ::lstat(path.c_str(), &status) == 0;
        if (!exists && errno != ENOENT)
            return SystemError(path);
        return exists;
    }

    Result<> Rename(const Path& from, const Path& to) override {
        return Check(std::rename(from.c_str(), to.c_str()), to);
    }

    Result<> Remove(const Path& path) override {
        if (::unlink(path.c_str()) != 0 && errno != ENOENT)
            return SystemError(path);
        return {};
    }

    Result<> SyncFolder(const Path& folder) override {
        ZEB_TRY_ASSIGN(const auto file, CPosixFile::Open(folder, O_RDONLY | O_DIRECTORY));
        return file->SyncAsFolder();
    }
};

} // namespace

CFileSystem& RealFileSystem() {
    static CPosixFileSystem files;
    return files;
}

} // namespace zeb
