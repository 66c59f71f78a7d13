/*
 * Runs the real serial port against a pseudo terminal, whose far end the test reads and writes as
 * a modem would, and the real launcher against a program that exists and one that does not.
 */
#include "support/FakePlatform.h"

#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace zeb {
namespace {

using namespace std::chrono_literals;

// Read may return empty before the bytes have arrived, so it is repeated until there are some, an
// error comes or 30 seconds pass. An error ends the loop and is handed to the caller.
tl::expected<QByteArray, QString> ReadWhenReady(CSerialPort& port, qsizetype limit) {
    const QDeadlineTimer patience(30s);
    auto bytes = port.Read(limit);
    while (bytes && bytes->isEmpty() && !patience.hasExpired()) {
        bytes = port.Read(limit);
    }
    return bytes;
}

TEST(SystemSerialPort, TalksToAPseudoTerminalAndNoticesWhenItIsGone) {
    const int farEnd = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_EQ(unlockpt(farEnd), 0);
    const auto port = MakeSystemSerialPort();
    ASSERT_TRUE(port->Open(ptsname(farEnd)));
    ASSERT_TRUE(port->SetBaudRate(2400));
    port->SetDtr(true);
    EXPECT_EQ(port->Status(), StatusLines{});
    EXPECT_EQ(port->Read(150), QByteArray());

    ASSERT_TRUE(port->Write("AT\r\n"));
    QByteArray command(4, ' ');
    ASSERT_EQ(read(farEnd, command.data(), command.size()), 4);
    EXPECT_EQ(command, "AT\r\n");

    ASSERT_EQ(write(farEnd, "\r\nOK\r\n", 6), 6);
    // Of the six bytes sent, a limit of 4 takes the first four, and the other two must wait for
    // the next read.
    EXPECT_EQ(ReadWhenReady(*port, 4), QByteArray("\r\nOK"));
    EXPECT_EQ(ReadWhenReady(*port, 150), QByteArray("\r\n"));

    // The reason is the device's own, not that of the status-line call that the terminal refused.
    close(farEnd);
    const auto lost = ReadWhenReady(*port, 150);
    ASSERT_FALSE(lost);
    EXPECT_EQ(lost.error(), "The device has hung up");
}

TEST(SystemSerialPort, GivesTheReasonWhyItCannotOpen) {
    const auto opened = MakeSystemSerialPort()->Open("/dev/no-such-port");
    ASSERT_FALSE(opened);
    EXPECT_NE(opened.error(), "");
}

TEST(SystemLauncher, TellsWhenAProgramCannotBeStarted) {
    CSystemLauncher launcher;
    EXPECT_TRUE(launcher.Start("true", {}, "/"));
    // The text is taken as one program name; a shell would have run it as two commands.
    EXPECT_FALSE(launcher.Start("true; true", {}, "/"));
}

} // namespace
} // namespace zeb
