#include "platform/Launcher.h"

#include <QProcess>
#include <QStandardPaths>

namespace zeb {

bool CSystemLauncher::Exists(const QString& program) const {
    return !QStandardPaths::findExecutable(program).isEmpty();
}

bool CSystemLauncher::Start(const QString& program, const QStringList& arguments, const QString& folder) {
    return QProcess::startDetached(program, arguments, folder);
}

} // namespace zeb
