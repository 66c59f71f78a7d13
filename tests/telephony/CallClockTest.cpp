/*
 * Checks the clock shown during a call and the texts made from call lengths and times. The clock
 * is handed the present moment with each call that depends on it, so the tests choose moments
 * instead of waiting.
 */
#include "telephony/CallClock.h"

#include <gmock/gmock.h>

namespace zeb {
namespace {

using namespace std::chrono_literals;
using State = CCallClock::State;

TEST(CallClock, PausingAndEndingKeepWhatItShows) {
    CCallClock clock;
    EXPECT_EQ(clock.Text(5s), "00:00:00");
    clock.Start(10s);
    EXPECT_EQ(clock.Text(75s), "00:01:05");
    clock.TogglePause(75s);
    EXPECT_EQ(clock.Text(500s), "00:01:05");
    // The pause from 75 to 500 does not count: at 510 the clock shows 65 + 10 = 75 seconds.
    clock.TogglePause(500s);
    EXPECT_EQ(clock.Text(510s), "00:01:15");
    clock.TogglePause(520s);
    // Ending while paused adds nothing to the 85 seconds reached at 520.
    clock.End(900s);
    EXPECT_EQ(clock.GetState(), State::Ended);
    EXPECT_EQ(clock.Text(2000s), "00:01:25");
}

TEST(CallClock, ResetRestartsARunningClockAndClearsAStoppedOne) {
    CCallClock clock;
    clock.Start(0s);
    clock.Reset(30s);
    EXPECT_EQ(clock.Text(40s), "00:00:10");
    clock.TogglePause(40s);
    clock.Reset(50s);
    EXPECT_EQ(clock.Text(60s), "00:00:00");
    // With nothing elapsed, the origin of a stopped clock is the moment asked about.
    EXPECT_EQ(clock.Origin(60s), 60s);
    clock.TogglePause(60s);
    EXPECT_EQ(clock.Text(63s), "00:00:03");
}

// Anything but two digits, colon, two digits, colon, two digits is logged as zero.
TEST(CallClock, OnlyTrueLengthsAreLogged) {
    const std::pair<QString, QString> logged[]{
        {"01:02:03", "01:02:03"}, {"aa:aa:aa", "00:00:00"}, {"", "00:00:00"},
        {"1:02:03", "00:00:00"},  {"01.02.03", "00:00:00"},
    };
    for (const auto& [duration, stored] : logged) {
        EXPECT_EQ(LoggedDuration(duration), stored) << duration.toStdString();
    }
}

TEST(CallClock, TheEditorReadsATypedLength) {
    const std::pair<QString, std::optional<QString>> cases[]{
        {"", "00:00:00"},           {"00:01:30", "00:01:30"}, {"00:01:309", "00:01:30"},
        {"00.01.30", std::nullopt}, {"00z01z30", "00z01z30"}, {"0:1:30", std::nullopt},
        {"aa:aa:aa", std::nullopt},
    };
    // No value means the typed text is refused, where logging would store zero.
    for (const auto& [typed, stored] : cases) {
        EXPECT_EQ(EditedDuration(typed), stored) << typed.toStdString();
    }
}

TEST(CallClock, TheWindowsTimeOfDayDropsTheLeadingZero) {
    const QDate day(2027, 3, 15);
    // The blank at the end belongs to the text.
    EXPECT_EQ(CallWindowTime({day, QTime(9, 26)}), "9:26AM ");
    EXPECT_EQ(CallWindowTime({day, QTime(0, 5)}), "12:05AM ");
    EXPECT_EQ(CallWindowTime({day, QTime(23, 59)}), "11:59PM ");
}

} // namespace
} // namespace zeb
