#pragma once

#include "telephony/CallWindow.h"
#include "telephony/OutgoingCall.h"
#include "telephony/OutgoingCalls.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace zeb {

class CDialDlg;
class CMeroDoc;
class CPhoneLine;
class CPickupPhoneDlg;
class CSerialPort;
struct Platform;

/// The entry selected in the list that the main form shows.
struct SelectedEntry {
    bool callLog = false; ///< A call of the call log, else an entry of the phone book.
    RecordNumber number = NoRecord;
};

/// The outgoing calls: Make Call through the dial dialog, the speed dialer, dialling through a modem,
/// the maker's unit or by hand, the outgoing-call window, and how the call ends and is logged.
class CDialler : public QObject, public COutgoingCalls {
    Q_OBJECT

public:
    /// `selected` gives the entry that Make Call dials; nothing when no row is selected.
    CDialler(CMeroDoc& document, Platform& platform, CPhoneLine& line,
             std::function<std::optional<SelectedEntry>()> selected);
    ~CDialler() override;

    [[nodiscard]] bool DialledByProgram() const override { return m_call.dialledByProgram; }
    [[nodiscard]] bool InProgress() const override { return m_call.inProgress; }
    void OnOffHook() override;
    void EndCall(OutgoingEnd why) override;
    void EnableDialDialog(bool enable) override;

    [[nodiscard]] const OutgoingCall& Call() const { return m_call; }
    /// While the outgoing-call window exists no other call can be dialled.
    [[nodiscard]] CCallWindow* Window() const { return m_window; }
    /// Whether someone adds or edits the called entry, and shows the contact's profile.
    void AllowRecordActions(bool edit, bool profile);
    /// The called contact was stored anew: the call takes its values, and its window shows them. With an
    /// entry the call is linked to it and its number is known.
    void RefreshCallee(const Contact& contact, RecordNumber entry);

public slots:
    /// Make Call: the selected entry through the dial dialog.
    void OnMakeOutgoingCall();
    /// The speed dialer, and the entry chosen there.
    void OnSpeedDial();
    /// A row of the phone book or the call log dropped on the dial picture, dialled at once with the
    /// prefix and suffix of the dialling rules: an entry by its home or its business phone, a call by the
    /// number it was on.
    void DialFromList(const SelectedEntry& entry, bool homePhone);
    /// A to-do item or an appointment dropped on the dial picture, dialled likewise by its own phone.
    void DialFromPlanner(const PlannerRecord& item);
    /// Edits the notes of the outgoing call, in its record once it is logged.
    void OnOutgoingCallNotes();

signals:
    /// The outgoing-call window was made or has gone.
    void WindowChanged(bool exists);
    void EditRecordRequested();
    void ProfileRequested();

private:
    // Choosing what to dial.
    [[nodiscard]] bool RefusedWhileWindow();
    [[nodiscard]] bool TakeSelectedEntry(const SelectedEntry& entry);
    void LinkToContactOfCall();
    void SetPhoneId();
    void LookupDialledNumber(const QString& number);
    void ResetOutgoingCall();
    void FillOutgoingFromPhone(const PhoneRecord& entry, RecordNumber number);
    /// Dials `text`; the window shows `shown`, the number without the prefix and suffix of a drop.
    void StartCall(const QString& alias, const QString& shown, const QString& text);
    [[nodiscard]] QString WithPrefixAndSuffix(const QString& number) const;

    // Dialling.
    void DialNumber(const QString& dialString);
    /// "Please use a valid phone number to Make Call !": nothing is dialled.
    void RefuseNumber();
    /// Which of the dial dialog's numbers is offered first: home, then business, then mobile.
    [[nodiscard]] static int FirstNumberOf(const CallRecord& record);
    void DialThroughModem(const QString& text, const QString& shown);
    void DialThroughUnit(const QString& text, const QString& shown);
    bool AskToPickUp(const QString& text, const QString& shown);
    void Cancelled();
    void SetCallTime(QString& time, QString& date) const;
    void CreateWindow();

    // The end of the call.
    void OnOutgoingCallClosed();
    void LogByWindow(const QString& duration);
    void CorrectLoggedAnswer();
    [[nodiscard]] bool IsUnitOnOpenPort() const;

    CMeroDoc& m_document;
    Platform& m_platform;
    CPhoneLine& m_line;
    std::function<std::optional<SelectedEntry>()> m_selected;
    OutgoingCall m_call;
    QString m_minimumDuration; ///< "HH:MM:SS"; a shorter call is not logged.
    QString m_alias;
    QString m_shownNumber; ///< The number that the window shows.
    QPointer<CCallWindow> m_window;
    bool m_logged = true;    ///< The window's Logged box, kept when the window has gone.
    bool m_answered = false; ///< Its Answered box, likewise.
    /// What a paused clock showed when its window was closed, which is the length logged.
    std::optional<QString> m_pausedLength;
    QPointer<CDialDlg> m_dialDlg;
    QPointer<CPickupPhoneDlg> m_pickup;
    bool m_edit = false;
    bool m_profile = false;
};

/// Clocks `text` out to the maker's unit as digit codes on RTS and DTR. `rtsHigh` is the state of RTS,
/// before and after.
void SendPulseDigits(const QString& text, CSerialPort& port, CClock& clock, bool& rtsHigh);

} // namespace zeb
