#pragma once

#include <QObject>

class QSocketNotifier;

namespace zeb {

/// The requests to end that come as signals: SIGTERM from the desktop's log-out or from `kill`, SIGHUP
/// from a terminal that has closed, SIGINT from Ctrl+C in it. Left to themselves they end the program on
/// the spot, with its tables and placement as they happen to be; here each becomes `Requested`, delivered
/// by the event loop, so that the program can end as File > Exit ends it. Once one has come, the next ends
/// the program at once, for a program that no longer runs its event loop. A signal that was ignored when
/// it came, as SIGHUP is under nohup, stays ignored.
///
/// SIGPIPE, which a write to a pipe whose reader has gone raises, is ignored: that write fails instead.
///
/// One at a time; the signals go back to what they did before when it goes.
class CEndRequests final : public QObject {
    Q_OBJECT

public:
    explicit CEndRequests(QObject* parent = nullptr);
    ~CEndRequests() override;

    CEndRequests(const CEndRequests&) = delete;
    CEndRequests& operator=(const CEndRequests&) = delete;

signals:
    /// `signal` is the number of the signal that asked.
    void Requested(int signal);

private:
    void OnReadable();
    /// Gives each signal back what it did before.
    static void Restore();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace zeb
