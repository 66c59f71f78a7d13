#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>

namespace zeb {

/// A modem on a pseudo-terminal: the program opens `Device`, the test plays the modem's side. It echoes
/// each command and answers it OK, as most modems do, and ignores empty lines.
class CScriptedModem {
public:
    CScriptedModem();
    ~CScriptedModem();

    CScriptedModem(const CScriptedModem&) = delete;
    CScriptedModem& operator=(const CScriptedModem&) = delete;

    [[nodiscard]] bool IsReady() const { return m_master >= 0; }
    /// The program's end, such as "/dev/pts/3".
    [[nodiscard]] const QString& Device() const { return m_device; }

    /// Answers what has arrived; never waits.
    void Serve();
    /// Serves until `done` holds, or the time is up; false then.
    bool ServeUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);
    /// Every command received so far, each without its line end.
    [[nodiscard]] const QByteArrayList& Commands() const { return m_commands; }

    void Send(const QByteArray& bytes);

private:
    int m_master = -1;
    QString m_device;
    QByteArray m_received;
    QByteArrayList m_commands;
};

} // namespace zeb
