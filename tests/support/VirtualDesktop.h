#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QSize>
#include <QString>

#include <chrono>
#include <map>
#include <memory>
#include <optional>

namespace zeb {

/// The path of a program built with this tree, beside the running test or benchmark.
[[nodiscard]] QString BuiltProgram(const QString& name);

/// A screen of its own, with a window manager, on which a test runs a built program and plays its user.
class CVirtualDesktop {
public:
    /// Nothing when Xvfb is not installed or does not start: the caller skips.
    [[nodiscard]] static std::unique_ptr<CVirtualDesktop> Start(int width = 1280, int height = 800);
    ~CVirtualDesktop();

    CVirtualDesktop(const CVirtualDesktop&) = delete;
    CVirtualDesktop& operator=(const CVirtualDesktop&) = delete;

    /// ":N"
    [[nodiscard]] const QString& Display() const { return m_display; }

    /// The environment of a program on this screen, with `home` as its home folder.
    [[nodiscard]] QProcessEnvironment Environment(const QString& home) const;

    /// The first window on the screen whose name is `name`, once there is one. A window that has its name
    /// but is not yet shown does not count: it could take no keys.
    [[nodiscard]] std::optional<QString> WaitForWindow(const QString& name, std::chrono::milliseconds limit);

    /// Waits until `window` is the active window and has the keyboard's focus, asking the window manager
    /// for it meanwhile. False, with the test failed, when it does not within a generous limit.
    bool Focus(const QString& window);

    /// Gives `window` the focus and types the keys there, one after another ("alt+f", "x"). The program
    /// takes them in order, so a menu opened by one key gets the next; a key that opens another window
    /// comes last, and the caller waits for that window.
    bool Type(const QString& window, const QStringList& keys);

    /// Clicks the first mouse button at `x`, `y` inside `window`, once it has the focus.
    bool Click(const QString& window, int x, int y);

    /// Gives `window` the focus and types `text` there, letter by letter.
    bool Write(const QString& window, const QString& text);

    /// The window that has the keyboard now, as `WaitForWindow` names it; nothing when none has.
    [[nodiscard]] std::optional<QString> ActiveWindow() { return XdoTool({"getactivewindow"}); }

    /// The size of the inside of `window`, without the frame that the window manager puts around it.
    [[nodiscard]] std::optional<QSize> InsideSize(const QString& window);

    /// The shown windows whose class (the second word of WM_CLASS) is `windowClass`.
    [[nodiscard]] QStringList WindowsOfClass(const QString& windowClass);

    /// The names of the windows there are, for a failure's message.
    [[nodiscard]] QString WindowNames();

    /// Whether xdotool, which plays the user, is installed.
    [[nodiscard]] static bool CanPlayUser();

private:
    explicit CVirtualDesktop(QString display);
    /// Its output; nothing when it failed, with what it said kept for the log.
    [[nodiscard]] std::optional<QString> XdoTool(const QStringList& arguments);
    /// Keeps a step of the play, printed when the test fails.
    void Log(const QString& step);

    QString m_display;
    QElapsedTimer m_clock;
    QStringList m_log;
    QElapsedTimer m_lastWrite;         ///< Since the last letters were typed.
    QString m_error;                   ///< What xdotool said when it last failed.
    std::map<QString, QString> m_seen; ///< The window last found for each name, to log each change once.
    QProcess m_server;
    QProcess m_windowManager;
};

} // namespace zeb
