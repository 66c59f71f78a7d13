#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>
#include <memory>

namespace zeb {

using Milliseconds = std::chrono::milliseconds;

/// Fires until it is destroyed, which its own handler may do.
class CTimer {
public:
    virtual ~CTimer() = default;
};

class CClock {
public:
    virtual ~CClock() = default;

    /// The local date and time. It jumps when the machine sleeps or the user sets it.
    [[nodiscard]] virtual QDateTime Now() const = 0;

    /// Time since some fixed moment, for measuring lengths of time. It never goes back.
    [[nodiscard]] virtual Milliseconds Ticks() const = 0;

    /// A short wait, during which nothing else happens.
    virtual void Sleep(std::chrono::microseconds length) = 0;

    /// A long wait. Windows are painted and timers fire meanwhile; the user's input is held back.
    virtual void Wait(Milliseconds length) = 0;

    /// A timer does not fire again while its handler runs, so a handler that may open a box should post that.
    [[nodiscard]] virtual std::unique_ptr<CTimer> StartTimer(Milliseconds period,
                                                             std::function<void()> handler) = 0;
};

class CSystemClock final : public CClock {
public:
    [[nodiscard]] QDateTime Now() const override;
    [[nodiscard]] Milliseconds Ticks() const override;
    void Sleep(std::chrono::microseconds length) override;
    void Wait(Milliseconds length) override;
    [[nodiscard]] std::unique_ptr<CTimer> StartTimer(Milliseconds period,
                                                     std::function<void()> handler) override;
};

} // namespace zeb
