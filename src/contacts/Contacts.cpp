/*
 * Runs the entry dialog for adding and editing, stores the result, and carries it to the records
 * and windows that hold a copy of the contact. Records are tied to an entry by its contact key, so
 * a rename works from the key read before the dialog. Propagate does the rewriting and refills the
 * call log or announces a planner change; the call windows are refreshed apart from it. The last
 * record and key are kept in members, where callers pick them up after an add.
 */
#include "contacts/Contacts.h"

#include "contacts/ContactRules.h"
#include "contacts/Propagation.h"
#include "lists/DetailPane.h"
#include "lists/ListButtons.h"
#include "lists/ListFrame.h"
#include "lists/ListsController.h"
#include "platform/Platform.h"
#include "tablelayer/MeroDoc.h"
#include "telephony/Dialler.h"
#include "telephony/IncomingWindow.h"
#include "telephony/PhoneLine.h"
#include "widgets/Busy.h"

namespace zeb {
namespace {

/// What decides an entry's place in the phone book, so that the list is filled anew when it changed.
QString Signature(const Contact& entry) {
    // A change of the fax number alone gives the same signature, so it does not refill an
    // unfiltered list.
    return entry.busPhone + u'+' + entry.homePhone + u'+' + entry.firstName + u'+' + entry.lastName + u'+' +
           entry.business + u'+' + entry.category;
}

// An empty number matches nothing; otherwise it would match every entry that has a blank number
// field.
bool HasPhone(const Contact& entry, const QString& number) {
    return !number.isEmpty() && (number == entry.homePhone || number == entry.busPhone ||
                                 number == entry.fax || number == entry.mobile);
}

} // namespace

CContacts::CContacts(CMeroDoc& document, Platform& platform, CListsController& lists, CallWindows windows,
                     QObject* parent)
    : QObject(parent), m_document(document), m_platform(platform), m_lists(lists), m_windows(windows) {
    connect(&document, &CMeroDoc::CallWritten, this, &CContacts::OnCallWritten);
}

EntryDialogContext CContacts::DialogContext(bool fromCall) const {
    EntryDialogContext context;
    for (int i = 0; i < 3; ++i)
        context.userCaptions[i] = m_platform.settings.Get(setting::UserFields[i]);
    // Country 0 has states; any other code makes the field a province.
    context.stateIsProvince = m_platform.settings.Get(setting::Country) != 0;
    context.defaultRingTune = m_platform.settings.Get(setting::RingTune);
    context.fromCall = fromCall;
    return context;
}

std::optional<PhoneRecord> CContacts::RunEntryDialog(CPhoneEntryDlg& dialog) {
    // The flag is up for as long as a dialog runs, so a second request made meanwhile gets the
    // message and no entry. Callers treat that like a cancelled dialog.
    if (m_entryDialogOpen) {
        m_platform.messages.Inform(
            "ADD/EDIT Phone Book Dialog already existed, Please close it in order to start another one!");
        return std::nullopt;
    }
    m_entryDialogOpen = true;
    const bool accepted = dialog.DoModal();
    m_entryDialogOpen = false;
    if (!accepted)
        return std::nullopt;
    return dialog.Entry();
}

bool CContacts::EditPhoneBookRecord(RecordNumber number) {
    const std::optional<PhoneRecord> stored = m_document.ReadPhoneRecord(number);
    if (!stored)
        return false;
    // The calls, to-do items and appointments still carry this key, so it is taken before the
    // dialog can change the names.
    const QString oldKey = ContactKey(*stored);
    CPhoneEntryDlg dialog(m_platform, EntryDialogKind::Edit, *stored, DialogContext(false), m_clipboard);
    const std::optional<PhoneRecord> entry = RunEntryDialog(dialog);
    if (!entry)
        return false;
    const QString newKey = ContactKey(*entry);
    // An unchanged key needs no question. A changed one is looked up, and finding this same entry
    // is no duplicate. Answering No leaves the stored entry as it was.
    if (newKey != oldKey) {
        const std::optional<CMeroDoc::Entry> other = m_document.LookupKey(newKey);
        if (other && other->number != number &&
            !m_platform.messages.Show(
                {"Duplicate Entries with same Name and Business Name found, Continue Update ?",
                 {},
                 MessageIcon::Information,
                 MessageButtons::YesNo}))
            return false;
    }
    // The entry is renamed together with its calls, to-do items and appointments, or not at all.
    if (!Propagate(number, oldKey, &*entry))
        return false;
    // With a filter on, the list is filled anew even when the signature is the same, as a field
    // outside it may decide whether the entry is listed.
    if (Signature(*entry) != Signature(*stored) || m_lists.PhoneBook().IsFilterOn())
        m_lists.PhoneBook().RefillAndSelect(number);
    m_lastContactRecord = number;
    m_lastContactKey = oldKey;
    // Comes after the store, because the windows are filled from the entry as read back from the
    // document.
    RefreshCallWindows(number);
    return true;
}

// The key stays empty when the first name is the placeholder, and LinkCallWindows reads an empty
// key as a call from an unknown party. An edited call gives its whole contact part but no key,
// since its own handler does the linking.
std::pair<PhoneRecord, QString> CContacts::NewEntryValues(EntryOrigin origin, const Contact& call) const {
    PhoneRecord entry;
    QString callKey;
    const auto fromCall = [&](const Contact& contact, const char* placeholder) {
        entry.firstName = contact.firstName;
        entry.lastName = contact.lastName;
        entry.business = contact.business;
        entry.homePhone = contact.homePhone;
        entry.callIdName = contact.callIdName;
        if (contact.firstName != QLatin1String(placeholder))
            callKey = ContactKey(contact);
    };
    // An origin whose window pointer is null falls through all three branches and gives a blank
    // entry.
    if (origin == EntryOrigin::EditedCall)
        static_cast<Contact&>(entry) = call;
    else if (origin == EntryOrigin::IncomingCall && m_windows.line)
        fromCall(m_windows.line->Incoming().record, "(Unknown Caller)");
    else if (origin == EntryOrigin::OutgoingCall && m_windows.dialler)
        fromCall(m_windows.dialler->Call().record, "(Unknown Name)");
    return {entry, callKey};
}

// The result tells whether to open another dialog, not whether an entry was stored. Callers that
// need to know the latter compare the record count before and after.
bool CContacts::AddPhoneBookRecord(EntryOrigin origin, const Contact& call) {
    const auto [values, callKey] = NewEntryValues(origin, call);
    CPhoneEntryDlg dialog(m_platform, EntryDialogKind::Add, values,
                          DialogContext(origin != EntryOrigin::NewButton), m_clipboard);
    const std::optional<PhoneRecord> entry = RunEntryDialog(dialog);
    if (!entry)
        return false;
    // Set before the duplicate question, so it holds the new key even when the user then declines.
    // The record number is set further down, after the append has worked.
    m_lastContactKey = ContactKey(*entry);
    if (m_document.LookupKey(m_lastContactKey) &&
        !m_platform.messages.Show(
            {"Duplicate Entries with same Name and Business Name found, Continue Create ?",
             {},
             MessageIcon::Information,
             MessageButtons::YesNo}))
        return dialog.Continue();
    const std::optional<RecordNumber> number = m_document.AppendPhoneRecord(*entry);
    if (!number) {
        m_platform.messages.Stop("Error in Adding Phone Book Record to DataBase !");
        return false;
    }
    m_lastContactRecord = *number;
    LinkCallWindows(origin, *number, *entry, callKey);
    m_lists.PhoneBook().RefillAndSelect(*number);
    return dialog.Continue();
}

// Ties a call in progress to the entry just added. Each window is handled by itself, so one new
// entry can be linked to both an incoming and an outgoing call.
void CContacts::LinkCallWindows(EntryOrigin origin, RecordNumber number, const PhoneRecord& entry,
                                const QString& callKey) {
    // An empty key stands for a placeholder name, and the calls logged under both placeholders are
    // passed on. NoContactKey propagates nothing, as calls without a name share that key without
    // belonging together.
    const auto attach = [&] {
        if (callKey.isEmpty()) {
            Propagate(number, QStringLiteral("\t(Unknown Caller)\t\t"));
            Propagate(number, QStringLiteral("\t(Unknown Name)\t\t"));
        } else if (callKey != NoContactKey) {
            Propagate(number, callKey);
        }
    };
    if (m_windows.incoming && m_windows.incoming->IsOpen() && m_windows.line) {
        IncomingCall& incoming = m_windows.line->Incoming();
        // The origin does not count here: a number that matches the caller's is enough, even for
        // an entry made with the New button.
        if (HasPhone(entry, incoming.record.homePhone) || HasPhone(entry, incoming.record.phoneUse)) {
            // From now on RefreshCallWindows and IsEntryInUse recognise the entry as the one this
            // window shows.
            incoming.callerPhoneRecord = number;
            RefreshIncomingFromEntry(entry);
            attach();
        }
    }
    if (m_windows.dialler && m_windows.dialler->Window()) {
        const OutgoingCall& outgoing = m_windows.dialler->Call();
        // An entry added from the outgoing window is linked even if the user changed the number in
        // the dialog; from elsewhere a number has to match.
        if (origin == EntryOrigin::OutgoingCall || HasPhone(entry, outgoing.dialNumber) ||
            HasPhone(entry, outgoing.record.phoneUse)) {
            m_windows.dialler->RefreshCallee(entry, number);
            attach();
        }
    }
}

void CContacts::OnNewRecord() {
    bool again = true;
    while (again) {
        // A grown count is the sign that an entry was stored. With 120 records before and 120
        // after, the dialog was cancelled, declined or failed, and nothing is propagated.
        const RecordNumber before = m_document.DataFile().RecordCount();
        again = AddPhoneBookRecord(EntryOrigin::NewButton);
        // Calls, to-do items and appointments that carry the new entry's key already are its own.
        if (m_document.DataFile().RecordCount() > before)
            Propagate(m_lastContactRecord, m_lastContactKey);
    }
}

void CContacts::EditSelectedPhoneRecord() {
    if (const RecordNumber number = m_lists.SelectedEntry(); number != NoRecord)
        EditPhoneBookRecord(number);
}

bool CContacts::Propagate(RecordNumber entry, const QString& oldKey, const PhoneRecord* values) {
    const CWaitCursor wait;
    // Read before the calls are rewritten and the log is filled, so that the same call can be
    // selected afterwards.
    const RecordNumber selected = m_lists.SelectedCall();
    // With values, the entry and its records are stored in one step under the old key; without
    // them, the entry is stored already and just its records follow.
    const PropagationResult result = values
                                         ? StoreContactChange(m_document, m_platform, entry, *values, oldKey)
                                         : PropagateContactChange(m_document, m_platform, entry, oldKey);
    // Each view is refilled just when its own records changed: 3 calls and no planner items refill
    // the log and leave the planner alone.
    if (result.calls > 0)
        RefillCallLog(selected);
    if (result.toDos > 0 || result.appointments > 0)
        emit PlannerChanged();
    return result.stored;
}

void CContacts::RefillCallLog(RecordNumber selected) {
    CCallLog& log = m_lists.CallLog();
    // Counted before the fill: a different count afterwards means that other rows are listed, and
    // then no selection is attempted.
    const int rows = log.Count();
    log.Fill();
    // The calls were rewritten in place: the same rows are listed, the selected one among them.
    if (rows != log.Count() || selected == NoRecord || log.SelectRecord(selected))
        return;
    // Reached when the row count is the same and a call was selected, but that call could not be
    // selected again. The first row takes its place.
    m_platform.messages.Inform("Some thing wrong in Update Call Record");
    log.View().SetCurrent(0);
}

void CContacts::RefreshCallWindows(RecordNumber number) {
    const std::optional<PhoneRecord> entry = m_document.ReadPhoneRecord(number);
    if (!entry)
        return;
    // Each window is compared with its own record number, so a window that shows another contact
    // keeps its values.
    if (m_windows.incoming && m_windows.incoming->IsOpen() && m_windows.line &&
        m_windows.line->Incoming().callerPhoneRecord == number)
        RefreshIncomingFromEntry(*entry);
    if (m_windows.dialler && m_windows.dialler->Window() &&
        m_windows.dialler->Call().calleePhoneRecord == number)
        m_windows.dialler->RefreshCallee(*entry, number);
}

// The line and the incoming window must not be null here; both callers test them first.
void CContacts::RefreshIncomingFromEntry(const PhoneRecord& entry) {
    // The call keeps the entry's values in its own copy, which it is logged with.
    IncomingCall& incoming = m_windows.line->Incoming();
    static_cast<Contact&>(incoming.record) = entry;
    incoming.record.newNumber = "N";
    m_windows.incoming->Fill(incoming);
}

void CContacts::OnCallWritten(RecordNumber number) {
    CDialler* dialler = m_windows.dialler;
    // Just the dialler whose call was started from this record follows it.
    if (!dialler || !dialler->Window() || dialler->Call().sourceCallRecord != number)
        return;
    // The values come from a call and not from an entry, hence NoRecord.
    if (const std::optional<CallRecord> call = m_document.ReadCallRecord(number))
        dialler->RefreshCallee(*call, NoRecord);
}

} // namespace zeb
