/*
 * Fills a call window with the texts of a call and moves its status line, check boxes, buttons and
 * clock as the call goes on. Changes come from the line through SetState, from the user and the
 * clock through the On handlers, and from Close when the window is accepted or rejected. They
 * share m_clock, whose state decides what a tick or an outgoing state may still change, and the
 * check boxes, which themselves hold whether the call is logged and answered. What the call's
 * state asks for is kept apart from what the user is permitted, so either may change first.
 */
#include "platform/Platform.h"
#include "telephony/CallWindow.h"
#include "telephony/CallWindowTexts.h"
#include "widgets/DisplayForms.h"
#include "widgets/Fields.h"

#include <QCheckBox>
#include <QLayout>
#include <QScreen>

// How the call windows follow the call: the line's states, the user's buttons and the clock.

namespace zeb {

void CCallWindow::ShowCall(const CallRecord& call) {
    QString name = DDX_FullName(call.firstName, call.lastName);
    if (m_direction == CallDirection::Outgoing) {
        // A record without a name shows the caller line in brackets instead. ShowCaller sets that
        // line, so it has to run before ShowCall for this to take effect.
        if (!m_callerLine.isEmpty() && name == u"(Unknown Name)") {
            name = '(' + m_callerLine + ')';
        }
        m_callerName->setText(!m_callerLine.isEmpty() ? m_callerLine
                              : !name.isEmpty()       ? name
                                                      : call.business);
    }
    m_nameText->setText(name);
    m_businessLine->setText(call.business);
    // The texts come in the order of DetailCaptions, and m_details must hold its sixteen widgets
    // in that same order.
    const std::array<QString, 16> texts = DetailTexts(call, m_direction);
    for (std::size_t at = 0; at < texts.size(); ++at) {
        m_details[at]->setText(texts[at]);
    }
    m_notesText->setText(call.notes);
    m_notesText->setAccessibleDescription(call.notes);
    SetNewNumber(call.newNumber == u"Y");
}

void CCallWindow::ShowCaller(const QString& time, const QString& number, const QString& name) {
    m_callerLine = Join(time + ", " + number, ", ", name);
    m_callTimeText->setText(time);
    m_numberText->setText(number);
    m_callerName->setText(name);
}

// The flag is kept so that AllowRecordActions can apply it again when the permissions change. A
// new number has no record yet, so its contact button stays off even with the permission.
void CCallWindow::SetNewNumber(bool newNumber) {
    m_newNumber = newNumber;
    // Alt+E reaches it under either name.
    m_editRecord->setText(newNumber ? "Add R&ec" : "&Edit Rec");
    m_contact->setEnabled(!newNumber && m_canProfile);
}

void CCallWindow::ShowUnknownCaller() {
    // Row 4 is the home phone in the order of DetailTexts.
    m_details[4]->clear();
    m_nameText->setText("(Unknown Caller)");
}

void CCallWindow::ShowCallTime(const QDateTime& at) {
    m_callTimeText->setText(CallTimeText(at));
}

void CCallWindow::AllowRecordActions(bool edit, bool profile) {
    m_canEdit = edit;
    m_canProfile = profile;
    // Both setters run again with their remembered wishes, so the buttons follow the new
    // permissions without waiting for the next state.
    EnableEditRecord(m_editWanted);
    SetNewNumber(m_newNumber);
}

void CCallWindow::EnableEditRecord(bool enabled) {
    // The wish is stored unmasked: if editing is asked for while m_canEdit is false, the button
    // comes on as soon as AllowRecordActions grants it.
    m_editWanted = enabled;
    m_editRecord->setEnabled(enabled && m_canEdit);
}

void CCallWindow::SetState(IncomingStatus state) {
    // With a caller-ID unit the line reports answering and hanging up, so the states tick the
    // boxes. Without one the user ticks them, and Answered and Unanswered change nothing here but
    // the clock's display.
    const bool unit = IsCallerIdMode();
    switch (state) {
    case IncomingStatus::Ring:
        SetStatus("(Status: Ring)");
        break;
    case IncomingStatus::CallerData:
        EnableEditRecord(true);
        SetNewNumber(m_newNumber);
        ShowCallTime(m_platform.clock.Now());
        if (!unit) {
            SetStatus("(Status: New Call)");
        }
        break;
    case IncomingStatus::Answered:
        if (unit) {
            EnableEditRecord(true);
            SetStatus("(Status: Answered - In Progress)");
            m_clock.Start(Now());
            m_answered->setChecked(true);
        }
        break;
    case IncomingStatus::CallEnded:
        SetStatus("(Status: Answered - Call Ended)");
        m_clock.End(Now());
        m_logged->setEnabled(false);
        // With a unit this box is already disabled by NewCall.
        if (!unit)
            m_callEnded->setEnabled(false);
        ResetPause(false);
        EnableEditRecord(true);
        m_callEnded->setChecked(true);
        break;
    case IncomingStatus::Unanswered:
        if (unit) {
            SetStatus("(Status: UnAnswered)");
            m_callEnded->setChecked(true);
            m_logged->setEnabled(false);
            EnableEditRecord(true);
        }
        break;
    case IncomingStatus::NewCall:
        m_logged->setChecked(m_platform.settings.Get(setting::LogIncoming));
        m_logged->setEnabled(true);
        // Notes can be written only if the call starts out as logged.
        m_notes->setEnabled(m_logged->isChecked());
        // The window may be used again for the next call, so the length of the last one must go
        // before ShowClock runs below.
        m_clock.Clear();
        EnableEditRecord(false);
        SetStatus("(Status: New Call)");
        m_answered->setChecked(false);
        m_callEnded->setChecked(false);
        // A unit's next call may be paused too.
        ResetPause(true);
        m_answered->setEnabled(!unit);
        m_callEnded->setEnabled(!unit);
        break;
    }
    ShowClock();
}

void CCallWindow::SetState(OutgoingWindowState state) {
    if (state == OutgoingWindowState::ReceiverLifted) {
        // Only the first lift starts the clock. A later one finds it running, paused or ended and
        // leaves the start time and the status as they are.
        if (m_clock.GetState() == CCallClock::State::Idle) {
            m_clock.Start(Now());
            setWindowTitle("OutGoing Call");
            SetStatus("(Status: In-Progress)");
            m_answered->setEnabled(true);
            // Close reads this to tell a call that was made from one that was only prepared.
            m_callMade = true;
        }
    } else if (m_clock.GetState() != CCallClock::State::Ended) {
        m_clock.End(Now());
        SetStatus("(Status: Call Ended)");
        ResetPause(false);
        // With a modem the box for the ended call is locked, otherwise the box for logging.
        m_callEnded->setChecked(true);
        (m_hardwareText == u"MODEM" ? m_callEnded : m_logged)->setEnabled(false);
    }
    ShowClock();
}

bool CCallWindow::IsLogged() const {
    return m_logged->isChecked();
}

bool CCallWindow::IsAnswered() const {
    return m_answered->isChecked();
}

QString CCallWindow::ClockText() const {
    return m_clock.Text(Now());
}

void CCallWindow::accept() {
    // Close comes first, so Closed is emitted before the dialog itself finishes.
    Close(true);
    CDialog::accept();
}

void CCallWindow::reject() {
    Close(false);
    CDialog::reject();
}

void CCallWindow::Close(bool byOk) {
    // The flag is set before anything else happens, so a second close, even one caused by the
    // message below or by a receiver of Closed, does nothing here.
    if (std::exchange(m_closed, true)) {
        return;
    }
    // Cancelling leaves the stored size choice as it was.
    if (byOk) {
        m_platform.settings.Set(setting::ExpandCallWindow, m_expanded);
    }
    if (m_direction == CallDirection::Outgoing) {
        if (!IsCallerIdMode()) {
            // Without a unit nothing reports the end of an outgoing call, so closing the window
            // marks it as ended.
            m_callEnded->setChecked(true);
        } else if (!m_callMade && IsLogged()) {
            m_platform.messages.Inform(byOk
                                           ? "Call has not been made. This transaction will not be logged"
                                           : "Call has not been made or has been cancelled. This transaction "
                                             "will not be logged",
                                       "Outgoing Call");
        }
    }
    m_timer.reset();
    emit Closed();
}

void CCallWindow::OnTick() {
    m_clockLine->setText(ClockLineText(m_platform.clock.Now()));
    // The time of day moves on at each tick, but a paused or ended call keeps the length it shows.
    if (m_clock.GetState() == CCallClock::State::Running) {
        ShowClock();
    }
}

void CCallWindow::OnPause() {
    m_clock.TogglePause(Now());
    // The caption is taken from the clock after the toggle, so it also stays right if the toggle
    // changed nothing.
    m_pause->setText(m_clock.GetState() == CCallClock::State::Paused ? "&Pausing..." : "&Pause");
    ShowClock();
}

void CCallWindow::OnCallEnded() {
    m_clock.End(Now());
    m_callEnded->setChecked(true);
    if (m_direction == CallDirection::Incoming) {
        SetStatus(IsAnswered() ? "(Status: Answered - Call Ended)" : "(Status: UnAnswered - Call Ended)");
    } else {
        SetStatus("(Status: Call Ended)");
    }
    ResetPause(false);
    for (QWidget* control : {static_cast<QWidget*>(m_callEnded), static_cast<QWidget*>(m_logged),
                             static_cast<QWidget*>(m_answered)}) {
        control->setEnabled(false);
    }
    ShowClock();
    if (m_direction == CallDirection::Incoming) {
        // Emitted last, when the boxes, the status and the clock already show the ended call.
        emit CallEnded();
    }
}

void CCallWindow::OnAnswered() {
    if (m_direction == CallDirection::Outgoing) {
        return;
    }
    if (IsAnswered()) {
        SetStatus("(Status: Answered - In Progress)");
        // Once ticked, the box is locked, so the user cannot clear the running clock by unticking
        // it.
        m_answered->setEnabled(false);
        m_clock.Start(Now());
    } else {
        SetStatus("(Status: UnAnswered)");
        m_clock.Clear();
    }
    m_callEnded->setChecked(false);
    ShowClock();
}

void CCallWindow::SetExpanded(bool expanded) {
    m_expanded = expanded;
    m_notesGroup->setVisible(expanded);
    m_expand->setText(ExpandText(m_direction, expanded));
    // The layout has to be recalculated first, or sizeHint would still give the height from before
    // the notes were shown or hidden. The width stays as the user left it.
    layout()->activate();
    resize(width(), sizeHint().height());
    KeepOnScreen();
}

void CCallWindow::KeepOnScreen() {
    if (!isVisible() || !screen())
        return;
    // A window grown at the foot of a small screen moves up, as far as its title bar stays in sight.
    const QRect room = screen()->availableGeometry();
    // With a screen area from 0 to 1039 and a frame bottom at 1100, over is 61: a window at y 500
    // moves to 439, one at y 40 stops at 0.
    const int over = frameGeometry().bottom() - room.bottom();
    if (over > 0)
        move(x(), std::max(room.top(), y() - over));
}

void CCallWindow::ShowClock() {
    m_clockText->setText(ClockText());
    // The description repeats the text so that a screen reader gets the current time too.
    m_clockText->setAccessibleDescription(m_clockText->text());
}

void CCallWindow::SetStatus(const QString& status) {
    m_statusText->setText(status);
}

void CCallWindow::ResetPause(bool enabled) {
    // A call that ends while paused would otherwise keep the caption "&Pausing...".
    m_pause->setText("&Pause");
    m_pause->setEnabled(enabled);
    // Once the call has ended its length is what the log gets: nothing may set the clock back.
    m_reset->setEnabled(enabled);
}

} // namespace zeb
