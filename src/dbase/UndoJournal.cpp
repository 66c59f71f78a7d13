#include "dbase/UndoJournal.h"

#include "dbase/Bytes.h"
#include "dbase/IndexNode.h"
#include "dbase/Try.h"

namespace zeb {
namespace {

constexpr std::string_view Magic = "ZEBUNDO1";
constexpr std::size_t ChecksumAt = 8;
constexpr std::size_t RecordLengthAt = 12;
constexpr std::size_t CountAt = 16;
constexpr std::size_t EntriesAt = 20;
constexpr std::size_t HeaderLength = 24;
constexpr std::uint32_t ChecksumSeed = 0x554E444F;

std::uint32_t ChecksumOf(std::string_view bytes) {
    std::string covered(bytes.substr(RecordLengthAt));
    covered.resize((covered.size() + 31) / 32 * 32, '\0');
    return Checksum(covered, ChecksumSeed);
}

} // namespace

Result<std::optional<CUndoJournal::Contents>> CUndoJournal::Read(std::size_t recordLength) {
    ZEB_TRY_ASSIGN(const FileStatus status, m_file->Status());
    if (status.size < HeaderLength)
        return std::nullopt;
    std::string bytes(HeaderLength, '\0');
    ZEB_TRY(m_file->Read(0, bytes));
    const std::uint64_t entries = Load<std::uint32_t>(&bytes[EntriesAt]);
    const std::uint64_t length = HeaderLength + entries * (sizeof(std::uint32_t) + recordLength);
    if (!bytes.starts_with(Magic) || Load<std::uint32_t>(&bytes[RecordLengthAt]) != recordLength ||
        length > status.size)
        return std::nullopt;

    bytes.resize(length);
    ZEB_TRY(m_file->Read(0, bytes));
    if (Load<std::uint32_t>(&bytes[ChecksumAt]) != ChecksumOf(bytes))
        return std::nullopt;
    Contents contents{.count = Load<std::uint32_t>(&bytes[CountAt])};
    for (std::size_t at = HeaderLength; at < bytes.size(); at += sizeof(std::uint32_t) + recordLength) {
        contents.records.emplace(Load<std::uint32_t>(&bytes[at]),
                                 bytes.substr(at + sizeof(std::uint32_t), recordLength));
    }
    return contents;
}

Result<> CUndoJournal::Write(const Contents& contents, std::size_t recordLength) {
    std::string bytes(HeaderLength, '\0');
    Magic.copy(bytes.data(), Magic.size());
    Store<std::uint32_t>(&bytes[RecordLengthAt], recordLength);
    Store<std::uint32_t>(&bytes[CountAt], contents.count);
    Store<std::uint32_t>(&bytes[EntriesAt], contents.records.size());
    for (const auto& [number, record] : contents.records) {
        bytes.resize(bytes.size() + sizeof(std::uint32_t));
        Store<std::uint32_t>(&bytes[bytes.size() - sizeof(std::uint32_t)], number);
        bytes += record;
    }
    Store<std::uint32_t>(&bytes[ChecksumAt], ChecksumOf(bytes));
    ZEB_TRY(m_file->Write(0, bytes));
    return m_file->Sync();
}

Result<> CUndoJournal::Clear() {
    ZEB_TRY(m_file->Write(0, std::string(Magic.size(), '\0')));
    return m_file->Sync();
}

} // namespace zeb
