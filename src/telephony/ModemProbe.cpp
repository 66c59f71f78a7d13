#include "telephony/ModemProbe.h"

#include "platform/ProfileFile.h"
#include "platform/SerialPort.h"

namespace zeb {
namespace {

constexpr qsizetype AnswerLimit = 100;
constexpr Milliseconds PollStep{20};
const QByteArray ResetCommand = "ATQ0V1X4M2";

bool IsFailureResult(const QByteArray& line, bool numeric) {
    static const QByteArrayList failures{"ERROR", "NO CARRIER", "BUSY", "NO DIALTONE", "NO ANSWER"};
    return failures.contains(line) || (numeric && (line == "4" || line == "3"));
}

/// Sends `command` and collects the answer until it holds a result or the time is up.
QByteArray Exchange(CSerialPort& port, CClock& clock, const QByteArray& command, bool zeroIsOk,
                    QByteArray& dialogue) {
    QByteArray answer;
    if (port.Write(command + "\r\n")) {
        const Milliseconds end = clock.Ticks() + ProbeStepLimit;
        while (clock.Ticks() < end && answer.size() < AnswerLimit &&
               AnswerOf(command, answer, zeroIsOk) == ProbeAnswer::Pending) {
            clock.Wait(PollStep);
            const auto bytes = port.Read(AnswerLimit - answer.size());
            if (!bytes)
                break;
            answer += *bytes;
        }
    }
    dialogue += "(" + command + ")<" + answer + ">";
    return answer;
}

bool Accepted(CSerialPort& port, CClock& clock, const QByteArray& command, bool zeroIsOk,
              QByteArray& dialogue) {
    const QByteArray answer = Exchange(port, clock, command, zeroIsOk, dialogue);
    // A last line without its line break counts once the time is up.
    return AnswerOf(command, answer + "\r", zeroIsOk) == ProbeAnswer::Ok;
}

} // namespace

ProbeAnswer AnswerOf(const QByteArray& command, const QByteArray& answer, bool zeroIsOk) {
    qsizetype start = 0;
    for (qsizetype end = 0; end < answer.size(); ++end) {
        if (answer[end] != '\r' && answer[end] != '\n')
            continue;
        const QByteArray line = answer.mid(start, end - start).trimmed();
        start = end + 1;
        if (line.isEmpty() || line == command.trimmed())
            continue;
        if (line == "OK" || (zeroIsOk && line == "0"))
            return ProbeAnswer::Ok;
        if (IsFailureResult(line, zeroIsOk))
            return ProbeAnswer::Error;
    }
    return ProbeAnswer::Pending;
}

ProbeResult DetectCallerIdModem(CSerialPort& port, CClock& clock, const CProfileFile& cid,
                                const QString& initString) {
    ProbeResult result;
    // An empty line is no command, and a modem need not answer it: it would only cost the step's limit.
    const QByteArray init = initString.left(200).toLatin1().trimmed();
    const bool present = (!init.isEmpty() && Accepted(port, clock, init, false, result.dialogue)) ||
                         Accepted(port, clock, ResetCommand, true, result.dialogue);
    if (!present)
        return result;
    const int count = std::clamp(cid.Integer("CidEnable", "count").value_or(0), 0, 99);
    const int only = cid.Integer("CidFormat", "useformat").value_or(99);
    const int first = only > count ? 1 : only;
    const int last = only > count ? count : only;
    for (int number = std::max(first, 1); number <= last; ++number) {
        const QString key = QStringLiteral("format%1").arg(number, 2, 10, QChar('0'));
        const QByteArray command = cid.Text("CidEnable", key).value_or(QString()).left(99).toLatin1();
        if (Accepted(port, clock, command, true, result.dialogue)) {
            result.format = number;
            return result;
        }
    }
    result.format = 0;
    return result;
}

} // namespace zeb
