#pragma once

#include <QString>

namespace zeb {

/// What happened on the line: from the status lines of a unit, or a caller-ID message that was decoded.
enum class LineEvent {
    Ring = 1,
    OnHook = 2,
    OffHook = 3,
    CallerData = 4,
};

/// The hook. A ringing call is `IncomingCall::ringing`, not a state of the line.
enum class LineState {
    Idle = 2,
    OffHook = 3,
};

/// What the incoming-call window is told as a call goes on.
enum class IncomingStatus {
    Ring = 1,
    CallerData = 2,
    Answered = 3, ///< Only a unit's window acts on it.
    CallEnded = 4,
    Unanswered = 5, ///< Only a unit's window acts on it.
    NewCall = 6,
};

/// The texts of the line that the clock panel shows, blanks included.
namespace linetext {
inline const QString Idle = QStringLiteral("      Line:Idle       ");
inline const QString Answered = QStringLiteral("Line:Answered");
inline const QString Outgoing = QStringLiteral(" Line:Outgoing  ");
} // namespace linetext

} // namespace zeb
