/*
 * Tests the phone line with a modem behind the fake serial port, from the probe at start-up to the
 * record in the call log. A test sets how the modem answers, calls Start, and then feeds bytes
 * either with Receive or, spread over time, with Play; the line works on them only in its monitor
 * ticks. The windows for incoming and outgoing calls are fakes that record what the line tells
 * them, and the test sets the incoming window's reading before the line closes a call, because the
 * log takes its duration and answer from there. Later tests check whole sequences of rings and
 * messages, noise and random input.
 */
#include "telephony/CommPortDlg.h"
#include "telephony/PhoneLineFixture.h"
#include "widgets/TuneFileDlg.h"

#include <QFile>

#include <gmock/gmock.h>

#include <random>

namespace zeb {
namespace {

using testing::ElementsAre;

struct PhoneLineModemTest : PhoneLineTest {
    // The answer has to be in place before Start, since opening the port already probes the modem.
    // A test that needs another modem replaces it first.
    PhoneLineModemTest() { port.answer = AgreeableModem; }
};

TEST_F(PhoneLineModemTest, OpeningProbesTheModemAndMarksTheTrace) {
    Start("MODEM");
    EXPECT_TRUE(line->IsPortOpen());
    EXPECT_EQ(port.openDevice, "/dev/ttyACM0");
    EXPECT_EQ(port.baud, 2400);
    EXPECT_EQ(line->CidFormat(), 1);
    EXPECT_EQ(port.written, "ATQ0V1X4M2\r\nAT+VCID=1\r\n");
    // The trace opens with the format found, then the dialogue of the probe with each command and
    // its answer, and closes this part with two stars.
    EXPECT_TRUE(line->Trace().startsWith(
        "(1)(ATQ0V1X4M2)<ATQ0V1X4M2\r\r\nOK\r\n>(AT+VCID=1)<AT+VCID=1\r\r\nOK\r\n>**"));
}

TEST_F(PhoneLineModemTest, ACallArrivingWithTheProbesLastAnswerIsShownAndLogged) {
    AddContact("Mara", "Quill", "2025550101");
    port.answer = [](const QByteArray& command) {
        // The whole message comes in the same read as the OK to the last probe command. The probe
        // must hand these bytes on, or the first call after start-up would be lost.
        return AgreeableModem(command) + (command.startsWith("AT+VCID") ? UsualMessage : QByteArray());
    };
    Start("MODEM");
    EXPECT_TRUE(line->Trace().startsWith(
        "(1)(ATQ0V1X4M2)<ATQ0V1X4M2\r\r\nOK\r\n>(AT+VCID=1)<AT+VCID=1\r\r\nOK\r\n>**"));
    Ticks(2);
    EXPECT_TRUE(window.open);
    EXPECT_EQ(window.caller, (CallerTexts{"09:26 03/14", "202-555-0101", "QUILL MARA"}));
    EXPECT_EQ(window.filled.firstName, "Mara");
    window.reading = {.logged = true, .answered = false, .clockText = "00:00:00"};
    line->OnIncomingCallClosed();
    EXPECT_EQ(LastCall().phoneUse, "2025550101");
    // Received bytes are traced as hexadecimal text from position 512 on. These ten characters are
    // a line break followed by RIN, the start of RING.
    EXPECT_EQ(line->Trace().mid(512, 10), "0D0A52494E");
}

TEST_F(PhoneLineModemTest, AMessageShowsTheContactAndClosingTheWindowLogsTheCall) {
    const RecordNumber mara = AddContact("Mara", "Quill", "2025550101", "/tunes/bell.wav");
    Start("MODEM");
    Receive(UsualMessage);
    EXPECT_TRUE(window.open);
    // The window is first told of a new call, which resets it, and only then of the caller's data.
    EXPECT_THAT(window.statuses, ElementsAre(IncomingStatus::NewCall, IncomingStatus::CallerData));
    EXPECT_EQ(window.caller, (CallerTexts{"09:26 03/14", "202-555-0101", "QUILL MARA"}));
    EXPECT_EQ(window.filled.firstName, "Mara");
    EXPECT_EQ(line->Incoming().callerPhoneRecord, mara);
    EXPECT_THAT(sound.played, ElementsAre("/tunes/bell.wav"));

    window.reading = {.logged = true, .answered = true, .clockText = "00:01:05"};
    // This is what reaches the line when the user closes the window. The line reads the window,
    // logs the call and destroys the window.
    line->OnIncomingCallClosed();
    EXPECT_FALSE(window.open);
    EXPECT_FALSE(line->Incoming().ringing);
    EXPECT_EQ(line->LineText(), linetext::Idle);
    const CallRecord call = LastCall();
    EXPECT_EQ(call.firstName, "Mara");
    EXPECT_EQ(call.duration, "00:01:05");
    EXPECT_EQ(call.answer, "A");
    EXPECT_EQ(call.inCall, "I");
    // The caller was matched by home number here; a caller matched by the caller ID name gets a 5
    // instead.
    EXPECT_EQ(call.phoneId, "2");
    EXPECT_EQ(call.newNumber, "N");
    EXPECT_EQ(call.phoneUse, "2025550101");
    // The logged date does not come from the message, which says 0314 and is shown that way in the
    // window.
    EXPECT_EQ(call.callDate, "20270315");
}

TEST_F(PhoneLineModemTest, ANewMessageWhileACallRingsEndsItFirst) {
    Start("MODEM");
    Receive(UsualMessage);
    // The second message makes the line end the first call by itself, so what the window reads has
    // to be set before it arrives.
    window.reading = {.logged = true, .answered = false, .clockText = "00:00:00"};
    Receive("\r\nRING\r\n\r\nNMBR = 3125550188\r\n");
    ASSERT_EQ(logged.size(), 1U);
    // There is no phone book entry, so the name from the message is stored as the first name. The
    // second caller sent no name and gets a placeholder, but the number is still kept as the home
    // phone.
    EXPECT_EQ(LastCall().firstName, "QUILL MARA");
    EXPECT_EQ(LastCall().answer, "U");
    EXPECT_TRUE(line->Incoming().ringing);
    EXPECT_EQ(line->Incoming().record.phoneUse, "3125550188");
    EXPECT_EQ(line->Incoming().record.firstName, "(Unknown Caller)");
    EXPECT_EQ(line->Incoming().record.homePhone, "3125550188");
}

TEST_F(PhoneLineModemTest, CallersAreFoundByNumberWithTheAreaCodeOrByName) {
    settings.Set(setting::AreaCode, "202");
    AddContact("Mara", "Quill", "2025550101");
    PhoneRecord henrik;
    henrik.lastName = "Voss";
    // This entry has no number at all, so it can be found only by the name that the network sends.
    henrik.callIdName = "VOSS HENRIK";
    document.AppendPhoneRecord(henrik);
    Start("MODEM");
    // Seven digits are completed with the user's area code, so 5550101 finds the entry stored as
    // 2025550101.
    Receive("\r\nNMBR = 5550101\r\n");
    EXPECT_EQ(line->Incoming().record.firstName, "Mara");
    EXPECT_EQ(line->Incoming().record.phoneId, "2");
    Receive("\r\nNMBR = 4045550123\r\nNAME = VOSS HENRIK\r\n");
    EXPECT_EQ(line->Incoming().record.lastName, "Voss");
    EXPECT_EQ(line->Incoming().record.phoneId, "5");
    // A withheld number comes as the letter P. It must not be shown or searched as a number, so
    // the caller becomes (Private) with an empty number.
    Receive("\r\nNMBR = P\r\n");
    EXPECT_EQ(window.caller, (CallerTexts{"", "", "(Private)"}));
    EXPECT_EQ(line->Incoming().record.firstName, "(Private)");
    EXPECT_EQ(line->Incoming().record.callIdName, "(Private)");
}

TEST_F(PhoneLineModemTest, TheUsersOwnAreaCodeIsOptionalOnEitherSide) {
    settings.Set(setting::AreaCode, "312");
    // A number without an area code counts as one in 312, whether it is the stored or the sent
    // one. So 5550188 matches 3125550188 and 13125550188 but not 4125550188, in either direction.
    const struct {
        const char* stored;
        QByteArray sent;
        bool found;
    } cases[]{
        {"5550188", "3125550188", true},  {"3125550188", "5550188", true},
        {"5550188", "13125550188", true}, {"3125550188", "13125550188", true},
        {"5550188", "4125550188", false}, {"3125550188", "4125550188", false},
        {"4125550188", "5550188", false},
    };
    Start("MODEM");
    for (const auto& c : cases) {
        const RecordNumber vera = AddContact("Vera", "Noll", c.stored);
        Receive("\r\nNMBR = " + c.sent + "\r\n");
        EXPECT_EQ(line->Incoming().record.firstName == "Vera", c.found) << c.stored << " " << c.sent.data();
        // Without this, an entry from an earlier case could answer for the next one and hide a
        // failed match.
        document.DeletePhoneRecord(vera);
    }
}

TEST_F(PhoneLineModemTest, TheLoggedBoxAndTheRingSettingsAreObeyed) {
    AddContact("Mara", "Quill", "2025550101", QString(NoSoundFile));
    settings.Set(setting::RingTune, "/tunes/default.wav");
    Start("MODEM");
    Receive(UsualMessage);
    // The entry asks for no sound, and that overrides the default tune as well as the beep.
    EXPECT_TRUE(sound.played.isEmpty());
    EXPECT_EQ(sound.beeps, 0);
    window.reading.logged = false;
    line->OnIncomingCallClosed();
    // With the box cleared, closing the window leaves no record, and the call keeps no record
    // number that later notes could be written to.
    EXPECT_TRUE(logged.empty());
    EXPECT_EQ(line->Incoming().loggedRecord, NoRecord);

    Receive("\r\nNMBR = 3125550188\r\n");
    EXPECT_THAT(sound.played, ElementsAre("/tunes/default.wav"));
    line->OnRingOff();
    EXPECT_FALSE(settings.Get(setting::RingOn));
    Receive("\r\nRING\r\n");
    // The count stays at the one tune played before, since OnRingOff has switched the ring off for
    // later calls too.
    EXPECT_EQ(sound.played.size(), 1);
}

TEST_F(PhoneLineModemTest, TheDefaultRingTuneOffersNoSoundButNoDefault) {
    settings.Set(setting::RingTune, "/tunes/default.wav");
    Start("MODEM");
    dialogs.Expect<CTuneFileDlg>([](CTuneFileDlg& chooser) {
        EXPECT_EQ(chooser.windowTitle(), "Setup Default Sound Tune");
        // The default tune is itself being chosen here, so a button that falls back to the default
        // would have nothing to refer to.
        EXPECT_FALSE(Find(chooser, "Default").isVisible());
        Click(chooser, "No Sound");
    });
    line->OnSetupRingTune();
    EXPECT_EQ(settings.Get(setting::RingTune), "");
    AddContact("Mara", "Quill", "2025550101");
    Receive(UsualMessage);
    EXPECT_TRUE(sound.played.isEmpty());
    // No Sound as the default does not mean silence: a caller without a tune of their own still
    // gets one beep. Only the choice made in the entry itself silences a call.
    EXPECT_EQ(sound.beeps, 1);
}

TEST_F(PhoneLineModemTest, LeavingLogsACallStillRingingAndWritesTheTrace) {
    Start("MODEM");
    Receive(UsualMessage);
    window.reading = {.logged = true, .answered = false};
    // The user has not closed the call, so Stop must log it before the port is closed. The window
    // gave no clock text, and the duration is stored as 00:00:00.
    line->Stop();
    EXPECT_EQ(LastCall().duration, "00:00:00");
    EXPECT_EQ(LastCall().answer, "U");
    EXPECT_FALSE(port.IsOpen());
    const QByteArray trace = ReadFile(DataFolder(settings) + "/trace.dat");
    // The file has a fixed size whatever was received: the probe's part comes first, the received
    // bytes start at 512, and a zero byte ends it.
    ASSERT_EQ(trace.size(), 1500);
    EXPECT_EQ(trace.mid(512, 10), "0D0A52494E");
    EXPECT_EQ(trace.back(), '\0');
}

TEST_F(PhoneLineModemTest, AMessageInPiecesIsDecodedWhole) {
    Start("MODEM");
    // The cut falls inside the last line, right after "NAME ". The number is already complete by
    // then, but the line must wait, or the call would be shown without its name.
    port.incoming = UsualMessage.left(60);
    Ticks(1);
    EXPECT_FALSE(line->Incoming().ringing);
    Receive(UsualMessage.mid(60));
    EXPECT_EQ(window.caller.name, "QUILL MARA");
    EXPECT_EQ(window.caller.number, "202-555-0101");
}

TEST_F(PhoneLineModemTest, PortFailuresAreToldWithTheSystemsReason) {
    port.failure = "Permission denied";
    Start("MODEM");
    // The failure is told through the event queue, so events have to run before the messages are
    // taken.
    QCoreApplication::processEvents();
    EXPECT_THAT(messages.Take(),
                ElementsAre("Could not open COM Port: COM1\n\n/dev/ttyACM0: Permission denied"));
    EXPECT_FALSE(line->IsPortOpen());

    port.failure.clear();
    line->OpenCommPort();
    ASSERT_TRUE(line->IsPortOpen());
    // The device goes away while the port is open. The line closes the port and says so once,
    // although several ticks pass.
    port.failure = "No such device";
    Ticks(3);
    EXPECT_FALSE(line->IsPortOpen());
    EXPECT_EQ(messages.Take().size(), 1);

    port.failure.clear();
    // A device that only echoes is no modem, so the port is closed again although opening it
    // worked. The trace then starts with a question mark in place of a format number.
    port.answer = [](const QByteArray& command) { return command; };
    line->OpenCommPort();
    QCoreApplication::processEvents();
    EXPECT_THAT(messages.Take(),
                ElementsAre("Unable to detect modem, Please make sure your modem is turned on !"));
    EXPECT_FALSE(line->IsPortOpen());
    EXPECT_EQ(line->Trace().left(3), "(?)");
}

TEST_F(PhoneLineModemTest, TheCommandsReleaseTheLineAndHangUp) {
    Start("MODEM");
    // Start has already written the probe commands; clearing them leaves only what the hang-up
    // sends.
    port.written.clear();
    line->OnHangUpModem();
    EXPECT_EQ(port.written, "+++~~~ATH0\r\n");
    line->CloseCommPort();
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(messages.Take().size(), 1);
}

TEST_F(PhoneLineModemTest, ARingEndsAnOutgoingCall) {
    Start("MODEM");
    outgoing.inProgress = true;
    Receive("\r\nRING\r\n");
    EXPECT_THAT(outgoing.ends, ElementsAre(OutgoingEnd::Ring));
    // The ring is used up in ending the outgoing call and does not also start an incoming one.
    EXPECT_FALSE(line->Incoming().ringing);
}

TEST_F(PhoneLineModemTest, ACallArrivingDuringADialogIsShownAndLoggedAndTheDialogKeepsItsEdits) {
    Start("MODEM");
    dialogs.Expect<CCommPortDlg>([&](CCommPortDlg& dialog) {
        Click(dialog, "COM3");
        // The monitor goes on ticking inside the dialog's own loop, so a whole call can arrive, be
        // answered and be logged before the dialog returns.
        Receive(UsualMessage);
        EXPECT_TRUE(window.open);
        window.reading = {.logged = true, .answered = true, .clockText = "00:00:12"};
        line->OnIncomingCallClosed();
        // Index 2 is COM3, the port picked before the call came. Cancel then throws the choice
        // away, so the setting is still COM1.
        EXPECT_EQ(dialog.PortIndex(), 2);
        Click(dialog, "Cancel");
    });
    line->OnSetupHardware();
    EXPECT_EQ(LastCall().duration, "00:00:12");
    EXPECT_EQ(settings.Get(setting::Port), "COM1");
}

TEST_F(PhoneLineModemTest, OnlyAWellFormedDurationReachesTheLog) {
    Start("MODEM");
    // Anything that is not two digits, colon, two digits, colon, two digits is stored as 00:00:00.
    // That covers the unset text of a call never timed as well as 1:02:03, whose hour has one
    // digit.
    for (const auto& [duration, stored] :
         std::vector<std::pair<QString, QString>>{{UnsetDuration, "00:00:00"},
                                                  {"aa:00:00", "00:00:00"},
                                                  {"", "00:00:00"},
                                                  {"1:02:03", "00:00:00"},
                                                  {"00:01:30", "00:01:30"}}) {
        CallRecord record = BlankIncomingRecord();
        record.duration = duration;
        const RecordNumber number = line->LogCurrentCall(record);
        ASSERT_NE(number, NoRecord);
        EXPECT_EQ(document.ReadCallRecord(number)->duration, stored) << duration.toStdString();
    }
}

TEST_F(PhoneLineModemTest, ABrokenPatternIsToldOfOnceAndMatchesNothing) {
    // The file has to be there before Start, which sets up the line with it.
    WriteFile(SettingsFolder() + "/ZEBORG.CID",
              "[CidEnable]\ncount=1\nformat01=AT+VCID=1\n"
              "[Block01]\ncount=2\nformat01=<NMBR><>\nformat02=<%NUMB\n");
    Start("MODEM");
    Receive("\r\nNMBR = 2025550101\r\n");
    Receive("\r\nNMBR = 2025550101\r\n");
    // Two messages were received, but the faulty pattern is reported once. The number is still
    // found, so a bad pattern in the file does not stop caller ID.
    EXPECT_EQ(messages.Take(), QStringList{"Token Not OK\n\n<NMBR><>"});
    EXPECT_EQ(line->Incoming().record.phoneUse, "2025550101");
}

/// What a modem sends, as it comes over time, and the calls that the log must get from it.
struct LineCase {
    // Printed with every failed check, because all cases run in one test.
    const char* what;
    // Has to be in order of time and not empty: Play walks through it once and stops at the first
    // arrival still to come, and the last one decides how long the case runs.
    std::vector<PhoneLineTest::Arrival> arrivals;
    /// PHONEUSE and FIRSTNAME of each call, in their order.
    std::vector<std::pair<QString, QString>> calls;
};

// Joins two sequences without sorting them, so the second must start no earlier than the first
// ends.
std::vector<PhoneLineTest::Arrival> operator+(std::vector<PhoneLineTest::Arrival> first,
                                              const std::vector<PhoneLineTest::Arrival>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Gives the same bytes count times: from 1 s, every 6 s, three times means arrivals at 1, 7 and 13
// s.
std::vector<PhoneLineTest::Arrival> Repeated(const QByteArray& bytes, Milliseconds from, Milliseconds every,
                                             int count) {
    std::vector<PhoneLineTest::Arrival> arrivals;
    for (int k = 0; k < count; ++k)
        arrivals.push_back({from + every * k, bytes});
    return arrivals;
}

// A message without a ring before it, so each case can decide where the rings go.
QByteArray Message(const QByteArray& number, const QByteArray& name) {
    return "\r\nDATE = 0314\r\nTIME = 0926\r\nNMBR = " + number + "\r\nNAME = " + name + "\r\n";
}

const QByteArray Ring = "\r\nRING\r\n";
// Fractions are written as Second * 28 / 10, which multiplies first and gives 2800 ms. In
// brackets, 28 / 10 would be the whole number 2 and the time 2000 ms.
const Milliseconds Second{1000};

// Plays each case on a line of its own and compares the calls in the log with those expected. It
// covers both ways to go wrong: a call lost, and one call logged twice.
TEST_F(PhoneLineModemTest, EveryCallOnTheLineIsLoggedAndNoTickWaits) {
    const QByteArray vera = Message("3125550188", "VERA NOLL");
    const QByteArray paused = Message("4105550123", "BERN IVO");
    // Rings 6 s apart belong to one call, while a gap of 10 s (from 7 to 17) or 16 s (from 7 to
    // 23) starts another. A message joins the call that is ringing, even 5.7 s after its ring. In
    // the case of the pause, the first 40 bytes end inside the number, after 41055, and the rest
    // comes 1.85 s later, so several ticks find half a message and must not report it. Rings 80 ms
    // apart without any message make no call.
    const LineCase cases[]{
        {"the usual message", {{Second, Ring + vera}}, {{"3125550188", "VERA NOLL"}}},
        {"one byte every 30 ms",
         Trickle(Ring + vera, Second, Milliseconds(30)),
         {{"3125550188", "VERA NOLL"}}},
        {"a ring every 50 to 100 ms, then the message",
         Repeated(Ring, Second, Milliseconds(50), 20) +
             Repeated("RING\r", 2 * Second, Milliseconds(100), 20) +
             std::vector<PhoneLineTest::Arrival>{{4 * Second + Milliseconds(50), vera}},
         {{"3125550188", "VERA NOLL"}}},
        {"rings every 80 ms and no message", Repeated(Ring, Second, Milliseconds(80), 100), {}},
        {"a pause of 1.8 s within a line",
         {{Second, Ring + paused.left(40)}, {Second * 28 / 10 + Milliseconds(50), paused.mid(40)}},
         {{"4105550123", "BERN IVO"}}},
        {"a message without its last line break",
         {{Second, Ring + vera.chopped(2)}},
         {{"3125550188", "VERA NOLL"}}},
        {"two messages read together",
         {{Second, vera + paused}},
         {{"3125550188", "VERA NOLL"}, {"4105550123", "BERN IVO"}}},
        {"two calls with their rings read together",
         {{Second, Ring + vera + Ring + Ring + paused}},
         {{"3125550188", "VERA NOLL"}, {"4105550123", "BERN IVO"}}},
        {"rings without caller ID", Repeated(Ring, Second, 6 * Second, 3), {{"", "(Unknown Caller)"}}},
        {"rings, the message between the first two, more rings",
         std::vector<PhoneLineTest::Arrival>{{Second, Ring}, {4 * Second, vera}} +
             Repeated(Ring, 7 * Second, 6 * Second, 3),
         {{"3125550188", "VERA NOLL"}}},
        {"a message that comes late, just before the second ring",
         std::vector<PhoneLineTest::Arrival>{{Second, Ring}, {Second * 66 / 10, vera}} +
             Repeated(Ring, 7 * Second, 6 * Second, 2),
         {{"3125550188", "VERA NOLL"}}},
        {"a caller who hangs up after one ring", {{Second, Ring}}, {{"", "(Unknown Caller)"}}},
        {"a call left ringing, then another whose message is late",
         {{Second, Ring + Ring}, {7 * Second, Ring + Ring}, {23 * Second, Ring}, {Second * 287 / 10, vera}},
         {{"", "(Unknown Caller)"}, {"3125550188", "VERA NOLL"}}},
        {"a message long after a call without caller ID, with no ring between",
         {{Second, Ring}, {40 * Second, vera}},
         {{"", "(Unknown Caller)"}, {"3125550188", "VERA NOLL"}}},
        {"every ring reported twice, without caller ID",
         Repeated(Ring + Ring, Second, 6 * Second, 3),
         {{"", "(Unknown Caller)"}}},
        {"rings in two bursts, without caller ID",
         {{Second, Ring},
          {Second * 16 / 10, Ring},
          {7 * Second, Ring},
          {Second * 76 / 10, Ring},
          {13 * Second, Ring},
          {Second * 136 / 10, Ring}},
         {{"", "(Unknown Caller)"}}},
        {"rings read together after a stall, without caller ID",
         {{Second, Ring + Ring + Ring}},
         {{"", "(Unknown Caller)"}}},
        {"a second caller soon after the first",
         std::vector<PhoneLineTest::Arrival>{{Second, Ring},
                                             {4 * Second, vera},
                                             {7 * Second, Ring},
                                             {17 * Second, Ring},
                                             {20 * Second, paused},
                                             {23 * Second, Ring}},
         {{"3125550188", "VERA NOLL"}, {"4105550123", "BERN IVO"}}},
        {"two callers without caller ID",
         Repeated(Ring, Second, 6 * Second, 2) + Repeated(Ring, 40 * Second, 6 * Second, 2),
         {{"", "(Unknown Caller)"}, {"", "(Unknown Caller)"}}},
        {"a caller without caller ID after one with it",
         std::vector<PhoneLineTest::Arrival>{{Second, Ring + vera}} +
             Repeated(Ring, 30 * Second, 6 * Second, 2),
         {{"3125550188", "VERA NOLL"}, {"", "(Unknown Caller)"}}},
        {"a burst of noise just before a call",
         {{Second, QByteArray(20'000, '#') + "\r\n" + QByteArray(3000, '=') + Ring + vera}},
         {{"3125550188", "VERA NOLL"}}},
        {"an unknown form after a ring, with a number",
         {{Second, Ring + "\r\nCALLER ID: 312.555.0188 ON LINE 1\r\n"}},
         {{"3125550188", "(Unknown Caller)"}}},
        {"the modem's echo of a call dialled just after a ring",
         {{Second, Ring + vera},
          {3 * Second, "ATDT12025550101\r\r\nOK\r\n"},
          {4 * Second, "\r\nNO CARRIER\r\n"}},
         {{"3125550188", "VERA NOLL"}}},
        {"a message with a network frame of the name after it",
         {{Second, Ring + "\r\nMESG = 06014C" + vera + "MESG = 070F5155494C4C204D415241\r\n"}},
         {{"3125550188", "VERA NOLL"}}},
        {"a private caller",
         {{Second, Ring + "\r\nDATE = 0314\r\nTIME = 0926\r\nNMBR = P\r\n"}},
         {{"", "(Private)"}}},
        {"out of area in the unformatted form",
         {{Second, Ring + "\r\nMESG = 80 0D 01 08 30 33 31 34 30 39 32 36 04 01 4F 36\r\n"}},
         {{"", "(Out of Area)"}}},
    };
    for (const LineCase& c : cases) {
        Start("MODEM");
        window = {};
        // The line closes calls by itself here, so the box must be set for every call to reach the
        // log.
        window.reading = {.logged = true, .answered = false, .clockText = "00:00:00"};
        logged.clear();
        // The 8 s after the last arrival give the line time to finish a message without a line
        // end, or to decide that a ring brings no caller ID.
        const Milliseconds longest = Play(c.arrivals, c.arrivals.back().at + 8 * Second);
        // The fake clock moves during a tick only if the line itself waits. A wait would hold up
        // the user interface, so none is allowed.
        EXPECT_EQ(longest, Milliseconds(0)) << c.what;
        // A call still ringing at the end of the case is logged only now, so this must come before
        // the records are read.
        line->Stop();
        std::vector<std::pair<QString, QString>> calls;
        for (const RecordNumber number : logged) {
            const CallRecord call = document.ReadCallRecord(number).value_or(CallRecord());
            calls.emplace_back(call.phoneUse, call.firstName);
            EXPECT_EQ(call.inCall, "I") << c.what;
            // Every call keeps when it came, or the list of the day's calls leaves it out.
            EXPECT_EQ(call.callDate.size(), 8) << c.what;
            EXPECT_EQ(call.callTime.size(), 5) << c.what;
        }
        EXPECT_EQ(calls, c.calls) << c.what;
        // Start builds the new line before it replaces the old one, so without this two lines
        // would exist on the same port for a moment.
        line.reset();
    }
}

TEST_F(PhoneLineModemTest, ANoisyLineDoesNotDelayTheNextCall) {
    Start("MODEM");
    // Stays empty if the signal never comes, which the assertion below catches before the value is
    // used.
    std::optional<Milliseconds> shown;
    QObject::connect(line.get(), &CPhoneLine::CallArrived, [&] { shown = clock.Ticks(); });
    // Taken after Start, because the probe may move the clock, and at the same moment from which
    // Play counts its arrivals.
    const Milliseconds sent = clock.Ticks() + Second;
    Play({{Second, QByteArray(50'000, 'x') + "\r\n" + Ring + Message("3125550188", "VERA NOLL")}},
         4 * Second);
    ASSERT_TRUE(shown);
    // The bytes arrive at 1000 ms and the ticks fall at 1200, 1600 and 2000. A call shown at the
    // second tick is 600 ms late and passes; one tick more would make it 1000 and fail.
    EXPECT_LE(*shown - sent, Milliseconds(800));
}

TEST_F(PhoneLineModemTest, RandomBytesAndEndlessInputNeverHurt) {
    Start("MODEM");
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(11);
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes(static_cast<int>(random() % 700), '\0');
        // About one byte in three is drawn from the 21 characters of a ring and a number line, so
        // that the input often looks like the start of something real and gets past the first
        // checks.
        for (char& c : bytes)
            c = static_cast<char>(random() % 3 ? random() : "RING\r\nNMBR=0123456789"[random() % 21]);
        port.incoming += bytes;
        Ticks(1);
    }
    // Replaces whatever is still waiting with a long run of the byte that also leads in a network
    // frame. No frame and no line end ever follows, so the line must cope with input that does not
    // finish.
    port.incoming = QByteArray(100'000, 'U');
    Ticks(3);
    EXPECT_TRUE(line->IsPortOpen());
}

} // namespace
} // namespace zeb
