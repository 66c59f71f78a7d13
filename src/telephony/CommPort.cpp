/*
 * Drives the serial port from opening to hang-up and reports failures through queued messages.
 * Open finds the device behind the port number and sets the rate, Probe learns the Caller ID
 * format, and Receive then collects what has arrived on each poll. Surplus bytes of the probe wait
 * in m_heldOver, which the next Receive hands out first. m_info.open decides whether Receive,
 * Write, Status and the line setters touch the port.
 */
#include "telephony/CommPort.h"

#include "platform/Platform.h"
#include "telephony/ModemProbe.h"

#include <QCoreApplication>

namespace zeb {
namespace {

constexpr qsizetype ChunkLimit = 150;
/// What one tick takes at most; far more than a line delivers between two ticks, so a burst of noise
/// is read at once and cannot hold back the call behind it.
constexpr qsizetype TickLimit = 64 * 1024;
constexpr Milliseconds HangUpTime{200};
constexpr std::chrono::microseconds DtrPulse{500};
const QByteArray HangUpCommand = "+++~~~ATH0\r\n";

} // namespace

CCommPort::CCommPort(Platform& platform) : m_platform(platform) {}

bool CCommPort::Open(HardwareType hardware) {
    // Also drops held-over bytes, so nothing from the former device is received as if it came from
    // the new one.
    Close();
    const QString name = m_info.DeviceName();
    m_info.device = DeviceOfPort(m_platform.settings, m_platform.port.Devices(), m_info.portNumber);
    if (m_info.device.isEmpty()) {
        Tell({"Could not open COM Port: " + name + "\n\nThere is no serial device for it.",
              {},
              MessageIcon::Stop});
        return false;
    }
    if (const auto opened = m_platform.port.Open(m_info.device); !opened) {
        Tell({"Could not open COM Port: " + name + "\n\n" + m_info.device + ": " + opened.error(),
              {},
              MessageIcon::Stop});
        return false;
    }
    if (const auto set = m_platform.port.SetBaudRate(BaudRate(hardware)); !set) {
        // Close() would skip the port here, because m_info.open only becomes true once the rate is
        // set.
        m_platform.port.Close();
        Tell({"Error in Open COM Port (GetCommState 2)\n\n" + set.error(), {}, MessageIcon::Information});
        return false;
    }
    m_info.open = true;
    m_rtsHigh = true;
    return true;
}

void CCommPort::Close() {
    if (m_info.open)
        m_platform.port.Close();
    m_info.open = false;
    m_heldOver.clear();
}

void CCommPort::Probe(const CProfileFile& cid, const QString& initString) {
    m_busy = true;
    const ProbeResult result = DetectCallerIdModem(m_platform.port, m_platform.clock, cid, initString);
    m_busy = false;
    m_cidFormat = result.format;
    m_trace.SetDialogue(result.dialogue);
    m_heldOver = result.following;
    // Negative means no modem answered: Close then also drops the bytes held over just above. Zero
    // means a modem without Caller ID, and the port stays open.
    if (result.format < 0) {
        Tell({"Unable to detect modem, Please make sure your modem is turned on !",
              {},
              MessageIcon::Information});
        Close();
    } else if (result.format == 0) {
        Tell({"Unable to detect Caller ID function in the modem !", {}, MessageIcon::Information});
    }
}

void CCommPort::PulseDtr() {
    for (int pulse = 0; pulse < 5; ++pulse) {
        m_platform.port.SetDtr(false);
        m_platform.clock.Sleep(DtrPulse);
        m_platform.port.SetDtr(true);
    }
}

void CCommPort::SetDtr(bool high) {
    if (m_info.open)
        m_platform.port.SetDtr(high);
}

// The wanted state is recorded even while the port is closed, but Open sets it back to high.
void CCommPort::SetRts(bool high) {
    if (m_info.open)
        m_platform.port.SetRts(high);
    m_rtsHigh = high;
}

bool CCommPort::Write(const QByteArray& bytes) {
    if (m_info.open && m_platform.port.Write(bytes))
        return true;
    Tell({"Error in sending data to COM Port", {}, MessageIcon::Information});
    return false;
}

void CCommPort::HangUp() {
    Write(HangUpCommand);
    m_platform.clock.Sleep(HangUpTime);
}

std::optional<StatusLines> CCommPort::Status() {
    if (!m_info.open)
        return std::nullopt;
    return m_platform.port.Status();
}

QByteArray CCommPort::Receive() {
    // Held-over bytes count towards the limit, which is tested before each read, so the last chunk
    // may go past it. After a failed read, the bytes collected so far are still returned.
    QByteArray collected = std::exchange(m_heldOver, {});
    while (m_info.open && collected.size() < TickLimit) {
        const auto bytes = m_platform.port.Read(ChunkLimit);
        if (!bytes) {
            Lost(bytes.error());
            break;
        }
        if (bytes->isEmpty())
            break;
        collected += *bytes;
    }
    return collected;
}

void CCommPort::Lost(const QString& reason) {
    // Closing keeps the port number and device name, which the message needs, and makes the next
    // Receive skip the port.
    Close();
    Tell({"The COM Port " + m_info.DeviceName() + " has stopped working and was released.\n\n" +
              m_info.device + ": " + reason,
          {},
          MessageIcon::Stop});
}

// The queued call holds a copy of the message and a reference to the message boxes, not to this
// object, so only the message boxes must outlive it.
void CCommPort::Tell(const Message& message) {
    CMessageBoxes& messages = m_platform.messages;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&messages, message] { messages.Show(message); }, Qt::QueuedConnection);
}

} // namespace zeb
