#pragma once

#include <QByteArray>
#include <QStringList>

#include <tl/expected.hpp>

#include <memory>

namespace zeb {

struct StatusLines {
    bool carrier = false; ///< DCD
    bool ring = false;    ///< RI

    bool operator==(const StatusLines&) const = default;
};

/// One serial port, polled. Errors are the system's reasons, in words.
class CSerialPort {
public:
    virtual ~CSerialPort() = default;

    /// The machine's ports in name order, USB first.
    [[nodiscard]] virtual QStringList Devices() const = 0;

    /// Opens `device` with 8 data bits, no parity and one stop bit, closing the one that was open.
    [[nodiscard]] virtual tl::expected<void, QString> Open(const QString& device) = 0;
    [[nodiscard]] virtual tl::expected<void, QString> SetBaudRate(int baud) = 0;
    /// Drops what has not been read.
    virtual void Close() = 0;
    [[nodiscard]] virtual bool IsOpen() const = 0;

    /// At most `limit` of the bytes that have arrived; it never waits. An error means that the device is
    /// gone.
    [[nodiscard]] virtual tl::expected<QByteArray, QString> Read(qsizetype limit) = 0;
    [[nodiscard]] virtual bool Write(const QByteArray& bytes) = 0;

    /// A device without these lines, such as a pseudo-terminal, ignores them and shows none set.
    virtual void SetDtr(bool high) = 0;
    virtual void SetRts(bool high) = 0;
    [[nodiscard]] virtual StatusLines Status() = 0;
};

[[nodiscard]] std::unique_ptr<CSerialPort> MakeSystemSerialPort();

} // namespace zeb
