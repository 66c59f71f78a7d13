#pragma once

#include "platform/Clock.h"
#include "tablelayer/Records.h"

namespace zeb {

/// The outgoing call: the CALLS record that will be logged and what the dialling and its window need.
/// Only one exists; its owner is the outgoing side of the telephony.
struct OutgoingCall {
    /// INCALL "O"; ANSWER " " until the call ends, then "A" or "U".
    CallRecord record;
    QString dialNumber; ///< The number chosen to dial; it becomes PHONEUSE.

    RecordNumber calleePhoneRecord =
        NoRecord; ///< The called entry of the phone book; `NoRecord` when unknown.
    RecordNumber sourceCallRecord = NoRecord; ///< The call-log entry that the call was started from.
    RecordNumber loggedRecord = NoRecord;     ///< Where the call was appended.
    RecordNumber notesRecord = NoRecord;      ///< Where the call-notes editor writes.
    bool notesOpen = false;

    bool dialledByProgram = false; ///< From the start of dialling to the call's end or its cancel.
    bool inProgress = false;       ///< The call is under way on the line.

    Milliseconds start{};      ///< `CClock::Ticks` of the window clock's start, kept when the window closes.
    QString undialledCallTime; ///< "HH:MM" of the off-hook of a call that the program did not dial.
    QString undialledCallDate; ///< "CCYYMMDD" of the same.
};

/// Why an outgoing call in progress ended.
enum class OutgoingEnd {
    OnHook,     ///< The receiver went down.
    Ring,       ///< A modem reported a ring.
    CallerData, ///< A unit's caller-ID message was decoded.
    /// A unit's caller-ID message came just after the receiver was lifted: the off-hook answered that
    /// call, and no call was made. Nothing is logged.
    AnsweredCall,
};

} // namespace zeb
