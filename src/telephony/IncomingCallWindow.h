#pragma once

#include "platform/Clock.h"
#include "telephony/IncomingCall.h"
#include "telephony/LineState.h"

namespace zeb {

/// The states of the incoming-call window's clock.
enum class CallClockState {
    Stopped = 0,
    Running = 1,
    Paused = 2,
    Ended = 3,
};

/// What the line reads off the incoming-call window when a call ends.
struct IncomingWindowReading {
    bool logged = true;    ///< The Logged box: log the call when it ends.
    bool answered = false; ///< The Answered box.
    CallClockState clockState = CallClockState::Stopped;
    Milliseconds clockStart{}; ///< `CClock::Ticks` of the clock's start (of its end, once the line ended it).
    Milliseconds pausedLength{};                    ///< What the clock counted when it was paused or ended.
    QString clockText = QStringLiteral("00:00:00"); ///< "HH:MM:SS" as the window shows it now.
};

/// The incoming-call window as the line drives it. The object lives for the whole run; its window comes
/// and goes. Every call is valid without a window: the boxes then keep the values of the last window, or
/// of the last `SetStatus(NewCall)`, which sets Logged from [Preferences] incall.
///
/// The window tells the line of the user's Close by `CPhoneLine::OnIncomingCallClosed` (queued) and of
/// "Call Ended" by `CPhoneLine::OnIncomingCallEnded` (direct); the line then calls `Destroy` itself.
class CIncomingCallWindow {
public:
    virtual ~CIncomingCallWindow() = default;

    [[nodiscard]] virtual bool IsOpen() const = 0;

    /// When the main frame is minimised the window is destroyed first. Then, when there is none and
    /// `create` is true, it is created; an open window goes on top of the others, neither moved nor sized.
    virtual void Present(bool create) = 0;
    virtual void Destroy() = 0;

    /// Shows the caller's phone-book details of the call (its phones, addresses, notes, new number).
    virtual void Fill(const IncomingCall& call) = 0;
    /// The caller line and the time, number and name fields; all empty at the start of a call.
    virtual void SetCaller(const CallerTexts& caller) = 0;
    virtual void SetStatus(IncomingStatus status) = 0;
    /// Answered before any caller data: the home phone is emptied and the name reads "(Unknown Caller)".
    virtual void ShowUnknownCaller() = 0;

    [[nodiscard]] virtual IncomingWindowReading Read() const = 0;
};

} // namespace zeb
