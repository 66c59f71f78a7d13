#include "telephony/IncomingWindow.h"

#include "platform/Platform.h"
#include "tablelayer/MeroDoc.h"
#include "telephony/CallNotesDlg.h"
#include "telephony/CallWindow.h"
#include "telephony/PhoneLine.h"

#include <QScopedValueRollback>

namespace zeb {
namespace {

CallClockState StateOf(CCallClock::State state) {
    switch (state) {
    case CCallClock::State::Idle:
        return CallClockState::Stopped;
    case CCallClock::State::Running:
        return CallClockState::Running;
    case CCallClock::State::Paused:
        return CallClockState::Paused;
    case CCallClock::State::Ended:
        return CallClockState::Ended;
    }
    return CallClockState::Stopped;
}

} // namespace

IncomingWindowReading ReadingOf(const CCallWindow& window, Milliseconds now) {
    const CCallClock& clock = window.Clock();
    IncomingWindowReading reading;
    reading.logged = window.IsLogged();
    reading.answered = window.IsAnswered();
    reading.clockState = StateOf(clock.GetState());
    reading.clockStart = clock.Origin(now);
    reading.pausedLength =
        clock.GetState() == CCallClock::State::Running ? Milliseconds{} : clock.Reading(now);
    reading.clockText = window.ClockText();
    return reading;
}

CIncomingWindow::CIncomingWindow(CMeroDoc& document, Platform& platform, CPhoneLine& line,
                                 std::function<bool()> minimised)
    : m_document(document),
      m_platform(platform),
      m_line(line),
      m_minimised(std::move(minimised)),
      m_call(BlankIncomingRecord()) {
    m_kept.logged = platform.settings.Get(setting::LogIncoming);
}

CIncomingWindow::~CIncomingWindow() {
    delete m_window;
}

void CIncomingWindow::Present(bool create) {
    if (m_minimised && m_minimised()) {
        Destroy();
    }
    if (!m_window && create) {
        Create();
    }
    if (m_window) {
        m_window->show();
        m_window->raise();
    }
}

void CIncomingWindow::Create() {
    m_window = new CCallWindow(m_platform, CallDirection::Incoming);
    // A call comes while the user types elsewhere: the window shows on top but leaves the keyboard where
    // it was, until the user clicks or tabs into it.
    m_window->setAttribute(Qt::WA_ShowWithoutActivating);
    m_window->AllowRecordActions(m_edit, m_profile);
    m_window->ShowCall(m_call);
    m_window->ShowCaller(m_caller.time, m_caller.number, m_caller.name);
    // A window opened again during the call shows its time as the first one did.
    const QDateTime callTime(QDate::fromString(m_call.callDate, u"yyyyMMdd"),
                             QTime::fromString(m_call.callTime, u"HH:mm"));
    if (callTime.isValid())
        m_window->ShowCallTime(callTime);
    // The line ends or keeps the call once the window has gone from the screen.
    connect(m_window, &CCallWindow::Closed, &m_line, &CPhoneLine::OnIncomingCallClosed, Qt::QueuedConnection);
    connect(m_window, &CCallWindow::CallEnded, &m_line, &CPhoneLine::OnIncomingCallEnded);
    connect(m_window, &CCallWindow::NotesRequested, this, &CIncomingWindow::OnIncomingCallNotes);
    connect(m_window, &CCallWindow::EditRecordRequested, this, &CIncomingWindow::EditRecordRequested);
    connect(m_window, &CCallWindow::ProfileRequested, this, &CIncomingWindow::ProfileRequested);
}

void CIncomingWindow::Destroy() {
    if (!m_window) {
        return;
    }
    m_kept = ReadingOf(*m_window, m_platform.clock.Ticks());
    if (m_notesRunning) {
        // The notes editor belongs to the window: the window goes when the editor has closed.
        m_closing = m_window;
    } else {
        m_window->deleteLater();
    }
    m_window = nullptr;
}

void CIncomingWindow::Fill(const IncomingCall& call) {
    m_call = call.record;
    if (m_window) {
        m_window->ShowCall(m_call);
    }
}

void CIncomingWindow::SetCaller(const CallerTexts& caller) {
    m_caller = caller;
    if (m_window) {
        m_window->ShowCaller(caller.time, caller.number, caller.name);
    }
}

void CIncomingWindow::SetStatus(IncomingStatus status) {
    if (status == IncomingStatus::NewCall) {
        m_kept = {};
        m_kept.logged = m_platform.settings.Get(setting::LogIncoming);
    }
    if (m_window) {
        m_window->SetState(status);
    }
}

void CIncomingWindow::ShowUnknownCaller() {
    m_call.homePhone.clear();
    m_call.firstName = "(Unknown Caller)";
    m_call.lastName.clear();
    if (m_window) {
        m_window->ShowUnknownCaller();
    }
}

IncomingWindowReading CIncomingWindow::Read() const {
    return m_window ? ReadingOf(*m_window, m_platform.clock.Ticks()) : m_kept;
}

void CIncomingWindow::AllowRecordActions(bool edit, bool profile) {
    m_edit = edit;
    m_profile = profile;
    if (m_window) {
        m_window->AllowRecordActions(edit, profile);
    }
}

void CIncomingWindow::OnIncomingCallNotes() {
    IncomingCall& call = m_line.Incoming();
    call.notesRecord = call.loggedRecord;
    const CallNotesRequest request = NotesRequestOf(call.record, true);
    std::optional<QString> notes;
    {
        const QScopedValueRollback running(m_notesRunning, true);
        call.notesOpen = true;
        notes = EditCallNotes(m_platform, request);
        call.notesOpen = false;
    }
    // While the editor was open the call may have been logged, or a newer call may have started.
    if (notes && call.notesRecord != NoRecord) {
        if (std::optional<CallRecord> stored = m_document.ReadCallRecord(call.notesRecord)) {
            stored->callLog = *notes;
            m_document.UpdateCallRecord(call.notesRecord, *stored);
        }
        if (call.notesRecord == call.loggedRecord) {
            call.record.callLog = *notes;
        }
    } else if (notes) {
        call.record.callLog = *notes;
    }
    call.notesRecord = NoRecord;
    if (m_closing) {
        m_closing->deleteLater();
    }
}

} // namespace zeb
