/*
 * Plays a modem on the master side of a pseudo-terminal, on the caller's own thread. `Serve`
 * drains what the program wrote, cuts it into commands at each carriage return and replies through
 * `Send`. Nothing is answered between calls, so a test has to keep calling `Serve` or `ServeUntil`
 * while the program waits.
 */
#include "support/ScriptedModem.h"

#include <QDeadlineTimer>
#include <QThread>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace zeb {

CScriptedModem::CScriptedModem() {
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_master < 0)
        return;
    if (grantpt(m_master) != 0 || unlockpt(m_master) != 0 || !ptsname(m_master)) {
        close(m_master);
        m_master = -1;
        return;
    }
    m_device = QString::fromLocal8Bit(ptsname(m_master));
    // Bytes go through as they are, in both directions.
    termios raw{};
    // Without raw mode the terminal could turn carriage returns into line feeds, and `Serve` would
    // find no end of a command.
    if (tcgetattr(m_master, &raw) == 0) {
        cfmakeraw(&raw);
        tcsetattr(m_master, TCSANOW, &raw);
    }
}

CScriptedModem::~CScriptedModem() {
    if (m_master >= 0)
        close(m_master);
}

bool CScriptedModem::ServeUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    QDeadlineTimer deadline(limit);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        Serve();
        QThread::msleep(10);
    }
    return true;
}

void CScriptedModem::Serve() {
    char buffer[256];
    // The master is non-blocking: with nothing to read, `read` gives -1 and the loop ends.
    for (ssize_t count = 0; (count = read(m_master, buffer, sizeof buffer)) > 0;) {
        m_received.append(buffer, count);
    }
    // A command still lacking its carriage return stays in `m_received` for the next call.
    for (qsizetype end = m_received.indexOf('\r'); end >= 0; end = m_received.indexOf('\r')) {
        const QByteArray command = m_received.left(end).trimmed();
        m_received.remove(0, end + 1);
        if (command.isEmpty())
            continue;
        m_commands << command;
        Send(command + "\r\r\nOK\r\n");
    }
}

void CScriptedModem::Send(const QByteArray& bytes) {
    for (qsizetype sent = 0; sent < bytes.size();) {
        const ssize_t count = write(m_master, bytes.constData() + sent, bytes.size() - sent);
        if (count <= 0)
            return;
        sent += count;
    }
}

} // namespace zeb
