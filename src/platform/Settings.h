#pragma once

#include "platform/ProfileFile.h"
#include "platform/SettingKeys.h"

#include <QObject>

#include <initializer_list>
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

/// ZEBORG.INI, read as it stands on disk when asked: what is painted often keeps its own copy of a value,
/// and takes a new one on `Changed`. A file that is missing or cannot be read gives the defaults.
class CSettings : public QObject {
    Q_OBJECT

public:
    CSettings(QString path, CMessageBoxes& messages);

    [[nodiscard]] bool Get(const FlagKey& key) const;
    [[nodiscard]] QString Get(const TextKey& key) const;
    [[nodiscard]] int Get(const IntegerKey& key) const;
    [[nodiscard]] int Get(const CodeKey& key) const;

    /// Stores all the values in one write. When that fails the user is told and the result is false;
    /// the values then hold until the program ends, and go out with the next write that succeeds.
    bool Set(std::initializer_list<Setting> values);

    template <class Key, class Value>
    bool Set(const Key& key, const Value& value) {
        return Set({Setting(key, value)});
    }

signals:
    void Changed();

private:
    [[nodiscard]] CProfileFile Current() const;
    [[nodiscard]] CProfileFile WithUnsaved(CProfileFile file) const;
    [[nodiscard]] std::optional<QString> Text(const KeyName& name) const;

    QString m_path;
    CMessageBoxes& m_messages;
    std::vector<Setting> m_unsaved;
};

} // namespace zeb
