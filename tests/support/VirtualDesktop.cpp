#include "support/VirtualDesktop.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

namespace zeb {
namespace {

using namespace std::chrono_literals;

/// Polls `done` until it holds or the time is up.
template <class Condition>
bool WaitUntil(Condition done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        QThread::msleep(50);
    }
    return true;
}

} // namespace

QString BuiltProgram(const QString& name) {
    return QCoreApplication::applicationDirPath() + '/' + name;
}

bool CVirtualDesktop::CanPlayUser() {
    return !QStandardPaths::findExecutable("xdotool").isEmpty();
}

CVirtualDesktop::CVirtualDesktop(QString display) : m_display(std::move(display)) {}

std::unique_ptr<CVirtualDesktop> CVirtualDesktop::Start(int width, int height) {
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        return nullptr;
    // The server picks a free display itself and tells its number, so that tests that start servers
    // at the same time never share one.
    std::unique_ptr<CVirtualDesktop> desktop(new CVirtualDesktop(QString()));
    desktop->m_server.setStandardErrorFile(QProcess::nullDevice());
    desktop->m_server.start(
        "Xvfb", {"-displayfd", "1", "-screen", "0", QString("%1x%2x24").arg(width).arg(height), "-nolisten",
                 "tcp", "-noreset"});
    if (!desktop->m_server.waitForStarted(5000))
        return nullptr;
    QByteArray number;
    const bool told = WaitUntil(
        [&] {
            desktop->m_server.waitForReadyRead(100);
            number += desktop->m_server.readAllStandardOutput();
            return number.contains('\n') || desktop->m_server.state() != QProcess::Running;
        },
        10s);
    bool valid = false;
    number.trimmed().toInt(&valid);
    if (!told || !valid)
        return nullptr;
    desktop->m_display = ':' + QString::fromLatin1(number.trimmed());
    if (!QStandardPaths::findExecutable("openbox").isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", desktop->m_display);
        desktop->m_windowManager.setProcessEnvironment(environment);
        desktop->m_windowManager.setStandardErrorFile(QProcess::nullDevice());
        desktop->m_windowManager.start("openbox", {});
        desktop->m_windowManager.waitForStarted(5000);
    }
    return desktop;
}

CVirtualDesktop::~CVirtualDesktop() {
    for (QProcess* process : {&m_windowManager, &m_server}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(5000))
            process->kill();
        process->waitForFinished(2000);
    }
}

QProcessEnvironment CVirtualDesktop::Environment(const QString& home) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", m_display);
    environment.insert("HOME", home);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("XDG_RUNTIME_DIR", home);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "WAYLAND_DISPLAY"})
        environment.remove(name);
    return environment;
}

std::optional<QString> CVirtualDesktop::XdoTool(const QStringList& arguments) {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", m_display);
    tool.setProcessEnvironment(environment);
    tool.start("xdotool", arguments);
    if (!tool.waitForFinished(10000)) {
        tool.kill();
        tool.waitForFinished();
        return std::nullopt;
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

std::optional<QString> CVirtualDesktop::WaitForWindow(const QString& name, std::chrono::milliseconds limit) {
    QString window;
    const bool found = WaitUntil(
        [&] {
            window = XdoTool({"search", "--name", '^' + QRegularExpression::escape(name) + '$'})
                         .value_or(QString())
                         .section('\n', 0, 0);
            return !window.isEmpty();
        },
        limit);
    return found ? std::optional(window) : std::nullopt;
}

QString CVirtualDesktop::WindowNames() {
    QStringList names;
    for (const QString& window : XdoTool({"search", "--name", "."}).value_or(QString()).split('\n')) {
        const QString name = XdoTool({"getwindowname", window}).value_or(QString());
        if (!name.isEmpty())
            names << name;
    }
    return names.join(", ");
}

bool CVirtualDesktop::Type(const QString& window, const QStringList& keys) {
    if (!XdoTool({"windowactivate", "--sync", window}))
        return false;
    for (const QString& key : keys) {
        // A menu opens in its own time; the next key must find it open.
        QThread::msleep(300);
        if (!XdoTool({"key", "--clearmodifiers", key}))
            return false;
    }
    return true;
}

bool CVirtualDesktop::Click(const QString& window, int x, int y) {
    // Not "mousemove --sync": it waits for a move, and there is none when the pointer is there already.
    return XdoTool({"windowactivate", "--sync", window}) &&
           XdoTool({"mousemove", "--window", window, QString::number(x), QString::number(y), "click", "1"});
}

bool CVirtualDesktop::Write(const QString& window, const QString& text) {
    return XdoTool({"windowactivate", "--sync", window}) &&
           XdoTool({"type", "--clearmodifiers", "--delay", "20", text});
}

} // namespace zeb
