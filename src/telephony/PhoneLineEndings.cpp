/*
 * Settles an incoming call when it ends: the reason picks the duration and the answer mark, the
 * record is logged if the window's reading says so, and the ringing state is then cleared. The
 * window's own close and end handlers may lead to that ending or leave the call ringing. When a
 * window with a started clock closes on a caller-ID unit's call, its clock is kept, and the length
 * is worked out from it later.
 */
#include "platform/Platform.h"
#include "telephony/IncomingCallWindow.h"
#include "telephony/PhoneLine.h"
#include "widgets/DisplayForms.h"

// How an incoming call ends, and is logged.

namespace zeb {
namespace {

const QString Zero = QStringLiteral("00:00:00");

bool Started(CallClockState state) {
    // A paused clock counts as started too, so closing its window does not end the call as
    // unanswered.
    return state != CallClockState::Stopped;
}

} // namespace

void CPhoneLine::EndIncomingCall(Ending ending) {
    // Read once before SetWindowStatus, so the cases below work from the window as it was when the
    // call ended.
    const IncomingWindowReading window = m_window ? m_window->Read() : IncomingWindowReading{};
    CallRecord& record = m_incoming.record;
    const auto byBox = [&] { return QString(window.answered ? u'A' : u'U'); };
    bool clearDataTime = true;
    switch (ending) {
    case Ending::RingTimeOut:
    case Ending::DialledOut:
        SetWindowStatus(IncomingStatus::Unanswered);
        record.duration = Zero;
        record.answer = QStringLiteral("U");
        break;
    case Ending::UnitMessage:
        SetWindowStatus(IncomingStatus::CallEnded);
        record.duration = Zero;
        clearDataTime = false;
        break;
    case Ending::ModemMessage:
        SetWindowStatus(IncomingStatus::CallEnded);
        record.duration = window.clockText;
        record.answer = byBox();
        break;
    case Ending::OnHook:
        SetWindowStatus(IncomingStatus::CallEnded);
        // The window may have closed during the call; the length then comes from the clock that
        // KeepAnswerClock saved. The answer mark stays as it was.
        record.duration = m_window && m_window->IsOpen() ? window.clockText : AnsweredLength();
        break;
    case Ending::ModemClosed:
    case Ending::WindowEnded:
        record.duration = window.clockText;
        record.answer = byBox();
        break;
    case Ending::UnitClosed:
        record.duration = Zero;
        record.answer = QStringLiteral("U");
        clearDataTime = false;
        break;
    case Ending::Leaving:
        EndOnLeaving(window);
        break;
    }
    record.inCall = QStringLiteral("I");
    if (ending != Ending::OnHook && ending != Ending::WindowEnded) {
        record.callBack = QStringLiteral("N");
        record.read = QStringLiteral("N");
    }
    // The record must be complete by here, and the flags cleared below mark the call as over.
    LogByWindow(window.logged);
    m_incoming.ringing = false;
    m_unknownSince.reset();
    m_incoming.ringTime.reset();
    if (clearDataTime)
        m_incoming.callerDataTime.reset();
    if (ending == Ending::RingTimeOut && m_hardware == HardwareType::Rochelle)
        ResetCommPort();
}

void CPhoneLine::EndOnLeaving(const IncomingWindowReading& window) {
    CallRecord& record = m_incoming.record;
    // Worked out before the answer is rewritten below, so the length rests on the earlier mark.
    const bool answered = m_lineState == LineState::OffHook || record.answer == u"A";
    if (m_window && m_window->IsOpen() && Started(window.clockState)) {
        record.duration = window.clockText;
    } else {
        record.duration = answered ? AnsweredLength() : Zero;
    }
    if (!IsCallerIdUnit(m_hardware))
        record.answer = QString(window.answered ? u'A' : u'U');
}

QString CPhoneLine::AnsweredLength() const {
    // The field answerClock holds a length when frozen, otherwise a starting tick. With 5000 in
    // it, a frozen call gives 5 seconds; a running one at tick 65900 gives 60, the fraction being
    // dropped.
    if (m_incoming.durationFrozen)
        return DurationText(m_incoming.answerClock.count() / 1000);
    const Milliseconds start =
        m_incoming.answerClock.count() > 0 ? m_incoming.answerClock : m_incoming.offHookTime;
    return DurationText((m_platform.clock.Ticks() - start).count() / 1000);
}

void CPhoneLine::LogByWindow(bool logged) {
    m_incoming.loggedRecord = logged ? LogCurrentCall(m_incoming.record) : NoRecord;
    UpdateNotesRecord();
}

void CPhoneLine::UpdateNotesRecord() {
    // Notes already tied to a record keep it, so a later call cannot take them over.
    if (m_incoming.notesOpen && m_incoming.notesRecord == NoRecord) {
        m_incoming.notesRecord = m_incoming.loggedRecord;
    }
}

void CPhoneLine::OnIncomingCallClosed() {
    if (!m_window)
        return;
    const IncomingWindowReading window = m_window->Read();
    if (m_hardware == HardwareType::Modem) {
        if (m_incoming.ringing)
            EndIncomingCall(Ending::ModemClosed);
        ChangeLineText(linetext::Idle);
    } else if (m_incoming.ringing && IsCallerIdUnit(m_hardware) && !Started(window.clockState)) {
        EndIncomingCall(Ending::UnitClosed);
    } else if (m_incoming.ringing) {
        KeepAnswerClock(window);
    }
    // Destroyed last, because EndIncomingCall reads the window again.
    m_window->Destroy();
}

void CPhoneLine::KeepAnswerClock(const IncomingWindowReading& window) {
    // A paused clock keeps the length that the window showed, not the time that went by meanwhile.
    m_incoming.durationFrozen = window.clockState == CallClockState::Paused;
    m_incoming.answerClock = m_incoming.durationFrozen ? window.pausedLength : window.clockStart;
}

void CPhoneLine::OnIncomingCallEnded() {
    if (!m_incoming.ringing)
        return;
    m_incoming.ringTime.reset();
    m_incoming.callerDataTime.reset();
    // Without a caller-ID unit the call stays marked as ringing until its window closes or another
    // ending comes.
    if (IsCallerIdUnit(m_hardware))
        EndIncomingCall(Ending::WindowEnded);
}

} // namespace zeb
