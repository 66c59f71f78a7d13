#pragma once

#include "contacts/PhoneEntryDlg.h"

#include <QObject>

namespace zeb {

class CDialler;
class CEditCallDlg;
class CIncomingWindow;
class CListsController;
class CMeroDoc;
class CPhoneLine;

/// Where a new entry's values come from.
enum class EntryOrigin { NewButton, IncomingCall, OutgoingCall, EditedCall };

/// The call windows, whose records are guarded and redrawn. Any of them may be null.
struct CallWindows {
    CPhoneLine* line = nullptr;
    CIncomingWindow* incoming = nullptr;
    CDialler* dialler = nullptr;
};

/// Adding and editing phone-book entries and calls: the entry dialogs with their duplicate question and
/// record clipboard, the call editor, the carrying of a contact's change into its records, and the guards
/// that keep a record shown by a call window from being edited away or deleted under it.
class CContacts : public QObject {
    Q_OBJECT

public:
    CContacts(CMeroDoc& document, Platform& platform, CListsController& lists, CallWindows windows,
              QObject* parent = nullptr);

    /// Runs the edit dialog on entry `number`; true when the entry was stored.
    bool EditPhoneBookRecord(RecordNumber number);
    /// Runs the add dialog; true when it ended with "&Add", so that the next is to open. `call` gives the
    /// values of an `EditedCall`.
    bool AddPhoneBookRecord(EntryOrigin origin, const Contact& call = {});
    /// The New button: add dialogs until one ends otherwise than with "&Add".
    void OnNewRecord();
    /// The entry of the selected row of the phone book.
    void EditSelectedPhoneRecord();

    /// Runs the call editor on call `number`; true when the call was deleted.
    bool EditCallTransaction(RecordNumber number);

    /// Marks the record deleted, unless a call window shows it, which the user is told. True when deleted.
    bool DeletePhoneBookEntry(RecordNumber number);
    bool DeleteCallTransaction(RecordNumber number);
    /// Whether a call window shows it; with a message when `tell` names what was tried.
    [[nodiscard]] bool IsCallInUse(RecordNumber number, const QString& tell = {}) const;
    [[nodiscard]] bool IsEntryInUse(RecordNumber number, bool tell) const;

    /// The call windows' record buttons: add or edit the caller's entry.
    void OnIncallEditRecord();
    void OnOutcallEditRecord();

    /// Writes the changes into the records of `oldKey`, and fills the lists anew. With `values` it stores
    /// them as the entry too, in the same change; false when that failed.
    bool Propagate(RecordNumber entry, const QString& oldKey, const PhoneRecord* values = nullptr);

signals:
    /// To-do items or appointments were rewritten: the day lists are to be filled again.
    void PlannerChanged();

private:
    [[nodiscard]] EntryDialogContext DialogContext(bool fromCall) const;
    /// Runs the dialog unless one runs already, which the user is told.
    [[nodiscard]] std::optional<PhoneRecord> RunEntryDialog(CPhoneEntryDlg& dialog);
    /// The values of a new entry from `origin`, and the key of the call that they came from.
    [[nodiscard]] std::pair<PhoneRecord, QString> NewEntryValues(EntryOrigin origin,
                                                                 const Contact& call) const;
    void LinkCallWindows(EntryOrigin origin, RecordNumber number, const PhoneRecord& entry,
                         const QString& callKey);
    /// A call window that shows entry `number` shows it as stored now.
    void RefreshCallWindows(RecordNumber number);
    /// After the calls of a contact were rewritten: the call log filled anew, on the call selected before.
    void RefillCallLog(RecordNumber selected);
    void RefreshIncomingFromEntry(const PhoneRecord& entry);
    void OnCallWritten(RecordNumber number);
    void OnEditPhoneRecord(CEditCallDlg& editor, RecordNumber call);
    void StoreEditedCall(RecordNumber number, const CallRecord& edited, bool accepted);
    bool DeleteEditedCall(RecordNumber number);

    CMeroDoc& m_document;
    Platform& m_platform;
    CListsController& m_lists;
    CallWindows m_windows;
    RecordClipboard m_clipboard;
    bool m_entryDialogOpen = false;
    QString m_lastContactKey;
    RecordNumber m_lastContactRecord = NoRecord;
    RecordNumber m_incomingEditRecord = NoRecord;
};

} // namespace zeb
