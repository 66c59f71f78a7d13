#include "support/FakePlatform.h"
#include "support/SmallDisk.h"
#include "telephony/CommTrace.h"

#include <QFile>

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace zeb {
namespace {

TEST(CommTrace, IsWrittenForTheUserAloneWhateverTheUmask) {
    const CTemporaryHome home;
    CCommTrace trace;
    trace.Add("RING\r\n");
    const mode_t old = umask(0);
    EXPECT_TRUE(trace.Write(home.Path() + "/trace.dat"));
    umask(old);
    EXPECT_EQ(QFile::permissions(home.Path() + "/trace.dat") & 0x77, 0);
}

/// A full small disk lets a write of one page through on the pages that it keeps in hand, so the trace,
/// shorter than a page, meets a folder that cannot be written instead.
TEST(CommTrace, AFolderThatCannotBeWrittenLeavesTheLastTraceAsItWas) {
    const CTemporaryHome home;
    const CSmallDisk disk(home.Path() + "/data");
    if (!disk.Mounted())
        GTEST_SKIP() << "cannot mount a file system here";
    const QString path = home.Path() + "/data/trace.dat";
    CCommTrace trace;
    trace.Add("RING\r\n");
    ASSERT_TRUE(trace.Write(path));
    const QByteArray last = ReadFile(path);
    trace.Add("NMBR = 5550101\r\n");
    disk.MakeReadOnly();
    EXPECT_FALSE(trace.Write(path));
    EXPECT_EQ(ReadFile(path), last);
}

} // namespace
} // namespace zeb
