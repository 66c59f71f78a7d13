/*
 * Checks how speed dial entries are turned into the fixed-size records of speed.dat, which texts a
 * field accepts, and how the file is opened, saved and backed up. The entries tests work on bytes
 * in memory; the fixture's tests use real files in a temporary folder. The last test repeats one
 * save on a file system held in memory and makes a different call fail each time. An entries
 * object is filled by Open, changed with Set and handed back to Save, while the file object keeps
 * its hold on the file until it is destroyed.
 */
#include "support/FakePlatform.h"
#include "support/MemoryFileSystem.h"
#include "telephony/SpeedDialFile.h"

#include <QDir>

#include <gmock/gmock.h>

namespace zeb {
namespace {

using Opened = CSpeedDialFile::Opened;

const SpeedDialEntry Office{"Office", "9,", "", "5550101", true};

// The 'x' filling shows which bytes Set writes: "Office" and its NUL take 7 of the 16 alias bytes,
// so 9 old bytes stay. Prefix, suffix and flag are looked up at offsets 16, 40 and 80 of the
// record. The expected arrays carry explicit lengths because they hold a NUL.
TEST(SpeedDialEntries, AnEntryKeepsTheBytesAfterItsFields) {
    QByteArray bytes(SpeedDialFileSize, 'x');
    auto entries = CSpeedDialEntries::FromBytes(bytes);
    ASSERT_TRUE(entries);
    entries->Set(26, Office);
    const QByteArray record = entries->Bytes().right(SpeedDialRecordSize);
    EXPECT_EQ(record.left(16), QByteArray("Office\0xxxxxxxxx", 16));
    EXPECT_EQ(record.mid(16, 4), QByteArray("9,\0x", 4));
    EXPECT_EQ(record.mid(40, 2), QByteArray("\0x", 2));
    EXPECT_EQ(record.at(80), 1);
    EXPECT_EQ(entries->At(26), Office);
    // Setting entry 26, the last record, must leave the records before it byte for byte as they
    // were.
    EXPECT_EQ(entries->Bytes().left(SpeedDialFileSize - SpeedDialRecordSize),
              bytes.left(SpeedDialFileSize - SpeedDialRecordSize));
    EXPECT_FALSE(CSpeedDialEntries::FromBytes(bytes.left(1998)));
}

// With no NUL anywhere, a read has to stop at the field's width of 16 or 24 instead of running
// into the next field. The flag byte is '7' here, which is not zero and still does not count as
// configured.
TEST(SpeedDialEntries, AFieldWithoutItsNulIsReadUpToItsWidth) {
    auto entries = CSpeedDialEntries::FromBytes(QByteArray(SpeedDialFileSize, '7'));
    const SpeedDialEntry entry = entries->At(0);
    EXPECT_EQ(entry.alias, QString(16, '7'));
    EXPECT_EQ(entry.prefix, QString(24, '7'));
    EXPECT_EQ(entry.suffix, QString(24, '7'));
    EXPECT_EQ(entry.number, QString(16, '7'));
    EXPECT_FALSE(entry.configured);
}

// The limits are the widths less one byte for the NUL: 15, 23, 23 and 15 characters. "Łódź" has
// only four characters, so its letters are what is refused. The last case hides a NUL inside the
// number; its literal is split so that the 5 is not read as part of the octal escape.
TEST(SpeedDialEntries, WhatDoesNotFitIsRefusedNotCut) {
    const std::pair<SpeedDialEntry, bool> cases[]{
        {Office, true},
        {{QString(15, 'a'), QString(23, '9'), QString(23, '#'), QString(15, '5')}, true},
        {{"Office", "", "", QString(16, '5')}, false},
        {{QString(16, 'a'), "", "", "5"}, false},
        {{"Office", QString(24, '9'), "", "5"}, false},
        {{"Łódź", "", "", "5"}, false},
        {{"Office", "*67,", "#", "5550101"}, true},
        {{"Office", "9W", "", "5550101"}, false},
        {{"Office", "", "!", "5550101"}, false},
        {{"Office", "", "", "555P0101"}, false},
        {{"Office", "", "",
          QString::fromUtf8("55\0"
                            "5",
                            4)},
         false},
    };
    for (const auto& [entry, fits] : cases) {
        EXPECT_EQ(!ProblemOf(entry), fits) << entry.alias.toStdString();
    }
    const auto problem = ProblemOf({"Office", "", "", QString(16, '5')});
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->field, SpeedDialField::Number);
    EXPECT_EQ(problem->text, "The Phone Number field can hold at most 15 characters.");
}

// The folder is declared before the file object, so it exists first and is removed last. The file
// is optional so that a test can let go of it halfway.
struct SpeedDialFileTest : testing::Test {
    QString Path(const char* name) const { return home.Path() + '/' + name; }
    Opened Open() { return file->Open(entries); }

    CTemporaryHome home;
    std::optional<CSpeedDialFile> file{std::in_place, RealFileSystem(), home.Path()};
    CSpeedDialEntries entries;
};

TEST_F(SpeedDialFileTest, AMissingFileIsCreatedEmptyAndSavesWhatWasConfigured) {
    EXPECT_EQ(Open(), Opened::Created);
    EXPECT_EQ(ReadFile(Path("speed.dat")), QByteArray(SpeedDialFileSize, '\0'));
    entries.Set(3, Office);
    EXPECT_TRUE(file->Save(entries));
    CSpeedDialEntries again;
    CSpeedDialFile later(RealFileSystem(), home.Path());
    EXPECT_EQ(later.Open(again), Opened::Failed) << "the first still holds it";
    // Destroying the first object releases the file. The same later object, whose Open has just
    // failed, can then open it.
    file.reset();
    EXPECT_EQ(later.Open(again), Opened::Read);
    EXPECT_EQ(again.At(3), Office);
}

// An empty file and one a byte too short or too long are reported as Replaced, a file of 1998
// bytes as Superseded. In each case the old bytes move whole to speed.bak and a file of the right
// size takes their place.
TEST_F(SpeedDialFileTest, AFileOfAnotherLengthIsKeptAsTheBackup) {
    const std::pair<qsizetype, Opened> cases[]{{0, Opened::Replaced},
                                               {2186, Opened::Replaced},
                                               {2188, Opened::Replaced},
                                               {1998, Opened::Superseded}};
    for (const auto& [size, opened] : cases) {
        WriteFile(Path("speed.dat"), QByteArray(size, '5'));
        CSpeedDialFile replaced(RealFileSystem(), home.Path());
        EXPECT_EQ(replaced.Open(entries), opened) << size;
        EXPECT_EQ(ReadFile(Path("speed.bak")), QByteArray(size, '5'));
        EXPECT_EQ(ReadFile(Path("speed.dat")).size(), SpeedDialFileSize);
        EXPECT_FALSE(entries.At(0).configured);
    }
}

/// Each call of a save or of a first creation fails in turn, as on a full disk, or is the last before a
/// power cut: the file holds its old entries or its new ones, whole, and a backup is never lost.
TEST(SpeedDialFileFaults, AFullDiskOrAPowerCutLeavesTheOldEntriesOrTheNew) {
    using Failure = CMemoryFileSystem::Failure;
    const std::filesystem::path dat = "/data/speed.dat";
    for (const Failure failure : {Failure::Once, Failure::PowerCut}) {
        // The loop has no upper bound: it ends with the first call number that the save no longer
        // reaches, so it adapts when Save makes more or fewer calls.
        for (std::uint64_t call = 1;; ++call) {
            SCOPED_TRACE(testing::Message()
                         << "call " << call << (failure == Failure::Once ? " full" : " cut"));
            CMemoryFileSystem files;
            CSpeedDialEntries old;
            old.Set(0, Office);
            files.SetBytes(dat, old.Bytes().toStdString());
            files.SetBytes("/data/speed.bak", "an older backup");
            CSpeedDialEntries entries;
            std::optional<CSpeedDialFile> file{std::in_place, files, "/data"};
            ASSERT_EQ(file->Open(entries), Opened::Read);
            entries.Set(1, Office);
            // Armed only after Open has succeeded, so that the failure falls into the save.
            files.FailAt(call, failure);
            const bool saved = file->Save(entries);
            // Read before the file object is destroyed, so that a failure met while closing does
            // not count as one of the save.
            const bool met = files.HasFailed();
            file.reset();
            // Whatever was not synced is lost here, so a Save that returned true must have synced
            // its data.
            files.PowerCutLosingAllUnsynced();
            const std::string now = files.Bytes(dat);
            if (saved)
                EXPECT_EQ(now, entries.Bytes().toStdString());
            else
                EXPECT_THAT(now, testing::AnyOf(old.Bytes().toStdString(), entries.Bytes().toStdString()));
            EXPECT_EQ(files.Bytes("/data/speed.bak"), "an older backup");
            if (!met)
                break;
        }
    }
}

} // namespace
} // namespace zeb
