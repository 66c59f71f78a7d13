#pragma once

#include "platform/ProfileFile.h"
#include "platform/SettingKeys.h"

#include <QObject>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

namespace zeb {

class CMessageBoxes;

/// A key and its new value.
struct Setting {
    Setting(const FlagKey& key, bool value);
    Setting(const TextKey& key, QString value);
    Setting(const IntegerKey& key, int value);
    Setting(const CodeKey& key, int value);

    KeyName name;
    QString text;
    char quote = 0;
};

/// ZEBORG.INI, read once and kept, and read again only when someone else has changed it on the disk;
/// each change is written through the copy kept. What is painted often keeps its own copy of a value,
/// and takes a new one on `Changed`. A file that is missing or cannot be read gives the defaults.
class CSettings : public QObject {
    Q_OBJECT

public:
    CSettings(QString path, CMessageBoxes& messages);

    [[nodiscard]] bool Get(const FlagKey& key) const;
    [[nodiscard]] QString Get(const TextKey& key) const;
    [[nodiscard]] int Get(const IntegerKey& key) const;
    [[nodiscard]] int Get(const CodeKey& key) const;

    /// Stores all the values in one write, or none when the file holds every one of them already. When the
    /// write fails the result is false, and the user is told the first time; the file stays as it was, the
    /// values hold until the program ends, and go out with the next write that succeeds.
    bool Set(std::initializer_list<Setting> values);

    template <class Key, class Value>
    bool Set(const Key& key, const Value& value) {
        return Set({Setting(key, value)});
    }

signals:
    void Changed();

private:
    /// The copy kept, with this run's values in it, read again when the file on the disk is no longer
    /// the one read.
    const CProfileFile& Current() const;
    static void Apply(CProfileFile& file, const std::vector<Setting>& values);
    [[nodiscard]] std::optional<QString> Text(const KeyName& name) const;

    QString m_path;
    CMessageBoxes& m_messages;
    std::vector<Setting> m_unsaved;
    mutable CProfileFile m_copy;
    mutable std::optional<FileStamp> m_stamp;    ///< Of the file that `m_copy` was read from.
    mutable std::optional<QString> m_unreadable; ///< Why the file there could not be read.
    mutable bool m_cutTold = false;
    bool m_failureTold = false;
};

} // namespace zeb
