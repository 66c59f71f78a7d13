/*
 * Drives the built import tool by keyboard on a virtual screen and then opens the phone book in
 * this process to see what was stored. The helpers build on each other: one waits for a window,
 * the next opens a source text through the dialogs and keeps the main dialog's window, and the
 * pairing of columns with fields types into that window. The tests cover a complete import, a
 * phone book that is held by another program, and a long import that is ended midway by a kill or
 * by a signal. The tool must have ended before a test opens the tables it wrote.
 */
#include "support/FakePlatform.h"
#include "support/VirtualDesktop.h"
#include "tablelayer/MeroDoc.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

#include <gmock/gmock.h>

#include <csignal>

namespace zeb {
namespace {

using namespace std::chrono_literals;

/// The keys that type `text`.
QStringList Keys(const QString& text) {
    QStringList keys;
    // Each character is sent as a key of its own, and the full stop goes by its key name:
    // "big.csv" becomes b, i, g, period, c, s, v.
    for (const QChar c : text)
        keys << (c == u'.' ? QString("period") : QString(c));
    return keys;
}

// Gives an empty list for zero times, which `Pair` relies on for column 0 and for field 28.
QStringList Repeated(const QString& key, int times) {
    QStringList keys;
    for (int i = 0; i < times; ++i)
        keys << key;
    return keys;
}

/// The built import tool on a screen of its own, with the home folder of the test's machine.
struct ImportProgramTest : testing::Test, FakePlatform {
    void SetUp() override {
        desktop = CVirtualDesktop::Start();
        if (!desktop || !CVirtualDesktop::CanPlayUser())
            GTEST_SKIP() << "Needs Xvfb and xdotool";
        zebimp.setProcessEnvironment(desktop->Environment(home.Path()));
        zebimp.setProcessChannelMode(QProcess::MergedChannels);
    }

    // A test that fails midway leaves the tool running; it is ended here, before the screen and
    // the home folder go away.
    void TearDown() override {
        if (zebimp.state() != QProcess::NotRunning) {
            zebimp.kill();
            zebimp.waitForFinished();
        }
    }

    // A window that does not come within 30 s fails the test without stopping it, so callers must
    // still look at the result before they use it.
    std::optional<QString> Window(const QString& name) {
        auto window = desktop->WaitForWindow(name, 30s);
        // Its state is only up to date once asked to wait.
        const bool ended = zebimp.state() == QProcess::NotRunning || zebimp.waitForFinished(0);
        EXPECT_TRUE(window) << "No window " << name.toStdString() << "; the tool "
                            << (ended ? "ended" : "runs") << " and said: " << zebimp.readAll().toStdString()
                            << "\nWindows: " << desktop->WindowNames().toStdString();
        return window;
    }

    /// Starts the tool and opens `name` from the home folder, as comma-delimited.
    bool OpenSource(const QString& name) {
        zebimp.start(BuiltProgram("zebimp"));
        const auto dialog = Window("Import Phone Book");
        if (!dialog || !desktop->Type(*dialog, {"space"}))
            return false;
        const auto chooser = Window("Open");
        if (!chooser || !desktop->Type(*chooser, Keys(name) << "Return"))
            return false;
        const auto question = Window("Import File");
        // The dialog is kept only when every step before it worked. `Pair` uses `m_dialog` without
        // a check, so `OpenSource` must have returned true first.
        return question && desktop->Type(*question, {"Return"}) && (m_dialog = dialog).has_value();
    }

    /// Pairs the source column at `column` with the field at `field`, by walking there from the last field
    /// with the arrow keys. Each field on the way is paired in its turn, so fields are paired from the first
    /// on, and a walk passes over none that is paired already.
    bool Pair(int column, int field) {
        // Both lists are walked from a fixed end, so the result does not depend on what was
        // selected before. For column 3 and field 0 the keys are Home and three times Down, then
        // End and 28 times Up; field 28 is the last and needs no Up.
        QStringList keys{"alt+r", "Home"};
        keys << Repeated("Down", column) << "alt+t"
             << "End" << Repeated("Up", 28 - field);
        return desktop->Type(*m_dialog, keys);
    }

    /// Rows of the text that `StartALongImport` imports: "Name<n>" with the business phone 5550000000 + n.
    static constexpr int LongImportRows = 40'000;

    /// Starts the import of a text of `LongImportRows` rows, and comes back once a few thousand records are
    /// on the disk, while the import goes on.
    bool StartALongImport() {
        QByteArray text = "Last Name,Business Phone\r\n";
        for (int row = 0; row < LongImportRows; ++row)
            text += "Name" + QByteArray::number(row) + ',' + QByteArray::number(5550000000 + row) + "\r\n";
        WriteFile(home.Path() + "/big.csv", text);
        // Field 0 takes the phone in column 1 and field 7 the name in column 0. The lower field is
        // paired first, as `Pair` requires.
        if (!OpenSource("big.csv") || !Pair(1, 0) || !Pair(0, 7) || !desktop->Type(*m_dialog, {"alt+o"}))
            return false;
        // The file's size stands in for the number of records: it must reach 3000 times the length
        // of one record. The header counts towards it, so slightly fewer than 3000 records may be
        // there.
        const auto recordLength = static_cast<qint64>(CDataFileTable().GetSchema().RecordLength());
        QDeadlineTimer deadline(60s);
        // A new `QFileInfo` is made in each round because one object may keep the size it read
        // first. A file that does not exist yet counts as 0 bytes.
        while (QFileInfo(DataFile("DATAFILE.DBF")).size() < 3000 * recordLength && !deadline.hasExpired())
            QThread::msleep(2);
        return true;
    }

    QString DataFile(const QString& name) const { return home.Path() + "/.local/share/zeborg/" + name; }

    std::unique_ptr<CVirtualDesktop> desktop;
    QProcess zebimp;
    std::optional<QString> m_dialog;
};

TEST_F(ImportProgramTest, ASpreadsheetIsImportedAndTheOrganiserFindsItsContacts) {
    // The rows hold a quoted note with a comma and a line break inside it, phone numbers written
    // in two ways, and a third row with the name and company of the first.
    WriteFile(home.Path() + "/contacts.csv",
              "First Name,Last Name,Company,Business Phone,Mobile,Notes\r\n"
              "Ann,Lee,Acme,(555) 123-4567,,\"Met at the fair,\r\nlikes tea\"\r\n"
              "Bob,Stone,,,555 987 6543,\r\n"
              "Ann,Lee,Acme,111,,again\r\n");
    ASSERT_TRUE(OpenSource("contacts.csv"));
    // Ordered by field (0, 3, 6, 7, 14, 28) and not by column, since `Pair` needs the fields to be
    // paired from the first on.
    const std::pair<int, int> pairs[]{{3, 0}, {4, 3}, {0, 6}, {1, 7}, {2, 14}, {5, 28}};
    for (const auto& [column, field] : pairs)
        ASSERT_TRUE(Pair(column, field));
    ASSERT_TRUE(desktop->Type(*m_dialog, {"alt+d", "alt+o"}));
    const auto counts = Window("Import File");
    ASSERT_TRUE(counts);
    ASSERT_TRUE(desktop->Type(*counts, {"Return"}));
    ASSERT_TRUE(desktop->Type(*m_dialog, {"alt+e"}));
    ASSERT_TRUE(zebimp.waitForFinished(30000)) << "Exit did not end the tool";
    EXPECT_EQ(zebimp.exitCode(), 0) << zebimp.readAll().toStdString();

    CMeroDoc organiser(platform);
    ASSERT_TRUE(organiser.OpenDatabase());
    EXPECT_EQ(organiser.DataFile().RecordCount(), 2u) << "The second Ann Lee was a duplicate";
    // The source has "(555) 123-4567"; the lookup by bare digits must find it.
    const PhoneLookup ann = organiser.LookupPhoneNumber("5551234567");
    EXPECT_EQ(ann.match, PhoneMatch::Business);
    EXPECT_EQ(ann.record.lastName, "Lee");
    EXPECT_EQ(ann.record.business, "Acme");
    EXPECT_EQ(ann.record.notes, "Met at the fair,\r\nlikes tea");
    const PhoneLookup bob = organiser.LookupPhoneNumber("5559876543");
    EXPECT_EQ(bob.match, PhoneMatch::Mobile);
    EXPECT_EQ(bob.record.firstName, "Bob");
    EXPECT_TRUE(organiser.LookupKey(ContactKey({"Bob", "Stone", ""})));
}

TEST_F(ImportProgramTest, WhileTheOrganiserHoldsThePhoneBookTheToolSaysSoAndChangesNothing) {
    CMeroDoc organiser(platform);
    // The document stays open to the end of the test: its hold on the tables is what the tool must
    // run into.
    ASSERT_TRUE(organiser.OpenDatabase());
    ASSERT_TRUE(organiser.AppendPhoneRecord(PhoneRecord{{{"Ann", "Lee", "Acme"}, "5551234567"}}));
    // Read after the append, so that whatever the tool writes from here on shows up as a
    // difference.
    const QByteArray table = ReadFile(DataFile("DATAFILE.DBF"));
    const QByteArray index = ReadFile(DataFile("DATAFILE.MDX"));

    zebimp.start(BuiltProgram("zebimp"));
    const auto message = Window("Import Phone Book");
    ASSERT_TRUE(message);
    ASSERT_TRUE(desktop->Type(*message, {"Return"}));
    ASSERT_TRUE(zebimp.waitForFinished(30000));
    EXPECT_EQ(zebimp.exitCode(), 1);
    EXPECT_EQ(ReadFile(DataFile("DATAFILE.DBF")), table);
    EXPECT_EQ(ReadFile(DataFile("DATAFILE.MDX")), index);
}

TEST_F(ImportProgramTest, KilledInMidImportThePhoneBookKeepsWholeRecordsAndACorrectIndex) {
    constexpr int Rows = LongImportRows;
    ASSERT_TRUE(StartALongImport());
    // Killed once a few thousand records are on the disk.
    zebimp.kill();
    ASSERT_TRUE(zebimp.waitForFinished(30000));

    CMeroDoc organiser(platform);
    ASSERT_TRUE(organiser.OpenDatabase());
    const RecordNumber count = organiser.DataFile().RecordCount();
    EXPECT_GT(count, 0u);
    EXPECT_LT(count, RecordNumber{Rows}) << "The import had ended before it was killed";
    // The rows are stored in their order, so record n holds row n - 1: record 1 is "Name0" with
    // 5550000000. A gap, a torn record or a swapped one shows at once.
    for (RecordNumber number = 1; number <= count; ++number) {
        const std::optional<PhoneRecord> record = organiser.ReadPhoneRecord(number);
        ASSERT_TRUE(record);
        const QString row = QString::number(number - 1);
        ASSERT_EQ(record->lastName, "Name" + row);
        ASSERT_EQ(record->busPhone, QString::number(5550000000 + number - 1));
        // The phone numbers all differ, so the lookup must lead back to this very record.
        ASSERT_EQ(organiser.LookupPhoneNumber(record->busPhone).number, number);
    }
    // As many keys as records: the kill left no record without its key and no key without its
    // record.
    EXPECT_EQ(organiser.DataFile().Tag("KEY_T")->KeyCount(), count);
}

// The parameter is the number of the signal that is sent to the tool.
struct ImportEndSignalTest : ImportProgramTest, testing::WithParamInterface<int> {};

TEST_P(ImportEndSignalTest, InMidImportItStopsAtAWholeRecordAndKeepsWhatItStored) {
    constexpr int Rows = LongImportRows;
    ASSERT_TRUE(StartALongImport());
    ::kill(static_cast<pid_t>(zebimp.processId()), GetParam());
    ASSERT_TRUE(zebimp.waitForFinished(30000)) << "The request did not end the tool";
    // A signal that the tool did not handle would end the process itself, and Qt would report that
    // as a crash exit.
    EXPECT_EQ(zebimp.exitStatus(), QProcess::NormalExit) << "It ended on the spot";
    EXPECT_EQ(zebimp.exitCode(), 0) << zebimp.readAll().toStdString();
    EXPECT_FALSE(desktop->WaitForWindow("Import File", 0s)) << "No closing message is left behind";

    const QByteArray index = ReadFile(DataFile("DATAFILE.MDX"));
    // Read before the document is opened below, so that the bytes are those the tool left behind
    // and not something this process wrote.
    EXPECT_NE(index.mid(48, 496), QByteArray(496, '\0')) << "The index was not written out and stamped";
    CMeroDoc organiser(platform);
    ASSERT_TRUE(organiser.OpenDatabase());
    const RecordNumber count = organiser.DataFile().RecordCount();
    EXPECT_GT(count, 0u);
    EXPECT_LT(count, RecordNumber{Rows}) << "The import had ended before the request came";
    for (RecordNumber number = 1; number <= count; ++number) {
        const std::optional<PhoneRecord> record = organiser.ReadPhoneRecord(number);
        ASSERT_TRUE(record);
        ASSERT_EQ(record->lastName, "Name" + QString::number(number - 1));
    }
    EXPECT_EQ(organiser.DataFile().Tag("KEY_T")->KeyCount(), count);
}

INSTANTIATE_TEST_SUITE_P(Signals, ImportEndSignalTest, testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const testing::TestParamInfo<int>& signal) {
                             // Gives the name without its prefix, so the cases are called TERM,
                             // HUP and INT.
                             return std::string(sigabbrev_np(signal.param));
                         });

} // namespace
} // namespace zeb
