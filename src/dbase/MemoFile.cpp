/*
 * Stores and fetches the texts that memo fields refer to by block number, in three layouts. A
 * reference goes through the parsers to a byte offset, which `Read` checks against `m_size` before
 * handing it to the reader for the file's form; the readers get their bytes through `ReadBytes`
 * and its window. `Append` places text at `m_nextBlock` and moves that and `m_size` on, either
 * writing at once or gathering in `m_held`. `m_size` counts held blocks too, so `Read` must write
 * them out before it looks anything up. `Sync` brings the header's next free block up to date.
 */
#include "dbase/MemoFile.h"

#include "dbase/Bytes.h"
#include "dbase/Try.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace zeb {
namespace {

using namespace std::string_view_literals;

constexpr std::size_t NameAt = 8;
constexpr std::size_t NameLength = 8;
constexpr std::size_t BlockSizeAt = 20;
constexpr std::size_t HeaderLength = 22;
constexpr std::size_t FoxBlockSizeAt = 6;
constexpr std::size_t FoxPrefixLength = 8;

// The `sv` suffix keeps the final NUL in the view; built from a plain literal it would be three
// bytes long and the length field would be written one byte too early.
constexpr std::string_view Signature = "\xFF\xFF\x08\x00"sv;
constexpr std::size_t PrefixLength = 8;
constexpr std::string_view Trailer = "\x1F\x1F";
constexpr char EndMark = 0x1A;

constexpr std::uint64_t WindowSize = 64 << 10;

/// How much a file that holds its appends lets gather before it writes them.
constexpr std::size_t HeldBytes = 1 << 20;

/// A next free block further than this beyond the file's end is taken for noise.
constexpr std::uint64_t MaxLostBlocks = 1 << 20;

tl::unexpected<Error> DamagedMemo() {
    return Fail(ErrorCode::Damaged, "The memo is damaged");
}

/// Zero for an empty field.
std::optional<std::uint32_t> ParseReference(std::string_view reference) {
    // Blanks and NULs both count as padding at either end, so "        12" gives 12.
    constexpr std::string_view Padding = " \0"sv;
    const std::size_t start = reference.find_first_not_of(Padding);
    if (start == std::string_view::npos)
        return 0;

    const char* const end = reference.data() + reference.find_last_not_of(Padding) + 1;
    std::uint32_t block = 0;
    const auto parsed = std::from_chars(reference.data() + start, end, block);
    // Digits must reach up to the trailing padding: "1 2" stops at the blank and is refused, as is
    // a number too large for 32 bits.
    if (parsed.ec != std::errc{} || parsed.ptr != end)
        return std::nullopt;
    return block;
}

std::uint32_t LoadBigEndian32(const char* at) {
    // Through plain `char`, which may be signed, a byte of 0x80 or more would spread its sign over
    // the higher bytes.
    const auto* bytes = reinterpret_cast<const unsigned char*>(at);
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           bytes[3];
}

std::uint16_t LoadBigEndian16(const char* at) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(at);
    return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
}

/// A field of the FoxPro kind that is four bytes wide holds its block number as a binary number.
std::optional<std::uint32_t> ParseFoxReference(std::string_view reference) {
    if (reference.size() != sizeof(std::uint32_t))
        return ParseReference(reference);
    // Four blanks mean an empty field; loaded as a number they would give block 0x20202020.
    if (reference.find_first_not_of(" \0"sv) == std::string_view::npos)
        return 0;
    return Load<std::uint32_t>(reference.data());
}

std::uint64_t BlocksFor(std::uint64_t bytes, std::size_t blockSize) {
    // Rounds up: with blocks of 512, 512 bytes take one block and 513 take two.
    return (bytes + blockSize - 1) / blockSize;
}

} // namespace

Result<std::unique_ptr<CMemoFile>> CMemoFile::Open(std::unique_ptr<CFile> file, MemoForm form) {
    std::array<char, HeaderLength> header{};
    ZEB_TRY(file->Read(0, header));
    ZEB_TRY_ASSIGN(const FileStatus status, file->Status());

    auto memos = std::make_unique<CMemoFile>(std::move(file), form);
    // Only these two forms state a block size; a zero, or the `Terminated` form, leaves the
    // standard 512.
    if (const auto stated = Load<std::uint16_t>(&header[BlockSizeAt]);
        form == MemoForm::Counted && stated != 0)
        memos->m_blockSize = stated;
    if (const auto stated = LoadBigEndian16(&header[FoxBlockSizeAt]); form == MemoForm::Fox && stated != 0)
        memos->m_blockSize = stated;
    memos->m_size = status.size;

    // Records may still point past the end of a file that was cut short; they must not get another's memo.
    const std::uint64_t present = BlocksFor(status.size, memos->m_blockSize);
    const std::uint64_t claimed =
        form == MemoForm::Fox ? LoadBigEndian32(header.data()) : Load<std::uint32_t>(header.data());
    // The larger of both counts wins, so a header left behind by the last `Sync` cannot make
    // `Append` overwrite blocks in the file. With 1300 bytes in blocks of 512, `present` is 3: a
    // claim of 2 gives 3, a claim of 10 gives 10, and a claim of 2000000 is noise and gives 3.
    memos->m_nextBlock = claimed > present + MaxLostBlocks ? present : std::max(present, claimed);
    return memos;
}

Result<std::unique_ptr<CMemoFile>> CMemoFile::Create(std::unique_ptr<CFile> file, std::string_view tableName,
                                                     MemoForm form, std::size_t blockSize) {
    ZEB_TRY_ASSIGN(const FileStatus status, file->Status());
    // `Open` reads no block size for this form, so any other size would put the blocks where later
    // reads don't look.
    if (form == MemoForm::Terminated)
        blockSize = StandardBlockSize;
    if (status.size <= StandardBlockSize) {
        // The header fills whole blocks of at least 512 bytes.
        std::string header(BlocksFor(StandardBlockSize, blockSize) * blockSize, '\0');
        // The first free block follows the header: blocks of 32 make it 16 blocks long, a block of
        // 1024 makes it one.
        Store<std::uint32_t>(header.data(), static_cast<std::uint32_t>(header.size() / blockSize));
        tableName.copy(&header[NameAt], NameLength);
        if (form == MemoForm::Counted)
            Store<std::uint16_t>(&header[BlockSizeAt], static_cast<std::uint16_t>(blockSize));
        ZEB_TRY(file->Write(0, header));
        ZEB_TRY(file->Sync());
    }
    return Open(std::move(file), form);
}

Result<std::string> CMemoFile::Read(std::string_view reference) const {
    ZEB_TRY(WriteHeld());
    const std::optional<std::uint32_t> block =
        m_form == MemoForm::Fox ? ParseFoxReference(reference) : ParseReference(reference);
    if (block == 0u)
        return std::string();
    // An unreadable reference is empty rather than 0, so it gets past the test above and ends
    // here. The product is taken in 64 bits, as a block number times the block size can exceed 32.
    // The readers rely on `offset < m_size` when they subtract the two.
    if (!block || std::uint64_t{*block} * m_blockSize >= m_size)
        return DamagedMemo();
    const std::uint64_t offset = std::uint64_t{*block} * m_blockSize;
    switch (m_form) {
    case MemoForm::Counted:
        return ReadCounted(offset);
    case MemoForm::Terminated:
        return ReadTerminated(offset);
    case MemoForm::Fox:
        return ReadFox(offset);
    }
    return DamagedMemo();
}

Result<std::string> CMemoFile::Append(std::string_view text, std::size_t width) {
    if (text.empty())
        return std::string(width, ' ');

    // A file of the form that ends a text at a mark is written in that form, for its other readers.
    std::string blocks;
    if (m_form == MemoForm::Terminated) {
        blocks.append(text).append(2, EndMark);
    } else {
        blocks.assign(Signature);
        blocks.resize(PrefixLength);
        // The stored length counts the prefix but not the trailer: 100 bytes of text store 108 and
        // take 110, padded with NULs to a block.
        Store<std::uint32_t>(&blocks[Signature.size()], PrefixLength + text.size());
        blocks.append(text).append(Trailer);
    }
    blocks.resize(BlocksFor(blocks.size(), m_blockSize) * m_blockSize);
    m_window.clear();
    if (!m_holdsAppends) {
        ZEB_TRY(m_file->Write(m_nextBlock * m_blockSize, blocks));
    } else {
        // One offset is enough for all held blocks, since each append starts where the one before
        // it ended.
        if (m_held.empty())
            m_heldAt = m_nextBlock * m_blockSize;
        m_held += blocks;
        if (m_held.size() >= HeldBytes) {
            const Result<> written = WriteHeld();
            if (!written) {
                // Only this call's blocks are dropped. Earlier ones already have references given
                // out, so they stay held for another try, and `m_nextBlock` has not moved yet.
                m_held.resize(m_held.size() - blocks.size());
                return tl::unexpected(written.error());
            }
        }
    }

    std::string reference = std::string(width, ' ') + std::to_string(m_nextBlock);
    m_nextBlock += blocks.size() / m_blockSize;
    m_size = m_nextBlock * m_blockSize;
    m_unsynced = true;
    // Right-aligns the number: block 17 at width 10 becomes eight blanks and "17".
    return reference.substr(reference.size() - width);
}

Result<> CMemoFile::WriteHeld() const {
    if (m_held.empty())
        return {};
    // After a failure the blocks stay held, and a retry writes the same bytes to the same place.
    ZEB_TRY(m_file->Write(m_heldAt, m_held));
    m_held.clear();
    return {};
}

Result<> CMemoFile::Sync() {
    if (!m_unsynced)
        return {};
    // Held blocks go out before the header that counts them. `m_unsynced` is cleared only at the
    // end, so a failure at any step makes the next call do all of it again.
    ZEB_TRY(WriteHeld());
    std::array<char, sizeof(std::uint32_t)> next{};
    Store<std::uint32_t>(next.data(), m_nextBlock);
    m_window.clear();
    ZEB_TRY(m_file->Write(0, {next.data(), next.size()}));
    ZEB_TRY(m_file->Sync());
    m_unsynced = false;
    return {};
}

Result<std::string> CMemoFile::ReadCounted(std::uint64_t offset) const {
    // The first read takes up to 512 bytes, so a short memo needs no second one. A stated length
    // of 1008 then reads 496 more and returns 1000 bytes of text.
    std::string bytes(std::min<std::uint64_t>(StandardBlockSize, m_size - offset), '\0');
    ZEB_TRY(ReadBytes(offset, bytes));
    if (bytes.size() < PrefixLength || !bytes.starts_with(Signature))
        return DamagedMemo();
    const std::size_t length = Load<std::uint32_t>(&bytes[Signature.size()]);
    if (length < PrefixLength || length > m_size - offset)
        return DamagedMemo();

    const std::size_t have = bytes.size();
    bytes.resize(length);
    if (length > have)
        ZEB_TRY(ReadBytes(offset + have, std::span(bytes).subspan(have)));
    CutAtNextMemo(bytes);
    // `erase` returns a reference, so without the move the text would be copied into the result.
    return std::move(bytes.erase(0, PrefixLength));
}

/// A length that runs on past the memo's own blocks, into the next memo, is damaged: the text ends where
/// the next memo begins, less the end mark and padding that came before it.
void CMemoFile::CutAtNextMemo(std::string& bytes) const {
    // Memos start only on block boundaries, so only those are tested, from the second block on.
    // Say a text of 100 bytes states 1100 and the next memo starts at 512: the cut leaves 512
    // bytes, dropping the NULs 110, dropping the trailer 108, and the caller takes off the prefix.
    for (std::size_t block = m_blockSize; block + Signature.size() <= bytes.size(); block += m_blockSize) {
        if (std::string_view(bytes).substr(block, Signature.size()) != Signature)
            continue;
        bytes.resize(block);
        const std::size_t end = bytes.find_last_not_of('\0');
        bytes.resize(end == std::string::npos ? 0 : end + 1);
        if (bytes.ends_with(Trailer))
            bytes.resize(bytes.size() - Trailer.size());
        // Dropping NULs can eat into the length field of an empty memo, and the caller erases a
        // whole prefix.
        bytes.resize(std::max(bytes.size(), PrefixLength));
        return;
    }
}

Result<std::string> CMemoFile::ReadTerminated(std::uint64_t offset) const {
    std::string text;
    std::string block;
    for (; offset < m_size; offset += m_blockSize) {
        block.resize(std::min<std::uint64_t>(m_blockSize, m_size - offset));
        ZEB_TRY(ReadBytes(offset, block));
        const std::size_t end = block.find(EndMark);
        // With no mark in the block, `end` is `npos` and the whole block is taken; a text without
        // any mark runs to the end of the file.
        text.append(block, 0, end);
        if (end != std::string::npos)
            break;
    }
    return text;
}

Result<std::string> CMemoFile::ReadFox(std::uint64_t offset) const {
    std::array<char, FoxPrefixLength> prefix{};
    if (m_size - offset < prefix.size())
        return DamagedMemo();
    ZEB_TRY(ReadBytes(offset, prefix));
    const std::uint64_t length = LoadBigEndian32(&prefix[4]);
    // The length here leaves out the prefix. The check above keeps this subtraction from wrapping
    // below zero.
    if (length > m_size - offset - prefix.size())
        return DamagedMemo();
    std::string text(length, '\0');
    ZEB_TRY(ReadBytes(offset + prefix.size(), text));
    return text;
}

Result<> CMemoFile::ReadBytes(std::uint64_t offset, std::span<char> out) const {
    const auto inWindow = [&] {
        return offset >= m_windowStart && offset + out.size() <= m_windowStart + m_window.size();
    };
    // A window is worth reading only when this read starts after the last one and within 64 KiB of
    // it; a first read, a repeat or a jump goes straight to the file.
    const bool goesOn = m_lastRead && offset > *m_lastRead && offset - *m_lastRead <= WindowSize;
    m_lastRead = offset;
    if (!inWindow() && goesOn && out.size() < WindowSize && offset + out.size() <= m_size) {
        // Taking the window out leaves `m_window` empty, so if the read fails no stale or
        // half-filled bytes are served. Reads at 512 and then 1024 open a window at 1024, from
        // which one at 2048 is copied.
        std::string window = std::exchange(m_window, {});
        window.resize(std::min(WindowSize, m_size - offset));
        // When the window cannot be read, the bytes asked for may still be.
        if (m_file->Read(offset, window)) {
            m_window = std::move(window);
            m_windowStart = offset;
        }
    }
    // Asked again because the window may just have been replaced or emptied.
    if (!inWindow())
        return m_file->Read(offset, out);
    std::copy_n(m_window.data() + (offset - m_windowStart), out.size(), out.data());
    return {};
}

} // namespace zeb
