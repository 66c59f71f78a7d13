#pragma once

#include "dbase/FileSystem.h"
#include "dbase/Result.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zeb {

enum class MemoForm {
    Terminated, ///< dBASE III: the text runs up to an end mark, in blocks of 512 bytes.
    Counted,    ///< dBASE IV: the text follows its length.
    Fox,        ///< FoxPro: numbers big-endian, the text after its type and length. Only ever read.
};

/// A .DBT file. Blocks are never reused; only rewriting the table reclaims them.
class CMemoFile {
public:
    static constexpr std::size_t StandardBlockSize = 512;
    /// Below this no writer goes, and a header that says so is damaged.
    static constexpr std::size_t SmallestBlockSize = 32;

    CMemoFile(std::unique_ptr<CFile> file, MemoForm form) : m_file(std::move(file)), m_form(form) {}

    [[nodiscard]] static Result<std::unique_ptr<CMemoFile>> Open(std::unique_ptr<CFile> file, MemoForm form);

    /// As `Open`, but first gives a file that has no header one.
    [[nodiscard]] static Result<std::unique_ptr<CMemoFile>> Create(std::unique_ptr<CFile> file,
                                                                   std::string_view tableName,
                                                                   MemoForm form = MemoForm::Counted,
                                                                   std::size_t blockSize = StandardBlockSize);

    [[nodiscard]] std::size_t BlockSize() const { return m_blockSize; }

    /// The text that `reference`, the content of a memo field, points to.
    [[nodiscard]] Result<std::string> Read(std::string_view reference) const;

    /// Stores `text` in fresh blocks and returns the reference to it, `width` long. The old blocks stay
    /// valid until the record points here, so a crash in between loses nothing.
    [[nodiscard]] Result<std::string> Append(std::string_view text, std::size_t width);
    [[nodiscard]] Result<> Sync();

    /// From now on the blocks that `Append` makes are held and written a good stretch at a time, at the
    /// latest by `Sync` or the next read. For a file that only a copy of a table fills: until the copy
    /// is adopted, a crash that loses what is held loses nothing of the table.
    void HoldAppends() { m_holdsAppends = true; }

private:
    Result<std::string> ReadCounted(std::uint64_t offset) const;
    Result<std::string> ReadTerminated(std::uint64_t offset) const;
    void CutAtNextMemo(std::string& bytes) const;
    Result<std::string> ReadFox(std::uint64_t offset) const;
    Result<> ReadBytes(std::uint64_t offset, std::span<char> out) const;
    Result<> WriteHeld() const;

    std::unique_ptr<CFile> m_file;
    MemoForm m_form;
    std::size_t m_blockSize = StandardBlockSize;
    std::uint64_t m_size = 0;
    std::uint64_t m_nextBlock = 0;
    bool m_unsynced = false;
    bool m_holdsAppends = false;

    // What `Append` has made and not yet written, with the offset at which it goes. Reads write it
    // first, so they are served from the file alone.
    mutable std::string m_held;
    std::uint64_t m_heldAt = 0;

    // Memos lie in the order they were written, which a scan of the table follows: reads that go on
    // forward are served from a window of the bytes ahead, read at once.
    mutable std::string m_window;
    mutable std::uint64_t m_windowStart = 0;
    mutable std::optional<std::uint64_t> m_lastRead;
};

} // namespace zeb
