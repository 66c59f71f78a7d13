#pragma once

#include "telephony/OutgoingCall.h"

namespace zeb {

/// The outgoing side, as the line's events reach it. The line calls these on the user-interface thread,
/// in the order of its transitions, so each may open no box of its own except where it says.
class COutgoingCalls {
public:
    virtual ~COutgoingCalls() = default;

    /// The program has started dialling this call and it has not ended.
    [[nodiscard]] virtual bool DialledByProgram() const = 0;
    /// An outgoing call is under way on the line.
    [[nodiscard]] virtual bool InProgress() const = 0;

    /// Off-hook while no incoming call rings. The line has already set its text to `linetext::Outgoing`
    /// and `IncomingCall::offHookTime` to now; the outgoing side starts its call (or notes the time of a
    /// call that it did not dial), and closes the pick-up dialog.
    virtual void OnOffHook() = 0;

    /// The call in progress ends for `why`: its window is told, it is logged by its rules through
    /// `CPhoneLine::LogCurrentCall`, and `InProgress` is false afterwards. Called only while `InProgress`.
    virtual void EndCall(OutgoingEnd why) = 0;

    /// At on-hook (true) and off-hook (false): the dial dialog, when it is open, enables or disables its
    /// Dial button. At on-hook it does so only while no outgoing-call window exists.
    virtual void EnableDialDialog(bool enable) = 0;
};

} // namespace zeb
