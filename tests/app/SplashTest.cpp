/*
 * Records what the splash paints while the program starts and compares it with the state of the
 * index files. Each test fills the tables, creates a CPaintedTexts and then calls Start, in that
 * order, since texts painted before the filter exists would be lost.
 */
#include "gui/MainWindowTest.h"

#include <QDir>
#include <QLabel>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace zeb {
namespace {

/// The texts that the splash paints in its progress line, each once, in their order.
class CPaintedTexts final : public QObject {
public:
    // Installed on the application, the filter sees the events of widgets that do not exist yet,
    // such as the splash that Start creates.
    CPaintedTexts() { QApplication::instance()->installEventFilter(this); }

    bool eventFilter(QObject* object, QEvent* event) override {
        const auto* label = qobject_cast<QLabel*>(object);
        // A repaint with an unchanged text is dropped, but a text that returns after another one
        // is recorded again. That is how the opening text can be both first and last.
        if (event->type() == QEvent::Paint && label && label->accessibleName() == u"Progress" &&
            (texts.isEmpty() || texts.back() != label->text()))
            texts << label->text();
        // False passes the event on, so the label still paints itself.
        return false;
    }

    QStringList texts;
};

using SplashTest = MainWindowTest;

TEST_F(SplashTest, TablesWithoutIndexesShowHowFarTheBuildingHasComeForEachTable) {
    ASSERT_TRUE(Fill(SmallSet));
    const QDir data(DataFolder(settings));
    for (const QString& index : data.entryList({"*.MDX"}, QDir::Files))
        ASSERT_TRUE(QFile::remove(data.filePath(index)));
    CPaintedTexts painted;
    ASSERT_TRUE(Start());

    const QString opening = "Opening the phone book, the call log and the planner...";
    ASSERT_FALSE(painted.texts.isEmpty());
    EXPECT_EQ(painted.texts.front(), opening);
    EXPECT_EQ(painted.texts.back(), opening);
    for (const char* table : {"phone book", "call log", "appointments", "to-do list"}) {
        SCOPED_TRACE(table);
        const QRegularExpression building(QString("^Building the index of the %1: (\\d+)%$").arg(table));
        QList<int> percents;
        for (const QString& text : painted.texts) {
            if (const QRegularExpressionMatch match = building.match(text); match.hasMatch())
                percents << match.captured(1).toInt();
        }
        // Two values at least, so that 0% alone does not pass as progress; the order check below
        // would accept a single value.
        ASSERT_GE(percents.size(), 2);
        EXPECT_EQ(percents.front(), 0);
        EXPECT_TRUE(std::ranges::is_sorted(percents));
        EXPECT_LT(percents.back(), 100);
    }
    EXPECT_GT(QFileInfo(DataFile("CALLS.MDX")).size(), 0);
}

TEST_F(SplashTest, TablesWithSoundIndexesShowOnlyThatTheyAreOpening) {
    ASSERT_TRUE(Fill(SmallSet));
    CPaintedTexts painted;
    ASSERT_TRUE(Start());
    EXPECT_THAT(painted.texts,
                testing::ElementsAre("Opening the phone book, the call log and the planner..."));
}

} // namespace
} // namespace zeb
