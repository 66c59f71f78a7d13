/*
 * Plays out drags, marks and drops on the lists, the drop pictures and the month, and checks the
 * messages, dialogs and records that follow. A dragged row travels as a DraggedRow packed into
 * mime data: RowMimeData packs it, RowOf unpacks it, and DraggedRowOf makes one from the point
 * where a list was pressed. Records are stored through a document of their own before Start, and
 * their numbers follow the order of appending from 1. Answers and expected dialogs have to be set
 * before the drop, key or command that asks for them.
 */
#include "app/DropPicture.h"
#include "app/ListDrops.h"
#include "contacts/ContactsFixture.h"
#include "contacts/DeleteRecordsDlg.h"
#include "contacts/PhoneEntryDlg.h"
#include "contacts/Profile.h"
#include "gui/MainWindowTest.h"
#include "lists/DetailPane.h"
#include "lists/ListButtons.h"
#include "lists/ListFrame.h"
#include "lists/ListsController.h"
#include "planner/DailyPane.h"
#include "widgets/MonthGrid.h"

#include <QListView>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>

#include <gmock/gmock.h>

namespace zeb {
namespace {

using testing::ElementsAre;

struct ViewDragDropTest : MainWindowTest {
    void StartWithAnnAndHerCalls() {
        {
            // The inner block ends this document's life before Start, so the program opens the
            // tables after the records are in them.
            CMeroDoc document(platform);
            ASSERT_TRUE(document.OpenDatabase());
            ASSERT_TRUE(document.AppendPhoneRecord(ContactsFixture::Entry("Ann", "Lee")));
            ASSERT_TRUE(document.AppendCallRecord(ContactsFixture::CallOf({"Ann", "Lee", ""}, "20261201")));
            // Bob gets a call but no phone book entry, which makes his call the one without a
            // profile.
            ASSERT_TRUE(document.AppendCallRecord(ContactsFixture::CallOf({"Bob", "Roe", ""}, "20261202")));
            ToDoRecord item;
            item.date = CDateStr::Today(clock).Text();
            item.priority = "0";
            item.description = "Wrap presents";
            ASSERT_TRUE(document.AppendToDo(item));
        }
        ASSERT_TRUE(Start());
    }

    /// Drops `row` on `target` at `point`, as the end of a drag does.
    static void Drop(QWidget& target, const DraggedRow& row, QPoint point = {2, 2}) {
        // The events hold a plain pointer to the data and do not own it, so it has to outlive both
        // of them.
        std::unique_ptr<QMimeData> data(RowMimeData(row));
        QDragEnterEvent enter(point, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &enter);
        // A target that turns the row away at the enter ends the helper here, and no drop is sent,
        // just as in a real drag.
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(point, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &drop);
    }
};

TEST_F(ViewDragDropTest, APictureLightsUpOnlyWhileARowIsDraggedOverIt) {
    StartWithAnnAndHerCalls();
    CDropPicture& picture = View().DropPicture(DropTarget::ContactProfile);
    const QPoint point(2, 2);
    // Plain text stands for a drag from elsewhere: it names a contact but carries no row, so the
    // picture neither accepts it nor lights up.
    QMimeData text;
    text.setText("Ann Lee");
    QDragEnterEvent foreign(point, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&picture, &foreign);
    EXPECT_FALSE(foreign.isAccepted());
    EXPECT_FALSE(picture.IsHovered());

    std::unique_ptr<QMimeData> data(RowMimeData({DragSource::CallLog, 1}));
    QDragEnterEvent enter(point, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&picture, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_TRUE(picture.IsHovered());
    QDragLeaveEvent leave;
    QApplication::sendEvent(&picture, &leave);
    EXPECT_FALSE(picture.IsHovered());
}

TEST(ListDrops, ARowTravelsInTheDragsDataAndNothingElseIsTaken) {
    std::unique_ptr<QMimeData> data(RowMimeData({DragSource::Appointment, 42}));
    const std::optional<DraggedRow> row = RowOf(*data);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->source, DragSource::Appointment);
    EXPECT_EQ(row->number, 42U);
    EXPECT_FALSE(row->homePhone);
    // The third member is homePhone, left out and therefore false in the row above. This row shows
    // that the flag survives the journey too.
    data.reset(RowMimeData({DragSource::PhoneBook, 7, true}));
    EXPECT_TRUE(RowOf(*data).value_or(DraggedRow{}).homePhone);
    QMimeData text;
    // Text that looks like a pair of numbers is still no row, as the kind of data decides and not
    // its content.
    text.setText("3 42");
    EXPECT_FALSE(RowOf(text));
}

TEST_F(ViewDragDropTest, TheRightButtonMarksARowAndTheSpaceKeyOpensIt) {
    StartWithAnnAndHerCalls();
    View().ShowView(MainView::PhoneBook);
    CRecordListView& list = View().Lists().PhoneBook().View();
    const QRect first = list.visualRect(list.model()->index(0, 0));
    // The click goes to the viewport because visualRect gives viewport coordinates. The same click
    // again takes the mark away.
    QTest::mouseClick(list.viewport(), Qt::RightButton, {}, first.center());
    EXPECT_EQ(list.Model().Marked(), RecordNumbers({1}));
    QTest::mouseClick(list.viewport(), Qt::RightButton, {}, first.center());
    EXPECT_TRUE(list.Model().Marked().empty());

    // Registered before the key is pressed, since the space key opens the entry dialog and it has
    // to be closed again.
    dialogs.Expect<CPhoneEntryDlg>([](CPhoneEntryDlg& dialog) { Click(dialog, "Cancel"); });
    QTest::keyClick(&list, Qt::Key_Space);
}

TEST_F(ViewDragDropTest, TheInsertKeyMarksTheSelectedRowForTheMarkedScopeWithoutAMouse) {
    StartWithAnnAndHerCalls();
    View().ShowView(MainView::CallLog);
    CRecordListView& list = View().Lists().CallLog().View();
    list.setFocus();
    list.SetCurrent(0);
    // The keys run: mark row 0, go down, mark row 1 and unmark it, go up. Record 1 is left marked
    // and row 0 current, so Insert toggles and does not move the selection.
    QTest::keyClick(&list, Qt::Key_Insert);
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Insert);
    QTest::keyClick(&list, Qt::Key_Insert);
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(list.Model().Marked(), RecordNumbers({1}));
    EXPECT_EQ(list.Current(), 0);

    dialogs.Expect<CDeleteRecordsDlg>([](CDeleteRecordsDlg& dialog) {
        Click(dialog, "Calls");
        Click(dialog, "Marked Record(s)");
        Click(dialog, "OK");
    });
    // The second dialog asks for confirmation of the deletion chosen in the first, so both are
    // registered before the command runs.
    dialogs.Expect<CDeleteRecordDlg>([](CDeleteRecordDlg& dialog) { Click(dialog, "Yes"); });
    Run(Command::DeleteRecords);
    EXPECT_FALSE(app->Document().Calls().IsLive(1));
    EXPECT_TRUE(app->Document().Calls().IsLive(2));
}

TEST_F(ViewDragDropTest, WherePhoneBookRowIsPressedSaysWhichOfItsNumbersItStandsFor) {
    StartWithAnnAndHerCalls();
    View().ShowView(MainView::PhoneBook);
    CRecordListView& list = View().Lists().PhoneBook().View();
    const int w = list.fontMetrics().averageCharWidth();
    const QList<Heading> headings = list.Headings();
    const auto company = std::ranges::find(headings, QString("Company Phone"), &Heading::text);
    // Stops the test before company is dereferenced, should the heading be missing.
    ASSERT_NE(company, headings.end());
    // The heading stands three characters and 3 pixels right of the column, whose rows are painted from
    // 2 pixels in; the home phone is meant up to two characters before the column.
    const int edge = company->x - 3 * w - 3 + 2 - 2 * w;
    // The height of the first row's middle serves for each case, as x alone is meant to make the
    // difference.
    const int y = list.visualRect(list.model()->index(0, 0)).center().y();
    const struct {
        DragSource source;
        int x;
        bool homePhone;
    } cases[] = {
        {DragSource::PhoneBook, 2, true},     {DragSource::PhoneBook, edge - 1, true},
        {DragSource::PhoneBook, edge, false}, {DragSource::PhoneBook, company->x + w, false},
        {DragSource::CallLog, 2, false},
    };
    // With a character width of 8 and the heading at 200, edge is 200 - 24 - 3 + 2 - 16 = 159: a
    // press at 158 stands for the home phone and one at 159 does not. The call log gives false
    // even at x 2, since the split belongs to the phone book.
    for (const auto& c : cases) {
        const DraggedRow row = DraggedRowOf(list, c.source, 1, {c.x, y});
        EXPECT_EQ(row.homePhone, c.homePhone) << "x " << c.x << " of edge " << edge;
        EXPECT_EQ(row.number, 1U);
    }
    // Scrolled to the right, the same point of the viewport lies further along the row.
    list.horizontalScrollBar()->setMaximum(10 * w);
    // The maximum is raised first because a scroll bar clamps its value to it. Scrolled by 4 * w,
    // the point edge - 1 lies at edge - 1 + 4 * w along the row, past the edge, so it no longer
    // means the home phone.
    list.horizontalScrollBar()->setValue(4 * w);
    EXPECT_FALSE(DraggedRowOf(list, DragSource::PhoneBook, 1, {edge - 1, y}).homePhone);
}

TEST_F(ViewDragDropTest, ARowDroppedOnDialIsDialledByTheNumberItWasTakenBy) {
    {
        CMeroDoc document(platform);
        ASSERT_TRUE(document.OpenDatabase());
        // Each number is different, so the one in the message shows which field was dialled.
        PhoneRecord ann = ContactsFixture::Entry("Ann", "Lee");
        ann.homePhone = "3015550188";
        ann.busPhone = "2025550101";
        ann.fax = "2025550199";
        ASSERT_TRUE(document.AppendPhoneRecord(ann));
        CallRecord call = ContactsFixture::CallOf({"Ann", "Lee", ""}, "20261201", "2025550199");
        // Assigning through the base reference replaces the Contact part alone; the members that
        // CallRecord adds, such as phoneId, are not touched by it.
        static_cast<Contact&>(call) = ann;
        call.phoneId = "3";
        ASSERT_TRUE(document.AppendCallRecord(call));
        ToDoRecord item;
        static_cast<ContactName&>(item) = ann;
        item.date = CDateStr::Today(clock).Text();
        item.priority = "0";
        item.description = "Ask about the roof";
        // Differs from each of Ann's own numbers, so dialling the to-do by her phone book entry
        // would show.
        item.phone = "2025550177";
        ASSERT_TRUE(document.AppendToDo(item));
    }
    ASSERT_TRUE(Start());
    View().ShowView(MainView::PhoneBook);
    // The phone book row gives 301-555-0188 with homePhone set and the business number without it.
    // The call gives the number it was made with, here Ann's fax, and the to-do gives the number
    // stored in it.
    const struct {
        DraggedRow row;
        QString dialled;
    } cases[] = {
        {{DragSource::PhoneBook, 1, true}, "301-555-0188"},
        {{DragSource::PhoneBook, 1, false}, "202-555-0101"},
        {{DragSource::CallLog, 1, false}, "202-555-0199"},
        {{DragSource::ToDo, 1, false}, "202-555-0177"},
    };
    for (const auto& c : cases) {
        // Without telephony hardware the user is asked to dial by hand; no dial dialog comes first.
        messages.answers = {false};
        Drop(View().DropPicture(DropTarget::Dial), c.row);
        EXPECT_THAT(messages.Take(),
                    ElementsAre("Please pick up the phone and dial manually\r\n" + QString(20, ' ') +
                                c.dialled + "\r\nThen select OK to continue."));
    }
}

TEST_F(ViewDragDropTest, ACallDroppedOnDeleteIsAskedAboutAndDeleted) {
    StartWithAnnAndHerCalls();
    View().ShowView(MainView::CallLog);
    messages.answers = {true};
    Drop(View().DropPicture(DropTarget::Delete), {DragSource::CallLog, 2});
    // The question names the contact with the last name first. Call 1 is checked as well, so that
    // deleting by the wrong number would be noticed.
    EXPECT_THAT(messages.Take(), ElementsAre("Delete Call transaction 'Roe Bob' ?"));
    EXPECT_FALSE(app->Document().Calls().IsLive(2));
    EXPECT_TRUE(app->Document().Calls().IsLive(1));
}

TEST_F(ViewDragDropTest, ACallDroppedOnTheProfileShowsItsContact) {
    StartWithAnnAndHerCalls();
    View().ShowView(MainView::CallLog);
    // One dialog is expected for the two drops: Ann's call opens it, with one line in its first
    // list.
    dialogs.Expect<CContactProfileDlg>(
        [](CContactProfileDlg& dialog) { EXPECT_EQ(dialog.Lines(0).size(), 1); });
    Drop(View().DropPicture(DropTarget::ContactProfile), {DragSource::CallLog, 1});
    // Bob is not in the phone book, so this drop ends in a message in place of the dialog.
    Drop(View().DropPicture(DropTarget::ContactProfile), {DragSource::CallLog, 2});
    EXPECT_THAT(
        messages.Take(),
        ElementsAre("This Contact is not in the Phone Book, There are no Contact profile for this record."));
}

TEST_F(ViewDragDropTest, AToDoDroppedOnAnotherDayMovesThereAfterTheQuestion) {
    StartWithAnnAndHerCalls();
    View().ShowView(MainView::Daily);
    CMonthGrid& month = *FindAll<CMonthGrid>(Frame()).value(0);
    // The target lies in the current month, where the grid has a cell for it, and every month has
    // a 28th.
    CDateStr target(CDateStr::Today(clock).Year(), CDateStr::Today(clock).Month(), 28);
    messages.answers = {true};
    // The drop point chooses the day: the centre of the target's cell, in the grid's own
    // coordinates.
    Drop(month, {DragSource::ToDo, 1}, month.CellRect(target).center());
    ASSERT_EQ(messages.Take().size(), 1);
    EXPECT_EQ(app->Document().ReadToDo(1)->date, target.Text());
}

TEST_F(ViewDragDropTest, AnAppointmentMovedOntoABusyDayAsksAboutTheConflict) {
    const CDateStr today = CDateStr::Today(clock);
    // The target has to differ from today and exist in every month: on the 15th it is the 28th,
    // and on the 28th it is the 27th.
    const CDateStr target(today.Year(), today.Month(), today.Day() == 28 ? 27 : 28);
    {
        CMeroDoc document(platform);
        ASSERT_TRUE(document.OpenDatabase());
        // Today comes first so that its appointment becomes record 1, the one dragged below. Both
        // run from 10:00 to 11:00, so the move meets a conflict.
        for (const CDateStr& day : {today, target}) {
            AppointmentRecord item;
            item.date = day.Text();
            item.startTime = "10:00";
            item.endTime = "11:00";
            item.description = day == today ? "Dentist" : "Lunch";
            ASSERT_TRUE(document.AppendAppointment(item));
        }
    }
    ASSERT_TRUE(Start());
    View().ShowView(MainView::Daily);
    CMonthGrid& month = *FindAll<CMonthGrid>(Frame()).value(0);
    // Yes to the move, No to the conflict: the appointment stays; then Yes to both.
    for (const bool store : {false, true}) {
        // The answers are used in the order of the questions, first the move and then the
        // conflict. The refused round comes first, because it leaves the appointment on today for
        // the second drop.
        messages.answers = {true, store};
        Drop(month, {DragSource::Appointment, 1}, month.CellRect(target).center());
        const QStringList asked = messages.Take();
        ASSERT_EQ(asked.size(), 2);
        EXPECT_TRUE(asked[1].startsWith("The new appointment has time conflict")) << asked[1].toStdString();
        EXPECT_EQ(app->Document().ReadAppointment(1)->date, (store ? target : today).Text());
    }
    // The reminder has moved with the appointment.
    EXPECT_EQ(app->Document().ReadAppointment(1)->alarmDate, target.Text());
}

TEST_F(ViewDragDropTest, MarkedDayRowsAreWhatTheMarkedScopeDeletes) {
    {
        CMeroDoc document(platform);
        ASSERT_TRUE(document.OpenDatabase());
        for (const char* description : {"Wrap presents", "Call Ann", "Post cards"}) {
            ToDoRecord item;
            item.date = CDateStr::Today(clock).Text();
            item.priority = "0";
            item.description = description;
            ASSERT_TRUE(document.AppendToDo(item));
        }
    }
    ASSERT_TRUE(Start());
    View().ShowView(MainView::Daily);
    QListView& list = *FindAll<CDailyPane>(Frame()).value(0)->ToDoList();
    // Finds the row by its accessible text, so the test does not depend on the order in which the
    // list shows its records. It knows two numbers: 2 stands for "Call Ann" and any other for
    // "Post cards". An invalid index comes back when no row matches.
    const auto rowOf = [&](RecordNumber number) {
        for (int row = 0; row < list.model()->rowCount(); ++row) {
            if (list.model()
                    ->index(row, 0)
                    .data(Qt::AccessibleTextRole)
                    .toString()
                    .contains(number == 2 ? "Call Ann" : "Post cards"))
                return list.model()->index(row, 0);
        }
        return QModelIndex{};
    };
    // Each click toggles a mark, so record 2 with three clicks ends marked and record 3 with two
    // ends unmarked. The row is looked up anew for every click.
    for (const RecordNumber number : {2U, 3U, 3U, 2U, 2U})
        QTest::mouseClick(list.viewport(), Qt::RightButton, {}, list.visualRect(rowOf(number)).center());
    // A mark shows as a leading > in the row's displayed text.
    EXPECT_TRUE(rowOf(2).data().toString().startsWith('>'));
    EXPECT_FALSE(rowOf(3).data().toString().startsWith('>'));

    dialogs.Expect<CDeleteRecordsDlg>([](CDeleteRecordsDlg& dialog) {
        Click(dialog, "ToDo");
        Click(dialog, "Marked Record(s)");
        Click(dialog, "OK");
    });
    dialogs.Expect<CDeleteRecordDlg>([](CDeleteRecordDlg& dialog) { Click(dialog, "Yes"); });
    Run(Command::DeleteRecords);
    // Record 1 was not clicked and record 3 was unmarked again, so both have to outlive the
    // deletion of record 2.
    EXPECT_TRUE(app->Document().ToDos().IsLive(1));
    EXPECT_FALSE(app->Document().ToDos().IsLive(2));
    EXPECT_TRUE(app->Document().ToDos().IsLive(3));
}

} // namespace
} // namespace zeb
