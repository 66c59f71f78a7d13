/*
 * Guards, edits and deletes calls, and opens the entry dialog from the call editor and the two
 * call windows. An edit works on a copy of the call, and the stored record is read again before
 * writing, because the editor's phone-book button may have rewritten it meanwhile. Deletions pass
 * through the in-use checks, which look at the open call windows. The entry dialogs and Propagate
 * do the work on the contact itself.
 */
#include "contacts/ContactRules.h"
#include "contacts/Contacts.h"
#include "contacts/Deletion.h"
#include "lists/DetailPane.h"
#include "lists/ListButtons.h"
#include "lists/ListFrame.h"
#include "lists/ListsController.h"
#include "platform/Platform.h"
#include "tablelayer/MeroDoc.h"
#include "telephony/Dialler.h"
#include "telephony/EditCallDlg.h"
#include "telephony/IncomingWindow.h"
#include "telephony/PhoneLine.h"
#include "widgets/Busy.h"

namespace zeb {

bool CContacts::IsCallInUse(RecordNumber number, const QString& tell) const {
    // The notes record counts just while the notes are open; its number is ignored once they are
    // closed.
    const auto uses = [number](RecordNumber logged, bool notesOpen, RecordNumber notes) {
        return logged == number || (notesOpen && notes == number);
    };
    const char* window = nullptr;
    if (m_windows.incoming && m_windows.incoming->IsOpen() && m_windows.line) {
        const IncomingCall& call = m_windows.line->Incoming();
        if (uses(call.loggedRecord, call.notesOpen, call.notesRecord))
            window = "Incoming";
    }
    // The incoming window is looked at first, so when both show the record the message names that
    // one.
    if (!window && m_windows.dialler && m_windows.dialler->Window()) {
        const OutgoingCall& call = m_windows.dialler->Call();
        if (uses(call.loggedRecord, call.notesOpen, call.notesRecord))
            window = "Outgoing";
    }
    // An empty text asks silently. Otherwise the text becomes the name of the record in the
    // message.
    if (window && !tell.isEmpty())
        m_platform.messages.Inform(
            QString("This %1 is currently being used in %2 Call Dialog. That dialog must "
                    "be closed before you can delete.")
                .arg(tell, window));
    return window != nullptr;
}

bool CContacts::IsEntryInUse(RecordNumber number, bool tell) const {
    const char* window = nullptr;
    // The second test covers the entry being edited from the incoming window, for as long as
    // OnIncallEditRecord has it marked.
    if (m_windows.incoming && m_windows.incoming->IsOpen() && m_windows.line &&
        (m_windows.line->Incoming().callerPhoneRecord == number || m_incomingEditRecord == number))
        window = "Incoming";
    else if (m_windows.dialler && m_windows.dialler->Window() &&
             m_windows.dialler->Call().calleePhoneRecord == number)
        window = "Outgoing";
    if (window && tell)
        m_platform.messages.Inform(
            QString("This Phone Book record is currently being used in %1 Call Dialog. "
                    "That dialog must be closed before you can delete.")
                .arg(window));
    return window != nullptr;
}

bool CContacts::DeletePhoneBookEntry(RecordNumber number) {
    // The check stands first, so a record in use is not touched and the result is false after the
    // message. DeleteCallTransaction works the same way.
    return !IsEntryInUse(number, true) && m_document.DeletePhoneRecord(number);
}

bool CContacts::DeleteCallTransaction(RecordNumber number) {
    return !IsCallInUse(number, "Call Transaction") && m_document.DeleteCallRecord(number);
}

// False covers a stored edit, a cancelled one and a call that could not be opened, so it does not
// mean failure.
bool CContacts::EditCallTransaction(RecordNumber number) {
    if (number == NoRecord || IsCallInUse(number, "Call Entry"))
        return false;
    std::optional<CallRecord> call = m_document.ReadCallRecord(number);
    if (!call)
        return false;
    const QString keptRead = call->read;
    // Worked out from the phone book as it is now, not from the mark stored with the call: "N"
    // when an entry has the call's key, "Y" when none has.
    call->newNumber = m_document.LookupKey(ContactKey(*call)) ? "N" : "Y";
    // Kept after the lookup, so that a later difference means a change made while the editor was
    // open.
    const QString keptNewNumber = call->newNumber;
    CEditCallDlg editor(m_platform, *call);
    editor.SetPhoneBookHandler([this, number](CEditCallDlg& dialog) { OnEditPhoneRecord(dialog, number); });
    const bool accepted = editor.DoModal();
    const CallRecord edited = editor.Call();
    // A cancelled editor leaves nothing to store if the number mark is the same and the call was
    // read before. A cancelled look at an unread call goes on, so that the call is marked as read.
    if (!accepted && edited.newNumber == keptNewNumber && keptRead == u"Y")
        return false;
    if (accepted && editor.DeleteRequested())
        return DeleteEditedCall(number);
    StoreEditedCall(number, edited, accepted);
    return false;
}

void CContacts::StoreEditedCall(RecordNumber number, const CallRecord& edited, bool accepted) {
    const CWaitCursor wait;
    // The record as stored now, for the fields that the editor does not show; the contact is the
    // editor's, which the phone-book button may have linked to an entry meanwhile.
    std::optional<CallRecord> call = m_document.ReadCallRecord(number);
    if (!call)
        return;
    // Assigning the contact part would replace the caller-ID name too, so the stored one is put
    // back after it.
    const QString callIdName = call->callIdName;
    static_cast<Contact&>(*call) = edited;
    call->callIdName = callIdName;
    // After a cancel these four fields keep their stored values, while the contact, the read mark
    // and the number mark are still written.
    if (accepted) {
        call->duration = edited.duration;
        call->answer = edited.answer;
        call->callBack = edited.callBack;
        call->callLog = edited.callLog;
    }
    call->read = "Y";
    call->newNumber = edited.newNumber;
    // The log is filled anew just when the write succeeded.
    if (m_document.UpdateCallRecord(number, *call))
        m_lists.CallLog().RefillAndSelect(number);
}

bool CContacts::DeleteEditedCall(RecordNumber number) {
    const std::optional<CallRecord> call = m_document.ReadCallRecord(number);
    // Read afresh, so the question describes the call as stored and not as typed in the editor. A
    // call that cannot be read, or the answer No, deletes nothing.
    if (!call || !m_platform.messages.Ask(EditedCallQuestion(*call)))
        return false;
    const CWaitCursor wait;
    // The in-use check is made again here, as a call window may have taken up the record since the
    // editor opened.
    return DeleteCallTransaction(number);
}

void CContacts::OnEditPhoneRecord(CEditCallDlg& editor, RecordNumber number) {
    const std::optional<CallRecord> call = m_document.ReadCallRecord(number);
    if (!call)
        return;
    // Taken before either dialog runs: it decides between editing and adding, and later finds the
    // other calls of the contact.
    const QString oldKey = ContactKey(*call);
    RecordNumber entry = NoRecord;
    bool added = false;
    if (const std::optional<CMeroDoc::Entry> found = m_document.LookupKey(oldKey)) {
        if (!EditPhoneBookRecord(found->number))
            return;
        entry = found->number;
    } else {
        // The result of the add tells whether to open another dialog, so the count shows whether
        // an entry was stored. If it did not grow, the editor and the call stay as they are.
        const RecordNumber before = m_document.DataFile().RecordCount();
        AddPhoneBookRecord(EntryOrigin::EditedCall, *call);
        if (m_document.DataFile().RecordCount() <= before)
            return;
        entry = m_lastContactRecord;
        added = true;
    }
    // The call now has an entry, whether edited or added, so its number is no longer new.
    editor.SetNewNumber(false);
    if (const std::optional<PhoneRecord> stored = m_document.ReadPhoneRecord(entry)) {
        // Starts from the editor's own call, so that what the user has typed into the call's
        // fields is kept while the contact part is replaced.
        CallRecord shown = editor.Call();
        CarryEntryIntoCall(*stored, shown);
        editor.SetContact(shown);
    }
    if (!added)
        return; // The edit has carried the change into the calls already.
    if (oldKey == NoContactKey) {
        // A call without a name is tied to no other record: it alone takes the new entry.
        const std::optional<PhoneRecord> stored = m_document.ReadPhoneRecord(entry);
        // Read again after the dialog, so that the update writes the call as it is stored now with
        // just the contact carried in.
        std::optional<CallRecord> fresh = m_document.ReadCallRecord(number);
        if (stored && fresh) {
            CarryEntryIntoCall(*stored, *fresh);
            (void)m_document.UpdateCallRecord(number, *fresh);
        }
    } else {
        m_lastContactKey = oldKey;
        // Other calls and planner items under the old key take the new entry as well, even if the
        // user changed the name in the dialog.
        Propagate(entry, oldKey);
    }
}

void CContacts::OnIncallEditRecord() {
    if (!m_windows.line)
        return;
    const RecordNumber caller = m_windows.line->Incoming().callerPhoneRecord;
    if (caller == NoRecord) {
        m_incomingEditRecord = NoRecord;
        AddPhoneBookRecord(EntryOrigin::IncomingCall);
    } else {
        // Marks the entry for the length of the dialog, so that IsEntryInUse refuses its deletion
        // while the incoming window is open.
        m_incomingEditRecord = caller;
        EditPhoneBookRecord(caller);
    }
    // Cleared on both paths and whatever the dialog's outcome; a mark left behind would keep
    // blocking the deletion.
    m_incomingEditRecord = NoRecord;
}

void CContacts::OnOutcallEditRecord() {
    if (!m_windows.dialler)
        return;
    // Without an entry for the callee one is added from the call's values; otherwise that entry is
    // edited. No mark is set, since the check compares the callee's record itself.
    const RecordNumber callee = m_windows.dialler->Call().calleePhoneRecord;
    if (callee == NoRecord)
        AddPhoneBookRecord(EntryOrigin::OutgoingCall);
    else
        EditPhoneBookRecord(callee);
}

} // namespace zeb
