/*
 * Measures the length of a call, checks duration texts and formats a time of day. The clock does
 * not advance by itself: callers pass the current tick count, and a running reading is the
 * distance from a stored start, while the other states return a stored length.
 */
#include "telephony/CallClock.h"

#include "widgets/DisplayForms.h"

#include <array>

namespace zeb {

void CCallClock::Start(Milliseconds now) {
    m_state = State::Running;
    m_start = now;
    m_counted = {};
}

void CCallClock::Clear() {
    m_state = State::Idle;
    m_counted = {};
}

void CCallClock::Reset(Milliseconds now) {
    if (m_state == State::Running) {
        m_start = now;
    } else {
        // A paused clock stays paused here, and TogglePause then runs it on from zero.
        m_counted = {};
    }
}

void CCallClock::TogglePause(Milliseconds now) {
    if (m_state == State::Running) {
        m_counted = now - m_start;
        m_state = State::Paused;
    } else if (m_state == State::Paused) {
        // Moving the start forward hides the pause: paused at a reading of 5000 ms and resumed at
        // tick 60000, the start becomes 55000 and the reading goes on from 5000.
        m_start = now - m_counted;
        m_state = State::Running;
    }
}

void CCallClock::End(Milliseconds now) {
    // The reading must be taken before the state changes, since it depends on m_state. A second
    // End leaves the length as it is.
    m_counted = Reading(now);
    m_state = State::Ended;
}

Milliseconds CCallClock::Reading(Milliseconds now) const {
    return m_state == State::Running ? std::max(now - m_start, Milliseconds{}) : m_counted;
}

QString CCallClock::Text(Milliseconds now) const {
    return DurationText(std::chrono::duration_cast<std::chrono::seconds>(Reading(now)).count());
}

QString LoggedDuration(const QString& duration) {
    // The size test comes first so that the indexing stays inside the string.
    const bool good = duration.size() == 8 &&
                      std::ranges::all_of(
                          std::array{0, 1, 3, 4, 6, 7},
                          [&](int at) { return duration[at].isDigit() && duration[at].unicode() < 0x80; }) &&
                      duration[2] == ':' && duration[5] == ':';
    return good ? duration : QStringLiteral("00:00:00");
}

std::optional<QString> EditedDuration(const QString& duration) {
    const QString text = duration.isEmpty() ? QStringLiteral("00:00:00") : duration.left(8);
    if (text.size() != 8) {
        return std::nullopt;
    }
    const bool digits = std::ranges::all_of(std::array{0, 1, 3, 4, 6, 7},
                                            [&](int at) { return text[at] >= '0' && text[at] <= '9'; });
    return digits && text[2] >= ':' && text[5] >= ':' ? std::optional(text) : std::nullopt;
}

QString CallWindowTime(const QDateTime& moment) {
    const QTime time = moment.time();
    // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
    const int hour = (time.hour() + 11) % 12 + 1;
    return QString::asprintf("%d:%02d%s ", hour, time.minute(), time.hour() < 12 ? "AM" : "PM");
}

} // namespace zeb
