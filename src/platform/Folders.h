#pragma once

#include <QString>

namespace zeb {

class CSettings;

/// `$XDG_CONFIG_HOME/zeborg`, which holds ZEBORG.INI and the user's own ZEBORG.CID.
[[nodiscard]] QString SettingsFolder();
[[nodiscard]] QString SettingsFile();

/// The absolute path of the one folder in which both programs keep the tables and everything else.
/// It is created, for the user's eyes only, when it is missing.
[[nodiscard]] QString DataFolder(const CSettings& settings);

/// The path of the user's file `name` in `folder` when there is one, else of the one that ships with the
/// program, else nothing (an empty text).
[[nodiscard]] QString ShippedFile(const QString& folder, const QString& name);

} // namespace zeb
