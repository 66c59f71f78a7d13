#pragma once

#include "tablelayer/Records.h"
#include "telephony/CallClock.h"
#include "telephony/LineState.h"
#include "widgets/Dialog.h"

#include <array>
#include <memory>

class QCheckBox;
class QLabel;

namespace zeb {

class CTimer;
class CValueLabel;

enum class CallDirection { Incoming, Outgoing };

/// What the line tells the outgoing-call window.
enum class OutgoingWindowState {
    ReceiverLifted = 1,
    OnHook,
    Interrupted, ///< A ring or a caller's data ended the call.
};

/// The outgoing window needs what was dialled and whether the port is open, since with a caller-ID
/// unit on an open port its clock waits for the receiver.
struct DialledCall {
    QString alias;      ///< The speed dialer's alias of the entry, or empty.
    QString numberText; ///< What was dialled.
    bool portOpen = false;
};

/// The window of the call in progress, incoming or outgoing: the caller or the called contact with
/// the details of the phone book, a clock of the call, and whether it was answered and is to be logged.
/// It lives from the start of a call until the user closes it, and belongs to no other window, so that
/// the dialogs of the program leave it usable. It keeps no call data beyond its clock: the owner does.
class CCallWindow : public CDialog {
    Q_OBJECT

public:
    CCallWindow(Platform& platform, CallDirection direction, const DialledCall& dialled = {});
    ~CCallWindow() override;

    /// The contact of the call: the caller's or the called entry's names, numbers, addresses and notes.
    void ShowCall(const CallRecord& call);
    /// The caller's data as the line delivered it; the name may be empty.
    void ShowCaller(const QString& time, const QString& number, const QString& name);
    /// Whether the contact is in the phone book: it names "Edit Rec." and enables CONTACT.
    void SetNewNumber(bool newNumber);

    /// Answered before any caller data: no home phone, and the name "(Unknown Caller)".
    void ShowUnknownCaller();
    /// "Call Time: " and `at`, as the window shows it when the caller's data arrive.
    void ShowCallTime(const QDateTime& at);
    /// Whether "Edit Rec." and CONTACT have someone to do their work; until then they stay disabled.
    void AllowRecordActions(bool edit, bool profile);

    void SetState(IncomingStatus state);
    void SetState(OutgoingWindowState state);

    [[nodiscard]] bool IsLogged() const;
    [[nodiscard]] bool IsAnswered() const;
    /// The receiver was lifted for the outgoing call, as the line reported.
    [[nodiscard]] bool CallMade() const { return m_callMade; }
    [[nodiscard]] const CCallClock& Clock() const { return m_clock; }
    /// What the clock shows, which is the length logged.
    [[nodiscard]] QString ClockText() const;
    [[nodiscard]] QString CallerLine() const { return m_callerLine; }

signals:
    /// The user closed it. The owner ends or logs the call as it needs, and then deletes the window.
    void Closed();
    void NotesRequested();
    void EditRecordRequested();
    void ProfileRequested();
    /// The user ended the incoming call with "Call Ended".
    void CallEnded();

public:
    void accept() override;
    void reject() override;

private:
    [[nodiscard]] QWidget* TopPart();
    [[nodiscard]] QWidget* InformationGroup();
    [[nodiscard]] QLayout* DetailGrid();
    void Connect();
    void Open(const DialledCall& dialled);
    void OpenIncoming();
    void OpenOutgoing(const DialledCall& dialled);
    void Close(bool byOk);
    void OnTick();
    void OnPause();
    void OnCallEnded();
    void OnAnswered();
    void SetExpanded(bool expanded);
    void KeepOnScreen();
    void ShowClock();
    void SetStatus(const QString& status);
    void ResetPause(bool enabled);
    void EnableEditRecord(bool enabled);
    [[nodiscard]] bool IsCallerIdMode() const;
    [[nodiscard]] Milliseconds Now() const;

    CallDirection m_direction;
    QString m_hardwareText;
    bool m_portOpen = true;
    bool m_callMade = false;
    bool m_newNumber = true;
    bool m_expanded = false;
    bool m_closed = false;
    bool m_canEdit = false;
    bool m_editWanted = true; ///< What the call allows "Edit Rec.", when it can be done.
    bool m_canProfile = false;
    CCallClock m_clock;
    QString m_callerLine;
    std::unique_ptr<CTimer> m_timer;

    CValueLabel* m_statusText;
    CValueLabel* m_callTimeText;
    CValueLabel* m_numberText;
    CValueLabel* m_callerName;
    CValueLabel* m_clockLine;
    QLabel* m_clockText;
    QPushButton* m_reset;
    QPushButton* m_pause;
    QCheckBox* m_answered;
    QCheckBox* m_logged;
    QCheckBox* m_callEnded;
    QPushButton* m_notes;
    QPushButton* m_editRecord;
    QPushButton* m_contact;
    QPushButton* m_expand;
    QPushButton* m_close = nullptr;
    QWidget* m_notesGroup;
    CValueLabel* m_nameText;
    CValueLabel* m_businessLine;
    std::array<CValueLabel*, 16> m_details{}; ///< The phone book's values, in the order of `DetailTexts`.
    std::array<QLabel*, 3> m_userCaptions{};
    QLabel* m_notesText;
};

} // namespace zeb
