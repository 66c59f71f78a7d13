/*
 * Drives the import dialog through its widgets, with its questions and messages answered or
 * recorded by the fixture, and checks what it shows, pairs and writes to the phone book. The usual
 * path is to open the destination, show the dialog, choose a source, pair its columns with fields
 * and click OK. Handlers for modal boxes are registered before the call that raises the box. Three
 * tests also open a CMeroDoc on the same data folder, to hold the phone book, to create it or to
 * read the imported records back, so the order in which the two are opened and destroyed matters.
 */
#include "gui/GuiTest.h"
#include "import/DbaseFixture.h"
#include "import/ImportDlg.h"
#include "platform/Folders.h"
#include "tablelayer/MeroDoc.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>

#include <gmock/gmock.h>

namespace zeb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// GoogleTest builds a new fixture object for each test, so both sources are written afresh. The
// tests address the six CSV columns by row, from 0 for First to 5 for Notes.
struct ImportDlgTest : GuiTest {
    ImportDlgTest() {
        WriteFile(csv, "First,Last,Company,Phone,Mail,Notes\r\nAnn,Lee,Acme,555-1234,a@x.example,hello\r\n");
        WriteFile(text, "First\tLast\r\nBob\tStone\r\n");
    }

    /// Chooses the file, answering the question about its separator.
    void Choose(CImportDlg& dialog, const QString& path, QMessageBox::StandardButton answer) {
        // The handler has to be in place before ChooseSource, which does not return until the
        // question is answered. The text is copied into `seen` so that it can be checked after the
        // box has gone.
        dialogs.Expect<QMessageBox>([&, answer](QMessageBox& question) {
            seen = question.text();
            question.button(answer)->click();
        });
        dialog.ChooseSource(path);
    }

    static void Select(CImportDlg& dialog, const QString& list, int row) {
        Find<QListWidget>(dialog, list).setCurrentRow(row);
    }

    static int Selected(CImportDlg& dialog, const QString& list) {
        return Find<QListWidget>(dialog, list).currentRow();
    }

    /// As the user does: a click on the column, then on the field.
    static void Pair(CImportDlg& dialog, int column, int field) {
        Select(dialog, "From File Fields", column);
        ClickRow(dialog, "To File Fields", field);
    }

    static void ClickRow(CImportDlg& dialog, const QString& list, int row) {
        auto& fields = Find<QListWidget>(dialog, list);
        // visualItemRect is in viewport coordinates: without the scrolling, the centre of a row
        // out of view lies outside the viewport and the click misses it.
        fields.scrollToItem(fields.item(row));
        QTest::mouseClick(fields.viewport(), Qt::LeftButton, {},
                          fields.visualItemRect(fields.item(row)).center());
    }

    // `home` belongs to the base class, so it is ready when these paths are initialised, and both
    // paths are ready when the constructor body writes to them.
    const QString csv = home.Path() + "/in/contacts.CSV";
    const QString text = home.Path() + "/in/DATA.TXT";
    QString seen;
};

// Rows of the field list, counted from 0. The arrow key steps rely on these three being
// neighbours.
constexpr int Category = 5, FirstName = 6, LastName = 7;

// The pairing is one to one: a field given to a second column leaves the first, and a column given
// a second field gives up the one it had.
TEST_F(ImportDlgTest, PairingMovesAColumnOrAFieldAndClearUnpairs) {
    CImportDlg dialog(platform);
    ASSERT_TRUE(dialog.OpenDestination());
    dialog.show();
    Click(dialog, "<-- Clear");
    EXPECT_EQ(sound.beeps, 1) << "Nothing to clear";

    Choose(dialog, csv, QMessageBox::Yes);
    EXPECT_THAT(seen.toStdString(), HasSubstr("Is this file a Comma Delimited file"));
    EXPECT_EQ(Find<QListWidget>(dialog, "From File Fields").count(), 6);
    Pair(dialog, 1, LastName);
    Pair(dialog, 4, LastName);
    Select(dialog, "From File Fields", 1);
    EXPECT_EQ(Selected(dialog, "To File Fields"), -1) << "Column 2 lost Last Name to column 5";
    Select(dialog, "From File Fields", 4);
    EXPECT_EQ(Selected(dialog, "To File Fields"), LastName);

    Pair(dialog, 2, FirstName);
    ClickRow(dialog, "To File Fields", Category);
    // Selecting another column and coming back makes the field list show the stored pairing, not
    // merely the row that was clicked last.
    Select(dialog, "From File Fields", 0);
    Select(dialog, "From File Fields", 2);
    EXPECT_EQ(Selected(dialog, "To File Fields"), Category) << "First Name was given up";
    EXPECT_EQ(Find<QListWidget>(dialog, "From File Fields").item(2)->text(), "Company  \u2192  Category");

    // The arrow keys pair the field they stop at; those they pass over stay with their columns.
    auto& columns = Find<QListWidget>(dialog, "From File Fields");
    auto& fields = Find<QListWidget>(dialog, "To File Fields");
    // Qt gives a widget the keyboard focus only once its window is active, so without this wait
    // the setFocus calls and key presses would have no effect.
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    Select(dialog, "From File Fields", 3);
    fields.setFocus();
    // Home stops at row 0 and seven Downs reach row 7, Last Name. On the way the keys pass row 5,
    // which column 2 holds and must get back.
    for (int field = 0; field <= LastName; ++field)
        QTest::keyClick(&fields, field == 0 ? Qt::Key_Home : Qt::Key_Down);
    EXPECT_EQ(columns.item(3)->text(), "Phone  \u2192  Last Name");
    EXPECT_EQ(columns.item(4)->text(), "Mail") << "It took Last Name, where the keys stopped";
    EXPECT_EQ(columns.item(2)->text(), "Company  \u2192  Category") << "The keys took Category on their way";
    // Two Ups go from row 7 to row 5, so this time Category is where the keys stop and column 2
    // loses it.
    QTest::keyClick(&fields, Qt::Key_Up);
    QTest::keyClick(&fields, Qt::Key_Up);
    EXPECT_EQ(columns.item(3)->text(), "Phone  \u2192  Category");
    EXPECT_EQ(columns.item(2)->text(), "Company");
    // Once the keyboard has left the list, where it stood is paired for good.
    columns.setFocus();
    fields.setFocus();
    // Down moves from Category to First Name. Column 2 does not get Category back, because the
    // change of focus ended the earlier run of keys.
    QTest::keyClick(&fields, Qt::Key_Down);
    EXPECT_EQ(columns.item(3)->text(), "Phone  \u2192  First Name");
    EXPECT_EQ(columns.item(2)->text(), "Company");
    // The list's taking the focus puts it on the first field, unpaired; Home pairs that field.
    Select(dialog, "From File Fields", 5);
    columns.setFocus();
    fields.setFocus();
    QTest::keyClick(&fields, Qt::Key_Home);
    EXPECT_EQ(columns.item(5)->text(), "Notes  \u2192  Business Phone");
    // Column 2 lost its field above, so it is paired again to give Clear something to remove.
    Pair(dialog, 2, Category);

    Click(dialog, "<-- Clear");
    EXPECT_EQ(Selected(dialog, "From File Fields"), -1);
    Select(dialog, "From File Fields", 2);
    EXPECT_EQ(Selected(dialog, "To File Fields"), -1);
    // Still the one beep from the first Clear: this one had a pairing to remove.
    EXPECT_EQ(sound.beeps, 1);
}

TEST_F(ImportDlgTest, ATextFileIsAskedAboutAndCancelChoosesNone) {
    CImportDlg dialog(platform);
    ASSERT_TRUE(dialog.OpenDestination());
    dialog.show();
    Choose(dialog, text, QMessageBox::Cancel);
    EXPECT_EQ(TextOf(dialog, "File Name"), "");
    Choose(dialog, text, QMessageBox::Yes);
    EXPECT_THAT(seen.toStdString(), HasSubstr("Is this file a Tab Delimited file"));
    EXPECT_EQ(Find<QListWidget>(dialog, "From File Fields").item(1)->text(), "Last");
    // Split at commas, the header would be the single column "First\tLast" and there would be no
    // item 1.
    Choose(dialog, text, QMessageBox::No);
    EXPECT_EQ(Find<QListWidget>(dialog, "From File Fields").item(1)->text(), "Last")
        << "Its header line has TABs and no commas";
}

TEST_F(ImportDlgTest, AColumnWithItsLongestFieldIsShownWholeWhereTheScreenHasRoom) {
    CImportDlg dialog(platform);
    ASSERT_TRUE(dialog.OpenDestination());
    dialog.show();
    Choose(dialog, csv, QMessageBox::Yes);
    constexpr int BusinessZip = 19;
    Pair(dialog, 2, BusinessZip);
    auto& columns = Find<QListWidget>(dialog, "From File Fields");
    ASSERT_THAT(columns.item(2)->text().toStdString(), HasSubstr("Business Address Zip/Postal Code"));
    // Applies pending layout changes at once, so that the widths below are those after the longer
    // text was set.
    dialog.layout()->activate();
    EXPECT_GE(columns.viewport()->width(), columns.sizeHintForColumn(0));
    EXPECT_LE(dialog.frameGeometry().width(), dialog.screen()->availableGeometry().width());
}

// The checks come in order: first a source, then at least one pairing. Both refusals leave the
// dialog usable, so the same dialog goes on to import.
TEST_F(ImportDlgTest, OkRefusesWithoutASourceOrAPairingAndThenImports) {
    CImportDlg dialog(platform);
    ASSERT_TRUE(dialog.OpenDestination());
    dialog.show();
    Click(dialog, "OK");
    Choose(dialog, csv, QMessageBox::Yes);
    Click(dialog, "OK");
    EXPECT_THAT(messages.Take(),
                ElementsAre("You have to setup valid From and To Files in order to import !",
                            "You have to setup Mapping between From and To Files in order to import !"));
    Pair(dialog, 0, FirstName);
    Pair(dialog, 1, LastName);
    Click(dialog, "Discard Records");
    // The first OK stores Ann Lee. The second reads the same line, finds her in the phone book
    // and, with Discard Records chosen, counts her as not imported.
    Click(dialog, "OK");
    Click(dialog, "OK");
    // Take emptied the list after the two refusals, so these two are the closing messages of the
    // two runs.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown.back().caption, "Import File");
    EXPECT_THAT(
        messages.Take(),
        ElementsAre("1 Record(s) have been imported successfully.\r\n0 Record(s) have not been imported "
                    "(Duplicated, failed to import).",
                    "0 Record(s) have been imported successfully.\r\n1 Record(s) have not been imported "
                    "(Duplicated, failed to import)."));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Find<QLabel>(dialog, "Progress").text(), "");
    Click(dialog, "Exit");
}

TEST_F(ImportDlgTest, ADbaseTableNeedsNoQuestionAndItsCountIsShownOutOfItsRecords) {
    const QString path = home.Path() + "/in/people.dbf";
    DbaseFixture{.fields = {{"LAST", 'C', 10}}, .rows = {{{"Lee"}}, {{"Stone"}, true}, {{"Li"}}}}.Write(path);
    CImportDlg dialog(platform);
    ASSERT_TRUE(dialog.OpenDestination());
    dialog.show();
    // Called directly, not through Choose, because no question is expected for a table.
    dialog.ChooseSource(path);
    Pair(dialog, 0, LastName);
    QString progress;
    // The label is blank again once the import is over, so its text is caught while the closing
    // message is open. The count of 3 includes the deleted second row.
    messages.whileOpen = [&] { progress = Find<QLabel>(dialog, "Progress").text(); };
    Click(dialog, "OK");
    EXPECT_EQ(progress, "Number of record(s) read = 3/3");
    EXPECT_THAT(messages.Take(),
                ElementsAre("2 Record(s) have been imported successfully.\r\n1 Record(s) have not "
                            "been imported (Failed to import, or marked as deleted)."));
}

TEST_F(ImportDlgTest, ARequestToEndWhileAQuestionIsOpenEndsBoth) {
    CImportDlg dialog(platform);
    ASSERT_TRUE(dialog.OpenDestination());
    dialog.show();
    // No button is clicked here: the request itself has to close the question as well as the
    // dialog.
    dialogs.Expect<QMessageBox>([&](QMessageBox&) { dialog.RequestEnd(); });
    dialog.ChooseSource(text);
    EXPECT_EQ(Find<QListWidget>(dialog, "From File Fields").count(), 0) << "Nothing was opened after it";
    // The dialog may close only after control is back in the event loop, so this polls instead of
    // checking once.
    QTRY_VERIFY(!dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(ImportDlgTest, WhileTheOrganiserHoldsThePhoneBookNothingChanges) {
    // Stays alive to the end of the test, so the phone book is held while the dialog tries to open
    // it.
    CMeroDoc organiser(platform);
    ASSERT_TRUE(organiser.OpenDatabase());
    const QString table = DataFolder(settings) + "/DATAFILE.DBF";
    const QByteArray before = ReadFile(table);
    CImportDlg dialog(platform);
    EXPECT_FALSE(dialog.OpenDestination());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Stop);
    EXPECT_THAT(messages.shown[0].text.toStdString(),
                HasSubstr("Please make sure you have exited ZEB Organizer"));
    EXPECT_EQ(ReadFile(table), before);
}

TEST_F(ImportDlgTest, APhoneBookThatCannotBeOpenedIsLeftAsItIsAndTheMessageSaysWhy) {
    {
        // Creates the phone book, and lets go of it at the end of the block so that its memo file
        // can be removed.
        CMeroDoc organiser(platform);
        ASSERT_TRUE(organiser.OpenDatabase());
    }
    const QString memos = DataFolder(settings) + "/DATAFILE.DBT";
    ASSERT_TRUE(QFile::remove(memos));
    const QByteArray before = ReadFile(DataFolder(settings) + "/DATAFILE.DBF");
    CImportDlg dialog(platform);
    EXPECT_FALSE(dialog.OpenDestination());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_THAT(messages.shown[0].text.toStdString(),
                HasSubstr("Unable to Open file DATAFILE.DBF: its memo file DATAFILE.DBT is missing"));
    EXPECT_EQ(ReadFile(DataFolder(settings) + "/DATAFILE.DBF"), before);
    // The refused opening must not have put an empty memo file in place of the lost one.
    EXPECT_FALSE(QFile::exists(memos));
}

TEST_F(ImportDlgTest, ThePhoneBookIsRepairedAsTheOrganiserRepairsItKeepingItsLastRecord) {
    const QString table = DataFolder(settings) + "/DATAFILE.DBF";
    {
        CMeroDoc organiser(platform);
        ASSERT_TRUE(organiser.OpenDatabase());
        for (const char* last : {"One", "Two", "Three"})
            ASSERT_TRUE(organiser.AppendPhoneRecord(PhoneRecord{{{"A", last, ""}}}));
    }
    QByteArray bytes = ReadFile(table);
    ASSERT_TRUE(bytes.endsWith('\x1A'));
    // Takes off the end mark and sets the low byte of the record count in the header to 2, while
    // three records remain in the file.
    bytes.chop(1);
    bytes[4] = 2;
    WriteFile(table, bytes);
    {
        // The dialog is destroyed at the end of this block, as the organiser below cannot open the
        // phone book while the dialog holds it.
        CImportDlg dialog(platform);
        ASSERT_TRUE(dialog.OpenDestination());
        dialog.show();
        Choose(dialog, csv, QMessageBox::Yes);
        Pair(dialog, 1, LastName);
        Click(dialog, "OK");
    }
    CMeroDoc organiser(platform);
    ASSERT_TRUE(organiser.OpenDatabase());
    // Three old records and one new. With the count of 2 believed, the imported record would have
    // become number 3, in the place of "Three".
    ASSERT_EQ(organiser.DataFile().RecordCount(), 4u);
    EXPECT_EQ(organiser.ReadPhoneRecord(3)->lastName, "Three");
    EXPECT_EQ(organiser.ReadPhoneRecord(4)->lastName, "Lee");
}

} // namespace
} // namespace zeb
