/*
 * Carries an outgoing call from its dial text to its entry in the log. DialNumber tests the text
 * and picks the unit or the modem route; both lead to CreateWindow, or to Cancelled when the user
 * declines. From then on the line's events and the closing of the window can come in either order,
 * and they meet in m_call, m_logged and m_answered. Whichever ends the call runs LogByWindow,
 * which clears the flags so that the call is not logged twice.
 */
#include "platform/Platform.h"
#include "tablelayer/MeroDoc.h"
#include "telephony/CallClock.h"
#include "telephony/CallNotesDlg.h"
#include "telephony/CallWindow.h"
#include "telephony/DialDlg.h"
#include "telephony/DialRules.h"
#include "telephony/Dialler.h"
#include "telephony/PhoneLine.h"
#include "telephony/PickupPhoneDlg.h"
#include "widgets/DisplayForms.h"

// Dialling, the outgoing-call window, and the end of the call.

namespace zeb {
namespace {

const QString PortError = QStringLiteral("Error in sending data to COM Port");
const QString Blanks(20, ' ');

/// The maker's unit reads a level after a short pulse; it needs no more than this.
constexpr std::chrono::microseconds PulseWidth{500};

// One clock tick: DTR falls, stays low for 500 microseconds and rises again. The level on RTS has
// to be set before it.
void ClockPulse(CSerialPort& port, CClock& clock) {
    port.SetDtr(false);
    clock.Sleep(PulseWidth);
    port.SetDtr(true);
}

void SetRts(CSerialPort& port, bool& rtsHigh, bool high) {
    // `rtsHigh` is the caller's memory of the line; if it were out of step with the port, a needed
    // change would be left out.
    if (rtsHigh != high) {
        port.SetRts(high);
        rtsHigh = high;
    }
}

void SendPulseDigit(int code, CSerialPort& port, CClock& clock, bool& rtsHigh) {
    SetRts(port, rtsHigh, false);
    ClockPulse(port, clock);
    // Highest bit first. Code 10 is 1010, so RTS goes low, high, low, high, with a tick after each
    // level.
    for (const int bit : {8, 4, 2, 1}) {
        // A one is RTS low.
        SetRts(port, rtsHigh, (code & bit) == 0);
        ClockPulse(port, clock);
    }
    // DTR rests high for 70 ms and then low for 70 ms, which sets the end of a digit apart from
    // the short ticks of its bits.
    clock.Wait(Milliseconds(70));
    port.SetDtr(false);
    clock.Wait(Milliseconds(70));
    port.SetDtr(true);
}

} // namespace

void SendPulseDigits(const QString& text, CSerialPort& port, CClock& clock, bool& rtsHigh) {
    // DTR has to be high first, or the first tick would have no falling edge.
    port.SetDtr(true);
    clock.Sleep(PulseWidth);
    for (const int code : PulseCodes(text)) {
        if (code == PulsePause) {
            // A comma sends nothing and holds the next digit back for two seconds.
            clock.Wait(Milliseconds(2000));
        } else {
            SendPulseDigit(code, port, clock, rtsHigh);
        }
    }
    SetRts(port, rtsHigh, true);
    clock.Sleep(PulseWidth);
    port.SetDtr(false);
}

void CDialler::DialNumber(const QString& text) {
    const QString shown = GroupPhoneNumber(text);
    // A control character or ';' would let the text give the modem commands of its own.
    if (!IsDiallable(text)) {
        m_platform.messages.Inform("Please use a valid phone number to Make Call !");
        m_call.dialledByProgram = false;
        return;
    }
    // A modem, a closed port or a unit that is not open all take the second road, where the user
    // may be asked to dial by hand.
    if (IsUnitOnOpenPort()) {
        DialThroughUnit(text, shown);
    } else {
        DialThroughModem(text, shown);
    }
}

bool CDialler::IsUnitOnOpenPort() const {
    return IsCallerIdUnit(m_line.Hardware()) && m_line.IsPortOpen();
}

void CDialler::DialThroughModem(const QString& text, const QString& shown) {
    const bool portOpen = m_line.IsPortOpen();
    if (m_line.Hardware() == HardwareType::Modem && portOpen) {
        // A failed write is reported but does not stop the call: the prompt still follows, and the
        // user can go on or cancel.
        if (!m_platform.port.Write(ModemDialCommand(text))) {
            m_platform.messages.Stop(PortError);
        }
        m_platform.clock.Wait(Milliseconds(200));
    }
    if (!AskToPickUp(text, shown)) {
        Cancelled();
        return;
    }
    // Taken after the user's OK, so the time spent at the prompt does not count as part of the
    // call.
    SetCallTime(m_call.record.callTime, m_call.record.callDate);
    m_line.SetLineText(linetext::Outgoing);
    m_call.inProgress = true;
    CreateWindow();
    if (!portOpen) {
        m_window->SetState(OutgoingWindowState::ReceiverLifted);
    }
}

// Returns whether the user chose OK. Without a modem on an open port the user dials, so the prompt
// is all there is. Otherwise the modem has dialled, and after the answer it is brought back to
// command mode with "+++" and hung up with ATH0.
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
    // OnOffHook has already seen the receiver lifted, so asking for it again would be pointless.
    if (m_call.inProgress) {
        SetCallTime(m_call.record.callTime, m_call.record.callDate);
    } else {
        CPickupPhoneDlg pickup(
            m_platform, zeb ? "Please pick up the phone" : "Please pick up the phone and dial manually",
            shown);
        m_pickup = &pickup;
        const bool lifted = pickup.DoModal();
        // Cleared while the dialog still exists, so that a later OnOffHook does not reach for it.
        m_pickup = nullptr;
        if (!lifted) {
            Cancelled();
            return;
        }
    }
    CreateWindow();
    m_window->SetState(OutgoingWindowState::ReceiverLifted);
    // Other units get no digits; their prompt told the user to dial by hand.
    if (zeb) {
        bool rtsHigh = m_line.RtsHigh();
        SendPulseDigits(text, m_platform.port, m_platform.clock, rtsHigh);
        // The pulses end with RTS high, and the line object has to know that level for its own use
        // of the port.
        m_line.SetRtsHigh(rtsHigh);
    }
}

void CDialler::SetCallTime(QString& time, QString& date) const {
    const QDateTime now = m_platform.clock.Now();
    time = now.toString("HH:mm");
    date = now.toString("yyyyMMdd");
}

void CDialler::CreateWindow() {
    // A window that is already up is kept, and its signals are not connected a second time.
    if (m_window) {
        return;
    }
    // No parent is given: OnOutgoingCallClosed or the destructor disposes of the window.
    m_window =
        new CCallWindow(m_platform, CallDirection::Outgoing, {m_alias, m_textToDial, m_line.IsPortOpen()});
    m_window->AllowRecordActions(m_edit, m_profile);
    m_window->ShowCall(m_call.record);
    // Queued because the handler gives up the window, which should first return from the code that
    // sent the signal.
    connect(m_window, &CCallWindow::Closed, this, &CDialler::OnOutgoingCallClosed, Qt::QueuedConnection);
    connect(m_window, &CCallWindow::NotesRequested, this, &CDialler::OnOutgoingCallNotes);
    connect(m_window, &CCallWindow::EditRecordRequested, this, &CDialler::EditRecordRequested);
    connect(m_window, &CCallWindow::ProfileRequested, this, &CDialler::ProfileRequested);
    m_window->show();
    m_window->raise();
    emit WindowChanged(true);
}

void CDialler::OnOffHook() {
    if (m_call.dialledByProgram) {
        SetCallTime(m_call.record.callTime, m_call.record.callDate);
    } else {
        // A call dialled on the telephone itself has its own time fields, so the record of the
        // last dialled call is not altered.
        SetCallTime(m_call.undialledCallTime, m_call.undialledCallDate);
    }
    m_call.inProgress = true;
    if (m_pickup) {
        m_pickup->SetOffHookSeen();
    }
    if (m_call.dialledByProgram && m_window) {
        m_window->SetState(OutgoingWindowState::ReceiverLifted);
    }
}

void CDialler::EndCall(OutgoingEnd why) {
    if (m_call.dialledByProgram) {
        if (m_window) {
            m_window->SetState(why == OutgoingEnd::OnHook ? OutgoingWindowState::OnHook
                                                          : OutgoingWindowState::Interrupted);
        }
        // m_call.start matters once the window has gone; OnOutgoingCallClosed sets it. The
        // division drops the rest: 65900 ms gives 65 seconds.
        const qint64 seconds = (m_platform.clock.Ticks() - m_call.start).count() / 1000;
        // The window's clock comes first. Without a window, a call that was hung up gets the time
        // since its start, and an interrupted one gets zero.
        LogByWindow(m_window                     ? m_window->ClockText()
                    : why == OutgoingEnd::OnHook ? DurationText(seconds)
                                                 : QStringLiteral("00:00:00"));
    } else if (m_platform.settings.Get(setting::LogCallsUnknownOutcall)) {
        // A fresh record, so that nothing of the last dialled contact slips into a call to an
        // unknown number. Its length runs from the off-hook time that the line keeps.
        CallRecord record;
        record.firstName = "(Unknown Name)";
        record.callTime = m_call.undialledCallTime;
        record.callDate = m_call.undialledCallDate;
        record.duration =
            DurationText((m_platform.clock.Ticks() - m_line.Incoming().offHookTime).count() / 1000);
        record.inCall = "O";
        record.answer = " ";
        record.callBack = "N";
        record.read = "N";
        record.newNumber = "Y";
        record.phoneId = " ";
        m_line.LogCurrentCall(record);
    }
    m_call.inProgress = false;
}

void CDialler::LogByWindow(const QString& duration) {
    // When the window has gone, the values saved at its closing are used.
    if (m_window) {
        m_logged = m_window->IsLogged();
        m_answered = m_window->IsAnswered();
    }
    CallRecord& record = m_call.record;
    record.duration = LoggedDuration(duration);
    record.inCall = "O";
    record.answer = m_answered ? "A" : "U";
    m_call.dialledByProgram = false;
    m_call.inProgress = false;
    // A text comparison, valid while both lengths are "HH:MM:SS" with leading zeros. A call that
    // is too short or not to be logged leaves NoRecord, which the notes and CorrectLoggedAnswer
    // test for.
    m_call.loggedRecord =
        m_logged && record.duration >= m_minimumDuration ? m_line.LogCurrentCall(record) : NoRecord;
}

void CDialler::OnOutgoingCallClosed() {
    // The signal is queued, so the window may have gone before it arrives.
    if (!m_window) {
        return;
    }
    m_logged = m_window->IsLogged();
    m_answered = m_window->IsAnswered();
    if (m_call.inProgress) {
        // Taken while the clock still exists; EndCall measures from it if the receiver is put down
        // later.
        m_call.start = m_window->Clock().Origin(m_platform.clock.Ticks());
    }
    if (!IsUnitOnOpenPort()) {
        m_line.SetLineText(linetext::Idle);
        // Here the closing of the window ends the call, so it is logged at once.
        if (m_call.inProgress) {
            LogByWindow(m_window->ClockText());
        }
    } else if (!m_window->CallMade()) {
        // Closed before the receiver was lifted: as the window said, this call is not logged.
        Cancelled();
    } else {
        // The Answered box may have been changed after the call was logged. For a call still under
        // way there is no logged record and this does nothing; EndCall logs it later with the
        // saved boxes.
        CorrectLoggedAnswer();
    }
    m_window->deleteLater();
    // Set to null before the signal, so that its receivers already see no window and a new call
    // can be dialled.
    m_window = nullptr;
    emit WindowChanged(false);
}

void CDialler::CorrectLoggedAnswer() {
    if (m_call.loggedRecord == NoRecord) {
        return;
    }
    // Read afresh, so that just the answer changes and whatever else was stored since stays.
    std::optional<CallRecord> stored = m_document.ReadCallRecord(m_call.loggedRecord);
    const QString answer = m_answered ? "A" : "U";
    if (stored && stored->answer != answer) {
        stored->answer = answer;
        m_call.record = *stored;
        m_document.UpdateCallRecord(m_call.loggedRecord, *stored);
    }
}

void CDialler::EnableDialDialog(bool enable) {
    // An open window holds back the enabling, but not the disabling, of the dialog's button.
    if (m_dialDlg && (!enable || !m_window)) {
        m_dialDlg->SetDialEnabled(enable);
    }
}

void CDialler::OnOutgoingCallNotes() {
    if (m_call.notesRecord != NoRecord) {
        if (const std::optional<CallRecord> stored = m_document.ReadCallRecord(m_call.notesRecord)) {
            m_call.record = *stored;
        }
    }
    const CallRecord& record = m_call.record;
    const CallNotesRequest request{DDX_FullName(record.firstName, record.lastName),
                                   record.business,
                                   record.callDate,
                                   record.callTime,
                                   record.callLog,
                                   false};
    m_call.notesRecord = m_call.loggedRecord;
    m_call.notesOpen = true;
    const std::optional<QString> notes = EditCallNotes(m_platform, request);
    m_call.notesOpen = false;
    if (!notes) {
        return;
    }
    m_call.record.callLog = *notes;
    // Logging may have happened while the editor was open. Without a record even now, the notes
    // wait in m_call.record and go into the log with it.
    if (m_call.notesRecord == NoRecord) {
        m_call.notesRecord = m_call.loggedRecord;
    }
    if (m_call.notesRecord != NoRecord) {
        m_document.UpdateCallRecord(m_call.notesRecord, m_call.record);
    }
}

} // namespace zeb
