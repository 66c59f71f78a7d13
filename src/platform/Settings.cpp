/*
 * Keeps one parsed copy of the profile and serves typed reads and writes from it. A read goes
 * through `Current`, which loads the file again when its stamp differs from the remembered one and
 * then lays the values not yet saved over the new copy. `Set` changes the same copy before it
 * tries the disk, so a value whose write failed is still what the next read returns.
 */
#include "platform/Settings.h"

#include "platform/MessageBoxes.h"

#include <QFile>

#include <algorithm>

namespace zeb {

Setting::Setting(const FlagKey& key, bool value) : name(key.name), text(value ? "1" : "0") {}

Setting::Setting(const TextKey& key, QString value)
    : name(key.name), text(std::move(value)), quote(key.quote) {}

// Pads with zeros up to `digits` and never cuts: with two digits 7 becomes "07", and 123 stays
// "123".
Setting::Setting(const IntegerKey& key, int value)
    : name(key.name), text(QString::asprintf("%0*d", key.digits, value)) {}

Setting::Setting(const CodeKey& key, int value) : name(key.name), text(QString::number(value)) {}

CSettings::CSettings(QString path, CMessageBoxes& messages) : m_path(std::move(path)), m_messages(messages) {}

bool CSettings::Get(const FlagKey& key) const {
    const auto text = Text(key.name);
    if (!text) {
        return key.fallback;
    }
    // The rules differ for text that is neither 0 nor 1: "yes" or an empty value is off under
    // `OnlyOne` and on otherwise.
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
    // Only the first byte counts: "1" gives 1, "7" is held to 2, and an empty value gives -48, so
    // callers can get negative codes.
    const auto first = static_cast<signed char>(text->isEmpty() ? 0 : text->toUtf8().front());
    return std::min(first - '0', 2);
}

bool CSettings::Set(std::initializer_list<Setting> values) {
    // Values that the file already holds leave it untouched: every start writes its marker, and a rewrite
    // of a large file for nothing would cost the start more than all else it does.
    const CProfileFile& current = Current();
    // Values left over from a failed write rule out the shortcut, because `m_copy` holds them
    // although the disk does not.
    if (m_unsaved.empty() && !m_unreadable && std::ranges::all_of(values, [&](const Setting& value) {
            return current.Text(value.name.section, value.name.key) == value.text;
        })) {
        return true;
    }
    m_unsaved.insert(m_unsaved.end(), values);
    Apply(m_copy, std::vector<Setting>(values));
    // A file that is there but could not be read is never replaced: its other settings would be lost.
    tl::expected<void, QString> saved =
        m_unreadable ? tl::expected<void, QString>(tl::unexpect, *m_unreadable) : m_copy.Save(m_path);
    if (saved) {
        m_unsaved.clear();
        // Without the new stamp, the next `Current` would take this write for someone else's and
        // load the file again.
        m_stamp = StampOf(m_path);
    }
    emit Changed();
    if (!saved && !std::exchange(m_failureTold, true)) {
        m_messages.Stop(QString("Unable to save the settings in %1: %2. The file is left as it was; the "
                                "changes hold until the program ends.")
                            .arg(m_path, saved.error()));
    }
    return saved.has_value();
}

const CProfileFile& CSettings::Current() const {
    const FileStamp now = StampOf(m_path);
    if (m_stamp == now) {
        return m_copy;
    }
    // The stamp is taken before the load, so a change made during the load shows as a difference
    // at the next call.
    m_stamp = now;
    auto loaded = CProfileFile::Load(m_path);
    m_unreadable = loaded ? std::nullopt : std::optional(loaded.error());
    m_copy = std::move(loaded).value_or(CProfileFile());
    Apply(m_copy, m_unsaved);
    if (m_copy.IsCut() && !std::exchange(m_cutTold, true)) {
        m_messages.Inform(QString("%1 is larger than %2 KB, more than any settings need, so only its first "
                                  "%2 KB were read. The rest is kept as it is.")
                              .arg(m_path)
                              .arg(CProfileFile::MostRead >> 10));
    }
    return m_copy;
}

void CSettings::Apply(CProfileFile& file, const std::vector<Setting>& values) {
    for (const Setting& value : values) {
        file.Set(value.name.section, value.name.key, value.text, value.quote);
    }
}

std::optional<QString> CSettings::Text(const KeyName& name) const {
    return Current().Text(name.section, name.key);
}

} // namespace zeb
