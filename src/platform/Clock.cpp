/*
 * Implements the clock and its timers with Qt's event loop and the standard library's steady clock
 * and thread sleep.
 */
#include "platform/Clock.h"

#include <QEventLoop>
#include <QTimer>

#include <thread>

namespace zeb {
namespace {

class CSystemTimer final : public CTimer {
public:
    CSystemTimer(Milliseconds period, std::function<void()> handler) {
        // The connection holds the handler and ends with m_timer, so destroying the object stops
        // the calls.
        QObject::connect(&m_timer, &QTimer::timeout, std::move(handler));
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.start(period);
    }

private:
    QTimer m_timer;
};

} // namespace

QDateTime CSystemClock::Now() const {
    return QDateTime::currentDateTime();
}

Milliseconds CSystemClock::Ticks() const {
    return std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

void CSystemClock::Sleep(std::chrono::microseconds length) {
    std::this_thread::sleep_for(length);
}

void CSystemClock::Wait(Milliseconds length) {
    // Other handlers can run inside this call, so a caller must expect its own state to have
    // changed afterwards.
    QEventLoop loop;
    QTimer::singleShot(length, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

std::unique_ptr<CTimer> CSystemClock::StartTimer(Milliseconds period, std::function<void()> handler) {
    return std::make_unique<CSystemTimer>(period, std::move(handler));
}

} // namespace zeb
