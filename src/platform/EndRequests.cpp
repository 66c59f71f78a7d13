#include "platform/EndRequests.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zeb {
namespace {

constexpr std::array EndSignals{SIGTERM, SIGHUP, SIGINT};

/// The handler's end and the event loop's end of a socket pair: a handler may do little more than write.
std::array<int, 2> Pair{-1, -1};

/// What each of `EndSignals` did before, to go back to; one that was ignored, as under nohup, stays so.
std::array<struct sigaction, EndSignals.size()> Before{};

void SetHandler(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

void OnSignal(int signal) {
    const int saved = errno;
    const auto number = static_cast<unsigned char>(signal);
    (void)!::write(Pair[0], &number, 1);
    errno = saved;
}

} // namespace

CEndRequests::CEndRequests(QObject* parent) : QObject(parent) {
    Q_ASSERT(Pair[0] < 0);
    struct sigaction pipe {};
    if (sigaction(SIGPIPE, nullptr, &pipe) == 0 && pipe.sa_handler == SIG_DFL)
        SetHandler(SIGPIPE, SIG_IGN);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, Pair.data()) != 0) {
        Pair = {-1, -1};
        return;
    }
    m_notifier = new QSocketNotifier(Pair[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &CEndRequests::OnReadable);
    for (std::size_t index = 0; index < EndSignals.size(); ++index) {
        sigaction(EndSignals[index], nullptr, &Before[index]);
        if (Before[index].sa_handler != SIG_IGN)
            SetHandler(EndSignals[index], OnSignal);
    }
}

CEndRequests::~CEndRequests() {
    if (Pair[0] < 0)
        return;
    Restore();
    delete m_notifier;
    ::close(Pair[0]);
    ::close(Pair[1]);
    Pair = {-1, -1};
}

void CEndRequests::OnReadable() {
    unsigned char number = 0;
    bool asked = false;
    while (::read(Pair[1], &number, 1) == 1)
        asked = true;
    if (!asked)
        return;
    Restore();
    emit Requested(number);
}

void CEndRequests::Restore() {
    for (std::size_t index = 0; index < EndSignals.size(); ++index)
        sigaction(EndSignals[index], &Before[index], nullptr);
}

} // namespace zeb
