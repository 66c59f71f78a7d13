#pragma once

#include "platform/Clock.h"

#include <vector>

namespace zeb {

/// Time that passes only when a test or a wait says so. It starts on Monday 15 March 2027 at 10:00.
class CFakeClock final : public CClock {
public:
    [[nodiscard]] QDateTime Now() const override { return m_origin.addMSecs(Ticks().count()); }
    [[nodiscard]] Milliseconds Ticks() const override;
    void Sleep(std::chrono::microseconds length) override { m_elapsed += length; }
    void Wait(Milliseconds length) override { Advance(length); }
    [[nodiscard]] std::unique_ptr<CTimer> StartTimer(Milliseconds period,
                                                     std::function<void()> handler) override;

    /// Lets time pass: each timer fires when it is due, and what it posts is delivered.
    void Advance(Milliseconds length);

    /// Makes the date and time jump, as after a sleep of the machine. No timer fires.
    void SetNow(const QDateTime& now) { m_origin = now.addMSecs(-Ticks().count()); }

private:
    struct Schedule {
        Milliseconds period;
        Milliseconds due;
        std::function<void()> handler;
        bool running = false;
    };

    [[nodiscard]] std::shared_ptr<Schedule> NextDue(Milliseconds until) const;

    QDateTime m_origin{QDate(2027, 3, 15), QTime(10, 0)};
    std::chrono::microseconds m_elapsed{};
    std::vector<std::weak_ptr<Schedule>> m_timers;
};

} // namespace zeb
