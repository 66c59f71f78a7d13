#pragma once

#include "gui/Controls.h"
#include "support/FakePlatform.h"

#include <QApplication>
#include <QDialog>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace zeb {

/// An application with the program's look, which needs no display.
[[nodiscard]] std::unique_ptr<QApplication> MakeOffscreenApplication(int& argc, char** argv);

/// Plays the user in modal dialogs. Each dialog that opens is handed to the next script, and is cancelled
/// if that leaves it open. A dialog without a script, and a script without a dialog, fail the test.
class CDialogScripts : public QObject {
public:
    CDialogScripts();
    ~CDialogScripts() override;

    /// Scripts run in the order in which they are added, also when one opens the next one's dialog.
    template <class Dialog = QDialog>
    void Expect(std::type_identity_t<std::function<void(Dialog&)>> script) {
        m_scripts.push_back([script = std::move(script)](QDialog& dialog) {
            auto* expected = dynamic_cast<Dialog*>(&dialog);
            ASSERT_TRUE(expected) << "Another dialog opened: " << dialog.windowTitle().toStdString();
            script(*expected);
        });
    }

    /// Drops the scripts that no dialog has taken, and tells how many there were.
    std::size_t Forget() { return std::exchange(m_scripts, {}).size(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Play(QDialog& dialog);

    std::deque<std::function<void(QDialog&)>> m_scripts;
};

/// The base of the tests that open windows.
struct GuiTest : testing::Test, FakePlatform {
    CDialogScripts dialogs;
};

} // namespace zeb
