/*
 * Checks how a modem is recognised from its answers, and the text helpers for dial strings and
 * caller numbers that go with it. A fake port answers each written command through a function, and
 * a fake clock shows how long the probe waited. The probe sends the initialisation string, falls
 * back to ATQ0V1X4M2 when that gets no OK, and then tries the caller ID commands of the profile in
 * turn. Its format is the number of the command that worked, 0 for a modem without caller ID and
 * -1 when no modem answered.
 */
#include "platform/ProfileFile.h"
#include "support/FakeClock.h"
#include "support/FakeSerialPort.h"
#include "telephony/CallerNumber.h"
#include "telephony/ModemProbe.h"

#include <gtest/gtest.h>

namespace zeb {
namespace {

// A result counts only as a whole, finished line: the echo of the command is no answer, OK without
// a line end is still pending, and BOOKING OK is passed over for the real OK after it. A bare 0 is
// a result only where zeroIsOk allows it.
TEST(ModemProbeTest, OnlyAResultLineAnswers) {
    const struct {
        QByteArray command, answer;
        bool zeroIsOk;
        ProbeAnswer expected;
    } cases[]{
        {"AT+VCID=1", "AT+VCID=1\r\r\nOK\r\n", true, ProbeAnswer::Ok},
        {"AT+VCID=1", "AT+VCID=1\r\r\nERROR\r\n", true, ProbeAnswer::Error},
        {"ATQ0V1X4M2", "ATQ0V1X4M2\r", true, ProbeAnswer::Pending},
        {"ATS40.2=1", "ATS40.2=1\r\r\n", true, ProbeAnswer::Pending},
        {"ATQ0V1X4M2", "0\r", true, ProbeAnswer::Ok},
        {"ATZ", "0\r", false, ProbeAnswer::Pending},
        {"AT#CID=1", "4\r", true, ProbeAnswer::Error},
        {"AT#CID=1", "\r\nOK", true, ProbeAnswer::Pending},
        {"AT", "\r\nNO CARRIER\r\n", false, ProbeAnswer::Error},
        {"AT", "\r\nBOOKING OK\r\nOK\r\n", false, ProbeAnswer::Ok},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AnswerOf(c.command, c.answer, c.zeroIsOk), c.expected) << c.answer.toStdString();
    }
}

struct ProbeTest : testing::Test {
    ProbeTest() { (void)port.Open("/dev/ttyACM0"); }

    // Each call is a fresh probe, but port.written keeps growing, so a test that probes twice has
    // to clear it in between.
    ProbeResult Probe(const QByteArray& cidFile, const QString& init = "ATZ") {
        return DetectCallerIdModem(port, clock, CProfileFile(cidFile), init);
    }

    CFakeSerialPort port;
    CFakeClock clock;
};

const QByteArray ThreeCommands =
    "[CidEnable]\ncount=3\nformat01=AT+VCID=1\nformat02=AT#CID=1\nformat03=AT#CC1\n";

TEST_F(ProbeTest, TheFirstCommandAnsweredOkIsFoundAndEachStepEndsOnItsAnswer) {
    port.answer = [](const QByteArray& command) {
        const QByteArray echo = command.trimmed() + "\r";
        return echo +
               (command.startsWith("AT#CID") || command.startsWith("ATZ") ? "\r\nOK\r\n" : "\r\nERROR\r\n");
    };
    const ProbeResult result = Probe(ThreeCommands);
    EXPECT_EQ(result.format, 2);
    EXPECT_EQ(port.written, "ATZ\r\nAT+VCID=1\r\nAT#CID=1\r\n");
    // Three answered steps must end as soon as their answers are in, well before the time limit of
    // a silent step.
    EXPECT_LT(clock.Ticks(), Milliseconds(300));
    EXPECT_TRUE(result.dialogue.startsWith("(ATZ)<ATZ\r\r\nOK\r\n>(AT+VCID=1)<"));
}

TEST_F(ProbeTest, WhatFollowsAResultLineInTheSameReadIsNotPartOfTheAnswer) {
    port.answer = [](const QByteArray& command) {
        const QByteArray echo = command.trimmed() + "\r";
        if (command.startsWith("ATZ"))
            return echo + "\r\nOK\r\n\r\nRING\r\n";
        return echo + (command.startsWith("AT#CID") ? "\r\nOK\r\n\r\nDATE = 0314\r\nNMBR" : "\r\nERROR\r");
    };
    const ProbeResult result = Probe(ThreeCommands);
    EXPECT_EQ(result.format, 2);
    // Bytes behind a result line may belong to a call that comes in during the probe. They are
    // handed back in order, joined over all steps, and stay out of the dialogue.
    EXPECT_EQ(result.following, "\r\nRING\r\n\r\nDATE = 0314\r\nNMBR");
    EXPECT_EQ(result.dialogue,
              "(ATZ)<ATZ\r\r\nOK\r\n>(AT+VCID=1)<AT+VCID=1\r\r\nERROR\r>"
              "(AT#CID=1)<AT#CID=1\r\r\nOK\r\n>");
}

TEST_F(ProbeTest, EchoAloneIsNoModemAndSilenceWaitsItsLimit) {
    port.answer = [](const QByteArray& command) { return command; };
    EXPECT_EQ(Probe(ThreeCommands).format, -1);
    EXPECT_EQ(port.written, "ATZ\r\nATQ0V1X4M2\r\n");
    // Two steps run into their limit, the initialisation string and the fallback. The caller ID
    // commands are not tried on a device that has answered neither.
    EXPECT_GE(clock.Ticks(), 2 * ProbeStepLimit);
    EXPECT_LT(clock.Ticks(), 2 * ProbeStepLimit + Milliseconds(100));
}

TEST_F(ProbeTest, TheResetCommandMayAnswerInNumbersAndUseFormatPicksOne) {
    // The refused ATZ leads to the fallback, whose numeric 0 counts as OK. With useformat=3 the
    // probe then skips the first two commands and sends only the third.
    port.answer = [](const QByteArray& command) { return command.startsWith("ATZ") ? "ERROR\r\n" : "0\r"; };
    EXPECT_EQ(Probe(ThreeCommands + "[CidFormat]\nuseformat=3\n").format, 3);
    EXPECT_EQ(port.written, "ATZ\r\nATQ0V1X4M2\r\nAT#CC1\r\n");
    port.written.clear();
    // There is no command 7 among the three, so the setting is ignored and the search starts at
    // the first command, which is answered OK.
    EXPECT_EQ(Probe(ThreeCommands + "[CidFormat]\nuseformat=7\n").format, 1);
}

TEST_F(ProbeTest, NoCommandOrAllRefusedIsAModemWithoutCallerId) {
    port.answer = [](const QByteArray& command) {
        return command.startsWith("AT+") ? "ERROR\r\n" : "OK\r\n";
    };
    EXPECT_EQ(Probe("").format, 0);
    EXPECT_EQ(Probe("[CidEnable]\ncount=1\nformat01=AT+VCID=1\n").format, 0);
}

TEST_F(ProbeTest, WithoutAnInitStringNoEmptyLineWaitsForAnAnswer) {
    port.answer = [](const QByteArray& command) {
        return command.isEmpty() ? "" : command.trimmed() + "\r\r\nOK\r\n";
    };
    EXPECT_EQ(Probe(ThreeCommands, "").format, 1);
    // An empty initialisation string is not sent at all; the probe begins with the fallback
    // command and so loses no time on an empty line.
    EXPECT_EQ(port.written, "ATQ0V1X4M2\r\nAT+VCID=1\r\n");
    EXPECT_LT(clock.Ticks(), Milliseconds(100));
}

TEST_F(ProbeTest, AGoneDeviceEndsTheProbe) {
    port.failure = "Input/output error";
    EXPECT_EQ(Probe(ThreeCommands).format, -1);
    // A port that fails must end the probe at once instead of letting the steps run to their
    // limits.
    EXPECT_LE(clock.Ticks(), Milliseconds(100));
}

TEST(ModemProbeTest, AnInitialisationStringLosesItsDialCommand) {
    // The text is cut at the dial command, wherever it stands and in either case. A D that belongs
    // to another command stays: &D2 is kept while the DP9 after it goes, and the D in AT#CID=1 and
    // AT+VCID=1 is left alone.
    const std::pair<QString, QString> cases[]{
        {"ATDT", "AT"},
        {"atdt5550101", "at"},
        {"ATE0DT5550101", "ATE0"},
        {"AT&F&D2S7=60DP9", "AT&F&D2S7=60"},
        {"AT+VCID=1", "AT+VCID=1"},
        {"AT#CID=1", "AT#CID=1"},
        {"ATQ0V1X4M2", "ATQ0V1X4M2"},
        {"", ""},
        {"AT\\N3D", "AT\\N3"},
    };
    for (const auto& [text, kept] : cases)
        EXPECT_EQ(WithoutDialCommand(text), kept) << text.toStdString();
}

TEST(CallerNumberTest, NumbersAreGroupedAndCutForTheLookup) {
    // Dashes are put in only for lengths that fit a known pattern: 7 digits, 10 digits, 11 after a
    // leading 1, or 8 after a leading 0. For the lookup, surplus digits at the end are cut:
    // 55501019 is searched as its first 7 digits, 20255501019 as its first 10, and 120255501019,
    // which starts with 1, as its first 11.
    const struct {
        QString digits, shown, looked;
    } cases[]{
        {"5550101", "555-0101", "5550101"},
        {"2025550101", "202-555-0101", "2025550101"},
        {"12025550101", "1-202-555-0101", "12025550101"},
        {"05550101", "0-555-0101", "05550101"},
        {"55501019", "55501019", "5550101"},
        {"120255501019", "120255501019", "12025550101"},
        {"20255501019", "20255501019", "2025550101"},
        {"123456", "123456", "123456"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatPhoneNumber(c.digits), c.shown) << c.digits.toStdString();
        EXPECT_EQ(LookupPart(c.digits), c.looked) << c.digits.toStdString();
    }
}

} // namespace
} // namespace zeb
