/*
 * Takes a finished dial text to the line. DialNumber expands and tests it, then chooses between
 * the unit on an open port and the modem route, which also serves dialling by hand. Both routes
 * have the user lift the receiver and then put up the call window; if the user declines, Cancelled
 * clears the call's flags. For the unit, the digits are clocked out bit by bit, with RTS as data
 * and DTR as clock.
 */
#include "platform/Platform.h"
#include "telephony/CallWindow.h"
#include "telephony/DialRules.h"
#include "telephony/Dialler.h"
#include "telephony/PhoneLine.h"
#include "telephony/PickupPhoneDlg.h"
#include "widgets/DisplayForms.h"

// Dialling: by hand, through a modem, or as digit codes to the maker's unit; and the outgoing-call window.

namespace zeb {

namespace {

const QString PortError = QStringLiteral("Error in sending data to COM Port");
const QString Blanks(20, ' ');

/// The maker's unit reads a level after a short pulse; it needs no more than this.
constexpr std::chrono::microseconds PulseWidth{500};

// RTS must already hold its level, since the unit reads it on this pulse.
void ClockPulse(CSerialPort& port, CClock& clock) {
    port.SetDtr(false);
    clock.Sleep(PulseWidth);
    port.SetDtr(true);
}

// The port is touched just on a change, so `rtsHigh` must match the real level or a needed change
// would be skipped.
void SetRts(CSerialPort& port, bool& rtsHigh, bool high) {
    if (rtsHigh != high) {
        port.SetRts(high);
        rtsHigh = high;
    }
}

// A leading pulse with RTS low opens the digit, then four bits follow, highest first. Code 5 is
// 0101, so RTS goes high, low, high, low. The long low of DTR afterwards, 70 ms against 0.5 ms for
// a bit, closes the digit.
void SendPulseDigit(int code, CSerialPort& port, CClock& clock, bool& rtsHigh) {
    SetRts(port, rtsHigh, false);
    ClockPulse(port, clock);
    for (const int bit : {8, 4, 2, 1}) {
        // A one is RTS low.
        SetRts(port, rtsHigh, (code & bit) == 0);
        ClockPulse(port, clock);
    }
    clock.Wait(Milliseconds(70));
    port.SetDtr(false);
    clock.Wait(Milliseconds(70));
    port.SetDtr(true);
}

} // namespace

void SendPulseDigits(const QString& text, CSerialPort& port, CClock& clock, bool& rtsHigh) {
    port.SetDtr(true);
    clock.Sleep(PulseWidth);
    for (const int code : PulseCodes(text)) {
        if (code == PulsePause) {
            clock.Wait(Milliseconds(2000));
        } else {
            SendPulseDigit(code, port, clock, rtsHigh);
        }
    }
    SetRts(port, rtsHigh, true);
    clock.Sleep(PulseWidth);
    port.SetDtr(false);
}

void CDialler::DialNumber(const QString& dialString) {
    // Expanded before the test and the grouping, so both see what is really dialled: with the
    // access code "011", "+44" becomes "01144".
    const QString text = WithAccessCode(dialString, m_platform.settings.Get(setting::Overseas));
    const QString shown = GroupPhoneNumber(text);
    // The same test on every road to the line: a letter, a control character or ';' would give the
    // modem commands of its own.
    if (!IsDiallable(text)) {
        RefuseNumber();
        return;
    }
    if (IsUnitOnOpenPort()) {
        DialThroughUnit(text, shown);
    } else {
        DialThroughModem(text, shown);
    }
}

void CDialler::RefuseNumber() {
    m_platform.messages.Inform("Please use a valid phone number to Make Call !");
    // StartCall had set this; left on, the next lift of the receiver would be taken for the
    // refused call.
    m_call.dialledByProgram = false;
}

bool CDialler::IsUnitOnOpenPort() const {
    // A unit whose port is closed takes the modem route, which then sends nothing and asks the
    // user to dial by hand.
    return IsCallerIdUnit(m_line.Hardware()) && m_line.IsPortOpen();
}

void CDialler::DialThroughModem(const QString& text, const QString& shown) {
    const bool portOpen = m_line.IsPortOpen();
    if (m_line.Hardware() == HardwareType::Modem && portOpen) {
        if (!m_platform.port.Write(ModemDialCommand(text))) {
            m_platform.messages.Stop(PortError);
        }
        m_platform.clock.Wait(Milliseconds(200));
    }
    if (!AskToPickUp(text, shown)) {
        Cancelled();
        return;
    }
    SetCallTime(m_call.record.callTime, m_call.record.callDate);
    m_line.SetLineText(linetext::Outgoing);
    m_call.inProgress = true;
    CreateWindow();
    // With the port closed, the user's OK stands in for an off-hook event.
    if (!portOpen) {
        m_window->SetState(OutgoingWindowState::ReceiverLifted);
    }
}

bool CDialler::AskToPickUp(const QString& /*text*/, const QString& shown) {
    if (m_line.Hardware() != HardwareType::Modem || !m_line.IsPortOpen()) {
        return m_platform.messages.Show({"Please pick up the phone and dial manually\r\n" + Blanks + shown +
                                             "\r\nThen select OK to continue.",
                                         {},
                                         MessageIcon::Question,
                                         MessageButtons::OkCancel});
    }
    const bool ready = m_platform.messages.Show(
        {"Please pick up the phone, Then select OK when you are ready to talk.\r\n" + Blanks + shown,
         {},
         MessageIcon::Question,
         MessageButtons::OkCancel});
    // The modem leaves the line to the telephone, whatever the answer.
    if (!m_platform.port.Write("+++~~~ATH0\r\n")) {
        m_platform.messages.Stop(PortError);
    }
    return ready;
}

void CDialler::Cancelled() {
    // Nothing was dialled: no call is in progress, and nothing is logged.
    m_call.dialledByProgram = false;
    m_call.inProgress = false;
}

void CDialler::DialThroughUnit(const QString& text, const QString& shown) {
    const bool zeb = m_line.Hardware() == HardwareType::Zeb;
    // The receiver is already up, so there is no prompt and just the call time is taken anew.
    if (m_call.inProgress) {
        SetCallTime(m_call.record.callTime, m_call.record.callDate);
    } else {
        CPickupPhoneDlg pickup(
            m_platform, zeb ? "Please pick up the phone" : "Please pick up the phone and dial manually",
            shown);
        // OnOffHook reaches the open dialog through this pointer, which is cleared before the
        // local dialog is destroyed.
        m_pickup = &pickup;
        const bool lifted = pickup.DoModal();
        m_pickup = nullptr;
        if (!lifted) {
            Cancelled();
            return;
        }
    }
    // Shown before the digits go out, because each digit takes more than 140 ms.
    CreateWindow();
    m_window->SetState(OutgoingWindowState::ReceiverLifted);
    if (zeb) {
        bool rtsHigh = m_line.RtsHigh();
        SendPulseDigits(text, m_platform.port, m_platform.clock, rtsHigh);
        if (rtsHigh != m_line.RtsHigh()) {
            m_line.SetRtsHigh(rtsHigh);
        }
    }
}

void CDialler::SetCallTime(QString& time, QString& date) const {
    const QDateTime now = m_platform.clock.Now();
    time = now.toString("HH:mm");
    date = now.toString("yyyyMMdd");
}

void CDialler::CreateWindow() {
    if (m_window) {
        return;
    }
    m_window =
        new CCallWindow(m_platform, CallDirection::Outgoing, {m_alias, m_shownNumber, m_line.IsPortOpen()});
    m_window->AllowRecordActions(m_edit, m_profile);
    m_window->ShowCall(m_call.record);
    // Queued, so that the handler runs after the window has finished its own closing code. Until
    // then m_window stays set and a new call is refused.
    connect(m_window, &CCallWindow::Closed, this, &CDialler::OnOutgoingCallClosed, Qt::QueuedConnection);
    connect(m_window, &CCallWindow::NotesRequested, this, &CDialler::OnOutgoingCallNotes);
    connect(m_window, &CCallWindow::EditRecordRequested, this, &CDialler::EditRecordRequested);
    connect(m_window, &CCallWindow::ProfileRequested, this, &CDialler::ProfileRequested);
    m_window->show();
    m_window->raise();
    emit WindowChanged(true);
}

} // namespace zeb
