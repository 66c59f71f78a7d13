/*
 * Simulates time for tests with a counter of microseconds, running the handlers of timers that
 * come due as it moves. `Advance` takes the earliest due timer from `NextDue`, moves the counter
 * there, runs the handler, delivers posted events and asks again. A handler may sleep past the
 * next due time or the end, so both steps use `max` and never set the counter back.
 */
#include "support/FakeClock.h"

#include <QCoreApplication>

#include <algorithm>

namespace zeb {

Milliseconds CFakeClock::Ticks() const {
    return std::chrono::duration_cast<Milliseconds>(m_elapsed);
}

// The returned timer holds the only lasting reference to its schedule, so destroying it stops the
// timer.
std::unique_ptr<CTimer> CFakeClock::StartTimer(Milliseconds period, std::function<void()> handler) {
    struct Timer final : CTimer {
        std::shared_ptr<Schedule> schedule;
    };
    auto timer = std::make_unique<Timer>();
    timer->schedule = std::make_shared<Schedule>(Schedule{period, Ticks() + period, std::move(handler)});
    m_timers.push_back(timer->schedule);
    return timer;
}

void CFakeClock::Advance(Milliseconds length) {
    const Milliseconds until = Ticks() + length;
    while (auto timer = NextDue(until)) {
        m_elapsed = std::max<std::chrono::microseconds>(m_elapsed, timer->due);
        // A handler that waits enters `Advance` again; `NextDue` must then pass over this timer.
        timer->running = true;
        timer->handler();
        timer->running = false;
        // Like a real timer, it does not make up for the ticks that it missed.
        timer->due = std::max(timer->due + timer->period, Ticks() + Milliseconds(1));
        timer.reset();
        QCoreApplication::sendPostedEvents();
    }
    m_elapsed = std::max<std::chrono::microseconds>(m_elapsed, until);
}

std::shared_ptr<CFakeClock::Schedule> CFakeClock::NextDue(Milliseconds until) const {
    std::shared_ptr<Schedule> next;
    for (const auto& entry : m_timers) {
        const auto timer = entry.lock();
        if (timer && !timer->running && timer->due <= until && (!next || timer->due < next->due)) {
            next = timer;
        }
    }
    return next;
}

} // namespace zeb
