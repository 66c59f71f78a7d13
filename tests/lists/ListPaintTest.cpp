/*
 * Checks what a call list reads and draws when it paints. The fixture fills a database with sample
 * calls and hands the view a reader that notes each record number it is asked for, so tests can
 * count reads per paint. Painting is forced with grab, while work that the view puts off, such as
 * laying out a long list or reporting unreadable records, needs the event loop to run.
 */
#include "gui/GuiTest.h"
#include "lists/CallListView.h"
#include "support/SampleData.h"
#include "tablelayer/MeroDoc.h"

#include <QScrollBar>
#include <QTest>

#include <gmock/gmock.h>

#include <set>

namespace zeb {
namespace {

using testing::ElementsAre;

struct ListPaintTest : GuiTest {
    ListPaintTest() {
        EXPECT_TRUE(document.OpenDatabase());
        EXPECT_TRUE(FillWithSampleData(document, SmallSet, CDateStr::Today(clock)));
        // Rows hold record numbers, not records. Numbers start at 1, so row 0 shows record 1.
        RecordNumbers numbers(SmallSet.calls);
        std::iota(numbers.begin(), numbers.end(), RecordNumber{1});
        list.Model().SetRows(numbers);
        // Ten rows high, with the frame added on both sides.
        list.resize(700, 10 * list.sizeHintForRow(0) + 2 * list.frameWidth());
    }

    [[nodiscard]] int VisibleRows() const {
        // Rounds up, so that a row in sight only in part counts: with rows of 16 pixels, a height
        // of 165 gives 11.
        return (list.viewport()->height() + list.sizeHintForRow(0) - 1) / list.sizeHintForRow(0);
    }

    // Declared before list, whose reader uses document and read, so both outlive the view.
    CMeroDoc document{platform};
    std::vector<RecordNumber> read;
    CCallListView list{[this](RecordNumber number) {
        read.push_back(number);
        return document.Peek<CallRecord>(number);
    }};
};

TEST_F(ListPaintTest, APaintReadsOnlyTheRowsInSight) {
    std::ignore = list.grab();
    EXPECT_GT(read.size(), 0u);
    EXPECT_LE(read.size(), static_cast<std::size_t>(VisibleRows()));
    EXPECT_EQ(read.front(), 1u);
    // Forgets the reads of the first paint, so that what follows counts the rows at the bottom
    // alone.
    read.clear();
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
    std::ignore = list.grab();
    EXPECT_LE(read.size(), static_cast<std::size_t>(VisibleRows()));
    EXPECT_EQ(std::set(read.begin(), read.end()).count(RecordNumber(SmallSet.calls)), 1u);
    EXPECT_TRUE(std::ranges::all_of(read, [](RecordNumber number) { return number > 250; }));
}

TEST_F(ListPaintTest, ARowFarDownIsReachedAtOnceThoughTheLongListIsLaidOutInBatches) {
    // Far more rows than there are calls; the numbers start again at 1 after the last call.
    RecordNumbers numbers(20'000);
    for (std::size_t row = 0; row < numbers.size(); ++row)
        numbers[row] = static_cast<RecordNumber>(row % SmallSet.calls + 1);
    list.Model().SetRows(numbers);
    // Must work straight after SetRows, with no events run in between.
    list.SetCurrent(19'999);
    EXPECT_TRUE(list.viewport()->rect().intersects(list.visualRect(list.Model().index(19'999))));
    list.SetCurrent(0);
    EXPECT_TRUE(list.viewport()->rect().intersects(list.visualRect(list.Model().index(0))));
    list.Model().SetRows(numbers);
    list.SetCurrent(0);
    // The remaining batches arrive through the event loop. The scroll bar counts rows, so its
    // maximum ends near 20,000 less those in sight.
    EXPECT_TRUE(QTest::qWaitFor([&] { return list.verticalScrollBar()->maximum() >= 19'980; }));
    EXPECT_TRUE(list.visualRect(list.Model().index(19'999)).isValid());
}

TEST_F(ListPaintTest, ARecordThatCannotBeReadIsToldOfOnceAfterThePaint) {
    // 900 and 901 lie beyond the sample calls. Two bad rows in two paints still give a single
    // message, and not before events are processed.
    list.Model().SetRows({1, 900, 2, 901});
    std::ignore = list.grab();
    std::ignore = list.grab();
    EXPECT_TRUE(messages.shown.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.Take().size(), 1);
}

TEST_F(ListPaintTest, MarkedRowsAndSchemesPaint) {
    list.Model().ToggleMark(0);
    const CColorScheme eight(EffectiveScheme(3, 1 << 24));
    list.SetScheme(eight);
    list.SetCurrent(1);
    const QImage image = list.grab().toImage();
    // Row 2 is neither marked nor current, so it shows its plain background. visualRect counts
    // from the viewport and the image from the outer edge, hence the added frame.
    const int y = list.visualRect(list.model()->index(2, 0)).center().y() + list.frameWidth();
    const QColor background = image.pixelColor(list.width() - 30, y);
    const bool outgoing = document.Peek<CallRecord>(3)->inCall != u"I";
    const SchemeSlot kind = outgoing ? SchemeSlot::OutgoingCall : SchemeSlot::IncomingCall;
    EXPECT_EQ(background, eight.Color(kind, 1, Qt::black));
    EXPECT_EQ(eight.Color(SchemeSlot::IncomingCall, 1, Qt::black), QColor(0xFF, 0xFB, 0xF0));
    EXPECT_EQ(list.Model().Marked(), RecordNumbers{1});
}

} // namespace
} // namespace zeb
