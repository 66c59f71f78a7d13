#pragma once

#include "platform/Clock.h"

#include <QByteArray>
#include <QString>

namespace zeb {

class CProfileFile;
class CSerialPort;

/// How a modem answered a command.
enum class ProbeAnswer {
    Pending, ///< No result line yet.
    Ok,
    Error,
};

/// The result of `answer` to `command`: the first complete line that is a result. "OK" is success, and
/// "0" too when `zeroIsOk` (the numeric form); "ERROR", "4" and any other result such as "NO CARRIER"
/// are failure. The echo of the command and any other line are no answer.
[[nodiscard]] ProbeAnswer AnswerOf(const QByteArray& command, const QByteArray& answer, bool zeroIsOk);

struct ProbeResult {
    /// The caller-ID command that was accepted, 1 to 99; 0 when none was; -1 when no modem answered.
    int format = -1;
    /// Each step as "(" + command + ")<" + answer + ">", the answer ending with its result line.
    QByteArray dialogue;
    /// What came in the same reads after a step's result line, such as a ring: the line's, not the probe's.
    QByteArray following;
};

/// Looks for a modem on the open `port` and for the command of "ZEBORG.CID" that switches its caller ID
/// on: first `initString` (unless it is empty) and the standard reset "ATQ0V1X4M2", then the commands of
/// [CidEnable] (only the one [CidFormat] useformat names, when that is one of them). Each step ends when
/// its result line has arrived, and after 1500 ms at most. The waits go through `clock`.
[[nodiscard]] ProbeResult DetectCallerIdModem(CSerialPort& port, CClock& clock, const CProfileFile& cid,
                                              const QString& initString);

/// `initString` without a dial command: from the first "D" of a basic command to the end of its line, as
/// a modem reads it ("ATDT" and "ATE0DT5550101" become "AT" and "ATE0"). Other commands that hold a D,
/// such as "&D2" or "+VCID=1", stay.
[[nodiscard]] QString WithoutDialCommand(const QString& initString);

/// The longest that one step waits for its answer.
inline constexpr Milliseconds ProbeStepLimit{1500};

} // namespace zeb
