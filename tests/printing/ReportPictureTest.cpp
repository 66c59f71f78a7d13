#include "printing/ReportPicture.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

namespace zeb {
namespace {

TEST(ReportPicture, JpegPicturesReadOnManyThreadsLetTheProgramEndCleanly) {
    // The JPEG library keeps a thread-local, and a sanitized build's leak check at exit reads the
    // thread-locals of every thread still alive. Each thread reads a picture after a different number of
    // small allocations, so that its block of that thread-local falls at every place in a page.
    QTemporaryDir folder;
    const QString path = folder.filePath("logo.jpg");
    QImage logo(40, 30, QImage::Format_RGB32);
    logo.fill(Qt::darkCyan);
    ASSERT_TRUE(logo.save(path, "JPG"));

    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            constexpr int Threads = 160;
            std::atomic<int> tried = 0;
            std::atomic<int> read = 0;
            for (int index = 0; index < Threads; ++index) {
                std::thread([index, &path, &tried, &read] {
                    std::vector<std::unique_ptr<char[]>> before;
                    for (int count = 0; count < index; ++count)
                        before.push_back(std::make_unique<char[]>(8));
                    if (CReportPicture::Load(path))
                        ++read;
                    ++tried;
                    for (;;)
                        std::this_thread::sleep_for(std::chrono::hours(1));
                }).detach();
            }
            while (tried < Threads)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::exit(read == Threads ? 0 : 2);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace zeb
