#include "platform/Settings.h"

#include "platform/MessageBoxes.h"

#include <algorithm>

namespace zeb {

Setting::Setting(const FlagKey& key, bool value) : name(key.name), text(value ? "1" : "0") {}

Setting::Setting(const TextKey& key, QString value)
    : name(key.name), text(std::move(value)), quote(key.quote) {}

Setting::Setting(const IntegerKey& key, int value)
    : name(key.name), text(QString::asprintf("%0*d", key.digits, value)) {}

Setting::Setting(const CodeKey& key, int value) : name(key.name), text(QString::number(value)) {}

CSettings::CSettings(QString path, CMessageBoxes& messages) : m_path(std::move(path)), m_messages(messages) {}

bool CSettings::Get(const FlagKey& key) const {
    const auto text = Text(key.name);
    if (!text) {
        return key.fallback;
    }
    return key.rule == FlagRule::OnlyOne ? text->startsWith('1') : !text->startsWith('0');
}

QString CSettings::Get(const TextKey& key) const {
    return Text(key.name).value_or(key.fallback).left(key.maxLength);
}

int CSettings::Get(const IntegerKey& key) const {
    return std::clamp(Current().Integer(key.name.section, key.name.key).value_or(key.fallback), key.least,
                      key.most);
}

int CSettings::Get(const CodeKey& key) const {
    const auto text = Text(key.name);
    if (!text) {
        return key.fallback;
    }
    const auto first = static_cast<signed char>(text->isEmpty() ? 0 : text->toUtf8().front());
    return std::min(first - '0', 2);
}

bool CSettings::Set(std::initializer_list<Setting> values) {
    m_unsaved.insert(m_unsaved.end(), values);
    // A file that is there but could not be read is never replaced: its other settings would be lost.
    const auto saved = CProfileFile::Load(m_path).and_then(
        [this](const CProfileFile& file) { return WithUnsaved(file).Save(m_path); });
    if (saved) {
        m_unsaved.clear();
    }
    emit Changed();
    if (!saved) {
        m_messages.Stop(QString("Unable to save the settings in %1: %2").arg(m_path, saved.error()));
    }
    return saved.has_value();
}

CProfileFile CSettings::Current() const {
    return WithUnsaved(CProfileFile::Load(m_path).value_or(CProfileFile()));
}

CProfileFile CSettings::WithUnsaved(CProfileFile file) const {
    for (const Setting& value : m_unsaved) {
        file.Set(value.name.section, value.name.key, value.text, value.quote);
    }
    return file;
}

std::optional<QString> CSettings::Text(const KeyName& name) const {
    return Current().Text(name.section, name.key);
}

} // namespace zeb
