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

/// The result of `answer` and where its result line ends, line break included; the end is the size of
/// `answer` while the result is pending.
std::pair<ProbeAnswer, qsizetype> ResultOf(const QByteArray& command, const QByteArray& answer,
                                           bool zeroIsOk) {
    qsizetype start = 0;
    for (qsizetype end = 0; end < answer.size(); ++end) {
        if (answer[end] != '\r' && answer[end] != '\n')
            continue;
        const QByteArray line = answer.mid(start, end - start).trimmed();
        start = end + 1;
        if (line.isEmpty() || line == command.trimmed())
            continue;
        // The line break after the result belongs to it.
        const qsizetype after = answer.mid(end, 2) == "\r\n" ? end + 2 : end + 1;
        if (line == "OK" || (zeroIsOk && line == "0"))
            return {ProbeAnswer::Ok, after};
        if (IsFailureResult(line, zeroIsOk))
            return {ProbeAnswer::Error, after};
    }
    return {ProbeAnswer::Pending, answer.size()};
}

/// Sends `command` and collects the answer until it holds a result or the time is up. What followed the
/// result line in the same read goes to `following`.
QByteArray Exchange(CSerialPort& port, CClock& clock, const QByteArray& command, bool zeroIsOk,
                    ProbeResult& probe) {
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
    const qsizetype end = ResultOf(command, answer, zeroIsOk).second;
    probe.following += answer.mid(end);
    answer.truncate(end);
    probe.dialogue += "(" + command + ")<" + answer + ">";
    return answer;
}

bool Accepted(CSerialPort& port, CClock& clock, const QByteArray& command, bool zeroIsOk,
              ProbeResult& probe) {
    const QByteArray answer = Exchange(port, clock, command, zeroIsOk, probe);
    // A last line without its line break counts once the time is up.
    return AnswerOf(command, answer + "\r", zeroIsOk) == ProbeAnswer::Ok;
}

} // namespace

ProbeAnswer AnswerOf(const QByteArray& command, const QByteArray& answer, bool zeroIsOk) {
    return ResultOf(command, answer, zeroIsOk).first;
}

ProbeResult DetectCallerIdModem(CSerialPort& port, CClock& clock, const CProfileFile& cid,
                                const QString& initString) {
    ProbeResult result;
    // An empty line is no command, and a modem need not answer it: it would only cost the step's limit.
    const QByteArray init = initString.left(200).toLatin1().trimmed();
    const bool present = (!init.isEmpty() && Accepted(port, clock, init, false, result)) ||
                         Accepted(port, clock, ResetCommand, true, result);
    if (!present)
        return result;
    const int count = std::clamp(cid.Integer("CidEnable", "count").value_or(0), 0, 99);
    const int only = cid.Integer("CidFormat", "useformat").value_or(99);
    const int first = only > count ? 1 : only;
    const int last = only > count ? count : only;
    for (int number = std::max(first, 1); number <= last; ++number) {
        const QString key = QStringLiteral("format%1").arg(number, 2, 10, QChar('0'));
        const QByteArray command = cid.Text("CidEnable", key).value_or(QString()).left(99).toLatin1();
        if (Accepted(port, clock, command, true, result)) {
            result.format = number;
            return result;
        }
    }
    result.format = 0;
    return result;
}

QString WithoutDialCommand(const QString& initString) {
    const QString text = initString.toUpper();
    if (!text.startsWith(u"AT"))
        return initString;
    qsizetype at = 2;
    const auto skipNumber = [&] {
        while (at < text.size() && (text[at].isDigit() || text[at] == u'=' || text[at] == u'?'))
            ++at;
    };
    while (at < text.size()) {
        const QChar command = text[at];
        if (command == u'D')
            return initString.left(at);
        if (command == u'+') {
            // An extended command runs to the next ';'.
            const qsizetype end = text.indexOf(u';', at);
            at = end < 0 ? text.size() : end + 1;
            continue;
        }
        ++at;
        if (QStringLiteral("&\\").contains(command) && at < text.size()) {
            ++at; // one letter after the mark: "&D2", "\\N3"
        } else if (QStringLiteral("%*#").contains(command)) {
            while (at < text.size() && text[at].isLetter())
                ++at; // a name of letters: "#CID=1", "%CCID=1"
        }
        skipNumber();
    }
    return initString;
}

} // namespace zeb
