/*
 * Drives the settings through a real file in a temporary home and compares both the values read
 * and the exact bytes left on disk. Most tests write a file with Given, read or set values through
 * the fixture's settings object, and then look at the file and at the messages shown. Where
 * earlier reads or held values would blur the result, a second CSettings is built on the same
 * file. The later tests spoil the file or its folder and expect the old contents to survive, and
 * the last ones follow the paths derived from the settings.
 */
#include "support/FakePlatform.h"
#include "support/SmallDisk.h"

#include <QDir>

#include <gmock/gmock.h>

#include <fcntl.h>
#include <functional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zeb {
namespace {

using testing::ElementsAre;

struct SettingsTest : testing::Test, FakePlatform {
    // Puts the bytes on disk behind the back of the settings object, as another program would, so
    // a later Get has to notice the change itself.
    static void Given(const QByteArray& contents) { WriteFile(SettingsFile(), contents); }
};

TEST_F(SettingsTest, MissingEmptyAndBinaryFilesGiveTheDefaults) {
    const auto expectDefaults = [&] {
        EXPECT_TRUE(settings.Get(setting::FirstRun));
        EXPECT_EQ(settings.Get(setting::Hardware), "NONE");
        EXPECT_EQ(settings.Get(setting::StartupView), 2);
        EXPECT_EQ(settings.Get(setting::Width), 640);
    };
    expectDefaults();
    // The length 11 is given because the bytes begin with a zero, which would otherwise end the
    // text at once.
    for (const QByteArray& contents : {QByteArray(), QByteArray("\0\xFF[\n=\x80]\n[\r=", 11)}) {
        Given(contents);
        expectDefaults();
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SettingsTest, ReadsFlagsCodesAndIntegersByTheirRules) {
    // The list widths and columns are kept in range, so that no row is drawn from a wild number.
    const struct {
        QByteArray text;
        // Flags go by the first character alone: "01" counts as zero, and "12px" counts as one.
        bool onUnlessZero, onlyOne;
        // A code is the first character less '0', so "-5" gives 45 - 48 = -3 and an empty text
        // gives -48; '9' and 'y' lie too high and give the default 2. An integer takes the leading
        // digits, and falls back to the default of 640 when there are none or they overflow. Text
        // widths are held to 1 to 80, columns to 1 to 250.
        int code, integer, textWidth, column;
    } cases[]{
        {"0", false, false, 0, 0, 1, 1},
        {"1", true, true, 1, 1, 1, 1},
        {"01", false, false, 0, 1, 1, 1},
        {"9", true, false, 2, 9, 9, 9},
        {"yes", true, false, 2, 640, 17, 55},
        {"", true, false, -48, 640, 17, 55},
        {"-5", true, false, -3, -5, 1, 1},
        {"12px", true, true, 1, 12, 12, 12},
        {"99999999999", true, false, 2, 640, 17, 55},
        {"2147483647", true, false, 2, 2147483647, 80, 250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The same text goes into every key, so each row shows how the different kinds of setting
        // read it.
        Given("[Dial]\nprefix=" + c.text + "\n[Incoming Call]\nexpand=" + c.text +
              "\n[Startup View]\ncode=" + c.text + "\n[Position]\nwidth=" + c.text +
              "\n[Maxlen]\nname=" + c.text + "\n[Column]\ncall_name=" + c.text);
        EXPECT_EQ(settings.Get(setting::UsePrefix), c.onUnlessZero);
        EXPECT_EQ(settings.Get(setting::DialPrefix), c.onlyOne);
        EXPECT_EQ(settings.Get(setting::StartupView), c.code);
        EXPECT_EQ(settings.Get(setting::ExpandCallWindow), c.onUnlessZero);
        EXPECT_EQ(settings.Get(setting::Width), c.integer);
        EXPECT_EQ(settings.Get(setting::MaxlenName), c.textWidth);
        EXPECT_EQ(settings.Get(setting::CallNameColumn), c.column);
    }
}

TEST_F(SettingsTest, ReadsWhatOtherEditorsWrite) {
    // Combines a byte order mark, blanks and other letter case around names, a commented-out key,
    // quotes and a last line without a line end. The value runs on past a second '=', the area
    // code is cut to three characters, and the same key in another section must not count.
    Given(
        "\xEF\xBB\xBF[ dial ]\r\n;prefixinput=7\r\n PREFIXINPUT = 8,,%=1 \r\nareacode='20255'\r\n"
        "[Sound]\nprefixinput=6\nfile=caf\xE9");
    EXPECT_EQ(settings.Get(setting::Prefix), "8,,%=1");
    EXPECT_EQ(settings.Get(setting::AreaCode), "202");
    EXPECT_EQ(settings.Get(setting::RingTune), "café");
}

TEST_F(SettingsTest, AWriteKeepsEveryOtherLine) {
    Given("; mine\r\n[dial]\r\nPrefix = 0\r\nodd=\xE9\r\n\r\n; about colours\r\n[Other]\r\nprefix=x\r\n");
    // Expects three kinds of change: a known key is rewritten in its place, a new key goes after
    // the last filled line of its section, ahead of the blank line, and a new section goes at the
    // end after a blank line. Added lines take the file's CRLF ends.
    EXPECT_TRUE(settings.Set({{setting::UsePrefix, true}, {setting::AreaCode, "202"}, {setting::Scheme, 3}}));
    EXPECT_EQ(ReadFile(SettingsFile()),
              "; mine\r\n[dial]\r\nprefix=1\r\nodd=\xE9\r\nareacode='202'\r\n\r\n; about colours\r\n"
              "[Other]\r\nprefix=x\r\n\r\n[Color]\r\nscheme=03\r\n");
}

TEST_F(SettingsTest, EveryTextComesBackAndNoneStartsALine) {
    for (const QString text : {"", " padded ", "\"quoted\"", "'", "a=b;c", "[Dial]", "Zoë ☎"}) {
        settings.Set(setting::RingTune, text);
        EXPECT_EQ(settings.Get(setting::RingTune), text);
    }
    // Line breaks must become blanks, or the text after them would be read back as a section and
    // key of its own.
    settings.Set(setting::RingTune, "x\n[Hardware]\rtype=MODEM");
    EXPECT_EQ(settings.Get(setting::RingTune), "x [Hardware] type=MODEM");
    EXPECT_EQ(settings.Get(setting::Hardware), "NONE");
}

TEST_F(SettingsTest, AnUnreadableFileIsNeverReplacedAndTheValueHoldsForTheRun) {
    // A link to itself cannot be read even by root, while its folder can be written.
    QDir().mkpath(SettingsFolder());
    ASSERT_TRUE(QFile::link(SettingsFile(), SettingsFile()));
    EXPECT_EQ(settings.Get(setting::Hardware), "NONE");
    EXPECT_TRUE(settings.Get(setting::FirstRun));

    EXPECT_FALSE(settings.Set(setting::Hardware, "MODEM"));
    EXPECT_TRUE(QFileInfo(SettingsFile()).isSymLink());
    EXPECT_TRUE(messages.Take().value(0).contains(SettingsFile()));
    // The write failed, but the value is still held in memory.
    EXPECT_EQ(settings.Get(setting::Hardware), "MODEM");

    QFile::remove(SettingsFile());
    // With the link gone, the next write also saves the value held since the failed one, so both
    // sections appear.
    EXPECT_TRUE(settings.Set(setting::RingOn, false));
    EXPECT_EQ(ReadFile(SettingsFile()), "[Hardware]\ntype=MODEM\n\n[Sound]\nsoundonflag=0\n");
}

TEST_F(SettingsTest, AWriteThatFailsIsReported) {
    // A plain file in the folder's place means that the settings file can be neither created nor
    // opened below it.
    WriteFile(SettingsFolder(), "a file where the folder should be");
    EXPECT_FALSE(settings.Set(setting::RingOn, false));
    EXPECT_THAT(messages.shown, ElementsAre(testing::Field(&Message::icon, MessageIcon::Stop)));
}

TEST_F(SettingsTest, AHugeFileIsReadOnlyUpToASaneSizeWithOneMessageAndKeptWhole) {
    const QByteArray tail = "[Sound]\nsoundonflag=0\n";
    QByteArray contents = "[Hardware]\ntype=MODEM\n[Junk]\n";
    // Each key takes the current size as its number, so no two are alike. The margin of 100 leaves
    // room for the remark line below, whose 2 leading and 1 closing bytes account for the 3 taken
    // off its filler; the text then ends at MostRead exactly.
    while (contents.size() < CProfileFile::MostRead - 100)
        contents += "k" + QByteArray::number(contents.size()) + "=damaged " + QByteArray(40, '#') + '\n';
    // The lines read end just at the limit, where a line added to them would fall past it.
    contents += "; " + QByteArray(CProfileFile::MostRead - contents.size() - 3, '#') + '\n';
    Given(contents + tail);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(settings.Get(setting::Hardware), "MODEM");
        // The flag is 0 in the file, but that line lies past the limit, so the default is given.
        EXPECT_TRUE(settings.Get(setting::RingOn));
    }
    // Six reads of the cut file give a single message.
    EXPECT_EQ(messages.Take().size(), 1);
    EXPECT_TRUE(settings.Set(setting::Hardware, "NONE"));
    // The part past the limit must be carried over to the new file although it was never parsed.
    EXPECT_TRUE(ReadFile(SettingsFile()).endsWith(tail));
    EXPECT_TRUE(ReadFile(SettingsFile()).startsWith("[Hardware]\ntype=NONE\n"));
    EXPECT_TRUE(messages.Take().empty());
    // A section that the part read lacks is still read at the next start.
    EXPECT_TRUE(settings.Set(setting::RingOn, false));
    // A new object has no values in memory, so what it returns comes from the disk.
    CSettings next(SettingsFile(), messages);
    EXPECT_FALSE(next.Get(setting::RingOn));
    EXPECT_EQ(next.Get(setting::Hardware), "NONE");
    EXPECT_TRUE(ReadFile(SettingsFile()).endsWith(tail));
}

TEST_F(SettingsTest, AValueTheFileHoldsAlreadyLeavesItsBytesAndTimeAlone) {
    const struct {
        QByteArray file;
        Setting write;
        QByteArray after; ///< Empty when the file must stay as it was.
    } cases[] = {
        {"[Preferences]\nrebuild=1\n", {setting::Rebuild, true}, ""},
        {"; mine\r\n[preferences]\r\n Rebuild = 1 \r\n", {setting::Rebuild, true}, ""},
        {"[Sound]\nfile=\"a b\"\n", {setting::RingTune, "a b"}, ""},
        {"[Preferences]\nrebuild=1\n", {setting::Rebuild, false}, "[Preferences]\nrebuild=0\n"},
        {"[Preferences]\n", {setting::Rebuild, false}, "[Preferences]\nrebuild=0\n"},
        {"[Sound]\nfile=a b\n", {setting::RingTune, "a  b"}, "[Sound]\nfile=a  b\n"},
    };
    for (const auto& c : cases) {
        Given(c.file);
        // A day-old time makes a rewrite visible even if it leaves the same bytes.
        const QDateTime past = QDateTime::currentDateTime().addDays(-1);
        {
            QFile file(SettingsFile());
            ASSERT_TRUE(file.open(QFile::ReadWrite) && file.setFileTime(past, QFile::FileModificationTime));
        }
        // A new inode number means that the file was replaced by another, which neither its bytes
        // nor its time would prove.
        const auto inode = [] {
            struct stat status {};
            return ::stat(QFile::encodeName(SettingsFile()).constData(), &status) == 0 ? status.st_ino : 0;
        };
        const auto before = inode();
        // Built anew for each row, so that nothing read from the previous row's file is compared
        // with this one.
        CSettings fresh(SettingsFile(), messages);
        EXPECT_TRUE(fresh.Set({c.write}));
        const QFileInfo info(SettingsFile());
        if (c.after.isEmpty()) {
            EXPECT_EQ(ReadFile(SettingsFile()), c.file);
            EXPECT_EQ(info.lastModified(), past) << c.file.toStdString();
            EXPECT_EQ(inode(), before);
        } else {
            // A change still replaces the whole file by a new one.
            EXPECT_EQ(ReadFile(SettingsFile()), c.after);
            EXPECT_NE(inode(), before) << c.file.toStdString();
        }
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SettingsTest, AFileReadInPartIsNeverWrittenOverOnceChangedFromOutside) {
    // Its rest is copied from the disk when the file is replaced, and must be the rest of the file read.
    const QByteArray ours = "[Preferences]\nrebuild=0\n" + QByteArray("; a remark\n").repeated(8000);
    // Both words have six letters, so the size stays the same and cannot give the change away.
    const QByteArray theirs = QByteArray(ours).replace("remark", "change");
    const QString other = SettingsFolder() + "/theirs";
    const QDateTime past = QDateTime::currentDateTime().addDays(-1);
    const auto touch = [](const QString& path, const QDateTime& time) {
        QFile file(path);
        ASSERT_TRUE(file.open(QFile::ReadWrite) && file.setFileTime(time, QFile::FileModificationTime));
    };
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[]{
        {"rewritten where it stands", [&] { Given(theirs), touch(SettingsFile(), past.addSecs(1)); }},
        {"replaced by another file of the same size and time",
         [&] {
             WriteFile(other, theirs);
             touch(other, past);
             ASSERT_EQ(::rename(QFile::encodeName(other), QFile::encodeName(SettingsFile())), 0);
         }},
    };
    for (const auto& change : changes) {
        // "1" keeps the length of the old value "0", while "10" makes the file a byte longer; both
        // saves must be refused.
        for (const char* value : {"1", "10"}) {
            SCOPED_TRACE(std::string(change.what) + ", writing " + value);
            Given(ours);
            ASSERT_EQ(::chmod(QFile::encodeName(SettingsFile()).constData(), 0600), 0);
            touch(SettingsFile(), past);
            auto file = CProfileFile::Load(SettingsFile());
            ASSERT_TRUE(file && file->IsCut());
            // Must come between Load and Save, so that the part in memory and the rest on disk
            // belong to different files.
            change.change();
            file->Set("Preferences", "rebuild", value);
            EXPECT_FALSE(file->Save(SettingsFile()));
            EXPECT_EQ(ReadFile(SettingsFile()), theirs);
        }
    }
    // The settings see the other file, and keep it.
    CSettings fresh(SettingsFile(), messages);
    // This read makes the object take in the other file before it is replaced once more below.
    EXPECT_FALSE(fresh.Get(setting::Rebuild));
    touch(SettingsFile(), past);
    const QByteArray mine = QByteArray(theirs).replace("change", "mine!!");
    WriteFile(other, mine);
    touch(other, past);
    ASSERT_EQ(::rename(QFile::encodeName(other), QFile::encodeName(SettingsFile())), 0);
    // Unlike the bare CProfileFile above, the settings take up the replaced file and apply the
    // change to it, so the write succeeds and the new remarks are kept.
    EXPECT_TRUE(fresh.Set(setting::RebuildRequest, "10"));
    EXPECT_EQ(ReadFile(SettingsFile()), QByteArray(mine).replace("rebuild=0", "rebuild=10"));
}

TEST_F(SettingsTest, AChangeFromOutsideIsSeenAndKept) {
    EXPECT_TRUE(settings.Set(setting::Hardware, "MODEM"));
    // Overwrites the MODEM just saved; the later write must keep ZEB and not bring the older value
    // back.
    Given("[Preferences]\nrebuild=2\n[Hardware]\ntype=ZEB\n");
    EXPECT_EQ(settings.Get(setting::RebuildRequest), "2");
    EXPECT_TRUE(settings.Set(setting::RingOn, false));
    EXPECT_EQ(ReadFile(SettingsFile()),
              "[Preferences]\nrebuild=2\n[Hardware]\ntype=ZEB\n\n[Sound]\nsoundonflag=0\n");
}

TEST_F(SettingsTest, TheFileAndItsFolderAreTheUsersAloneWhateverTheUmask) {
    // With nothing masked, the permissions found are those the code asks for itself. The mask
    // belongs to the whole process, so it is put back before the checks.
    const mode_t old = umask(0);
    EXPECT_TRUE(settings.Set(setting::RingOn, false));
    umask(old);
    // In Qt's permission flags 0x70 is the group and 0x07 everyone else.
    EXPECT_EQ(QFile::permissions(SettingsFolder()) & 0x77, 0);
    EXPECT_EQ(QFile::permissions(SettingsFile()) & 0x77, 0);
}

TEST_F(SettingsTest, AFullDiskOrAReadOnlyFolderLeavesTheFileAsItWasAndSaysSoOnce) {
    const CSmallDisk disk(SettingsFolder());
    // Mounting needs rights that a test run may lack, so the test is skipped then and does not
    // fail.
    if (!disk.Mounted())
        GTEST_SKIP() << "cannot mount a file system here";
    const struct {
        const char* what;
        void (CSmallDisk::*spoil)() const;
    } cases[]{{"a full disk", &CSmallDisk::Fill}, {"a read-only folder", &CSmallDisk::MakeReadOnly}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        disk.Reset();
        // Long enough that the file system cannot let its copy through on the pages it keeps in hand.
        const QByteArray contents =
            "[Hardware]\ntype=MODEM\n" + QByteArray("; a remark of the user's\n").repeated(1000);
        Given(contents);
        (disk.*c.spoil)();
        // A new object for each case, because the message is expected once per object: two failed
        // writes below, one message.
        CSettings fresh(SettingsFile(), messages);
        EXPECT_FALSE(fresh.Set(setting::RingOn, false));
        EXPECT_FALSE(fresh.Set(setting::Hardware, "ZEB"));
        EXPECT_EQ(ReadFile(SettingsFile()), contents);
        // The value that could not be saved still holds in memory.
        EXPECT_EQ(fresh.Get(setting::Hardware), "ZEB");
        EXPECT_EQ(messages.Take().size(), 1);
    }
}

TEST_F(SettingsTest, TheDataFolderIsPrivateAndFollowsThePathSetting) {
    EXPECT_EQ(DataFolder(settings), home.Path() + "/.local/share/zeborg");
    EXPECT_EQ(QFile::permissions(DataFolder(settings)) & 0x77, 0);

    // A closing slash, a tilde and a relative path must all lead to the same folder; a relative
    // path starts from the home folder, not the working directory.
    for (const QString& path : {home.Path() + "/my/book/", QString("~/my/book"), QString("my/book")}) {
        settings.Set(setting::Path, path);
        EXPECT_EQ(DataFolder(settings), home.Path() + "/my/book");
    }
    EXPECT_TRUE(QDir(home.Path() + "/my/book").exists());

    for (const QString path : {"C:", "c:\\", "C:\\ZEB", "D:\\ZEB\\DATA", "\\\\server\\zeb", "ZEB\\DATA"}) {
        SCOPED_TRACE(path.toStdString());
        settings.Set(setting::Path, path);
        EXPECT_EQ(DataFolder(settings), home.Path() + "/.local/share/zeborg");
        // "C:" and "c:\" have at most three characters and name a drive without a folder, so no
        // foreign path is reported for them.
        const bool named = path.size() > 3;
        EXPECT_EQ(ForeignDataPath(settings), named ? std::optional(path) : std::nullopt);
    }
    // Taken as a local name, such a path would have left a folder with a backslash or colon in its
    // name here.
    EXPECT_TRUE(QDir(home.Path()).entryList({"*\\*", "*:*"}, QDir::AllEntries).isEmpty());
}

TEST_F(SettingsTest, TheUsersFileWinsOverTheShippedOne) {
    EXPECT_EQ(ShippedFile(home.Path(), "beep.wav"), ":/beep.wav");
    // The same call now finds a file in the folder and prefers it to the built-in resource.
    WriteFile(home.Path() + "/beep.wav", "mine");
    EXPECT_EQ(ReadFile(ShippedFile(home.Path(), "beep.wav")), "mine");
    EXPECT_EQ(ShippedFile(home.Path(), "FROMTOP.BMP"), "");
}

} // namespace
} // namespace zeb
