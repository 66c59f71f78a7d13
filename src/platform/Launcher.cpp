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

bool CSystemLauncher::StartWatched(const QString& program, const QStringList& arguments,
                                   const QString& folder, std::function<void()> failed) {
    // It has no parent, so that ending the organiser never ends it: a watched program may run on, and
    // whatever it started with it, after the organiser closes.
    auto* process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    process->setWorkingDirectory(folder);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed = std::move(failed)](int code, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status != QProcess::NormalExit || code != 0)
                             failed();
                     });
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    return true;
}

} // namespace zeb
