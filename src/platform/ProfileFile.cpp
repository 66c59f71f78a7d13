/*
 * Keeps a profile file as raw lines, answers lookups from an index of line numbers, and writes the
 * lines back in one atomic replacement. `Load` notes where the unread tail of a long file begins,
 * and `Save` copies that tail behind the lines once the file's stamp proves it unchanged. `Text`
 * and `Set` both go through `Find`, which fills the index only as far as a lookup needs. The index
 * holds positions in the list of lines, so code that inserts or removes a line must reset it.
 */
#include "platform/ProfileFile.h"

#include "platform/CodePage.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace zeb {
namespace {

/// We write UTF-8, with or without its mark; a line that isn't comes from an older editor.
QString Decode(const QByteArray& line) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder would silently hold back a character cut off at the line's end; the added LF
    // turns that into an error, and `trimmed` removes it again.
    const QString text = utf8(line + '\n');
    return (utf8.hasError() ? FromWindows1252(line.toStdString()) : text).trimmed();
}

QString Folded(const QString& name) {
    return name.trimmed().toCaseFolded();
}

bool IsQuoted(const QString& value) {
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    return value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
           value.back() == value.front();
}

FileStamp StampOf(const struct stat& status) {
    return {true, status.st_dev, status.st_ino, status.st_size,
            status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec};
}

FileStamp StampOf(int descriptor) {
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 ? StampOf(status) : FileStamp();
}

QString SystemError() {
    // It reads `errno`, so it must run before another system call can change it.
    return QString::fromStdString(std::generic_category().message(errno));
}

} // namespace

FileStamp StampOf(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) == 0) {
        return StampOf(status);
    }
    // `stat` follows links and fails on one that leads nowhere; `lstat` then sees the link itself.
    // Only `exists` is set, the rest stays 0.
    return {.exists = ::lstat(name.constData(), &status) == 0};
}

CProfileFile::CProfileFile(const QByteArray& contents)
    : m_lines(contents.split('\n')), m_lineEnd(contents.contains("\r\n") ? "\r" : "") {
    // The LF that ends the last line leaves an empty piece behind it: "a\nb\n" splits into "a",
    // "b" and "". `Save` puts that LF back. Empty contents give one empty piece, so `back` is
    // valid here and no line remains.
    if (m_lines.back().isEmpty()) {
        m_lines.removeLast();
    }
}

tl::expected<CProfileFile, QString> CProfileFile::Load(const QString& path, qint64 mostRead) {
    QFile file(path);
    // A link that leads nowhere is not taken for a missing file: opening it fails below and gives
    // the caller an error instead of an empty profile.
    if (!file.exists() && !QFileInfo(path).isSymLink()) {
        return CProfileFile();
    }
    const bool opened = file.open(QIODevice::ReadOnly);
    // Taken before the read, so that a change while it reads makes the file one that is not ours.
    const FileStamp read = opened && file.handle() >= 0 ? StampOf(file.handle()) : FileStamp();
    QByteArray contents = opened ? file.read(mostRead) : QByteArray();
    if (file.error() != QFile::NoError) {
        return tl::unexpected(file.errorString());
    }
    std::optional<Tail> tail;
    if (const qint64 size = read.exists ? read.size : file.size(); size > contents.size()) {
        // The line that the limit cuts through goes to the tail whole. With 64 bytes read of 100
        // and the last LF at 59, the lines take 60 bytes and the tail is 40 bytes from offset 60.
        // Without an LF, everything is tail.
        const qsizetype lineStart = contents.lastIndexOf('\n') + 1;
        tail = Tail{lineStart, size - lineStart, read};
        contents.truncate(lineStart);
    }
    CProfileFile profile(contents);
    profile.m_tail = tail;
    return profile;
}

tl::expected<void, QString> CProfileFile::Save(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo::exists(folder)) {
        // Folders further up get the default permissions, only the last one is the user's alone. A
        // failure here shows when the file is opened.
        QDir().mkpath(QFileInfo(folder).absolutePath());
        QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QSaveFile file(path);
    const QByteArray lines = m_lines.isEmpty() ? QByteArray() : m_lines.join('\n') + '\n';
    // The permissions are narrowed before the first byte is written. Leaving before `commit`
    // discards the temporary file and keeps the old one.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(lines) != lines.size()) {
        return tl::unexpected(file.errorString());
    }
    if (m_tail) {
        if (auto copied = CopyTail(path, file); !copied) {
            return copied;
        }
    }
    if (!file.flush()) {
        return tl::unexpected(file.errorString());
    }
    // Buffered bytes must be out first, or the size and time would still change. The rename in
    // `commit` keeps all that the stamp compares, so the next `Save` knows the file as its own.
    const FileStamp written = StampOf(file.handle());
    if (!file.commit()) {
        return tl::unexpected(file.errorString());
    }
    // The tail now follows the new lines: if they grew from 60 to 75 bytes, it starts at 75. After
    // a failed `commit` the old offset and stamp must stand, so this comes last.
    if (m_tail) {
        *m_tail = {lines.size(), m_tail->size, written};
    }
    return {};
}

tl::expected<void, QString> CProfileFile::CopyTail(const QString& path, QIODevice& to) const {
    const QString changed = QStringLiteral("another program has changed it since it was read");
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return tl::unexpected(SystemError());
    }
    const auto closing = qScopeGuard([descriptor] { ::close(descriptor); });
    // The stamp is taken from the open descriptor, so the file checked is the one copied even if
    // the path is given to another meanwhile.
    if (StampOf(descriptor) != m_tail->file) {
        return tl::unexpected(changed);
    }
    QByteArray chunk(64 << 10, Qt::Uninitialized);
    for (qint64 done = 0; done < m_tail->size;) {
        const qint64 wanted = std::min<qint64>(chunk.size(), m_tail->size - done);
        const ssize_t count =
            TEMP_FAILURE_RETRY(::pread(descriptor, chunk.data(), wanted, m_tail->offset + done));
        // A read may return fewer bytes than wanted, and the loop goes on from there. A count of 0
        // means that the file ended before the tail did, so it has been shortened.
        if (count <= 0) {
            return tl::unexpected(count < 0 ? SystemError() : changed);
        }
        if (to.write(chunk.constData(), count) != count) {
            return tl::unexpected(to.errorString());
        }
        done += count;
    }
    // A change while it was copied would leave a new file made of two.
    if (StampOf(descriptor) != m_tail->file) {
        return tl::unexpected(changed);
    }
    return {};
}

std::optional<QString> CProfileFile::Text(const QString& section, const QString& key) const {
    const auto line = Find(section, key).key;
    if (!line) {
        return std::nullopt;
    }
    // Only the first '=' divides, so "a=b=c" has the value "b=c".
    const QString value = Decode(m_lines[*line]).section('=', 1).trimmed();
    return IsQuoted(value) ? value.mid(1, value.size() - 2) : value;
}

std::optional<int> CProfileFile::Integer(const QString& section, const QString& key) const {
    const std::string text = Text(section, key).value_or(QString()).toStdString();
    int number = 0;
    // Reading stops at the first character that is no digit: "12px" gives 12. A missing key, a
    // leading '+' or a number too large for an `int` gives nothing.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    return result.ec == std::errc() ? std::optional(number) : std::nullopt;
}

void CProfileFile::Set(const QString& section, const QString& key, QString value, char quote) {
    // A line break left in the value would start a line of its own in the file.
    value.replace('\r', ' ').replace('\n', ' ').replace(QChar::Null, ' ');
    // `Text` strips outer blanks and one pair of quotes, so such a value needs another pair: 'a'
    // is written as "'a'" and read back as 'a'.
    if (quote == 0 && (IsQuoted(value) || value != value.trimmed())) {
        quote = '"';
    }
    if (quote != 0) {
        value = quote + value + quote;
    }
    const QByteArray line = (key + '=' + value).toUtf8() + m_lineEnd;

    const Place place = Find(section, key);
    if (place.key) {
        // Replacing a line moves no other, so the index stays valid; the insertions below shift
        // line numbers and must drop it.
        m_lines[*place.key] = line;
    } else if (place.sectionEnd) {
        m_lines.insert(*place.sectionEnd, line);
        m_index.reset();
    } else if (m_tail) {
        // At the end of a file read only in part, the section would fall past what the next start reads.
        // Before the first section it is read, and lines of no section stay of none.
        qsizetype first = m_lines.size();
        for (const auto& [name, named] : Names()) {
            first = std::min(first, named.headers.front());
        }
        first = first == m_lines.size() ? 0 : first;
        // Each insertion pushes the earlier ones down, so the blank line goes in first and the
        // header last.
        m_lines.insert(first, m_lineEnd);
        m_lines.insert(first, line);
        m_lines.insert(first, '[' + section.toUtf8() + ']' + m_lineEnd);
        m_index.reset();
    } else {
        if (!m_lines.isEmpty()) {
            m_lines << m_lineEnd;
        }
        m_lines << '[' + section.toUtf8() + ']' + m_lineEnd << line;
        m_index.reset();
    }
}

CProfileFile::Place CProfileFile::Find(const QString& section, const QString& key) const {
    const Index& names = Names();
    const auto found = names.find(Folded(section));
    if (found == names.end()) {
        return {};
    }
    // The keys are read on first use, into the index that this object keeps for its own lookups.
    Section& named = m_index->at(found->first);
    ReadKeys(named);
    const auto line = named.keys->find(Folded(key));
    return {line == named.keys->end() ? std::nullopt : std::optional(line->second), named.end};
}

/// A line belongs to the section whose header last came before it; a section named twice is one.
const CProfileFile::Index& CProfileFile::Names() const {
    if (m_index) {
        return *m_index;
    }
    Index& names = m_index.emplace();
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        // A cheap test of the raw bytes, which spares most decoding; whether the bracket really
        // comes first is tested on the decoded line.
        if (!m_lines[i].contains('[')) {
            continue;
        }
        const QString line = Decode(m_lines[i]);
        if (line.startsWith('[')) {
            // The name ends at the first ']', or at the line's end without one. Headers are stored
            // in rising order, so `front` is the first.
            names[Folded(line.mid(1).section(']', 0, 0))].headers.push_back(i);
        }
    }
    return names;
}

/// A new key goes after the section's last key, before the remarks and blank lines that follow.
void CProfileFile::ReadKeys(Section& section) const {
    if (section.keys) {
        return;
    }
    section.keys.emplace();
    for (const qsizetype header : section.headers) {
        // Each later block overwrites this, so a new key goes into the last one, even when that
        // block has no keys.
        section.end = header + 1;
        for (qsizetype i = header + 1; i < m_lines.size(); ++i) {
            const QByteArray& bytes = m_lines[i];
            const qsizetype equals = bytes.indexOf('=');
            // Of a key's line only its name is read.
            const QString line = Decode(equals < 0 ? bytes : bytes.first(equals + 1));
            if (line.startsWith('[')) {
                break;
            }
            if (equals < 0 || line.startsWith(';')) {
                continue;
            }
            section.keys->try_emplace(Folded(line.section('=', 0, 0)), i);
            section.end = i + 1;
        }
    }
}

} // namespace zeb
