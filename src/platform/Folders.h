#pragma once

#include <QString>

#include <optional>

namespace zeb {

class CSettings;

/// `$XDG_CONFIG_HOME/zeborg`, which holds ZEBORG.INI and the user's own ZEBORG.CID.
[[nodiscard]] QString SettingsFolder();
[[nodiscard]] QString SettingsFile();

/// The absolute path of the one folder in which both programs keep the tables and everything else.
/// It is created, for the user's eyes only, when it is missing. A path in the form of another system,
/// with a drive letter or backslashes, means the default folder.
[[nodiscard]] QString DataFolder(const CSettings& settings);

/// The [ZEB] path of the settings when it is of another system's form and names a folder of its own,
/// not merely the drive "C:", so that the user may be told that the default folder is used instead.
[[nodiscard]] std::optional<QString> ForeignDataPath(const CSettings& settings);

/// The path of the user's file `name` in `folder` when there is one, else of the one that ships with the
/// program, else nothing (an empty text).
[[nodiscard]] QString ShippedFile(const QString& folder, const QString& name);

} // namespace zeb
