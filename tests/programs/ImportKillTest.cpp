/*
 * Kills the import tool at random moments while it appends 6000 rows to a phone book that has
 * entries, and checks what each kill leaves. The fixture writes the source text and supplies the
 * two hooks that `KillRun` calls around a run: one works the dialogs up to the command that
 * imports, the other asks whether the closing message is up. The test keeps the filled tables as a
 * snapshot and takes one timed run to its end, since the kills need both its final state and the
 * times of its writes.
 */
#include "programs/KillRun.h"
#include "support/SampleData.h"
#include "tablelayer/MeroDoc.h"

#include <QThread>

#include <gmock/gmock.h>

namespace zeb {
namespace {

using namespace std::chrono_literals;

const QString ImportWindow = "Import Phone Book";
/// The caption of the import's questions and of its closing message.
const QString ImportMessage = "Import File";

/// The import tool killed while it appends a spreadsheet's export to a phone book that has entries.
struct ImportKillTest : KillRun {
    void SetUp() override {
        KillRun::SetUp();
        // A skip in the base's `SetUp` returns from that function only, so it must be asked for
        // here before the setup goes on.
        if (IsSkipped())
            return;
        if (!CVirtualDesktop::CanPlayUser())
            GTEST_SKIP() << "Needs xdotool";
        QByteArray rows = "LastName,FirstName\r\n";
        for (int row = 0; row < 6000; ++row)
            rows += "Imported" + QByteArray::number(row) + ",Person" + QByteArray::number(row % 97) + "\r\n";
        WriteFile(home.Path() + "/people.csv", rows);
        prelude = [this] { ChooseAndRun(); };
        // The question with the same caption was answered in the prelude, so at the kill this
        // window means the closing message: the tool has reported its work as done.
        beforeKill = [this] { return desktop->WaitForWindow(ImportMessage, 0ms).has_value(); };
    }

    /// The file, its separator, its first column as the last name, and OK: all by keyboard.
    void ChooseAndRun() {
        const auto dialog = desktop->WaitForWindow(ImportWindow, 30s);
        ASSERT_TRUE(dialog) << program.readAll().toStdString();
        ASSERT_TRUE(desktop->Type(*dialog, {"space"}));
        const auto files = desktop->WaitForWindow("Open", 30s);
        ASSERT_TRUE(files) << desktop->WindowNames().toStdString();
        ASSERT_TRUE(desktop->Write(*files, "people.csv"));
        ASSERT_TRUE(desktop->Type(*files, {"Return"}));
        const auto question = desktop->WaitForWindow(ImportMessage, 30s);
        ASSERT_TRUE(question) << desktop->WindowNames().toStdString();
        ASSERT_TRUE(desktop->Type(*question, {"Return"}));
        ASSERT_TRUE(desktop->Type(*dialog, {"alt+t"}));
        ASSERT_TRUE(desktop->Write(*dialog, "Last"));
        ASSERT_TRUE(desktop->Type(*dialog, {"Return"}));
    }
};

TEST_F(ImportKillTest, AKillWhileItImportsLosesNothingReportedAndLeavesTheTagsWhole) {
    {
        // The scope closes the document before the snapshot copies its files and the tool opens
        // them.
        CMeroDoc document(platform);
        ASSERT_TRUE(document.OpenDatabase());
        ASSERT_TRUE(FillWithSampleData(document, SmallSet, CDateStr(2026, 12, 29)));
    }
    Snapshot();
    const TableLines before = Open();
    std::optional<QString> closing;
    Time(
        "zebimp", [&] { return (closing = desktop->WaitForWindow(ImportMessage, 0ms)).has_value(); }, 120s);
    ASSERT_TRUE(closing);
    ASSERT_TRUE(desktop->Type(*closing, {"Return"}));
    for (int tries = 0; desktop->WaitForWindow(ImportMessage, 0ms); ++tries) {
        ASSERT_LT(tries, 300) << "The closing message stays: " << desktop->WindowNames().toStdString();
        QThread::msleep(100);
    }
    const auto dialog = desktop->WaitForWindow(ImportWindow, 10s);
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(desktop->Type(*dialog, {"alt+e"}));
    ASSERT_TRUE(program.waitForFinished(30000)) << "Exit did not end the import tool";
    const TableLines after = Open();
    ASSERT_FALSE(HasFailure());
    // The timed run must have taken all 6000 rows, or `after` would be a wrong measure for the
    // kills.
    ASSERT_EQ(after[0].size(), before[0].size() + 6000) << "The import did not take every row";

    KillRepeatedly(8, "zebimp", before, after,
                   {Change::InPlace, Change::InPlace, Change::InPlace, Change::InPlace});
}

} // namespace
} // namespace zeb
