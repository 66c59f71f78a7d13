/*
 * Fills, starts, drives and closes the organiser for a test. `Fill` uses a document of its own
 * that is gone on return; `Start` then makes the application, which the other steps need until
 * `Exit` destroys it.
 */
#include "gui/MainWindowTest.h"

#include "platform/Folders.h"
#include "tablelayer/MeroDoc.h"

#include <QAction>

namespace zeb {

MainWindowTest::~MainWindowTest() {
    app.reset();
}

bool MainWindowTest::Fill(const SampleSize& size) {
    CMeroDoc document(platform);
    return document.OpenDatabase() && FillWithSampleData(document, size, CDateStr::Today(clock));
}

bool MainWindowTest::Start() {
    app = std::make_unique<CMeroApp>(platform);
    return app->InitInstance();
}

void MainWindowTest::Run(Command command) {
    QAction& action = Action(command);
    ASSERT_TRUE(action.isEnabled()) << action.text().toStdString() << " is disabled";
    action.trigger();
}

void MainWindowTest::Ticks(int count) {
    clock.Advance(Milliseconds(400) * count);
}

void MainWindowTest::Exit() {
    Run(Command::Exit);
    // Handles what the command has posted while the application still exists.
    QApplication::processEvents();
    app.reset();
}

QString MainWindowTest::DataFile(const QString& name) const {
    return DataFolder(settings) + '/' + name;
}

} // namespace zeb
