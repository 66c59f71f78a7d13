#include "dbase/CommitRecord.h"

#include "dbase/Bytes.h"
#include "dbase/IndexNode.h"
#include "dbase/Try.h"

#include <string_view>

namespace zeb {
namespace {

constexpr std::string_view FileName = "CHANGE.undo";
constexpr std::string_view Magic = "ZEBCOMIT";
constexpr std::size_t ChecksumAt = 8;
constexpr std::size_t CountAt = 12;
constexpr std::size_t HeaderLength = 16;
constexpr std::size_t NameLength = 12;
constexpr std::size_t EntryLength = NameLength + sizeof(std::uint32_t);
constexpr std::uint32_t ChecksumSeed = 0x434F4D54;

std::uint32_t ChecksumOf(std::string_view record) {
    std::string covered(record.substr(CountAt));
    covered.resize((covered.size() + 31) / 32 * 32, '\0');
    return Checksum(covered, ChecksumSeed);
}

std::string Encode(const CommittedJournals& journals) {
    std::string bytes(HeaderLength, '\0');
    Magic.copy(bytes.data(), Magic.size());
    Store<std::uint32_t>(&bytes[CountAt], journals.size());
    for (const auto& [name, generation] : journals) {
        std::string entry(EntryLength, '\0');
        name.substr(0, NameLength - 1).copy(entry.data(), NameLength - 1);
        Store<std::uint32_t>(&entry[NameLength], generation);
        bytes += entry;
    }
    Store<std::uint32_t>(&bytes[ChecksumAt], ChecksumOf(bytes));
    return bytes;
}

/// The length of the whole and sound record at `offset`, or 0.
Result<std::uint64_t> Decode(CFile& file, std::uint64_t offset, std::uint64_t size,
                             CommittedJournals& journals) {
    if (size < offset + HeaderLength)
        return 0;
    std::string bytes(HeaderLength, '\0');
    ZEB_TRY(file.Read(offset, bytes));
    const std::uint64_t length = HeaderLength + Load<std::uint32_t>(&bytes[CountAt]) * EntryLength;
    if (!bytes.starts_with(Magic) || length > size - offset)
        return 0;
    bytes.resize(length);
    ZEB_TRY(file.Read(offset, bytes));
    if (Load<std::uint32_t>(&bytes[ChecksumAt]) != ChecksumOf(bytes))
        return 0;
    journals.clear();
    for (std::size_t at = HeaderLength; at < length; at += EntryLength) {
        const std::string_view entry = std::string_view(bytes).substr(at, EntryLength);
        journals.emplace(UpToNul(entry.substr(0, NameLength)), Load<std::uint32_t>(&entry[NameLength]));
    }
    return length;
}

} // namespace

Result<CommittedJournals> CCommitRecord::Read() const {
    CommittedJournals journals;
    ZEB_TRY_ASSIGN(const bool exists, m_context.Files().Exists(Path()));
    if (!exists)
        return journals;
    ZEB_TRY_ASSIGN(const auto file, m_context.Files().Open(Path(), OpenMode::Read));
    ZEB_TRY_ASSIGN(const FileStatus status, file->Status());
    for (std::uint64_t offset = 0;;) {
        ZEB_TRY_ASSIGN(const std::uint64_t length, Decode(*file, offset, status.size, journals));
        if (length == 0)
            return journals;
        offset += length;
    }
}

Result<> CCommitRecord::Write(const CommittedJournals& journals) {
    ZEB_TRY_ASSIGN(const bool existed, m_context.Files().Exists(Path()));
    ZEB_TRY_ASSIGN(const auto file, m_context.Files().Open(Path(), OpenMode::Create));
    ZEB_TRY_ASSIGN(const FileStatus status, file->Status());
    ZEB_TRY(file->Write(status.size, Encode(journals)));
    ZEB_TRY(file->Sync());
    return existed ? Result<>{} : m_context.Files().SyncFolder(m_context.Folder());
}

Result<> CCommitRecord::Clear() {
    ZEB_TRY_ASSIGN(const bool exists, m_context.Files().Exists(Path()));
    if (!exists)
        return {};
    ZEB_TRY_ASSIGN(const auto file, m_context.Files().Open(Path(), OpenMode::Update));
    ZEB_TRY_ASSIGN(const FileStatus status, file->Status());
    if (status.size == 0)
        return {};
    ZEB_TRY(file->Truncate(0));
    return file->Sync();
}

std::filesystem::path CCommitRecord::Path() const {
    return m_context.Folder() / FileName;
}

} // namespace zeb
