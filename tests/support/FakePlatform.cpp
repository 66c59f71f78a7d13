/*
 * Stands in for message boxes, the program launcher and the home folder, so that a test can script
 * what they answer and inspect what was asked of them. Boxes and started programs are recorded in
 * public members, which the test reads or fills between calls. The file helpers report their
 * failures to the running test.
 */
#include "support/FakePlatform.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <utility>

namespace zeb {

bool CFakeMessageBoxes::Show(const Message& message) {
    shown.push_back(message);
    // The action is taken out before it runs, so a box that it opens does not run it again. It may
    // still add the answer read below.
    if (const auto action = std::exchange(whileOpen, {})) {
        action();
    }
    if (message.buttons == MessageButtons::Ok) {
        return true;
    }
    if (answers.empty()) {
        ADD_FAILURE() << "Unexpected question: " << message.text.toStdString();
        return false;
    }
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

QStringList CFakeMessageBoxes::Take() {
    QStringList texts;
    for (const Message& message : std::exchange(shown, {})) {
        texts << message.text;
    }
    return texts;
}

bool CFakeLauncher::Start(const QString& program, const QStringList& arguments, const QString& /*folder*/) {
    if (!Exists(program)) {
        return false;
    }
    started.push_back(QStringList(program) + arguments);
    return true;
}

bool CFakeLauncher::StartWatched(const QString& program, const QStringList& arguments, const QString& folder,
                                 std::function<void()> failed) {
    if (!Start(program, arguments, folder))
        return false;
    // Kept for the test to call. A refused start adds nothing and does not call `failed`.
    failures.push_back(std::move(failed));
    return true;
}

CTemporaryHome::CTemporaryHome() {
    qputenv("HOME", QFile::encodeName(Path()));
    // With these unset, XDG lookups fall back to folders under `HOME`.
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void WriteFile(const QString& path, const QByteArray& contents) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // `ASSERT_TRUE` leaves only this function; the caller goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(contents), contents.size());
}

} // namespace zeb
