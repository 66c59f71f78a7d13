/*
 * Prints a four-page report to a PDF in a temporary folder, once on a clock that stands still and
 * twice on one that runs fast. The first run must finish without a progress window. In the others
 * a timer finds the window and cancels it, and the folder must then look as it did before the
 * print.
 */
#include "printing/PrintJob.h"
#include "printing/ReportPages.h"
#include "support/FakeClock.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace zeb {
namespace {

using namespace std::chrono_literals;

/// A clock on which 300 ms pass between any two looks, as on a slow printer.
struct CSlowClock final : CClock {
    // Asking for the date also moves the clock on, as it goes through Ticks.
    [[nodiscard]] QDateTime Now() const override { return QDateTime::fromMSecsSinceEpoch(Ticks().count()); }
    [[nodiscard]] Milliseconds Ticks() const override { return now += 300ms; }
    void Sleep(std::chrono::microseconds) override {}
    void Wait(Milliseconds) override {}
    [[nodiscard]] std::unique_ptr<CTimer> StartTimer(Milliseconds, std::function<void()>) override {
        return nullptr;
    }

    // Mutable because looking at the clock is const and yet advances it.
    mutable Milliseconds now{0};
};

/// Pages of one line each.
Report Pages(int count) {
    Report report;
    for (int page = 1; page <= count; ++page) {
        // Two areas of this height do not fit on paper 11000 high, so each one takes a page of its
        // own.
        ReportArea area{.height = 10'000};
        area.AddText({0, 0, 4000, 9000}, QString("Page %1").arg(page), {});
        report.title.push_back(std::move(area));
    }
    return report;
}

struct PrintJobTest : testing::Test {
    // The result is true for a finished print and false for a cancelled one; a failure carries an
    // error instead.
    Result<bool> Print(const CClock& clock) {
        Report report = Pages(4);
        report.caption = "Contact Profile: Appointments";
        auto pages = CReportPages::Open(std::move(report), {8500, 11000});
        EXPECT_TRUE(pages);
        printer.setOutputFileName(folder.filePath("print.pdf"));
        return PrintPages(**pages, printer, printer.pageLayout(), clock, nullptr);
    }

    [[nodiscard]] QByteArray Contents(const QString& name) const {
        QFile file(folder.filePath(name));
        return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    QPrinter printer{QPrinter::HighResolution};
};

TEST_F(PrintJobTest, TheProgressWindowWaitsForTheClockAndCancelsLeavingNoPartOfAFile) {
    bool hadProgress = false;
    const auto cancelProgress = [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<QProgressDialog*>(window); progress && progress->isVisible()) {
                hadProgress = true;
                QFont bold = progress->font();
                bold.setBold(true);
                // Beside the title the bar holds the window's icon and three buttons, each about a line high.
                const QFontMetrics title(bold);
                EXPECT_GE(progress->width(),
                          title.horizontalAdvance(progress->windowTitle()) + 4 * title.height())
                    << "Its title is cut";
                progress->cancel();
            }
    };
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, cancelProgress);
    // An interval of 0 fires each time events are processed, so the window is caught while
    // PrintPages is still at work.
    watcher.start(0);

    CFakeClock still;
    // The fallback is the opposite of the result expected, so an error fails the check too.
    EXPECT_EQ(Print(still).value_or(false), true);
    EXPECT_FALSE(hadProgress);
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("print.pdf")));

    // Kept to compare with the file after the cancelled print; the end mark shows that it is a
    // complete PDF.
    const QByteArray earlier = Contents("print.pdf");
    EXPECT_TRUE(earlier.contains("%%EOF"));
    CSlowClock slow;
    EXPECT_EQ(Print(slow).value_or(true), false);
    EXPECT_TRUE(hadProgress);
    EXPECT_TRUE(Contents("print.pdf") == earlier)
        << "The cancelled print spoilt the file it would have replaced";
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"print.pdf"})
        << "The cancelled print left its first pages";
    // The printer must still name the user's file after the cancelled run.
    EXPECT_EQ(printer.outputFileName(), folder.filePath("print.pdf"));

    // With no earlier file to keep, a cancelled print must leave the folder empty.
    ASSERT_TRUE(QFile::remove(folder.filePath("print.pdf")));
    EXPECT_EQ(Print(slow).value_or(true), false);
    EXPECT_TRUE(QDir(folder.path()).isEmpty()) << "The cancelled print left its first pages";
}

} // namespace
} // namespace zeb
