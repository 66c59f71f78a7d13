/*
 * Implements the polled port on top of `QSerialPort`. Qt reports a dead device through a signal,
 * whose handler stores the reason in `m_lost`; `Read` hands that reason to the caller until
 * `Close`, which `Open` also calls, clears it. Failures of opening and of setting the speed are
 * returned at once through `Check`.
 */
#include "platform/SerialPort.h"

#include <QCollator>
#include <QFileInfo>
#include <QSerialPort>
#include <QSerialPortInfo>

#include <algorithm>
#include <errno.h>
#include <poll.h>
#include <string.h>
#include <unistd.h>

namespace zeb {
namespace {

constexpr int ReceiveQueueSize = 4096;
// For one wait, not for a whole `Write`, which may wait several times.
constexpr int WriteTimeoutMs = 1000;

bool IsUsb(const QString& device) {
    return device.contains("ttyACM") || device.contains("ttyUSB");
}

class CSystemSerialPort final : public CSerialPort {
public:
    CSystemSerialPort() {
        m_port.setReadBufferSize(ReceiveQueueSize);
        QObject::connect(&m_port, &QSerialPort::errorOccurred, [this](QSerialPort::SerialPortError error) {
            // Other errors do not mark the device as lost.
            if (error == QSerialPort::ResourceError || error == QSerialPort::ReadError) {
                m_lost = LostReason();
            }
        });
    }

    QStringList Devices() const override {
        QStringList devices;
        for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) {
            devices << port.systemLocation();
        }
        QCollator byName(QLocale::English);
        // Digits compare as numbers, so that "ttyS2" comes before "ttyS10".
        byName.setNumericMode(true);
        std::sort(devices.begin(), devices.end(), byName);
        // Being stable, it keeps the name order within both groups.
        std::stable_partition(devices.begin(), devices.end(), IsUsb);
        return devices;
    }

    tl::expected<void, QString> Open(const QString& device) override {
        Close();
        m_port.setPortName(device);
        return Check(m_port.open(QIODevice::ReadWrite));
    }

    tl::expected<void, QString> SetBaudRate(int baud) override { return Check(m_port.setBaudRate(baud)); }

    void Close() override {
        if (m_port.isOpen()) {
            m_port.close();
        }
        // Cleared after closing, so that an error raised by the closing itself does not stick to
        // the next device.
        m_lost.clear();
    }

    bool IsOpen() const override { return m_port.isOpen(); }

    tl::expected<QByteArray, QString> Read(qsizetype limit) override {
        // The event loop fills the queue, but it does not run while the caller sleeps between two reads.
        if (m_lost.isEmpty() && m_port.bytesAvailable() < limit) {
            // With a timeout of 0 it only takes what is there. It may also discover that the
            // device is gone, so `m_lost` is tested again after it.
            m_port.waitForReadyRead(0);
        }
        if (!m_lost.isEmpty()) {
            return tl::unexpected(m_lost);
        }
        return m_port.read(limit);
    }

    bool Write(const QByteArray& bytes) override {
        if (m_port.write(bytes) != bytes.size()) {
            return false;
        }
        // `write` may only queue the bytes. The loop returns true once the queue is empty, and
        // false when a wait fails or times out.
        while (m_port.bytesToWrite() > 0) {
            if (!m_port.waitForBytesWritten(WriteTimeoutMs)) {
                return false;
            }
        }
        return true;
    }

    void SetDtr(bool high) override { m_port.setDataTerminalReady(high); }
    void SetRts(bool high) override { m_port.setRequestToSend(high); }

    StatusLines Status() override {
        const auto lines = m_port.pinoutSignals();
        return {lines.testFlag(QSerialPort::DataCarrierDetectSignal),
                lines.testFlag(QSerialPort::RingIndicatorSignal)};
    }

private:
    /// Why the device stopped working. Qt's text is that of the system's last failed call, which may
    /// be an earlier one (a status-line call that a pseudo-terminal refuses); the device is asked again.
    QString LostReason() {
        if (const int handle = m_port.handle(); handle >= 0) {
            pollfd ready{handle, POLLIN, 0};
            if (poll(&ready, 1, 0) > 0 && (ready.revents & (POLLHUP | POLLERR | POLLNVAL))) {
                char byte = 0;
                errno = 0;
                const ssize_t count = ::read(handle, &byte, 1);
                // EAGAIN only says that no byte is waiting, so it is no reason for the loss.
                if (count < 0 && errno != EAGAIN)
                    return QString::fromLocal8Bit(strerror(errno));
                if (count == 0 || (ready.revents & POLLHUP))
                    return QStringLiteral("The device has hung up");
            }
        }
        // The name may be a full path or a bare one: "ttyUSB0" is looked for as "/dev/ttyUSB0"
        // too. When neither exists, the device was removed.
        if (!QFileInfo::exists(m_port.portName()) && !QFileInfo::exists("/dev/" + m_port.portName()))
            return QString::fromLocal8Bit(strerror(ENODEV));
        return m_port.errorString();
    }

    tl::expected<void, QString> Check(bool succeeded) const {
        if (!succeeded) {
            // The text is that of the port's latest error, so `Check` must directly follow the
            // call it judges.
            return tl::unexpected(m_port.errorString());
        }
        return {};
    }

    // Declared before `m_port` and so destroyed after it: the error handler can still write here
    // while the port is being destroyed.
    QString m_lost; ///< Why the device stopped working; empty while it works.
    QSerialPort m_port;
};

} // namespace

std::unique_ptr<CSerialPort> MakeSystemSerialPort() {
    return std::make_unique<CSystemSerialPort>();
}

} // namespace zeb
