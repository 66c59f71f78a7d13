#include "dbase/UndoJournal.h"

#include "dbase/Bytes.h"
#include "dbase/IndexNode.h"
#include "dbase/Try.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace zeb {
namespace {

constexpr std::string_view Magic = "ZEBUNDO4";
/// Frames without checks of the records, which a crash of an earlier version of the program may have left.
constexpr std::string_view UncheckedMagic = "ZEBUNDO3";
/// Frames of whole records, from a version earlier still.
constexpr std::string_view WholeRecordsMagic = "ZEBUNDO2";
constexpr std::size_t ChecksumAt = 8;
constexpr std::size_t GenerationAt = 12;
constexpr std::size_t RecordLengthAt = 16;
constexpr std::size_t CountAt = 20;
constexpr std::size_t EntriesAt = 24;
constexpr std::size_t BodyLengthAt = 28;
constexpr std::size_t FlagsAt = 32;
constexpr std::size_t LastKeptAt = 36;
constexpr std::size_t HeaderLength = 40;
constexpr std::size_t UncheckedHeaderLength = 32;
constexpr std::size_t WholeRecordsHeaderLength = 28;
/// Of a piece: the record's number, then where its bytes start in the record and how many there are,
/// then the check of the whole old record.
constexpr std::size_t PieceHeaderLength = 12;
constexpr std::size_t UncheckedPieceHeaderLength = 8;
constexpr std::uint32_t ChecksumSeed = 0x554E444F;
constexpr std::uint32_t RecordSeed = 0x52454344;
constexpr std::uint32_t Checked = 1;
constexpr std::uint32_t HasLastKept = 2;

enum class Form { Checked, Unchecked, WholeRecords };

std::uint32_t ChecksumOf(std::string_view frame) {
    std::string covered(frame.substr(GenerationAt));
    covered.resize((covered.size() + 31) / 32 * 32, '\0');
    return Checksum(covered, ChecksumSeed);
}

struct Frame {
    std::uint32_t generation;
    CUndoJournal::Contents contents;
    std::uint64_t length;
};

/// The pieces of a frame's body, or nothing when they do not fill it exactly or reach past a record.
std::optional<std::vector<CUndoJournal::Piece>> PiecesOf(std::string_view body, std::size_t entries,
                                                         std::size_t recordLength, Form form) {
    std::vector<CUndoJournal::Piece> pieces;
    pieces.reserve(std::min(entries, body.size() / sizeof(std::uint32_t)));
    const std::size_t headerLength = form == Form::WholeRecords ? sizeof(std::uint32_t)
                                     : form == Form::Unchecked  ? UncheckedPieceHeaderLength
                                                                : PieceHeaderLength;
    std::size_t at = 0;
    while (pieces.size() < entries) {
        if (body.size() - at < headerLength)
            return std::nullopt;
        const RecordNumber number = Load<std::uint32_t>(&body[at]);
        const bool whole = form == Form::WholeRecords;
        const std::size_t offset = whole ? 0 : Load<std::uint16_t>(&body[at + 4]);
        const std::size_t length = whole ? recordLength : Load<std::uint16_t>(&body[at + 6]);
        const std::uint32_t check = form == Form::Checked ? Load<std::uint32_t>(&body[at + 8]) : 0;
        at += headerLength;
        if (offset + length > recordLength || body.size() - at < length)
            return std::nullopt;
        pieces.push_back({number, offset, std::string(body.substr(at, length)), check});
        at += length;
    }
    if (at != body.size())
        return std::nullopt;
    return pieces;
}

std::optional<Form> FormOf(std::string_view bytes) {
    if (bytes.starts_with(Magic) && bytes.size() >= HeaderLength)
        return Form::Checked;
    if (bytes.starts_with(UncheckedMagic) && bytes.size() >= UncheckedHeaderLength)
        return Form::Unchecked;
    if (bytes.starts_with(WholeRecordsMagic))
        return Form::WholeRecords;
    return std::nullopt;
}

/// The frame at `offset`, if a whole and sound one of our record length is there.
Result<std::optional<Frame>> ReadFrame(CFile& file, std::uint64_t offset, std::uint64_t fileSize,
                                       std::size_t recordLength) {
    if (fileSize < offset + WholeRecordsHeaderLength)
        return std::nullopt;
    std::string bytes(std::min<std::uint64_t>(HeaderLength, fileSize - offset), '\0');
    ZEB_TRY(file.Read(offset, bytes));
    const std::optional<Form> form = FormOf(bytes);
    if (!form || Load<std::uint32_t>(&bytes[RecordLengthAt]) != recordLength)
        return std::nullopt;
    const std::uint64_t entries = Load<std::uint32_t>(&bytes[EntriesAt]);
    const std::uint64_t headerLength = *form == Form::Checked     ? HeaderLength
                                       : *form == Form::Unchecked ? UncheckedHeaderLength
                                                                  : WholeRecordsHeaderLength;
    const std::uint64_t length =
        headerLength + (*form == Form::WholeRecords ? entries * (sizeof(std::uint32_t) + recordLength)
                                                    : Load<std::uint32_t>(&bytes[BodyLengthAt]));
    if (length > fileSize - offset)
        return std::nullopt;

    bytes.resize(length);
    ZEB_TRY(file.Read(offset, bytes));
    if (Load<std::uint32_t>(&bytes[ChecksumAt]) != ChecksumOf(bytes))
        return std::nullopt;
    std::optional<std::vector<CUndoJournal::Piece>> pieces =
        PiecesOf(std::string_view(bytes).substr(headerLength), entries, recordLength, *form);
    if (!pieces)
        return std::nullopt;
    CUndoJournal::Contents contents{Load<std::uint32_t>(&bytes[CountAt]), *std::move(pieces)};
    if (*form == Form::Checked) {
        const auto flags = Load<std::uint32_t>(&bytes[FlagsAt]);
        contents.checked = (flags & Checked) != 0;
        if (flags & HasLastKept)
            contents.lastKept = Load<std::uint32_t>(&bytes[LastKeptAt]);
    }
    return Frame{Load<std::uint32_t>(&bytes[GenerationAt]), std::move(contents), length};
}

} // namespace

std::uint32_t RecordCheck(std::string_view record) {
    // The record padded with NULs to whole blocks of 32; only its last block is copied for that.
    const std::size_t whole = record.size() / 32 * 32;
    std::array<char, 32> last{};
    const std::size_t rest = record.copy(last.data(), last.size(), whole);
    const std::string_view tail(last.data(), rest == 0 ? 0 : last.size());
    return Checksum(record.substr(0, whole), tail, RecordSeed) ^ static_cast<std::uint32_t>(record.size());
}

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
            std::ranges::move(frame->contents.pieces, std::back_inserter(first->contents.pieces));
            first->contents.count = frame->contents.count;
            first->contents.lastKept = frame->contents.lastKept;
            first->contents.checked = first->contents.checked && frame->contents.checked;
        }
    }
    if (!first)
        return std::nullopt;
    m_found = first->generation;
    m_generation = first->generation + 1;
    return std::move(first->contents);
}

Result<> CUndoJournal::Write(const Contents& contents, std::size_t recordLength) {
    std::size_t length = HeaderLength;
    for (const Piece& piece : contents.pieces) {
        if (piece.offset + piece.bytes.size() > recordLength)
            return Fail(ErrorCode::BadRecord, "A piece of a record reaches past its end");
        length += PieceHeaderLength + piece.bytes.size();
    }
    std::string bytes(HeaderLength, '\0');
    bytes.reserve(length);
    Magic.copy(bytes.data(), Magic.size());
    Store<std::uint32_t>(&bytes[GenerationAt], m_generation);
    Store<std::uint32_t>(&bytes[RecordLengthAt], recordLength);
    Store<std::uint32_t>(&bytes[CountAt], contents.count);
    Store<std::uint32_t>(&bytes[EntriesAt], contents.pieces.size());
    Store<std::uint32_t>(&bytes[BodyLengthAt], length - HeaderLength);
    Store<std::uint32_t>(&bytes[FlagsAt],
                         (contents.checked ? Checked : 0) | (contents.lastKept ? HasLastKept : 0));
    Store<std::uint32_t>(&bytes[LastKeptAt], contents.lastKept.value_or(0));
    for (const Piece& piece : contents.pieces) {
        char header[PieceHeaderLength];
        Store<std::uint32_t>(header, piece.number);
        Store<std::uint16_t>(header + 4, piece.offset);
        Store<std::uint16_t>(header + 6, piece.bytes.size());
        Store<std::uint32_t>(header + 8, piece.check);
        bytes.append(header, PieceHeaderLength);
        bytes += piece.bytes;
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
