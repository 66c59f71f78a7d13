#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>

#include <tl/expected.hpp>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace zeb {

/// Which file is at a path, and as what: another file put in its place, or a change to it, changes the stamp.
struct FileStamp {
    bool exists = false; ///< Also for a link that leads nowhere.
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0; ///< In nanoseconds.
    bool operator==(const FileStamp&) const = default;
};

/// Of the file that `path` leads to.
[[nodiscard]] FileStamp StampOf(const QString& path);

/// The text of a profile file: `[section]` lines, `key=value` lines, and anything else, which is kept
/// byte for byte. Names ignore case, and of two with one name the first counts.
class CProfileFile {
public:
    explicit CProfileFile(const QByteArray& contents = {});

    /// A missing file is an empty one. The error is the system's reason for not reading it. Of a file
    /// longer than `mostRead` only the lines in its first `mostRead` bytes are read; the rest is left on
    /// the disk as it is, and copied after them when the file is replaced.
    [[nodiscard]] static tl::expected<CProfileFile, QString> Load(const QString& path,
                                                                  qint64 mostRead = MostRead);

    /// Many times what the settings take, with room for the user's remarks; a file that is longer is
    /// damaged, and reading all of its lines would slow every start.
    static constexpr qint64 MostRead = 64 << 10;

    /// Whether `Load` left part of the file unread.
    [[nodiscard]] bool IsCut() const { return m_tail.has_value(); }

    /// Replaces the file atomically, with a file for the user alone in a folder for the user alone.
    /// The error is the system's reason for not doing so; the old file then stays as it was. A file read
    /// in part is never written over once someone else has changed it: its rest would no longer be the
    /// one read.
    [[nodiscard]] tl::expected<void, QString> Save(const QString& path);

    /// The value without the blanks and the one pair of quotes around it; nothing when there is no such key.
    [[nodiscard]] std::optional<QString> Text(const QString& section, const QString& key) const;

    /// The decimal number that the value starts with; nothing when it starts with none.
    [[nodiscard]] std::optional<int> Integer(const QString& section, const QString& key) const;

    /// Changes or adds one line, so that `Text` gives `value` back with its line breaks turned into blanks.
    /// The value stands between two `quote`s when that is given, or when it could not be read back otherwise.
    void Set(const QString& section, const QString& key, QString value, char quote = 0);

private:
    struct Place {
        std::optional<qsizetype> key;        ///< The key's line.
        std::optional<qsizetype> sectionEnd; ///< Where a new key of the section goes.
    };

    /// Where the names stand, so that a lookup does not read the file's lines again. The sections are
    /// found in one pass that looks only at the lines' first bytes; the keys of a section are read when
    /// it is first asked for, so that a long run of lines of no section of ours costs little.
    struct Section {
        std::vector<qsizetype> headers;                             ///< Each block's header line.
        std::optional<std::unordered_map<QString, qsizetype>> keys; ///< By case-folded name, the first.
        qsizetype end = 0; ///< After its last key, or its header, in its last block; with `keys`.
    };
    using Index = std::unordered_map<QString, Section>; ///< By case-folded name.

    /// What the file on the disk holds past the lines read.
    struct Tail {
        qint64 offset = 0;
        qint64 size = 0;
        FileStamp file; ///< Of the file as it was read, or last written.
    };

    /// Copies the tail from the file at `path` to `to`, unless someone else has changed the file since.
    [[nodiscard]] tl::expected<void, QString> CopyTail(const QString& path, QIODevice& to) const;

    [[nodiscard]] Place Find(const QString& section, const QString& key) const;
    [[nodiscard]] const Index& Names() const;
    void ReadKeys(Section& section) const;

    mutable std::optional<Index> m_index;
    QList<QByteArray> m_lines;  ///< Each without its LF.
    QByteArray m_lineEnd;       ///< What precedes the LF of a new line: CR in a file that has them.
    std::optional<Tail> m_tail; ///< Of a file read in part, what follows the lines, from a line's start.
};

} // namespace zeb
