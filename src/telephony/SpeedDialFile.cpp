/*
 * Keeps the entries as the raw bytes of the file and turns one record at a time into text and
 * back. One table of offsets and widths drives the check, the reading and the writing, so the
 * three share a single layout. A caller checks an entry, sets it and saves the whole block; saving
 * needs an earlier successful open, because the open file is also the lock.
 */
#include "telephony/SpeedDialFile.h"

#include "platform/CodePage.h"
#include "telephony/DialRules.h"

#include <QFile>

#include <array>

namespace zeb {
namespace {

struct Field {
    QString SpeedDialEntry::*member;
    int offset;
    int width;
};

// The fields fill bytes 0-15, 16-39, 40-63 and 64-79, and the flag at 80 ends the 81-byte record.
// The order must match `SpeedDialField`, suffix before number, since `ProblemOf` turns a position
// in this table into that enum.
constexpr std::array Fields{Field{&SpeedDialEntry::alias, 0, MaxAliasLength + 1},
                            Field{&SpeedDialEntry::prefix, 16, MaxPrefixLength + 1},
                            Field{&SpeedDialEntry::suffix, 40, MaxSuffixLength + 1},
                            Field{&SpeedDialEntry::number, 64, MaxSpeedNumberLength + 1}};
constexpr int ConfiguredOffset = 80;

/// The length of an older form of the file, which is replaced without a word.
constexpr qsizetype OlderFileSize = 1998;

std::filesystem::path PathOf(const QString& folder, const char* name) {
    return QFile::encodeName(folder + '/' + name).toStdString();
}

} // namespace

// Checks first that every field can be stored and then the dialling rules, and returns the first
// problem found. An entry without a number skips the dialling rules, so an alias alone passes.
std::optional<SpeedDialProblem> ProblemOf(const SpeedDialEntry& entry) {
    static const std::array<const char*, 4> names{"Alias", "Prefix", "Suffix", "Phone Number"};
    for (std::size_t at = 0; at < Fields.size(); ++at) {
        const QString& text = entry.*Fields[at].member;
        const std::optional<std::string> bytes = ToWindows1252(text);
        const auto field = SpeedDialField(at);
        // A NUL inside the text would end the field early when `At` reads it back.
        if (!bytes || bytes->find('\0') != std::string::npos) {
            return SpeedDialProblem{field, QString("The %1 field holds a character that cannot be stored. "
                                                   "Please use Western European letters only.")
                                               .arg(names[at])};
        }
        // The width counts the closing NUL, so 15 bytes of alias pass and 16 are refused.
        if (std::ssize(*bytes) >= Fields[at].width) {
            return SpeedDialProblem{field, QString("The %1 field can hold at most %2 characters.")
                                               .arg(names[at])
                                               .arg(Fields[at].width - 1)};
        }
    }
    // What would be refused when the button is pressed is refused now, with the same words.
    if (!entry.number.isEmpty()) {
        std::optional<SpeedDialField> refused;
        if (!IsDiallable(entry.number)) {
            refused = SpeedDialField::Number;
        } else if (!HasOnlyDialCharacters(entry.prefix)) {
            refused = SpeedDialField::Prefix;
        } else if (!HasOnlyDialCharacters(entry.suffix)) {
            refused = SpeedDialField::Suffix;
        }
        if (refused)
            return SpeedDialProblem{*refused,
                                    QStringLiteral("Please use a valid phone number to Make Call !")};
    }
    return std::nullopt;
}

std::optional<CSpeedDialEntries> CSpeedDialEntries::FromBytes(const QByteArray& bytes) {
    if (bytes.size() != SpeedDialFileSize) {
        return std::nullopt;
    }
    CSpeedDialEntries entries;
    entries.m_bytes = bytes;
    return entries;
}

SpeedDialEntry CSpeedDialEntries::At(int index) const {
    const char* record = m_bytes.constData() + qsizetype{index} * SpeedDialRecordSize;
    SpeedDialEntry entry;
    for (const Field& field : Fields) {
        // The view stops at the field's width: when `find` meets no NUL, `substr` takes the whole
        // view and does not run on into the next field.
        const std::string_view bytes(record + field.offset, std::size_t(field.width));
        entry.*field.member = FromWindows1252(bytes.substr(0, bytes.find('\0')));
    }
    entry.configured = record[ConfiguredOffset] == 1;
    return entry;
}

// Writes the text and one NUL and leaves the rest: "555" over "5551234" gives 555, NUL, 234, NUL.
// The entry's own `configured` is ignored; the flag follows from whether there is a number.
void CSpeedDialEntries::Set(int index, const SpeedDialEntry& entry) {
    char* record = m_bytes.data() + qsizetype{index} * SpeedDialRecordSize;
    for (const Field& field : Fields) {
        // Text that cannot be converted is stored as empty. The cut to one less than the width
        // keeps the NUL below from landing in the next field.
        const std::string bytes = ToWindows1252(entry.*field.member).value_or("").substr(0, field.width - 1);
        std::copy(bytes.begin(), bytes.end(), record + field.offset);
        record[field.offset + std::ssize(bytes)] = '\0';
    }
    record[ConfiguredOffset] = entry.number.isEmpty() ? 0 : 1;
}

CSpeedDialFile::CSpeedDialFile(CFileSystem& files, const QString& folder)
    : m_files(files), m_path(PathOf(folder, "speed.dat")), m_backup(PathOf(folder, "speed.bak")) {}

CSpeedDialFile::Opened CSpeedDialFile::Open(CSpeedDialEntries& entries) {
    // Cleared first, so every outcome but `Read` hands back empty entries.
    entries = {};
    Result<std::unique_ptr<CFile>> file = m_files.Open(m_path, OpenMode::Update);
    if (!file) {
        // A file that another program holds, or that cannot be read, is not replaced.
        return file.error().code == ErrorCode::NotFound && Create() ? Opened::Created : Opened::Failed;
    }
    const Result<FileStatus> status = (*file)->Status();
    QByteArray bytes(SpeedDialFileSize, '\0');
    if (status && status->size == std::uint64_t{SpeedDialFileSize} &&
        (*file)->Read(0, {bytes.data(), std::size_t(bytes.size())})) {
        entries = *CSpeedDialEntries::FromBytes(bytes);
        m_file = std::move(*file);
        return Opened::Read;
    }
    // Both kinds of file take the same path from here; only what the caller is told differs.
    const bool older = status && status->size == std::uint64_t{OlderFileSize};
    file->reset();
    (void)m_files.Remove(m_backup);
    (void)m_files.Rename(m_path, m_backup);
    if (!Create()) {
        return Opened::Failed;
    }
    return older ? Opened::Superseded : Opened::Replaced;
}

bool CSpeedDialFile::Create() {
    return Replace(CSpeedDialEntries().Bytes());
}

bool CSpeedDialFile::Save(const CSpeedDialEntries& entries) {
    return m_file && Replace(entries.Bytes());
}

/// The new entries go into a draft, which takes the file's place once it is on the disk whole: a full
/// disk or a power cut leaves the old file as it was.
bool CSpeedDialFile::Replace(const QByteArray& bytes) {
    std::filesystem::path draft = m_path;
    draft += ".new";
    Result<std::unique_ptr<CFile>> file = m_files.Open(draft, OpenMode::Create);
    // The order matters: the draft is emptied, filled and synced before the rename below, so the
    // name does not pass to bytes that are still in memory.
    const bool written =
        file && (*file)->Truncate(0) && (*file)->Write(0, bytes.toStdString()) && (*file)->Sync();
    if (!written || !m_files.Rename(draft, m_path)) {
        if (file)
            file->reset();
        (void)m_files.Remove(draft);
        // `m_file` is untouched here, so a failed save keeps the old file and its lock.
        return false;
    }
    // The lock goes with the file that now has the name.
    m_file = std::move(*file);
    // Syncing the folder makes the rename itself last through a power cut.
    return m_files.SyncFolder(m_path.parent_path()).has_value();
}

} // namespace zeb
