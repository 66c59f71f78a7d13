/*
 * Drives the Save command through its file dialog and compares what ends up on disk, what the user
 * is told and what the window title names. The tests go through SaveAs, which scripts the dialog,
 * runs the command and keeps the name that was offered. An answer to a question has to be in
 * messages.answers before SaveAs, and messages.Take hands over the boxes shown since the last
 * Take. A save leaves an empty file, so the bytes "kept" tell a file left alone from one written
 * over.
 */
#include "gui/MainWindowTest.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>

namespace zeb {
namespace {

struct SaveFileTest : MainWindowTest {
    void SetUp() override { ASSERT_TRUE(Start()); }

    /// Ctrl+S, with `name` typed into the file dialog.
    void SaveAs(const QString& name) {
        // The handler has to be registered before Run, because the command opens the dialog and
        // the handler is what fills it in and closes it.
        dialogs.Expect<QFileDialog>([&](QFileDialog& dialog) {
            EXPECT_EQ(dialog.nameFilters(), QStringList("Phone File (*.mer)"));
            // Read before the next line replaces the text, or the test would see its own name
            // instead of the proposed one.
            proposed = dialog.findChild<QLineEdit*>("fileNameEdit")->text();
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(name);
            Click(dialog, "Save");
        });
        Run(Command::Save);
    }

    QString proposed;
};

TEST_F(SaveFileTest, CtrlSWritesAnEmptyFileAndNamesTheWindowAfterIt) {
    EXPECT_EQ(Action(Command::Save).shortcut(), QKeySequence("Ctrl+S"));
    SaveAs("Office");
    EXPECT_EQ(proposed, "V1.5.mer");
    EXPECT_EQ(ReadFile(DataFile("Office.mer")), QByteArray());
    EXPECT_EQ(Frame().windowTitle(), "ZEB Organizer with Caller ID - Office.mer");
}

TEST_F(SaveFileTest, AFileThatHoldsSomethingIsEmptiedOnlyWhenTheUserSaysSo) {
    WriteFile(DataFile("letters.mer"), "kept");
    messages.answers = {false};
    SaveAs("letters.mer");
    EXPECT_EQ(ReadFile(DataFile("letters.mer")), "kept");
    EXPECT_EQ(messages.Take(), QStringList("letters.mer already exists.\r\nDo you want to replace it?"));
    EXPECT_EQ(Frame().windowTitle(), "ZEB Organizer with Caller ID - V1.5");

    messages.answers = {true};
    SaveAs("letters.mer");
    EXPECT_EQ(ReadFile(DataFile("letters.mer")), QByteArray());
    EXPECT_EQ(messages.Take().size(), 1);
}

TEST_F(SaveFileTest, AFileThatCannotBeWrittenIsReported) {
    QDir().mkpath(DataFile("locked"));
    // Without write permission on the folder no new file can be created in it, while the folder
    // can still be entered and read.
    QFile::setPermissions(DataFile("locked"), QFile::ReadOwner | QFile::ExeOwner);
    SaveAs(DataFile("locked/phone.mer"));
    QFile::setPermissions(DataFile("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!QFile::exists(DataFile("locked/phone.mer"))) { // root may write anywhere
        const QStringList shown = messages.Take();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].startsWith("Unable to save phone.mer")) << shown[0].toStdString();
        EXPECT_EQ(Frame().windowTitle(), "ZEB Organizer with Caller ID - V1.5");
    }
}

TEST_F(SaveFileTest, NoFileThatKeepsTheDataIsEverWrittenOver) {
    QDir().mkpath(DataFile("elsewhere"));
    WriteFile(DataFile("elsewhere/OLD.DBF"), "another table");
    // A link gives CALLS.DBF a harmless name in another folder, so a check of the typed name and
    // folder alone would let it through.
    QFile::link(DataFile("CALLS.DBF"), DataFile("elsewhere/calls.mer"));
    const QString names[]{"CALLS.DBF",
                          "DATAFILE.MDX",
                          "TODO.DBT",
                          "CALLS.DBF.undo",
                          "CHANGE.undo",
                          "trace.dat",
                          "speed.dat",
                          "mynotes.txt",
                          "calls.dbf",
                          DataFile("elsewhere/OLD.DBF"),
                          DataFile("elsewhere/calls.mer"),
                          SettingsFile()};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString path = name.contains('/') ? name : DataFile(name);
        // True for names such as mynotes.txt that have to be created for the round; those are
        // removed afterwards, while the tables of the running program stay.
        const bool made = !QFile::exists(path);
        if (made)
            WriteFile(path, "kept");
        const QByteArray before = ReadFile(path);
        // Yes is ready as an answer, so a mere replace question would let the save through and
        // change the bytes. The single box has to be the refusal.
        messages.answers = {true};
        SaveAs(name);
        EXPECT_EQ(ReadFile(path), before);
        const QStringList shown = messages.Take();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].contains("is one of the files that keep your data")) << shown[0].toStdString();
        EXPECT_EQ(Frame().windowTitle(), "ZEB Organizer with Caller ID - V1.5");
        if (made)
            QFile::remove(path);
    }
    EXPECT_FALSE(ReadFile(DataFile("CALLS.DBF")).isEmpty());
}

} // namespace
} // namespace zeb
