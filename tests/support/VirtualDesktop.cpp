#include "support/VirtualDesktop.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>

namespace zeb {
namespace {

using namespace std::chrono_literals;

/// How long a window may take to get the focus, or a program to show one: long, for a loaded machine and
/// the sanitizers' builds. A wait ends as soon as its condition holds.
constexpr auto FocusLimit = 30s;
/// Qt's type-ahead interval, and a little more: letters typed into a list within it of the last ones
/// search on from those, and later ones search anew.
constexpr auto TypeAhead = 500ms;
/// How often the window manager is asked again to activate a window that is not yet active.
constexpr auto AskAgain = 1s;

/// Polls `done` until it holds or the time is up.
template <class Condition>
bool WaitUntil(Condition done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        QThread::msleep(20);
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

CVirtualDesktop::CVirtualDesktop(QString display) : m_display(std::move(display)) {
    m_clock.start();
}

std::unique_ptr<CVirtualDesktop> CVirtualDesktop::Start(int width, int height) {
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        return nullptr;
    // The server picks a free display itself and tells its number, so that tests that start servers
    // at the same time never share one. It repeats no key: on a busy machine a key may be held down a
    // while between its press and its release, and a repeat would be a key the test never typed.
    std::unique_ptr<CVirtualDesktop> desktop(new CVirtualDesktop(QString()));
    desktop->m_server.setStandardErrorFile(QProcess::nullDevice());
    desktop->m_server.start(
        "Xvfb", {"-displayfd", "1", "-screen", "0", QString("%1x%2x24").arg(width).arg(height), "-nolisten",
                 "tcp", "-noreset", "-r"});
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
        // A window shown before the window manager runs is never managed, and so never activated: the
        // desktop is ready once the manager has set up its workspaces.
        if (CanPlayUser() &&
            !WaitUntil([&] { return desktop->XdoTool({"get_desktop"}).has_value(); }, FocusLimit))
            desktop->Log("the window manager did not start: " + desktop->m_error);
    }
    return desktop;
}

CVirtualDesktop::~CVirtualDesktop() {
    // The last steps, the ones that led to the failure.
    if (testing::Test::HasFailure() && !m_log.isEmpty()) {
        std::printf("What the user did last on %s:\n%s\n", qPrintable(m_display),
                    qPrintable(m_log.mid(std::max<qsizetype>(0, m_log.size() - 100)).join('\n')));
        std::fflush(stdout);
    }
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
    // Under the sanitizers the leak check of a whole program at its exit now and then crashes in its own
    // runtime, beside the display's threads; leaks are looked for in the tests that run in one process.
    const QString asan = environment.value("ASAN_OPTIONS");
    environment.insert("ASAN_OPTIONS", (asan.isEmpty() ? QString() : asan + ':') + "detect_leaks=0");
    return environment;
}

std::optional<QString> CVirtualDesktop::XdoTool(const QStringList& arguments) {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", m_display);
    tool.setProcessEnvironment(environment);
    tool.start("xdotool", arguments);
    if (!tool.waitForFinished(30000)) {
        tool.kill();
        tool.waitForFinished();
        m_error = "no answer";
        return std::nullopt;
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        m_error = QString::fromLocal8Bit(tool.readAllStandardError()).simplified();
        return std::nullopt;
    }
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

void CVirtualDesktop::Log(const QString& step) {
    m_log << QString("%1 ms: %2").arg(m_clock.elapsed(), 6).arg(step);
}

QStringList CVirtualDesktop::WindowsOfClass(const QString& windowClass) {
    const auto found =
        XdoTool({"search", "--onlyvisible", "--class", '^' + QRegularExpression::escape(windowClass) + '$'});
    return found.value_or(QString()).split('\n', Qt::SkipEmptyParts);
}

std::optional<QString> CVirtualDesktop::WaitForWindow(const QString& name, std::chrono::milliseconds limit) {
    QString window;
    const bool found = WaitUntil(
        [&] {
            window =
                XdoTool({"search", "--onlyvisible", "--name", '^' + QRegularExpression::escape(name) + '$'})
                    .value_or(QString())
                    .section('\n', 0, 0);
            return !window.isEmpty();
        },
        limit);
    if (QString& seen = m_seen[name]; seen != window) {
        Log((window.isEmpty() ? "no window " : "window " + window + ": ") + name);
        seen = window;
    }
    return found ? std::optional(window) : std::nullopt;
}

QString CVirtualDesktop::WindowNames() {
    const QStringList shown =
        XdoTool({"search", "--onlyvisible", "--name", "."}).value_or(QString()).split('\n');
    QStringList names;
    for (const QString& window : XdoTool({"search", "--name", "."}).value_or(QString()).split('\n')) {
        const QString name = XdoTool({"getwindowname", window}).value_or(QString());
        if (!name.isEmpty())
            names << name + (shown.contains(window) ? "" : " (hidden)");
    }
    return names.join(", ");
}

bool CVirtualDesktop::Focus(const QString& window) {
    // A window that the window manager has made active may have the keyboard a little later, and a key
    // typed before then goes elsewhere: both must hold.
    QElapsedTimer asked;
    QString state;
    const bool focused = WaitUntil(
        [&] {
            state = XdoTool({"getactivewindow"}).value_or("none") + ' ' +
                    XdoTool({"getwindowfocus"}).value_or("none");
            if (state == window + ' ' + window)
                return true;
            if (!asked.isValid() || asked.hasExpired(std::chrono::milliseconds(AskAgain).count())) {
                std::ignore = XdoTool({"windowactivate", window});
                asked.start();
            }
            return false;
        },
        FocusLimit);
    if (!focused)
        Log("window " + window + " never had the focus; active and focused: " + state);
    return focused;
}

bool CVirtualDesktop::Type(const QString& window, const QStringList& keys) {
    if (!Focus(window))
        return false;
    for (const QString& key : keys) {
        Log(window + ": " + key);
        if (!XdoTool({"key", "--clearmodifiers", key})) {
            Log("the key was not typed: " + m_error);
            return false;
        }
    }
    return true;
}

bool CVirtualDesktop::Click(const QString& window, int x, int y) {
    if (!Focus(window))
        return false;
    Log(QString("%1: click at %2, %3").arg(window).arg(x).arg(y));
    // Not "mousemove --sync": it waits for a move, and there is none when the pointer is there already.
    if (!XdoTool({"mousemove", "--window", window, QString::number(x), QString::number(y), "click", "1"})) {
        Log("no click: " + m_error);
        return false;
    }
    return true;
}

std::optional<QSize> CVirtualDesktop::InsideSize(const QString& window) {
    const std::optional<QString> shell = XdoTool({"getwindowgeometry", "--shell", window});
    if (!shell)
        return std::nullopt;
    QSize size;
    for (const QString& line : shell->split('\n')) {
        if (line.startsWith("WIDTH="))
            size.setWidth(line.mid(6).toInt());
        else if (line.startsWith("HEIGHT="))
            size.setHeight(line.mid(7).toInt());
    }
    return size;
}

bool CVirtualDesktop::Write(const QString& window, const QString& text) {
    if (!Focus(window))
        return false;
    // A user pauses between two words; without it, a list that takes both would look for the two as one.
    if (m_lastWrite.isValid()) {
        const auto pause = std::chrono::milliseconds(TypeAhead).count() - m_lastWrite.elapsed();
        if (pause > 0)
            QThread::msleep(static_cast<unsigned long>(pause));
    }
    Log(window + ": \"" + text + '"');
    const bool typed = XdoTool({"type", "--clearmodifiers", "--delay", "20", text}).has_value();
    m_lastWrite.start();
    if (!typed)
        Log("the text was not typed: " + m_error);
    return typed;
}

} // namespace zeb
