#include "app/DropPicture.h"
#include "app/ListDrops.h"
#include "contacts/ContactsFixture.h"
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
#include <QTest>

#include <gmock/gmock.h>

namespace zeb {
namespace {

using testing::ElementsAre;

struct ViewDragDropTest : MainWindowTest {
    void StartWithAnnAndHerCalls() {
        {
            CMeroDoc document(platform);
            ASSERT_TRUE(document.OpenDatabase());
            ASSERT_TRUE(document.AppendPhoneRecord(ContactsFixture::Entry("Ann", "Lee")));
            ASSERT_TRUE(document.AppendCallRecord(ContactsFixture::CallOf({"Ann", "Lee", ""}, "20261201")));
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
        std::unique_ptr<QMimeData> data(RowMimeData(row));
        QDragEnterEvent enter(point, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(point, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &drop);
    }
};

TEST(ListDrops, ARowTravelsInTheDragsDataAndNothingElseIsTaken) {
    std::unique_ptr<QMimeData> data(RowMimeData({DragSource::Appointment, 42}));
    const std::optional<DraggedRow> row = RowOf(*data);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->source, DragSource::Appointment);
    EXPECT_EQ(row->number, 42U);
    QMimeData text;
    text.setText("3 42");
    EXPECT_FALSE(RowOf(text));
}

TEST_F(ViewDragDropTest, TheRightButtonMarksARowAndTheSpaceKeyOpensIt) {
    StartWithAnnAndHerCalls();
    View().ShowView(MainView::PhoneBook);
    CRecordListView& list = View().Lists().PhoneBook().View();
    const QRect first = list.visualRect(list.model()->index(0, 0));
    QTest::mouseClick(list.viewport(), Qt::RightButton, {}, first.center());
    EXPECT_EQ(list.Model().Marked(), RecordNumbers({1}));
    QTest::mouseClick(list.viewport(), Qt::RightButton, {}, first.center());
    EXPECT_TRUE(list.Model().Marked().empty());

    dialogs.Expect<CPhoneEntryDlg>([](CPhoneEntryDlg& dialog) { Click(dialog, "Cancel"); });
    QTest::keyClick(&list, Qt::Key_Space);
}

TEST_F(ViewDragDropTest, ACallDroppedOnDeleteIsAskedAboutAndDeleted) {
    StartWithAnnAndHerCalls();
    View().ShowView(MainView::CallLog);
    messages.answers = {true};
    Drop(View().DropPicture(DropTarget::Delete), {DragSource::CallLog, 2});
    EXPECT_THAT(messages.Take(), ElementsAre("Delete Call transaction 'Roe Bob' ?"));
    EXPECT_FALSE(app->Document().Calls().IsLive(2));
    EXPECT_TRUE(app->Document().Calls().IsLive(1));
}

TEST_F(ViewDragDropTest, ACallDroppedOnTheProfileShowsItsContact) {
    StartWithAnnAndHerCalls();
    View().ShowView(MainView::CallLog);
    dialogs.Expect<CContactProfileDlg>(
        [](CContactProfileDlg& dialog) { EXPECT_EQ(dialog.Lines(0).size(), 1); });
    Drop(View().DropPicture(DropTarget::ContactProfile), {DragSource::CallLog, 1});
    Drop(View().DropPicture(DropTarget::ContactProfile), {DragSource::CallLog, 2});
    EXPECT_THAT(
        messages.Take(),
        ElementsAre("This Contact is not in the Phone Book, There are no Contact profile for this record."));
}

TEST_F(ViewDragDropTest, AToDoDroppedOnAnotherDayMovesThereAfterTheQuestion) {
    StartWithAnnAndHerCalls();
    View().ShowView(MainView::Daily);
    CMonthGrid& month = *FindAll<CMonthGrid>(Frame()).value(0);
    CDateStr target(CDateStr::Today(clock).Year(), CDateStr::Today(clock).Month(), 28);
    messages.answers = {true};
    Drop(month, {DragSource::ToDo, 1}, month.CellRect(target).center());
    ASSERT_EQ(messages.Take().size(), 1);
    EXPECT_EQ(app->Document().ReadToDo(1)->date, target.Text());
}

} // namespace
} // namespace zeb
