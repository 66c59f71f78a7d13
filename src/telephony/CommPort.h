#pragma once

#include "platform/SerialPort.h"
#include "telephony/CommPortInfo.h"
#include "telephony/CommTrace.h"
#include "telephony/HardwareType.h"

#include <optional>

namespace zeb {

class CProfileFile;
struct Message;
struct Platform;

/// The serial port of the telephony: opening it for a kind of hardware, the modem probe, the maker's
/// DTR pulses, polling, and the trace. Every failure is told to the user, after the current event, with
/// the system's reason; a device that goes away while open is closed and told of once.
class CCommPort {
public:
    explicit CCommPort(Platform& platform);

    [[nodiscard]] const CommPortInfo& Info() const { return m_info; }
    void SetPortNumber(int portNumber) { m_info.portNumber = std::clamp(portNumber, 1, 4); }

    /// Closes the port if it is open, then opens "COMn" at the rate of `hardware`. True when it is open.
    bool Open(HardwareType hardware);
    /// Drops what has not been read, and closes the port.
    void Close();

    /// The modem probe on the open port, with the dialogue in the trace. No modem closes the port again.
    /// What arrived after the answers, such as a ring, is received by the next `Receive`.
    void Probe(const CProfileFile& cid, const QString& initString);
    void SetCidFormat(int format) { m_cidFormat = format; }
    [[nodiscard]] int CidFormat() const { return m_cidFormat; }
    /// "(", the mark of `CidFormat`, ")" at the start of the trace.
    void MarkTrace() { m_trace.SetMark(m_cidFormat); }

    /// Five short low pulses on DTR, which wake the maker's unit.
    void PulseDtr();
    void SetDtr(bool high);
    [[nodiscard]] bool RtsHigh() const { return m_rtsHigh; }
    void SetRts(bool high);

    /// False, after telling the user, when the port is closed or the bytes could not be written.
    bool Write(const QByteArray& bytes);
    /// The modem's hang-up command, then 200 ms for it to act.
    void HangUp();

    /// Nothing while the port is closed.
    [[nodiscard]] std::optional<StatusLines> Status();
    /// Everything that has arrived (up to 64 KB), and what the probe held over before it. It never
    /// waits: whether a message is complete is for the caller to judge by the time between reads.
    [[nodiscard]] QByteArray Receive();

    [[nodiscard]] CCommTrace& Trace() { return m_trace; }
    [[nodiscard]] const CCommTrace& Trace() const { return m_trace; }

    /// True while the probe waits, when the tick must leave the port alone.
    [[nodiscard]] bool Busy() const { return m_busy; }

private:
    void Tell(const Message& message);
    void Lost(const QString& reason);

    Platform& m_platform;
    CommPortInfo m_info;
    int m_cidFormat = 0;
    bool m_rtsHigh = true;
    bool m_busy = false;
    /// Read by the probe but not its answer; dropped with the rest of the unread bytes by `Close`.
    QByteArray m_heldOver;
    CCommTrace m_trace;
};

} // namespace zeb
