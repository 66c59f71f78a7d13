#pragma once

#include "dbase/FileSystem.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace zeb {

/// One button of the speed dialer.
struct SpeedDialEntry {
    QString alias; ///< The button's caption.
    QString prefix;
    QString suffix;
    QString number; ///< As it is dialled: see `CleanPhoneNumber`.
    bool configured = false;

    [[nodiscard]] QString DialString() const { return prefix + number + suffix; }
    bool operator==(const SpeedDialEntry&) const = default;
};

inline constexpr int SpeedDialButtons = 27;
inline constexpr int SpeedDialRecordSize = 81;
inline constexpr qsizetype SpeedDialFileSize = SpeedDialButtons * SpeedDialRecordSize;

/// The longest text that each field holds: its width less the NUL that ends it.
inline constexpr int MaxAliasLength = 15;
inline constexpr int MaxPrefixLength = 23;
inline constexpr int MaxSuffixLength = 23;
inline constexpr int MaxSpeedNumberLength = 15;

enum class SpeedDialField { Alias, Prefix, Suffix, Number };

struct SpeedDialProblem {
    SpeedDialField field;
    QString text;
};

/// Why `entry` cannot be stored as it stands; nothing when it can.
[[nodiscard]] std::optional<SpeedDialProblem> ProblemOf(const SpeedDialEntry& entry);

/// The 27 entries in the bytes of "speed.dat": 81 bytes each, four NUL-ended fields and the configured
/// flag. What follows a field's NUL is kept as it was.
class CSpeedDialEntries {
public:
    /// All bytes zero: no entry is configured.
    CSpeedDialEntries() : m_bytes(SpeedDialFileSize, '\0') {}
    /// Nothing unless `bytes` is the size of the file.
    [[nodiscard]] static std::optional<CSpeedDialEntries> FromBytes(const QByteArray& bytes);

    [[nodiscard]] const QByteArray& Bytes() const { return m_bytes; }

    /// `index` from 0 to 26. A field without a NUL is read up to its width.
    [[nodiscard]] SpeedDialEntry At(int index) const;
    /// Only an entry without a `ProblemOf`; it is configured when it has a number.
    void Set(int index, const SpeedDialEntry& entry);

private:
    QByteArray m_bytes;
};

/// "speed.dat" in the data folder, held exclusively from `Open` until it is destroyed.
class CSpeedDialFile {
public:
    enum class Opened {
        Read,       ///< The file was sound.
        Created,    ///< There was none.
        Replaced,   ///< It had the wrong length: it is now "speed.bak", and the new one is empty.
        Superseded, ///< It had the length of an older form: replaced as above, which needs no word.
        Failed,     ///< None could be made: the entries are empty, and `Save` fails.
    };

    CSpeedDialFile(CFileSystem& files, const QString& folder);

    [[nodiscard]] Opened Open(CSpeedDialEntries& entries);
    /// False when the file is not open or cannot be written.
    [[nodiscard]] bool Save(const CSpeedDialEntries& entries);

private:
    [[nodiscard]] bool Create();
    [[nodiscard]] bool Replace(const QByteArray& bytes);

    CFileSystem& m_files;
    std::filesystem::path m_path;
    std::filesystem::path m_backup;
    std::unique_ptr<CFile> m_file;
};

} // namespace zeb
