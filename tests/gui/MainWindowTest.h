#pragma once

#include "app/Commands.h"
#include "app/MainFrame.h"
#include "app/MeroApp.h"
#include "app/MeroView.h"
#include "gui/GuiTest.h"
#include "support/SampleData.h"

#include <memory>

namespace zeb {

/// The whole organiser on the doubles: an empty home folder (settings and tables in it), the fake clock
/// and port, scripted dialogs and message boxes. A test sets up its files and settings, then `Start`s.
struct MainWindowTest : GuiTest {
    /// Not the very first start, which would ask for the telephony hardware first.
    MainWindowTest() { settings.Set(setting::FirstRun, false); }
    ~MainWindowTest() override;

    /// Stores the sample records of `size` in the tables, before `Start`. False when they could not be.
    [[nodiscard]] bool Fill(const SampleSize& size);

    /// Makes the document, the main window and the form and runs the initial update, as the program
    /// does. False when that failed.
    bool Start();

    [[nodiscard]] CMainFrame& Frame() const { return *app->Frame(); }
    [[nodiscard]] CMeroView& View() const { return *app->View(); }
    [[nodiscard]] QAction& Action(Command command) const { return *app->Commands()[command]; }

    /// Chooses a command as the user does. One that is disabled fails the test.
    void Run(Command command);

    /// Lets that many ticks of the form's timer pass.
    void Ticks(int count);

    /// Leaves through File > Exit, and unmakes everything in its order.
    void Exit();

    /// A file of the data folder.
    [[nodiscard]] QString DataFile(const QString& name) const;

    std::unique_ptr<CMeroApp> app;
};

} // namespace zeb
