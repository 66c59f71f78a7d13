#pragma once

#include <QProcess>
#include <QString>

#include <chrono>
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

    /// The first window whose name is `name`, once there is one.
    [[nodiscard]] std::optional<QString> WaitForWindow(const QString& name, std::chrono::milliseconds limit);

    /// Gives `window` the focus and types the keys there, one after another ("alt+f", "x").
    bool Type(const QString& window, const QStringList& keys);

    /// Clicks the first mouse button at `x`, `y` inside `window`.
    bool Click(const QString& window, int x, int y);

    /// Gives `window` the focus and types `text` there, letter by letter.
    bool Write(const QString& window, const QString& text);

    /// The names of the windows there are, for a failure's message.
    [[nodiscard]] QString WindowNames();

    /// Whether xdotool, which plays the user, is installed.
    [[nodiscard]] static bool CanPlayUser();

private:
    explicit CVirtualDesktop(QString display);
    /// Its output; nothing when it failed.
    [[nodiscard]] std::optional<QString> XdoTool(const QStringList& arguments);

    QString m_display;
    QProcess m_server;
    QProcess m_windowManager;
};

} // namespace zeb
