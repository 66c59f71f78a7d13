/*
 * Follows a call from the lifted receiver to its log entry. OnOffHook stamps the time, EndCall
 * works out the length, and LogByWindow stores the record if it is long enough and its Logged box
 * is set. The window may be closed before or after the call ends, so its boxes and clock are saved
 * into members when it goes. Notes are written to the logged record, or wait in m_call until there
 * is one.
 */
#include "platform/Platform.h"
#include "tablelayer/MeroDoc.h"
#include "telephony/CallClock.h"
#include "telephony/CallNotesDlg.h"
#include "telephony/CallWindow.h"
#include "telephony/DialDlg.h"
#include "telephony/Dialler.h"
#include "telephony/PhoneLine.h"
#include "telephony/PickupPhoneDlg.h"
#include "widgets/DisplayForms.h"

// The line's events during an outgoing call, its end and logging, and its notes.

namespace zeb {

void CDialler::OnOffHook() {
    if (m_call.dialledByProgram) {
        SetCallTime(m_call.record.callTime, m_call.record.callDate);
    } else {
        // Kept apart from the record, which may still hold the last dialled call.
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
        const qint64 seconds = (m_platform.clock.Ticks() - m_call.start).count() / 1000;
        // An open window's clock gives the length. Without one, an interrupted call counts as
        // zero, and a call hung up takes the paused reading or else the whole seconds since
        // m_call.start.
        LogByWindow(m_window                     ? m_window->ClockText()
                    : why != OutgoingEnd::OnHook ? QStringLiteral("00:00:00")
                                                 : m_pausedLength.value_or(DurationText(seconds)));
    } else if (why != OutgoingEnd::AnsweredCall && m_platform.settings.Get(setting::LogCallsUnknownOutcall)) {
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
    // The lengths are compared as text, which works because "HH:MM:SS" has a fixed width:
    // "00:00:09" sorts before "00:00:10".
    m_call.loggedRecord =
        m_logged && record.duration >= m_minimumDuration ? m_line.LogCurrentCall(record) : NoRecord;
}

void CDialler::OnOutgoingCallClosed() {
    if (!m_window) {
        return;
    }
    m_logged = m_window->IsLogged();
    m_answered = m_window->IsAnswered();
    if (m_call.inProgress) {
        // The call goes on without its window, so EndCall needs the instant from which the clock
        // was counting.
        m_call.start = m_window->Clock().Origin(m_platform.clock.Ticks());
    }
    m_pausedLength.reset();
    if (m_window->Clock().GetState() == CCallClock::State::Paused) {
        m_pausedLength = m_window->ClockText();
    }
    if (!IsUnitOnOpenPort()) {
        m_line.SetLineText(linetext::Idle);
        if (m_call.inProgress) {
            LogByWindow(m_window->ClockText());
        }
    } else if (!m_window->CallMade()) {
        // Closed before the receiver was lifted: as the window said, this call is not logged.
        Cancelled();
    } else {
        // If the call is still under way nothing is logged yet, and LogByWindow will use the saved
        // boxes.
        CorrectLoggedAnswer();
    }
    m_window->deleteLater();
    // Cleared by hand, because deleteLater leaves the object alive for now and listeners of
    // WindowChanged must find no window.
    m_window = nullptr;
    emit WindowChanged(false);
}

void CDialler::CorrectLoggedAnswer() {
    if (m_call.loggedRecord == NoRecord) {
        return;
    }
    std::optional<CallRecord> stored = m_document.ReadCallRecord(m_call.loggedRecord);
    const QString answer = m_answered ? "A" : "U";
    if (stored && stored->answer != answer) {
        stored->answer = answer;
        m_call.record = *stored;
        m_document.UpdateCallRecord(m_call.loggedRecord, *stored);
    }
}

void CDialler::EnableDialDialog(bool enable) {
    // Disabling always gets through; enabling is held back while a call window exists.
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
    const CallNotesRequest request = NotesRequestOf(m_call.record, false);
    m_call.notesRecord = m_call.loggedRecord;
    m_call.notesOpen = true;
    const std::optional<QString> notes = EditCallNotes(m_platform, request);
    m_call.notesOpen = false;
    if (!notes) {
        return;
    }
    m_call.record.callLog = *notes;
    // The call may have been logged while the notes were being edited, so the record number is
    // looked up again. If there is still none, the notes stay in m_call.record and are stored when
    // LogByWindow logs it.
    if (m_call.notesRecord == NoRecord) {
        m_call.notesRecord = m_call.loggedRecord;
    }
    if (m_call.notesRecord != NoRecord) {
        m_document.UpdateCallRecord(m_call.notesRecord, m_call.record);
    }
}

} // namespace zeb
