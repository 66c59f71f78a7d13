#include "platform/Platform.h"
#include "platform/ProfileFile.h"
#include "telephony/CallerIdModem.h"
#include "telephony/CallerIdText.h"
#include "telephony/CallerNumber.h"
#include "telephony/ClockTexts.h"
#include "telephony/CommPort.h"
#include "telephony/IncomingCallWindow.h"
#include "telephony/OutgoingCalls.h"
#include "telephony/PhoneLine.h"
#include "telephony/ReceivedText.h"

#include <QScopedValueRollback>

namespace zeb {
namespace {

constexpr int ReopenTicks = 600;
constexpr int CarrierBit = 0x80;
constexpr int RingBit = 0x40;
constexpr Milliseconds RingCheck{300};
/// A line that stops this long in the middle has ended, even without its line break.
constexpr Milliseconds SilentLine{2000};
/// A modem sends its caller-ID message about a second after the first ring; a call without one is
/// taken as such once this has gone by.
constexpr Milliseconds MessageWait{5000};
/// Rings come about every 6 s; a ring after a longer pause is the first of another call.
constexpr Milliseconds RingGap{12000};
/// No telephone rings twice within this...
constexpr Milliseconds RingSpacing{1000};
/// ...but one ring may be told of twice, so only rings that keep coming that close, read after read,
/// are noise.
constexpr int NoiseRings = 3;
/// A modem's message that comes this soon after a call was taken as one without it, before the next
/// ring, is that call's; later, it is of another caller (one waiting while the call goes on).
constexpr Milliseconds LateModemMessage{3000};
/// A unit's message that comes this soon after the receiver was lifted belongs to the call that was
/// answered, not to a call that the user began at the telephone.
constexpr Milliseconds LateMessage{10000};

} // namespace

void CPhoneLine::OnTimer() {
    const QScopedValueRollback inTick(m_inTick, true);
    ++m_tickCount;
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
    const Milliseconds now = m_platform.clock.Ticks();
    const bool unit = IsCallerIdUnit(m_hardware);
    if (unit && received.isEmpty() && m_ticksSinceReopen > ReopenTicks) {
        if (m_hardware == HardwareType::Zeb)
            ResetCommPort();
        m_ticksSinceReopen = 0;
    }
    // A message has no end mark and may come in pieces: what is whole is taken now, the rest waits for
    // the line to go quiet. Nothing here waits for the port.
    if (!received.isEmpty())
        m_lastReceived = now;
    m_pending += received;
    const LineQuiet quiet{received.isEmpty(), now - m_lastReceived >= SilentLine};
    if (unit) {
        for (const QByteArray& block : TakeUnitBlocks(m_pending, quiet)) {
            if (block.size() >= 8)
                ParseCallerIdBlock(block);
        }
    } else {
        for (const QByteArray& piece : TakeModemPieces(m_pending, quiet))
            ParseModemCallerId(piece);
    }
    if (m_ringWait && m_pending.isEmpty() && !m_incoming.ringing && now - *m_ringWait > MessageWait)
        StartUnknownCall();
}

void CPhoneLine::ParseModemCallerId(const QByteArray& received) {
    QByteArray text = received;
    if (RemoveRingLines(text)) {
        ChangeLineText(linetext::Idle);
        OnModemRing();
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
    CallerIdFields fields = matcher.Fields();
    if (!matched) {
        // Whatever follows a ring and still holds a number a person could read is a call, unless the
        // program is making one.
        const Milliseconds now = m_platform.clock.Ticks();
        const QByteArray number = ReadableNumber(text);
        const bool dialling = m_outgoing && (m_outgoing->DialledByProgram() || m_outgoing->InProgress());
        if (number.isEmpty() || dialling || !m_lastRing || now - *m_lastRing > RingGap)
            return;
        fields = {.number = number, .dateValid = false, .timeValid = false, .nameValid = false};
    }
    m_ringWait.reset();
    if (m_incoming.ringing && !CompletesUnknownCall())
        EndIncomingCall(Ending::ModemMessage);
    TakeDecodedCaller(fields);
}

bool CPhoneLine::CompletesUnknownCall() const {
    if (!m_incoming.ringing || !m_unknownSince)
        return false;
    // A unit's message may come after the receiver was lifted on the first ring.
    if (IsCallerIdUnit(m_hardware))
        return m_platform.clock.Ticks() - *m_unknownSince <= LateMessage;
    // A modem's comes between the first two rings: one that is late, but still before the next ring,
    // belongs to the call taken without it.
    return (!m_lastRing || *m_lastRing <= *m_unknownSince) &&
           m_platform.clock.Ticks() - *m_unknownSince <= LateModemMessage;
}

bool CPhoneLine::TakeRing() {
    const Milliseconds now = m_platform.clock.Ticks();
    const bool newCall = !m_lastRing || now - *m_lastRing > RingGap;
    // Rings read together may have waited in the port together: they count as one. Rings that keep
    // coming closer than a telephone's from read to read are noise on the line and make no call.
    if (!m_lastRing || m_lastRingTick != m_tickCount)
        m_closeRings = m_lastRing && now - *m_lastRing < RingSpacing ? m_closeRings + 1 : 0;
    const bool noise = m_closeRings >= NoiseRings;
    m_lastRing = now;
    m_lastRingTick = m_tickCount;
    if (newCall && !m_incoming.ringing)
        m_ringWait = now;
    if (noise)
        m_ringWait.reset();
    return newCall;
}

void CPhoneLine::OnModemRing() {
    const Milliseconds now = m_platform.clock.Ticks();
    const bool ringing = m_incoming.ringing;
    const bool newCall = TakeRing();
    if (ringing) {
        m_incoming.ringTime = now;
        // The call before was over long ago, and nobody closed its window.
        if (newCall) {
            EndIncomingCall(Ending::ModemMessage);
            m_ringWait = now;
        }
    } else if (!newCall && m_ringWait && now - *m_ringWait > MessageWait) {
        StartUnknownCall();
    }
}

void CPhoneLine::StartUnknownCall() {
    m_ringWait.reset();
    m_caller = {};
    StartIncomingCall();
    m_unknownSince = m_platform.clock.Ticks();
    LookupIncomingCaller({}, {});
    StampCallTime(); // the lookup of nobody left a blank record
    m_caller.name = m_incoming.record.firstName;
    OnLineStateChange(LineEvent::CallerData);
    if (m_window)
        m_window->ShowUnknownCaller();
    m_caller = {};
}

void CPhoneLine::ParseCallerIdBlock(const QByteArray& received) {
    QByteArray text = received;
    CutNetworkFrame(text);
    CCallerIdModem matcher;
    const bool matched = matcher.MatchCallerIdBlock(CallerIdFile(), 0, text);
    ReportBrokenPattern(matcher.BrokenPattern());
    if (!matched)
        return;
    m_ringWait.reset();
    // A message that the monitor takes in just after the receiver went up belongs to the call answered.
    const bool answeredFirst = m_outgoing && m_outgoing->InProgress() && !m_outgoing->DialledByProgram() &&
                               !m_incoming.ringing && m_lineState == LineState::OffHook &&
                               m_platform.clock.Ticks() - m_incoming.offHookTime <= LateMessage;
    // During an answered call a message is of a second caller waiting: the first keeps its length. A
    // message soon after a call was taken without one is that call's.
    if (m_incoming.ringing && !CompletesUnknownCall())
        EndIncomingCall(m_lineState == LineState::OffHook ? Ending::OnHook : Ending::UnitMessage);
    if (m_outgoing && m_outgoing->InProgress())
        m_outgoing->EndCall(answeredFirst ? OutgoingEnd::AnsweredCall : OutgoingEnd::CallerData);
    TakeDecodedCaller(matcher.Fields());
    if (answeredFirst) {
        const Milliseconds offHook = m_incoming.offHookTime;
        OnLineStateChange(LineEvent::OffHook);
        m_incoming.offHookTime = offHook;
    }
}

void CPhoneLine::TakeDecodedCaller(const CallerIdFields& fields) {
    const bool answered = m_incoming.ringing && m_incoming.record.answer == u"A";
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
        if (answered)
            m_incoming.record.answer = QStringLiteral("A");
        m_unknownSince.reset();
        StampCallTime();
        m_caller.number = FormatPhoneNumber(m_caller.number);
    }
    if (fields.number == "O")
        m_caller.name = QStringLiteral("(Out of Area)");
    if (fields.number == "P")
        m_caller.name = QStringLiteral("(Private)");
    // The log keeps what the window shows of such a caller.
    if (fields.numberValid && (fields.number == "O" || fields.number == "P") &&
        m_incoming.callerPhoneRecord == NoRecord) {
        m_incoming.record.firstName = m_caller.name;
        m_incoming.record.callIdName = m_caller.name;
        FillWindow();
    }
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
