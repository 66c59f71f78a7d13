/*
 * Checks the input fields, the message boxes, the pumping of events and the value labels that
 * dialogs are built from. A small sample dialog with one single-line and one multi-line field
 * serves the text tests, and the tests type and click as a user would. Modal boxes are answered by
 * actions registered with dialogs.Expect before the call that opens them.
 */
#include "gui/GuiTest.h"
#include "widgets/Busy.h"
#include "widgets/DesktopMessageBoxes.h"
#include "widgets/Dialog.h"
#include "widgets/Fields.h"
#include "widgets/Layout.h"
#include "widgets/SpinFields.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include <gmock/gmock.h>

namespace zeb {
namespace {

// The fields are declared below the constructor, but their initialisers run before its body, so
// the layout can already use them. The limits of 10 and 8 characters are small enough for the
// tests to reach.
struct CSampleDlg : CDialog {
    explicit CSampleDlg(Platform& platform) : CDialog(platform, "Sample") {
        setLayout(Column{Grid{{"&Name:", name}, {"No&tes:", notes}}, Buttons{Ok(), Cancel()}});
    }

    // The base OnOK, which closes the dialog, is reached only when both texts can be stored.
    void OnOK() override {
        if (CanStore({name, notes})) {
            CDialog::OnOK();
        }
    }

    CLineEdit* name = new CLineEdit(10);
    CTextEdit* notes = new CTextEdit(8);
};

struct FieldsTest : GuiTest {
    CSampleDlg dialog{platform};
};

// The tab becomes one blank, and the carriage return and line feed one each. The limit of 10
// applies to the result, which therefore ends after the "a" of "and".
TEST_F(FieldsTest, PastedControlCharactersBecomeBlanks) {
    Type(dialog, "Name", "Ann\tLee\r\nand more");
    EXPECT_EQ(dialog.name->text(), "Ann Lee  a");
}

// A line break counts as two characters, since it is stored as "\r\n": 3 + 2 + 3 fill the limit of
// 8, and the typed x is refused.
TEST_F(FieldsTest, SeveralLinesNeverExceedTheirStoredLength) {
    Type(dialog, "Notes", "abc\ndefghi");
    QTest::keyClicks(dialog.notes, "x");
    EXPECT_EQ(dialog.notes->Text(), "abc\r\ndef");

    QTest::keyClick(dialog.notes, Qt::Key_Backspace);
    // After the Backspace 7 characters are left, so a line break of two no longer fits, but the y
    // does. The z is then one too many.
    QTest::keyClick(dialog.notes, Qt::Key_Return);
    QTest::keyClicks(dialog.notes, "yz");
    EXPECT_EQ(dialog.notes->Text(), "abc\r\ndey");
}

// A text set by the program is returned as it was given until the user edits it: it is not cut to
// 8, its line feed gets no carriage return and its no-break space stays.
TEST_F(FieldsTest, NotesThatWereNotTouchedComeBackExactly) {
    dialog.notes->SetText("written\nelsewhere,\u00A0too long");
    EXPECT_EQ(dialog.notes->Text(), "written\nelsewhere,\u00A0too long");
}

TEST_F(FieldsTest, ADialogStaysOpenOnATextThatTheTablesCannotHold) {
    dialogs.Expect([&](QDialog&) {
        Type(dialog, "Notes", "Łódź");
        QTest::keyClick(dialog.name, Qt::Key_Return);
        EXPECT_THAT(messages.Take().value(0).toStdString(), testing::HasSubstr("\"Ł\""));
        // Return was pressed in the name field, yet the focus has moved to the field with the text
        // that was refused.
        EXPECT_EQ(dialog.focusWidget(), dialog.notes);
        Type(dialog, "Notes", "Zoë €");
        QTest::keyClick(dialog.name, Qt::Key_Return);
    });
    EXPECT_TRUE(dialog.DoModal());
}

// Stepping the minutes up from 23:59 gives 00:00, and an hour down from there gives 23:00. The
// number field wraps from 99 to its minimum, shown with two digits.
TEST(SpinFields, MinutesCarryIntoHoursAndTheDayWraps) {
    CTimeField time(23 * 60 + 59);
    time.setCurrentSection(QTimeEdit::MinuteSection);
    time.stepUp();
    EXPECT_EQ(time.text(), "12:00 AM");
    time.setCurrentSection(QTimeEdit::HourSection);
    time.stepDown();
    EXPECT_EQ(time.MinuteOfDay(), 23 * 60);

    CNumberField interval(1, 99, 99);
    interval.stepUp();
    EXPECT_EQ(interval.text(), "01");
}

// The field starts at 8 PM, so each morning case passes only if the typed letter or AM changes the
// half of the day. Separators may be left out, as in "1041p".
TEST(SpinFields, ATimeTypedAsItIsShownIsTakenAsShown) {
    const struct {
        const char* typed;
        int minute;
    } cases[]{{"10:41 PM", 22 * 60 + 41}, {"1041p", 22 * 60 + 41}, {"10:41PM", 22 * 60 + 41},
              {"09:05 AM", 9 * 60 + 5},   {"12:00 AM", 0},         {"12:30 PM", 12 * 60 + 30},
              {"11:15 pm", 23 * 60 + 15}, {"0730a", 7 * 60 + 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // As the field is entered: on its hours.
        CTimeField field(20 * 60);
        field.setCurrentSection(QTimeEdit::HourSection);
        field.setSelectedSection(QTimeEdit::HourSection);
        QTest::keyClicks(&field, c.typed);
        EXPECT_EQ(field.MinuteOfDay(), c.minute) << field.text().toStdString();
    }
}

// Digits typed in the hours run on into the minutes: "0930" gives 9:30, still PM. A click on the
// minutes or on PM must leave the other parts alone.
TEST(SpinFields, AClickBetweenTheDigitsPutsTheTypingIntoThePartClickedOn) {
    const struct {
        const char* what;
        int cursor; ///< Where the click puts it in "08:00 PM".
        const char* typed;
        int minute;
    } cases[]{
        {"hours", 1, "0930", 21 * 60 + 30}, {"minutes", 4, "45", 20 * 60 + 45}, {"AM or PM", 7, "a", 8 * 60}};
    for (const auto& [what, cursor, typed, minute] : cases) {
        QWidget window;
        auto* before = new QLineEdit(&window);
        auto* field = new CTimeField(20 * 60);
        field->setParent(&window);
        field->move(0, 40);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        before->setFocus();
        auto* text = field->findChild<QLineEdit*>();
        int x = 0;
        // Looks for the first pixel that puts the cursor at the wanted place, so the test does not
        // depend on the width of the font. If there is none, x ends at the width and the assertion
        // below stops the test.
        while (x < text->width() && text->cursorPositionAt({x, text->height() / 2}) != cursor)
            ++x;
        ASSERT_LT(x, text->width()) << what;
        QTest::mouseClick(text, Qt::LeftButton, {}, {x, text->height() / 2});
        QTest::keyClicks(field, typed);
        EXPECT_EQ(field->MinuteOfDay(), minute) << what << ": " << field->text().toStdString();
    }
}

// The tag in the question must appear literally, hence the plain text format. The wait cursor, set
// before the boxes open, has to be gone while each one is shown and back after the last.
TEST_F(FieldsTest, AQuestionIsPlainTextAndOnlyYesAgrees) {
    CDesktopMessageBoxes boxes("Title");
    const CWaitCursor waiting;
    for (const bool agreed : {true, false}) {
        dialogs.Expect<QMessageBox>([agreed](QMessageBox& box) {
            EXPECT_EQ(box.textFormat(), Qt::PlainText);
            EXPECT_EQ(box.windowModality(), Qt::WindowModal);
            EXPECT_FALSE(QApplication::overrideCursor());
            box.button(agreed ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        EXPECT_EQ(boxes.Ask("Delete '<img src=x>' ?"), agreed);
    }
    EXPECT_TRUE(QApplication::overrideCursor());
}

// The label may be no higher than two lines, so neither of the two given lines may be wrapped.
TEST_F(FieldsTest, AMessageBoxIsWideEnoughForTheLinesItsTextIsBrokenInto) {
    CDesktopMessageBoxes boxes("Title");
    const QString lines[]{"Unable to open Destination Phone Book file DATAFILE.DBF, it is in use elsewhere,",
                          "Please make sure you have exited ZEB Organizer with Caller ID before importing"};
    dialogs.Expect<QMessageBox>([&](QMessageBox& box) {
        const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
        ASSERT_TRUE(label);
        EXPECT_LE(label->height(), 2 * label->fontMetrics().lineSpacing() + label->margin() * 2);
    });
    boxes.Stop(lines[0] + "\r\n" + lines[1]);
}

// The key press is queued before the callback, so by the time the callback has run the pump has
// already met the key.
TEST_F(FieldsTest, PumpingDeliversPostedWorkAndDiscardsInput) {
    bool busy = false;
    QApplication::postEvent(dialog.name, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, {}, "x"));
    QMetaObject::invokeMethod(
        &dialog, [&] { busy = AppBusy(); }, Qt::QueuedConnection);
    while (!busy) {
        PumpWaitingMessages();
    }
    // Gives the key a last chance to arrive if the pump had only put it off.
    QApplication::processEvents();
    EXPECT_EQ(dialog.name->text(), "");
    EXPECT_FALSE(AppBusy());
}

// Without a caption the value itself is the accessible name. With one, the caption is the name and
// the value becomes the description, which follows later changes of the text.
TEST_F(FieldsTest, AScreenReaderHearsTheCaptionThenTheValue) {
    CValueLabel unnamed("Present");
    QAccessibleInterface* alone = QAccessible::queryAccessibleInterface(&unnamed);
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->text(QAccessible::Name), "Present");
    EXPECT_EQ(alone->text(QAccessible::Description), "");

    CValueLabel value;
    value.setAccessibleName("Home Phone");
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&value);
    ASSERT_TRUE(spoken);
    value.setText("555-0101");
    EXPECT_EQ(spoken->text(QAccessible::Name), "Home Phone");
    EXPECT_EQ(spoken->text(QAccessible::Description), "555-0101");
    value.clear();
    EXPECT_EQ(spoken->text(QAccessible::Description), "");
}

// The label joins the tab order only while it has text. The clipboard is emptied before the copy
// so that older contents cannot satisfy the check.
TEST_F(FieldsTest, ASelectableValueIsReachedByTabSelectedWholeAndCopied) {
    QWidget window;
    auto* before = new QLineEdit;
    auto* value = new CValueLabel;
    value->MakeSelectable();
    window.setLayout(Column{before, value});
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_FALSE(value->focusPolicy() & Qt::TabFocus) << "Tab passes over an empty value";
    value->setText("ann.lee@example.com");
    EXPECT_TRUE(value->focusPolicy() & Qt::TabFocus);
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(value->hasFocus());
    EXPECT_EQ(value->selectedText(), "ann.lee@example.com");
    QApplication::clipboard()->clear();
    QTest::keyClick(value, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "ann.lee@example.com");
}

} // namespace
} // namespace zeb
