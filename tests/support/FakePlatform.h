#pragma once

#include "platform/Folders.h"
#include "platform/Platform.h"
#include "support/FakeClock.h"
#include "support/FakeSerialPort.h"
#include "support/Printers.h"

#include <QTemporaryDir>

#include <deque>
#include <vector>

namespace zeb {

/// Records every box, and answers the questions from a script. A question without an answer fails the test.
struct CFakeMessageBoxes final : CMessageBoxes {
    bool Show(const Message& message) override;

    /// The texts shown since the last call.
    QStringList Take();

    std::vector<Message> shown;
    std::deque<bool> answers;
    std::function<void()> whileOpen; ///< Runs once, while the next box is up.
};

struct CFakeSound final : CSound {
    void Play(const QString& path) override { played << path; }
    void Beep() override { ++beeps; }

    QStringList played;
    int beeps = 0;
};

struct CFakeLauncher final : CLauncher {
    bool Exists(const QString& program) const override { return installed.contains(program); }
    bool Start(const QString& program, const QStringList& arguments, const QString& folder) override;
    bool StartWatched(const QString& program, const QStringList& arguments, const QString& folder,
                      std::function<void()> failed) override;

    QStringList installed{"xdg-open"};
    std::vector<QStringList> started; ///< Each a program and its arguments.
    /// What each watched program that was started calls when it ends in failure, in the order started.
    std::vector<std::function<void()>> failures;
};

/// An empty home folder, which is this process's (and its children's) from now on.
class CTemporaryHome {
public:
    CTemporaryHome();

    [[nodiscard]] QString Path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
};

/// A machine of doubles with an empty home folder. Test fixtures derive from it.
struct FakePlatform {
    CTemporaryHome home;
    CFakeClock clock;
    CFakeSerialPort port;
    CFakeSound sound;
    CFakeLauncher launcher;
    CFakeMessageBoxes messages;
    CSettings settings{SettingsFile(), messages};
    Platform platform{clock, port, sound, launcher, messages, settings};
};

[[nodiscard]] QByteArray ReadFile(const QString& path);
/// Creates the folder too.
void WriteFile(const QString& path, const QByteArray& contents);

} // namespace zeb
