#include "platform/Platform.h"
#include "tablelayer/MeroDoc.h"
#include "telephony/CallerNumber.h"
#include "telephony/CommPort.h"
#include "telephony/IncomingCallWindow.h"
#include "telephony/OutgoingCalls.h"
#include "telephony/PhoneLine.h"
#include "widgets/DisplayForms.h"

namespace zeb {
namespace {

const QString Zero = QStringLiteral("00:00:00");

bool Started(CallClockState state) {
    return state != CallClockState::Stopped;
}

} // namespace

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
    if (m_incoming.callerDataTime && now - *m_incoming.callerDataTime > Milliseconds(4))
        PlayRingTune();
    m_incoming.ringTime = now;
}

void CPhoneLine::OnHookDown() {
    m_lineStateText = linetext::Idle;
    if (m_outgoing)
        m_outgoing->EnableDialDialog(true);
    const bool outgoing = m_outgoing && m_outgoing->InProgress();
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
    m_incoming.durationFrozen = false;
    if (m_outgoing)
        m_outgoing->EnableDialDialog(false);
    if (m_outgoing && m_outgoing->DialledByProgram() && m_hardware != HardwareType::Rochelle &&
        m_incoming.ringing) {
        EndIncomingCall(Ending::DialledOut);
    }
    m_incoming.offHookTime = m_platform.clock.Ticks();
    if (m_incoming.ringing) {
        m_lineStateText = linetext::Answered;
        m_incoming.ringTime.reset();
        m_incoming.record.answer = QStringLiteral("A");
        if (!m_incoming.callerDataTime && m_window)
            m_window->ShowUnknownCaller();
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

void CPhoneLine::OnCallerData() {
    if (m_window)
        m_window->SetCaller(m_caller);
    m_incoming.callerDataTime = m_platform.clock.Ticks();
    FillWindow();
    PresentWindow(m_automaticPopup || m_hardware == HardwareType::Modem);
    if (m_window)
        m_window->SetStatus(IncomingStatus::CallerData);
    PlayRingTune();
}

void CPhoneLine::StartIncomingCall() {
    m_incoming.ringing = true;
    m_incoming.loggedRecord = NoRecord;
    UpdateNotesRecord();
    ResetIncomingCall();
    FillWindow();
    m_incoming.ringTime = m_platform.clock.Ticks();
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

void CPhoneLine::LookupIncomingCaller(const QString& number, const QString& name) {
    PhoneLookup found = LookupWithRetry(m_document, number, m_areaCode);
    if (found.match == PhoneMatch::None && !name.isEmpty())
        found = m_document.LookupCallerName(name);
    CallRecord& record = m_incoming.record;
    if (found.match == PhoneMatch::None) {
        ResetIncomingCall();
        record.phoneUse = number;
        record.homePhone = number;
        record.phoneId = QStringLiteral("2");
        record.firstName = name.isEmpty() ? QStringLiteral("(Unknown Caller)") : name;
        record.callIdName = name;
        m_incoming.callerPhoneRecord = NoRecord;
        return;
    }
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

void CPhoneLine::EndIncomingCall(Ending ending) {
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
    LogByWindow(window.logged);
    m_incoming.ringing = false;
    m_incoming.ringTime.reset();
    if (clearDataTime)
        m_incoming.callerDataTime.reset();
    if (ending == Ending::RingTimeOut && m_hardware == HardwareType::Rochelle)
        ResetCommPort();
}

void CPhoneLine::EndOnLeaving(const IncomingWindowReading& window) {
    CallRecord& record = m_incoming.record;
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
    if (IsCallerIdUnit(m_hardware))
        EndIncomingCall(Ending::WindowEnded);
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
