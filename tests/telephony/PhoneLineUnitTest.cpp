/*
 * Drives a phone line through its fixture and checks how status lines, received frames and passing
 * ticks turn into ringing, answered, ended and logged calls. A test calls Start with the hardware
 * name, changes the port, the clock or the window's reading, and looks at the line, the window's
 * statuses, the outgoing call's ends and the call log. Carrier means the opposite on the two
 * units: with ZEB it is set while the receiver is down, with ROCHELLE while it is up. Where a
 * call's length matters, window.reading is filled in before the step that ends the call or closes
 * the window, since the logged length is worked out from it.
 */
#include "telephony/PhoneLineFixture.h"

#include <gmock/gmock.h>

#include <random>

namespace zeb {
namespace {

using testing::ElementsAre;

// Tests recognise this caller by the text of field 7, which they expect to find in callIdName.
const QByteArray MaraFrame = NetworkFrame(
    '\x80', FrameField(1, "03140926") + FrameField(2, "2025550101") + FrameField(7, "QUILL MARA"));

struct PhoneLineUnitTest : PhoneLineTest {
    /// A call from the frame that is answered at the telephone.
    void AnsweredCall() {
        // The receiver is put down first, so that the SetStatus(false) at the end is a change to
        // off-hook while the call is ringing.
        SetStatus(true);
        Receive(MaraFrame);
        ASSERT_TRUE(line->Incoming().ringing);
        SetStatus(false);
    }
};

TEST_F(PhoneLineUnitTest, TheMakersUnitIsWokenByDtrPulsesAndDtrStaysLow) {
    Start("ZEB");
    EXPECT_EQ(port.baud, 1200);
    // A small d is DTR going low and a capital D is DTR going high: five low-high pairs, then a
    // last d with no D after it, so the line is left low.
    EXPECT_EQ(port.lineChanges, "dDdDdDdDdDd");
    EXPECT_EQ(line->CidFormat(), 0);
    EXPECT_EQ(line->Trace().left(3), "(0)");
    EXPECT_TRUE(line->RtsHigh());
}

TEST_F(PhoneLineUnitTest, AnAnsweredCallIsLoggedWithItsLengthAtOnHook) {
    Start("ZEB");
    AnsweredCall();
    EXPECT_EQ(line->LineText(), linetext::Answered);
    EXPECT_EQ(line->State(), LineState::OffHook);
    // The list holds the whole sequence since the start, so an extra or repeated status fails here
    // as much as a missing one.
    EXPECT_THAT(window.statuses,
                ElementsAre(IncomingStatus::NewCall, IncomingStatus::CallerData, IncomingStatus::Answered));
    // Must be in place before the receiver goes down: going on-hook ends the call, and the log
    // takes its length from this clock text.
    window.reading = {
        .logged = true, .answered = true, .clockState = CallClockState::Running, .clockText = "00:00:31"};
    SetStatus(true);
    EXPECT_EQ(window.statuses.back(), IncomingStatus::CallEnded);
    EXPECT_EQ(LastCall().duration, "00:00:31");
    EXPECT_EQ(LastCall().answer, "A");
    EXPECT_EQ(LastCall().callIdName, "QUILL MARA");
    EXPECT_EQ(line->LineText(), linetext::Idle);
    EXPECT_FALSE(line->Incoming().ringing);
}

TEST_F(PhoneLineUnitTest, AChangeOfOneTickIsNotActedOnButLeavesItsMark) {
    Start("ZEB");
    SetStatus(true);
    port.status.carrier = false;
    // One tick is too short for the change to count, so the events stay at "E" once the carrier is
    // back.
    Ticks(1);
    port.status.carrier = true;
    Ticks(1);
    EXPECT_EQ(outgoing.events, "E");
    // The second drop also lasts a single tick, yet it is acted on at once, because the first one
    // left its mark. Both "e" and "U" come from this one tick.
    port.status.carrier = false;
    Ticks(1);
    EXPECT_EQ(outgoing.events, "EeU");
}

TEST_F(PhoneLineUnitTest, APausedClockLogsWhatTheClosedWindowShowed) {
    Start("ZEB");
    AnsweredCall();
    window.reading = {.logged = true,
                      .answered = true,
                      .clockState = CallClockState::Paused,
                      .pausedLength = Milliseconds(42'000),
                      .clockText = "00:00:42"};
    // Closing the window of an answered call does not end the call. It goes on until the receiver
    // is down, and by then the length has to come from what the window showed when it closed.
    line->OnIncomingCallClosed();
    EXPECT_FALSE(window.open);
    EXPECT_TRUE(line->Incoming().ringing);
    // A minute passes that must not be counted: the log still says 42 seconds, the 42'000 ms of
    // the paused clock.
    clock.Advance(Milliseconds(60'000));
    SetStatus(true);
    EXPECT_EQ(LastCall().duration, "00:00:42");
}

TEST_F(PhoneLineUnitTest, ARunningClockKeepsCountingAfterTheWindowCloses) {
    // The plug shows no lines when idle, and carrier alone when off-hook.
    Start("ROCHELLE");
    SetStatus(false, false);
    Receive(MaraFrame);
    SetStatus(true, false);
    EXPECT_EQ(line->LineText(), linetext::Answered);
    // No clock text is given, only the start of the clock, so the 00:01:30 below can only be the
    // 90'000 ms that pass after the window has closed.
    window.reading = {
        .logged = true, .answered = true, .clockState = CallClockState::Running, .clockStart = clock.Ticks()};
    line->OnIncomingCallClosed();
    clock.Advance(Milliseconds(90'000));
    // Opens are compared as a difference, because Start and the steps before may have opened the
    // port already. The end of a call on this plug adds exactly one.
    const int opened = port.openCount;
    SetStatus(false, false);
    EXPECT_EQ(LastCall().duration, "00:01:30");
    EXPECT_EQ(port.openCount, opened + 1);
}

TEST_F(PhoneLineUnitTest, ClosingBeforeTheClockStartsLogsAnUnansweredCall) {
    Start("ZEB");
    SetStatus(true);
    Receive(MaraFrame);
    // Here the close itself ends and logs the call, with no change of the hook. The clock has not
    // started, so the length is zero and the answer is "U", unlike the closes with a paused or
    // running clock above.
    line->OnIncomingCallClosed();
    EXPECT_EQ(LastCall().duration, "00:00:00");
    EXPECT_EQ(LastCall().answer, "U");
    EXPECT_FALSE(line->Incoming().ringing);
}

TEST_F(PhoneLineUnitTest, TheRochellePlugRingsAndTimesOutAfterSevenSeconds) {
    Start("ROCHELLE");
    SetStatus(false, false);
    Receive(MaraFrame);
    SetStatus(false, true);
    ASSERT_TRUE(line->Incoming().ringTime.has_value());
    const int opened = port.openCount;
    // A tick is 400 ms, going by the 600 ticks that make four minutes further down. 17 ticks are
    // 6.8 seconds, just under the seven, and four more make 8.4, by which time the call has been
    // given up.
    Ticks(17);
    EXPECT_TRUE(line->Incoming().ringing);
    Ticks(4);
    EXPECT_FALSE(line->Incoming().ringing);
    EXPECT_EQ(window.statuses.back(), IncomingStatus::Unanswered);
    EXPECT_EQ(LastCall().answer, "U");
    EXPECT_EQ(port.openCount, opened + 1);
}

TEST_F(PhoneLineUnitTest, ARingIndicatorThatDropsWithin300MillisecondsIsNoRing) {
    Start("ROCHELLE");
    SetStatus(false, false);
    Receive(MaraFrame);
    // Kept for comparison, since a rejected ring must leave this value exactly as it was.
    const auto ringTime = line->Incoming().ringTime;
    int reads = 0;
    // Set for the two ticks that see the change, gone when it is read again 300 ms later.
    port.readStatus = [&] { return StatusLines{false, ++reads <= 2}; };
    // The first tick makes read 1 and the second makes read 2, both with the ring set. The second
    // tick then reads again after the 300 ms, and read 3 finds it gone.
    Ticks(2);
    EXPECT_EQ(reads, 3);
    EXPECT_EQ(line->Incoming().ringTime, ringTime);
    port.readStatus = {};
    // The same two ticks with a ring that stays set pass the second look, and the ring time moves
    // on.
    port.status = {false, true};
    Ticks(2);
    EXPECT_NE(line->Incoming().ringTime, ringTime);
}

TEST_F(PhoneLineUnitTest, AWindowsCallEndedEndsTheCall) {
    Start("ZEB");
    AnsweredCall();
    window.reading = {
        .logged = true, .answered = true, .clockState = CallClockState::Ended, .clockText = "00:02:00"};
    line->OnIncomingCallEnded();
    EXPECT_FALSE(line->Incoming().ringing);
    EXPECT_EQ(LastCall().duration, "00:02:00");
}

TEST_F(PhoneLineUnitTest, OutgoingCallsFollowTheHook) {
    Start("ZEB");
    SetStatus(true);
    SetStatus(false);
    EXPECT_EQ(line->LineText(), linetext::Outgoing);
    EXPECT_TRUE(outgoing.inProgress);
    SetStatus(true);
    EXPECT_THAT(outgoing.ends, ElementsAre(OutgoingEnd::OnHook));
    // Set by hand, as no new off-hook has started a call. The message alone must end it, with
    // CallerData as the reason, and the list still holds the OnHook from before.
    outgoing.inProgress = true;
    Receive(MaraFrame);
    EXPECT_THAT(outgoing.ends, ElementsAre(OutgoingEnd::OnHook, OutgoingEnd::CallerData));
}

TEST_F(PhoneLineUnitTest, OffHookWhileTheProgramDialsEndsTheRingingCall) {
    Start("ZEB");
    SetStatus(true);
    Receive(MaraFrame);
    // This flag is the only difference from AnsweredCall: the same lift of the receiver now
    // belongs to the program's own call, so the ringing call is logged as "U" and the line text is
    // Outgoing.
    outgoing.dialled = true;
    SetStatus(false);
    EXPECT_EQ(LastCall().answer, "U");
    EXPECT_EQ(window.statuses.back(), IncomingStatus::Unanswered);
    EXPECT_EQ(line->LineText(), linetext::Outgoing);
}

TEST_F(PhoneLineUnitTest, TheMakersUnitIsReopenedAfterFourQuietMinutes) {
    Start("ZEB");
    const int opened = port.openCount;
    // The 600th tick only reaches the limit, and the next one goes past it and reopens the port.
    Ticks(600);
    EXPECT_EQ(port.openCount, opened);
    Ticks(1);
    EXPECT_EQ(port.openCount, opened + 1);
}

TEST_F(PhoneLineUnitTest, WithoutHardwareThePortStaysClosed) {
    Start("NONE");
    // Asked for directly as well, so that not even an explicit open touches the port when there is
    // no hardware.
    line->OpenCommPort();
    Ticks(3);
    EXPECT_EQ(port.openCount, 0);
}

// A second caller, so that tests with two calls can tell which one was logged and which is still
// ringing.
const QByteArray VeraFrame = NetworkFrame(
    '\x80', FrameField(1, "03140931") + FrameField(2, "3125550188") + FrameField(7, "NOLL VERA"));

TEST_F(PhoneLineUnitTest, AReceiverLiftedBeforeTheMessageIsTakenInAnswersTheCall) {
    Start("ZEB");
    SetStatus(true);
    // The receiver goes up while the unit is still sending: the off-hook is seen before the message.
    port.status.carrier = false;
    port.incoming = MaraFrame;
    // The off-hook is first taken for an outgoing call. When the message comes in, that call is
    // ended with AnsweredCall and the incoming one takes over as already answered.
    Ticks(3);
    EXPECT_THAT(outgoing.ends, ElementsAre(OutgoingEnd::AnsweredCall));
    EXPECT_TRUE(line->Incoming().ringing);
    EXPECT_EQ(line->LineText(), linetext::Answered);
    EXPECT_EQ(window.statuses.back(), IncomingStatus::Answered);
    window.reading = {
        .logged = true, .answered = true, .clockState = CallClockState::Running, .clockText = "00:00:40"};
    SetStatus(true);
    // One record in all: the short-lived outgoing call must not leave a record of its own beside
    // the incoming one.
    ASSERT_EQ(logged.size(), 1U);
    EXPECT_EQ(LastCall().inCall, "I");
    EXPECT_EQ(LastCall().answer, "A");
    EXPECT_EQ(LastCall().duration, "00:00:40");
    EXPECT_EQ(LastCall().callIdName, "QUILL MARA");
}

TEST_F(PhoneLineUnitTest, ACallWaitingMessageKeepsTheLengthOfTheCallInProgress) {
    Start("ROCHELLE");
    SetStatus(false, false);
    Receive(MaraFrame);
    SetStatus(true, false);
    window.reading = {
        .logged = true, .answered = true, .clockState = CallClockState::Running, .clockText = "00:03:10"};
    // The second message arrives with the receiver still up. It closes the first call in the log
    // with the 3:10 on its clock and then takes its place as the ringing call, not yet logged.
    Receive(VeraFrame);
    ASSERT_EQ(logged.size(), 1U);
    EXPECT_EQ(LastCall().callIdName, "QUILL MARA");
    EXPECT_EQ(LastCall().duration, "00:03:10");
    EXPECT_EQ(LastCall().answer, "A");
    EXPECT_TRUE(line->Incoming().ringing);
    EXPECT_EQ(line->Incoming().record.callIdName, "NOLL VERA");
}

TEST_F(PhoneLineUnitTest, ARingWithoutAMessageIsAnIncomingCallOfAnUnknownCaller) {
    const struct {
        const char* what;
        bool answered;
        bool messageLate; ///< The message comes only after the receiver went up.
        QString callIdName;
        QString answer;
    } cases[]{
        {"answered", true, false, "", "A"},
        {"not answered", false, false, "", "U"},
        {"answered, and the message comes after", true, true, "QUILL MARA", "A"},
    };
    for (const auto& c : cases) {
        Start("ROCHELLE");
        SetStatus(false, false);
        // The lists run on from case to case, so they are emptied once the line is idle, and the
        // counts below belong to this case alone.
        logged.clear();
        outgoing.ends.clear();
        window.reading = {.logged = true,
                          .answered = c.answered,
                          .clockState = CallClockState::Running,
                          .clockText = "00:00:25"};
        SetStatus(false, true); // the ring indicator, and no message
        SetStatus(false, false);
        if (c.answered) {
            SetStatus(true, false);
            EXPECT_TRUE(line->Incoming().ringing) << c.what;
            EXPECT_EQ(line->LineText(), linetext::Answered) << c.what;
            // A late message fills in the name of the call already in progress. It must not start
            // a second one, which the single log entry below confirms.
            if (c.messageLate)
                Receive(MaraFrame);
            SetStatus(false, false);
        } else {
            // 40 ticks are 16 seconds, well past the seven after which a ring that nobody answers
            // is given up.
            Ticks(40);
        }
        // Lifting the receiver after a ring is an answer, so no outgoing call may have been
        // started and ended on the way.
        EXPECT_TRUE(outgoing.ends.empty()) << c.what << ": no call was made";
        ASSERT_EQ(logged.size(), 1U) << c.what;
        const CallRecord call = LastCall();
        EXPECT_EQ(call.inCall, "I") << c.what;
        EXPECT_EQ(call.answer, c.answer) << c.what;
        EXPECT_EQ(call.callIdName, c.callIdName) << c.what;
        EXPECT_EQ(call.firstName, c.callIdName.isEmpty() ? "(Unknown Caller)" : c.callIdName) << c.what;
        line->Stop();
    }
}

TEST_F(PhoneLineUnitTest, FramesReadTogetherOrInPiecesAreACallEach) {
    // The last case pauses for 1000 ms after 40 bytes, and the two parts must still be joined into
    // one frame.
    const struct {
        const char* what;
        std::vector<Arrival> arrivals;
        QStringList callers;
    } cases[]{
        {"two frames in one read", {{Milliseconds(400), MaraFrame + VeraFrame}}, {"QUILL MARA", "NOLL VERA"}},
        {"a frame a byte at a time", Trickle(MaraFrame, Milliseconds(400), Milliseconds(30)), {"QUILL MARA"}},
        {"a frame that stops for a second",
         {{Milliseconds(400), MaraFrame.left(40)}, {Milliseconds(1400), MaraFrame.mid(40)}},
         {"QUILL MARA"}},
    };
    for (const auto& c : cases) {
        Start("ZEB");
        SetStatus(true);
        window.reading = {.logged = true};
        logged.clear();
        // Play runs for three seconds beyond the last arrival, so the pausing frame is followed up
        // to 4400 ms.
        EXPECT_EQ(Play(c.arrivals, c.arrivals.back().at + Milliseconds(3000)), Milliseconds(0)) << c.what;
        // The log is read only after Stop, when the last caller's record has to be there too.
        line->Stop();
        QStringList callers;
        // A record that cannot be read gives an empty name, which shows up as a mismatch in the
        // comparison.
        for (const RecordNumber number : logged)
            callers << document.ReadCallRecord(number).value_or(CallRecord()).callIdName;
        EXPECT_EQ(callers, c.callers) << c.what;
    }
}

// Nothing is compared here: the test passes if every round and the final Stop get through without
// a crash or a hang.
TEST_F(PhoneLineUnitTest, RandomBytesAndStatusLinesNeverHurt) {
    for (const char* hardware : {"ZEB", "ROCHELLE"}) {
        Start(hardware);
        // The fixed seed gives the same bytes and lines on each run, so a failure can be repeated.
        // Both units start from the same seed.
        std::mt19937 random(5);
        for (int round = 0; round < 300; ++round) {
            QByteArray bytes(static_cast<int>(random() % 300), '\0');
            // About half the bytes are 'U' and the rest take any value. A round brings 0 to 299 of
            // them.
            for (char& c : bytes)
                c = static_cast<char>(random() % 2 ? random() : 'U');
            // Added to what is waiting, so bytes not yet read are kept and run into the next
            // round's.
            port.incoming += bytes;
            port.status = {random() % 2 == 0, random() % 2 == 0};
            Ticks(1);
        }
        line->Stop();
    }
}

} // namespace
} // namespace zeb
