#include "platform/Folders.h"

#include "platform/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace zeb {
namespace {

QString OurFolderIn(QStandardPaths::StandardLocation location) {
    return QStandardPaths::writableLocation(location) + "/zeborg";
}

/// "C:", "c:\ZEB", "\ZEB\DATA": a folder of the system that the settings file came from.
bool IsForeign(const QString& path) {
    return path.contains('\\') || (path.size() >= 2 && path[1] == ':' && path[0].isLetter());
}

} // namespace

QString SettingsFolder() {
    return OurFolderIn(QStandardPaths::GenericConfigLocation);
}

QString SettingsFile() {
    return SettingsFolder() + "/ZEBORG.INI";
}

QString DataFolder(const CSettings& settings) {
    QString path = settings.Get(setting::Path);
    if (path.isEmpty() || IsForeign(path)) {
        path = OurFolderIn(QStandardPaths::GenericDataLocation);
    } else if (path.startsWith("~/")) {
        path.remove(0, 2);
    }
    // Relative to the home folder, so that it does not matter where a program was started.
    const QString folder = QDir::cleanPath(QDir::home().absoluteFilePath(path));
    if (!QFileInfo::exists(folder)) {
        // Whoever opens a file there reports a failure.
        QDir().mkpath(QFileInfo(folder).absolutePath());
        QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return folder;
}

std::optional<QString> ForeignDataPath(const CSettings& settings) {
    const QString path = settings.Get(setting::Path);
    if (!IsForeign(path) || path.compare("C:", Qt::CaseInsensitive) == 0 ||
        path.compare("C:\\", Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return path;
}

QString ShippedFile(const QString& folder, const QString& name) {
    for (const QString& path : {QDir(folder).filePath(name), ":/" + name}) {
        if (QFileInfo::exists(path)) {
            return path;
        }
    }
    return {};
}

} // namespace zeb
