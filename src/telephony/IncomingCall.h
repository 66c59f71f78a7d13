#pragma once

#include "platform/Clock.h"
#include "tablelayer/Records.h"

#include <optional>

namespace zeb {

/// The incoming call in progress: the CALLS record that will be logged and the state of its timing. One
/// lives in the line for the whole run; `ringing` tells whether it holds a call.
struct IncomingCall {
    /// The record image. Between calls its DURATION is "aa:aa:aa", which never reaches the log.
    CallRecord record;
    bool ringing = false; ///< A call is in progress, from its start to its ending (answered or not).

    RecordNumber loggedRecord = NoRecord; ///< Where the call was appended; `NoRecord` while it was not.
    RecordNumber notesRecord = NoRecord;  ///< Where the call-notes editor writes its notes.
    bool notesOpen = false;               ///< The call-notes editor of this call is open.

    /// When the window was closed during a call of a unit, `answerClock` holds the length that its paused
    /// clock showed (`durationFrozen`) or the tick of its clock's start, so that the on-hook can still log
    /// the call's length.
    bool durationFrozen = false;
    Milliseconds answerClock{};

    RecordNumber callerPhoneRecord = NoRecord; ///< The caller's phone-book entry; `NoRecord` when unknown.
    QString callerTune;                        ///< Empty: the default tune; `NoSoundFile`: silence.

    std::optional<Milliseconds> ringTime;       ///< `CClock::Ticks` of the last ring.
    std::optional<Milliseconds> callerDataTime; ///< `CClock::Ticks` when the caller data arrived.
    Milliseconds offHookTime{};                 ///< `CClock::Ticks` of the last off-hook.
};

/// The caller as a decoded message gives it, in the forms the incoming-call window shows.
struct CallerTexts {
    QString time;   ///< "HH:MM MM/DD", empty when the message had no date and time.
    QString number; ///< Grouped with "-", such as "202-555-0101"; empty for out of area and private.
    QString name;   ///< The caller-ID name, "(Out of Area)", "(Private)" or empty.

    /// Time, number and name joined by ", ", the name only when there is one.
    [[nodiscard]] QString Line() const {
        QString line = time + QStringLiteral(", ") + number;
        if (!name.isEmpty())
            line += QStringLiteral(", ") + name;
        return line;
    }

    bool operator==(const CallerTexts&) const = default;
};

/// The blank image between calls: every text empty but DURATION "aa:aa:aa", INCALL "I", ANSWER "U",
/// CALLBACK "N", READ "N" and NEWNUMBER "Y".
[[nodiscard]] CallRecord BlankIncomingRecord();

/// The marker of a DURATION that no clock has filled in yet.
inline const QString UnsetDuration = QStringLiteral("aa:aa:aa");

} // namespace zeb
