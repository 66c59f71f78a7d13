#pragma once

#include "platform/SerialPort.h"

#include <functional>

namespace zeb {

/// A port whose far end is the test.
struct CFakeSerialPort final : CSerialPort {
    QStringList Devices() const override { return devices; }

    tl::expected<void, QString> Open(const QString& device) override {
        Close();
        if (!failure.isEmpty()) {
            return tl::unexpected(failure);
        }
        openDevice = device;
        ++openCount;
        return {};
    }

    tl::expected<void, QString> SetBaudRate(int rate) override {
        baud = rate;
        return {};
    }

    void Close() override {
        openDevice.clear();
        incoming.clear();
    }

    bool IsOpen() const override { return !openDevice.isEmpty(); }

    tl::expected<QByteArray, QString> Read(qsizetype limit) override {
        if (!failure.isEmpty()) {
            return tl::unexpected(failure);
        }
        const QByteArray bytes = incoming.left(limit);
        incoming.remove(0, limit);
        return bytes;
    }

    bool Write(const QByteArray& bytes) override {
        if (!IsOpen() || !failure.isEmpty()) {
            return false;
        }
        written += bytes;
        incoming += answer ? answer(bytes) : QByteArray();
        return true;
    }

    void SetDtr(bool high) override { lineChanges += high ? 'D' : 'd'; }
    void SetRts(bool high) override { lineChanges += high ? 'R' : 'r'; }
    StatusLines Status() override { return readStatus ? readStatus() : status; }

    // What the test sets.
    QStringList devices{"/dev/ttyACM0", "/dev/ttyS0"};
    QByteArray incoming;
    StatusLines status;
    QString failure; ///< While not empty, the device is gone for this reason.
    std::function<QByteArray(const QByteArray& command)> answer;
    std::function<StatusLines()>
        readStatus; ///< When set, each read of the lines asks it, in place of `status`.

    // What the program did.
    QString openDevice;
    int openCount = 0;
    int baud = 0;
    QByteArray written;
    QByteArray lineChanges; ///< D and R for DTR and RTS set, d and r for cleared.
};

} // namespace zeb
