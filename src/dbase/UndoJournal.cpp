#include "dbase/UndoJournal.h"

#include "dbase/Bytes.h"
#include "dbase/IndexNode.h"
#include "dbase/Try.h"

namespace zeb {
namespace {

constexpr std::string_view Magic = "ZEBUNDO2";
constexpr std::size_t ChecksumAt = 8;
constexpr std::size_t GenerationAt = 12;
constexpr std::size_t RecordLengthAt = 16;
constexpr std::size_t CountAt = 20;
constexpr std::size_t EntriesAt = 24;
constexpr std::size_t HeaderLength = 28;
constexpr std::uint32_t ChecksumSeed = 0x554E444F;

std::uint32_t ChecksumOf(std::string_view frame) {
    std::string covered(frame.substr(GenerationAt));
    covered.resize((covered.size() + 31) / 32 * 32, '\0');
    return Checksum(covered, ChecksumSeed);
}

std::size_t EntryLength(std::size_t recordLength) {
    return sizeof(std::uint32_t) + recordLength;
}

struct Frame {
    std::uint32_t generation;
    CUndoJournal::Contents contents;
    std::uint64_t length;
};

/// The frame at `offset`, if a whole and sound one of our record length is there.
Result<std::optional<Frame>> ReadFrame(CFile& file, std::uint64_t offset, std::uint64_t fileSize,
                                       std::size_t recordLength) {
    if (fileSize < offset + HeaderLength)
        return std::nullopt;
    std::string bytes(HeaderLength, '\0');
    ZEB_TRY(file.Read(offset, bytes));
    const std::uint64_t entries = Load<std::uint32_t>(&bytes[EntriesAt]);
    const std::uint64_t length = HeaderLength + entries * EntryLength(recordLength);
    if (!bytes.starts_with(Magic) || Load<std::uint32_t>(&bytes[RecordLengthAt]) != recordLength ||
        length > fileSize - offset)
        return std::nullopt;

    bytes.resize(length);
    ZEB_TRY(file.Read(offset, bytes));
    if (Load<std::uint32_t>(&bytes[ChecksumAt]) != ChecksumOf(bytes))
        return std::nullopt;
    Frame frame{
        Load<std::uint32_t>(&bytes[GenerationAt]), {Load<std::uint32_t>(&bytes[CountAt]), {}}, length};
    for (std::size_t at = HeaderLength; at < bytes.size(); at += EntryLength(recordLength)) {
        frame.contents.records.emplace(Load<std::uint32_t>(&bytes[at]),
                                       bytes.substr(at + sizeof(std::uint32_t), recordLength));
    }
    return frame;
}

} // namespace

Result<std::optional<CUndoJournal::Contents>> CUndoJournal::Read(std::size_t recordLength) {
    ZEB_TRY_ASSIGN(const FileStatus status, m_file->Status());
    m_leftovers = status.size > 0;
    std::optional<Frame> first;
    for (std::uint64_t offset = 0;;) {
        ZEB_TRY_ASSIGN(std::optional<Frame> frame, ReadFrame(*m_file, offset, status.size, recordLength));
        // A frame of an earlier generation that a failed clear left behind is none of this one's.
        if (!frame || (first && frame->generation != first->generation))
            break;
        offset += frame->length;
        if (!first) {
            first = std::move(frame);
        } else {
            first->contents.records.merge(frame->contents.records);
            first->contents.count = frame->contents.count;
        }
    }
    if (!first)
        return std::nullopt;
    m_found = first->generation;
    m_generation = first->generation + 1;
    return std::move(first->contents);
}

Result<> CUndoJournal::Write(const Contents& contents, std::size_t recordLength) {
    std::string bytes(HeaderLength, '\0');
    Magic.copy(bytes.data(), Magic.size());
    Store<std::uint32_t>(&bytes[GenerationAt], m_generation);
    Store<std::uint32_t>(&bytes[RecordLengthAt], recordLength);
    Store<std::uint32_t>(&bytes[CountAt], contents.count);
    Store<std::uint32_t>(&bytes[EntriesAt], contents.records.size());
    for (const auto& [number, record] : contents.records) {
        bytes.resize(bytes.size() + sizeof(std::uint32_t));
        Store<std::uint32_t>(&bytes[bytes.size() - sizeof(std::uint32_t)], number);
        bytes += record;
    }
    Store<std::uint32_t>(&bytes[ChecksumAt], ChecksumOf(bytes));
    ZEB_TRY(m_file->Write(m_end, bytes));
    ZEB_TRY(m_file->Sync());
    m_end += bytes.size();
    return {};
}

Result<> CUndoJournal::Clear() {
    // Cut to nothing, so that no frame of this generation can be taken for one of the next. Once cut,
    // the next frame goes at the start even if the sync fails, or a reader would never reach it.
    ZEB_TRY(m_file->Truncate(0));
    m_end = 0;
    ++m_generation;
    ZEB_TRY(m_file->Sync());
    m_leftovers = false;
    return {};
}

} // namespace zeb
