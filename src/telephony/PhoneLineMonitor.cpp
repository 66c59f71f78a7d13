#include "platform/Platform.h"
#include "platform/ProfileFile.h"
#include "telephony/CallerIdModem.h"
#include "telephony/CallerIdText.h"
#include "telephony/CallerNumber.h"
#include "telephony/ClockTexts.h"
#include "telephony/CommPort.h"
#include "telephony/OutgoingCalls.h"
#include "telephony/PhoneLine.h"

#include <QScopedValueRollback>

namespace zeb {
namespace {

constexpr int ReopenTicks = 600;
constexpr int CarrierBit = 0x80;
constexpr int RingBit = 0x40;
constexpr Milliseconds RingCheck{300};
/// Text waiting for the rest of its message is decoded once it grows beyond this.
constexpr qsizetype PendingLimit = 600;

} // namespace

void CPhoneLine::OnTimer() {
    const QScopedValueRollback inTick(m_inTick, true);
    CheckRingTimeOut();
    const QDateTime now = m_platform.clock.Now();
    emit ClockChanged(ClockTimeText(now.time()), ClockDateText(now.date()));
    if (!IsPortOpen() || m_port->Busy())
        return;
    if (IsCallerIdUnit(m_hardware))
        PollStatusLines();
    ReceiveAndDecode();
    if (!IsPortOpen())
        emit PortChanged(false);
}

void CPhoneLine::CheckRingTimeOut() {
    if (!IsCallerIdUnit(m_hardware))
        return;
    ++m_ticksSinceReopen;
    if (!m_incoming.ringing || !m_incoming.ringTime)
        return;
    const auto limit = m_hardware == HardwareType::Rochelle ? 7 : 60;
    if ((m_platform.clock.Ticks() - *m_incoming.ringTime).count() / 1000 > limit) {
        EndIncomingCall(Ending::RingTimeOut);
    }
}

int CPhoneLine::StatusBits() {
    const auto lines = m_port->Status();
    if (!lines)
        return 0;
    int bits = lines->carrier ? CarrierBit : 0;
    if (m_hardware == HardwareType::Rochelle && lines->ring)
        bits |= RingBit;
    return bits;
}

void CPhoneLine::PollStatusLines() {
    int bits = StatusBits();
    if (bits == m_statusBits)
        return;
    if (!m_statusPending) {
        m_statusPending = true;
        return;
    }
    m_statusPending = false;
    if (m_hardware == HardwareType::Zeb) {
        m_statusBits = bits;
        OnLineStateChange((bits & CarrierBit) ? LineEvent::OnHook : LineEvent::OffHook);
        return;
    }
    if ((bits & RingBit) && m_lineState == LineState::Idle) {
        m_platform.clock.Sleep(RingCheck);
        bits = StatusBits();
        m_statusBits = bits;
        if ((bits & RingBit) && m_lineState == LineState::Idle)
            OnLineStateChange(LineEvent::Ring);
        return;
    }
    m_statusBits = bits;
    if (bits == 0) {
        OnLineStateChange(LineEvent::OnHook);
    } else if ((bits & CarrierBit) && !(bits & RingBit)) {
        OnLineStateChange(LineEvent::OffHook);
    }
}

void CPhoneLine::ReceiveAndDecode() {
    const QByteArray received = m_port->Receive();
    m_port->Trace().Add(received);
    const bool unit = IsCallerIdUnit(m_hardware);
    if (unit && received.isEmpty() && m_ticksSinceReopen > ReopenTicks) {
        if (m_hardware == HardwareType::Zeb)
            ResetCommPort();
        m_ticksSinceReopen = 0;
    }
    // A message has no end mark and may come in pieces: it is decoded once the line has gone quiet.
    m_pending += received;
    if (m_pending.isEmpty() || (!received.isEmpty() && m_pending.size() <= PendingLimit))
        return;
    const QByteArray text = std::exchange(m_pending, {});
    if (unit && text.size() >= 8)
        ParseCallerIdBlock(text);
    if (!unit && text.size() >= 6)
        ParseModemCallerId(text);
}

void CPhoneLine::ParseModemCallerId(const QByteArray& received) {
    QByteArray text = received;
    if (RemoveRingLines(text)) {
        ChangeLineText(linetext::Idle);
        if (m_incoming.ringing && m_incoming.callerDataTime)
            PlayRingTune();
        if (m_outgoing && m_outgoing->InProgress())
            m_outgoing->EndCall(OutgoingEnd::Ring);
    }
    if (text.size() < 8)
        return;
    CCallerIdModem matcher;
    const bool matched = matcher.MatchCallerIdBlock(CallerIdFile(), CidFormat(), text);
    ReportBrokenPattern(matcher.BrokenPattern());
    if (!matched)
        return;
    if (m_incoming.ringing)
        EndIncomingCall(Ending::ModemMessage);
    TakeDecodedCaller(matcher.Fields());
}

void CPhoneLine::ParseCallerIdBlock(const QByteArray& received) {
    QByteArray text = received;
    CutNetworkFrame(text);
    CCallerIdModem matcher;
    const bool matched = matcher.MatchCallerIdBlock(CallerIdFile(), 0, text);
    ReportBrokenPattern(matcher.BrokenPattern());
    if (!matched)
        return;
    if (m_incoming.ringing)
        EndIncomingCall(Ending::UnitMessage);
    if (m_outgoing && m_outgoing->InProgress())
        m_outgoing->EndCall(OutgoingEnd::CallerData);
    TakeDecodedCaller(matcher.Fields());
}

void CPhoneLine::TakeDecodedCaller(const CallerIdFields& fields) {
    m_caller = {};
    if (fields.dateValid && fields.timeValid)
        m_caller.time = CallerTimeText(fields.time, fields.date);
    if (fields.nameValid)
        m_caller.name = fields.name;
    if (fields.numberValid) {
        const QString number = QString::fromLatin1(fields.number);
        if (!number.isEmpty() && number[0].isDigit())
            m_caller.number = number;
        const QString lookup = LookupPart(m_caller.number);
        if (!m_incoming.ringing)
            StartIncomingCall();
        LookupIncomingCaller(lookup, m_caller.name);
        StampCallTime();
        m_caller.number = FormatPhoneNumber(m_caller.number);
    }
    if (fields.number == "O")
        m_caller.name = QStringLiteral("(Out of Area)");
    if (fields.number == "P")
        m_caller.name = QStringLiteral("(Private)");
    OnLineStateChange(LineEvent::CallerData);
    m_caller = {};
}

void CPhoneLine::ReportBrokenPattern(const QByteArray& pattern) {
    if (pattern.isEmpty() || m_brokenPatterns.contains(pattern))
        return;
    m_brokenPatterns.insert(pattern);
    Tell({QStringLiteral("Token Not OK\n\n") + QString::fromLatin1(pattern)});
}

} // namespace zeb
