#pragma once

#include "telephony/CommPortInfo.h"
#include "telephony/HardwareType.h"
#include "telephony/IncomingCall.h"
#include "telephony/LineState.h"

#include <QObject>
#include <QSet>

#include <memory>

namespace zeb {

class CCommPort;
class CIncomingCallWindow;
class CMeroDoc;
class CProfileFile;
struct CallerIdFields;
struct IncomingWindowReading;
struct Message;
class COutgoingCalls;
struct Platform;

/// The telephone line: the port and its hardware, the monitor that polls it on every tick, the decoding
/// of caller ID, the line-state machine with the incoming call, ring tunes, and the logging of calls.
///
/// Everything runs on the user-interface thread. A call may arrive while any dialog is open; nothing here
/// touches what a dialog holds. The incoming-call window and the outgoing side are handed in by the
/// wiring; without them calls are still followed and logged.
class CPhoneLine : public QObject {
    Q_OBJECT

public:
    /// Reads the hardware, the port, the ring settings and the area code from the settings.
    CPhoneLine(CMeroDoc& document, Platform& platform, QObject* parent = nullptr);
    ~CPhoneLine() override;

    /// Either may be null. The objects must outlive the line, or be reset to null first.
    void SetIncomingWindow(CIncomingCallWindow* window) { m_window = window; }
    void SetOutgoingCalls(COutgoingCalls* calls) { m_outgoing = calls; }

    [[nodiscard]] HardwareType Hardware() const { return m_hardware; }
    [[nodiscard]] const CommPortInfo& Port() const;
    [[nodiscard]] bool IsPortOpen() const { return Port().open; }
    /// The caller-ID command that the last probe found: 1 to 99; 0 for none and for the units; -1 when
    /// no modem answered.
    [[nodiscard]] int CidFormat() const;
    [[nodiscard]] LineState State() const { return m_lineState; }
    /// What the clock panel shows of the line.
    [[nodiscard]] QString LineText() const { return m_lineText; }
    [[nodiscard]] bool RingOn() const { return m_ringOn; }

    /// The incoming call. The call editor and the call-notes editor may change its record and notes fields.
    [[nodiscard]] IncomingCall& Incoming() { return m_incoming; }
    [[nodiscard]] const IncomingCall& Incoming() const { return m_incoming; }

    /// The area code put before a 7-digit number that was not found; the dial dialog may change it.
    [[nodiscard]] QString AreaCode() const { return m_areaCode; }
    void SetAreaCode(const QString& code) { m_areaCode = code; }

    /// Whether RTS is high; every open sets it. The pulse dialler keeps it equal to the line.
    [[nodiscard]] bool RtsHigh() const;
    void SetRtsHigh(bool high);

    /// The port's traffic, as "trace.dat" gets it: 1500 bytes.
    [[nodiscard]] QByteArray Trace() const;

    /// The initial update's step: the hardware set-up on the very first start, else the port is opened
    /// unless the hardware is NONE.
    void Start();
    /// Leaving the program: a call still ringing or in progress ends and is logged, "trace.dat" is
    /// written, DTR is cleared and the port closed.
    void Stop();

public slots:
    // Commands.
    void OpenCommPort();
    void ResetCommPort();
    void CloseCommPort();
    void OnSetupHardware();
    void OnFirstRun();
    void OnHangUpModem();
    void OnRingOn();
    void OnRingOff();
    void OnSetupRingTune();

    /// One tick of the monitor (every 400 ms): the ring time-out of the units, the clock texts, the
    /// status lines, what has arrived on the port, its trace and its decoding.
    void OnTimer();

    /// The transitions of the line for `event`.
    void OnLineStateChange(zeb::LineEvent event);
    /// What a modem sent: rings, and caller-ID messages decoded by the patterns of "ZEBORG.CID".
    void ParseModemCallerId(const QByteArray& text);
    /// What a unit sent: a caller-ID block, decoded by [Block00].
    void ParseCallerIdBlock(const QByteArray& text);

    /// The incoming-call window was closed by its user; the line destroys it.
    void OnIncomingCallClosed();
    /// The window's "Call Ended" was checked.
    void OnIncomingCallEnded();

    /// Appends `record` to CALLS and tells of it by `CallLogged`. After a failure, which the user is shown,
    /// the result is `NoRecord`.
    RecordNumber LogCurrentCall(const CallRecord& record);

    /// The outgoing side sets the line's text while it dials.
    void SetLineText(const QString& text);

    /// The caller's tune (or the default one) and the beep, when the ring is on and the caller is not silent.
    void PlayRingTune();

signals:
    /// A new incoming call has started (its window got `NewCall`).
    void CallArrived();
    /// The decoded caller of the call that rings.
    void CallerDataArrived(const zeb::CallerTexts& caller);
    /// The line's events as they are acted on, after the line's own transition.
    void Ring();
    void OffHook();
    void OnHook();
    /// A call was appended to CALLS under `number`: the call list shows and selects it.
    void CallLogged(zeb::RecordNumber number);

    void LineTextChanged(const QString& text);
    /// The clock panel's two lines, on every tick.
    void ClockChanged(const QString& time, const QString& date);
    /// After the hardware set-up, and after every open or close of the port.
    void HardwareChanged(zeb::HardwareType type);
    void PortChanged(bool open);
    void RingChanged(bool on);

private:
    /// The endings of an incoming call, by what ended it.
    enum class Ending {
        RingTimeOut,  ///< A unit reported no ring for too long.
        DialledOut,   ///< Off-hook while the program dials out.
        UnitMessage,  ///< A unit's new message while a call rings.
        ModemMessage, ///< A modem's new message while a call rings.
        OnHook,       ///< On-hook after the call was answered.
        ModemClosed,  ///< The window was closed, with a modem.
        UnitClosed,   ///< The window was closed before its clock started, with a unit.
        WindowEnded,  ///< The window's "Call Ended", with a unit.
        Leaving,      ///< The program ends.
    };

    [[nodiscard]] CProfileFile CallerIdFile() const;
    void WakeUnit();
    void RunHardwareDialog(bool firstRun);
    void SetRing(bool on);
    void ChangeLineText(const QString& text);

    // The transitions.
    void OnRing();
    void OnHookDown();
    void OnHookUp();
    void OnCallerData();

    // The incoming call.
    void StartIncomingCall();
    void ResetIncomingCall();
    void StampCallTime();
    void LookupIncomingCaller(const QString& number, const QString& name);
    void EndIncomingCall(Ending ending);
    void EndOnLeaving(const IncomingWindowReading& window);
    [[nodiscard]] QString AnsweredLength() const;
    void LogByWindow(bool logged);
    void UpdateNotesRecord();
    void KeepAnswerClock(const IncomingWindowReading& window);
    void SetWindowStatus(IncomingStatus status);
    void PresentWindow(bool create);
    void FillWindow();

    // The monitor and decoding.
    void CheckRingTimeOut();
    [[nodiscard]] int StatusBits();
    void PollStatusLines();
    void ReceiveAndDecode();
    /// Notes a ring; true when it is the first of a call, a while after the last ring.
    bool TakeRing();
    void OnModemRing();
    void StartUnknownCall();
    /// A unit's message now belongs to the call that was taken, a moment ago, as one without caller ID.
    [[nodiscard]] bool CompletesUnknownCall() const;
    void TakeDecodedCaller(const CallerIdFields& fields);
    void ReportBrokenPattern(const QByteArray& pattern);
    void Tell(const Message& message);

    CMeroDoc& m_document;
    Platform& m_platform;
    std::unique_ptr<CCommPort> m_port;
    CIncomingCallWindow* m_window = nullptr;
    COutgoingCalls* m_outgoing = nullptr;

    HardwareType m_hardware = HardwareType::None;
    QString m_modemInitString;
    LineState m_lineState = LineState::Idle;
    QString m_lineStateText = linetext::Idle;
    QString m_lineText = linetext::Idle;

    IncomingCall m_incoming;
    CallerTexts m_caller;                   ///< The caller texts of the message being taken in.
    QByteArray m_pending;                   ///< Text of a message that may not be complete yet.
    Milliseconds m_lastReceived{};          ///< `CClock::Ticks` when the port last delivered bytes.
    std::optional<Milliseconds> m_lastRing; ///< The last ring that a modem or a unit reported.
    quint64 m_tickCount = 0;                ///< Ticks of the monitor so far.
    quint64 m_lastRingTick = 0;             ///< The tick at which `m_lastRing` was read.
    int m_closeRings = 0;                   ///< Rings in a row, each read too soon after the one before.
    /// The first ring of a call for which no caller-ID message has come yet.
    std::optional<Milliseconds> m_ringWait;
    /// When the call in progress was started without a message; nothing once a message came.
    std::optional<Milliseconds> m_unknownSince;
    QSet<QByteArray> m_brokenPatterns; ///< Told of already.

    bool m_ringOn = true;
    QString m_defaultRingTune;
    bool m_automaticPopup = true;
    QString m_areaCode;

    int m_statusBits = 99; ///< The status bits last acted on; 99 so that the next poll sees a change.
    bool m_statusPending = false;
    int m_ticksSinceReopen = 0;
    bool m_inTick = false;  ///< A box opened now would stop the ticks: it is shown after the tick instead.
    bool m_started = false; ///< `Start` ran: this program holds the tables.
};

} // namespace zeb
