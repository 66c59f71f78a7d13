/*
 * Turns each line event into a transition of the hook state and the incoming call, then updates
 * the line text and emits the matching signal. The handlers share m_incoming, m_lineState and
 * m_lineStateText, and test the old values before they overwrite them. A new call is set up by
 * StartIncomingCall, and its caller is then filled in by LookupIncomingCaller and shown by
 * OnCallerData. The window and the outgoing side may both be null, so each use is guarded.
 */
#include "platform/Platform.h"
#include "tablelayer/MeroDoc.h"
#include "telephony/CallerNumber.h"
#include "telephony/CommPort.h"
#include "telephony/IncomingCallWindow.h"
#include "telephony/OutgoingCalls.h"
#include "telephony/PhoneLine.h"

namespace zeb {

void CPhoneLine::OnLineStateChange(LineEvent event) {
    switch (event) {
    case LineEvent::Ring:
        OnRing();
        break;
    case LineEvent::OnHook:
        OnHookDown();
        break;
    case LineEvent::OffHook:
        OnHookUp();
        break;
    case LineEvent::CallerData:
        OnCallerData();
        break;
    }
    // Ring and caller data leave m_lineStateText alone, so for them this puts back the hook's text
    // over one set through SetLineText. The signals come last, so listeners see the finished
    // transition.
    ChangeLineText(m_lineStateText);
    switch (event) {
    case LineEvent::Ring:
        emit Ring();
        break;
    case LineEvent::OnHook:
        emit OnHook();
        break;
    case LineEvent::OffHook:
        emit OffHook();
        break;
    case LineEvent::CallerData:
        emit CallerDataArrived(m_caller);
        break;
    }
}

void CPhoneLine::OnRing() {
    const Milliseconds now = m_platform.clock.Ticks();
    // No tune plays before caller data has come. OnCallerData plays it itself, so a ring right
    // behind the data is skipped: with data at 1000 ms, a ring at 1003 is silent and one at 1005
    // plays.
    if (m_incoming.callerDataTime && now - *m_incoming.callerDataTime > Milliseconds(4))
        PlayRingTune();
    m_incoming.ringTime = now;
    TakeRing();
}

void CPhoneLine::OnHookDown() {
    m_lineStateText = linetext::Idle;
    if (m_outgoing)
        m_outgoing->EnableDialDialog(true);
    const bool outgoing = m_outgoing && m_outgoing->InProgress();
    // Needs the state from before this event, which is why m_lineState is set last. A call that
    // still rings unanswered, with the line Idle, is not ended by an on-hook.
    if ((m_incoming.ringing && m_lineState == LineState::OffHook) || outgoing) {
        if (outgoing) {
            m_outgoing->EndCall(OutgoingEnd::OnHook);
        } else {
            EndIncomingCall(Ending::OnHook);
        }
        if (m_hardware == HardwareType::Rochelle)
            ResetCommPort();
    }
    m_lineState = LineState::Idle;
}

void CPhoneLine::OnHookUp() {
    // The receiver lifted on a call that rang but has sent no message (yet) answers that call.
    if (!m_incoming.ringing && m_ringWait && !(m_outgoing && m_outgoing->DialledByProgram()))
        StartUnknownCall();
    m_incoming.durationFrozen = false;
    if (m_outgoing)
        m_outgoing->EnableDialDialog(false);
    // When the program dials out, the ringing call is ended before the test below decides between
    // answered and outgoing. On Rochelle hardware it is kept, and the off-hook counts as its
    // answer.
    if (m_outgoing && m_outgoing->DialledByProgram() && m_hardware != HardwareType::Rochelle &&
        m_incoming.ringing) {
        EndIncomingCall(Ending::DialledOut);
    }
    m_incoming.offHookTime = m_platform.clock.Ticks();
    if (m_incoming.ringing) {
        m_lineStateText = linetext::Answered;
        m_incoming.ringTime.reset();
        m_incoming.record.answer = QStringLiteral("A");
        // Must be tested before the reset below: without caller data the window has no caller to
        // show yet.
        if (!m_incoming.callerDataTime && m_window)
            m_window->ShowUnknownCaller();
        // With the time gone, OnRing plays no more tunes for the answered call.
        m_incoming.callerDataTime.reset();
        if (m_window)
            m_window->SetStatus(IncomingStatus::Answered);
    } else {
        m_lineStateText = linetext::Outgoing;
        if (m_outgoing)
            m_outgoing->OnOffHook();
    }
    m_lineState = LineState::OffHook;
}

// Expects m_caller and the call's record to hold the decoded message already; it only shows them.
void CPhoneLine::OnCallerData() {
    if (m_window)
        m_window->SetCaller(m_caller);
    m_incoming.callerDataTime = m_platform.clock.Ticks();
    FillWindow();
    // With a modem the argument is true whatever the pop-up preference says.
    PresentWindow(m_automaticPopup || m_hardware == HardwareType::Modem);
    if (m_window)
        m_window->SetStatus(IncomingStatus::CallerData);
    PlayRingTune();
}

void CPhoneLine::StartIncomingCall() {
    m_unknownSince.reset();
    m_ringWait.reset();
    m_incoming.ringing = true;
    // Cleared before UpdateNotesRecord, so the new call does not carry the log entry of the one
    // before.
    m_incoming.loggedRecord = NoRecord;
    UpdateNotesRecord();
    ResetIncomingCall();
    FillWindow();
    m_incoming.ringTime = m_platform.clock.Ticks();
    m_lastRing = m_incoming.ringTime; // the rings that follow belong to this call
    if (m_window)
        m_window->SetCaller({});
    StampCallTime();
    PresentWindow(m_automaticPopup || m_hardware == HardwareType::Modem);
    if (m_window)
        m_window->SetStatus(IncomingStatus::NewCall);
    emit CallArrived();
}

void CPhoneLine::ResetIncomingCall() {
    m_incoming.record = BlankIncomingRecord();
    m_incoming.callerTune.clear();
}

void CPhoneLine::StampCallTime() {
    const QDateTime now = m_platform.clock.Now();
    m_incoming.record.callTime = now.toString(QStringLiteral("HH:mm"));
    m_incoming.record.callDate = now.toString(QStringLiteral("yyyyMMdd"));
}

// The number is tried first, and the name only when the number finds nothing.
void CPhoneLine::LookupIncomingCaller(const QString& number, const QString& name) {
    PhoneLookup found = LookupWithRetry(m_document, number, m_areaCode);
    if (found.match == PhoneMatch::None && !name.isEmpty())
        found = m_document.LookupCallerName(name);
    CallRecord& record = m_incoming.record;
    if (found.match == PhoneMatch::None) {
        // Blanks the whole record, including the time and date from StampCallTime. The reference
        // stays valid because the record is assigned in place.
        ResetIncomingCall();
        record.phoneUse = number;
        record.homePhone = number;
        record.phoneId = QStringLiteral("2");
        record.firstName = name.isEmpty() ? QStringLiteral("(Unknown Caller)") : name;
        record.callIdName = name;
        m_incoming.callerPhoneRecord = NoRecord;
        return;
    }
    // Copies only the Contact part of the entry found; what CallRecord adds keeps its value unless
    // set below.
    static_cast<Contact&>(record) = static_cast<const Contact&>(found.record);
    record.phoneId = QString::number(static_cast<int>(found.match));
    record.phoneUse = number;
    record.inCall = QStringLiteral("I");
    record.answer = QStringLiteral("U");
    record.read = QStringLiteral("N");
    record.callBack = QStringLiteral("N");
    record.newNumber = QStringLiteral("N");
    m_incoming.callerTune = found.record.soundFile;
    m_incoming.callerPhoneRecord = found.number;
}

void CPhoneLine::SetWindowStatus(IncomingStatus status) {
    if (m_window)
        m_window->SetStatus(status);
}

void CPhoneLine::PresentWindow(bool create) {
    if (m_window)
        m_window->Present(create);
}

void CPhoneLine::FillWindow() {
    if (m_window)
        m_window->Fill(m_incoming);
}

} // namespace zeb
