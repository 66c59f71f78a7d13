#include "dbase/FileSystem.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace zeb::test {
namespace {

std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Bytes that differ from one offset to the next, so that a piece written at the wrong place shows.
std::string Pattern(std::size_t length, unsigned seed) {
    std::string bytes(length, '\0');
    for (std::size_t at = 0; at < length; ++at)
        bytes[at] = static_cast<char>((at * 131 + at / 4093 + seed) & 0xFF);
    return bytes;
}

// The system takes long writes a piece at a time: every byte must still land where it was meant to.
TEST(RealFiles, ALongWriteLandsWholeAtItsOffset) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::filesystem::path path = folder.filePath("LONG.DBF").toStdString();
    auto file = RealFileSystem().Open(path, OpenMode::Create);
    ASSERT_TRUE(file);

    const std::string head = Pattern(7, 1);
    const std::string body = Pattern((3 << 20) + 4099, 2);
    const std::string patch = Pattern((1 << 20) + 1, 3);
    ASSERT_TRUE((*file)->Write(0, head));
    ASSERT_TRUE((*file)->Write(head.size(), body));
    ASSERT_TRUE((*file)->Write(300'001, patch));

    std::string expected = head + body;
    expected.replace(300'001, patch.size(), patch);
    const std::string written = Contents(path);
    ASSERT_EQ(written.size(), expected.size());
    EXPECT_TRUE(written == expected)
        << "the bytes differ from offset "
        << std::mismatch(written.begin(), written.end(), expected.begin()).first - written.begin();

    std::string back(body.size(), '\0');
    ASSERT_TRUE((*file)->Read(head.size(), back));
    EXPECT_TRUE(back == expected.substr(head.size()));
}

} // namespace
} // namespace zeb::test
