/*
 * Works out which number is dialled and whose call it is, then passes the text on to DialNumber.
 * Make Call, the speed dialer and the drops from a list or the planner share one m_call: they fill
 * its record, its number and its links to stored records, and finish in StartCall. Since the call
 * window shows that same m_call, each of them turns the user away while a window exists.
 */
#include "telephony/Dialler.h"

#include "platform/Platform.h"
#include "tablelayer/MeroDoc.h"
#include "telephony/CallWindow.h"
#include "telephony/CallerNumber.h"
#include "telephony/DialDlg.h"
#include "telephony/DialRules.h"
#include "telephony/PhoneLine.h"
#include "telephony/SpeedDialDlg.h"

// Choosing what to dial: Make Call, the speed dialer and the lookup of the number.

namespace zeb {
namespace {

const QString SecondCall =
    QStringLiteral("Please Close Outgoing Call Dialog before you can make another Call.");

/// The fields that an outgoing call starts with, whoever it goes to.
void MarkOutgoing(CallRecord& record) {
    record.inCall = "O";
    record.answer = " ";
    record.callBack = "N";
    record.read = "N";
}

} // namespace

CDialler::CDialler(CMeroDoc& document, Platform& platform, CPhoneLine& line,
                   std::function<std::optional<SelectedEntry>()> selected)
    : m_document(document),
      m_platform(platform),
      m_line(line),
      m_selected(std::move(selected)),
      m_minimumDuration(platform.settings.Get(setting::MinOutcallDuration)) {
    ResetOutgoingCall();
}

CDialler::~CDialler() {
    // The window is made without a parent, so it is deleted here; once it has gone the QPointer is
    // null and the delete does nothing.
    delete m_window;
}

void CDialler::AllowRecordActions(bool edit, bool profile) {
    m_edit = edit;
    m_profile = profile;
    if (m_window) {
        m_window->AllowRecordActions(edit, profile);
    }
}

bool CDialler::RefusedWhileWindow() {
    if (m_window) {
        m_platform.messages.Stop(SecondCall);
    }
    return m_window != nullptr;
}

void CDialler::OnMakeOutgoingCall() {
    if (RefusedWhileWindow()) {
        return;
    }
    const std::optional<SelectedEntry> selected = m_selected ? m_selected() : std::nullopt;
    // A call may be under way without a window: its record stays as it is until a new call is dialled.
    const OutgoingCall kept = m_call;
    // TakeSelectedEntry writes into m_call, so it runs here just to get the numbers to offer, and
    // the kept call is put back at once. If no entry could be read, the dialog offers the numbers
    // that m_call already held.
    const bool took = selected && TakeSelectedEntry(*selected);
    const CallRecord offered = m_call.record;
    m_call = kept;
    CDialDlg dialog(m_platform, {offered.homePhone, offered.mobile, offered.fax, offered.busPhone,
                                 FirstNumberOf(offered)});
    dialog.SetDialEnabled(m_line.State() != LineState::OffHook);
    m_dialDlg = &dialog;
    const bool dialled = dialog.DoModal();
    m_dialDlg = nullptr;
    m_line.SetAreaCode(dialog.AreaCode());
    // The receiver may have been lifted or a window may have come up while the dialog ran, so both
    // are tested after it.
    if (!dialled || RefusedWhileWindow() || m_call.inProgress) {
        return;
    }
    // Without a number of its own the string would dial the access code alone.
    if (!dialog.HasNumber()) {
        RefuseNumber();
        return;
    }
    // The entry is taken a second time, now for good. Its phone use is dropped because another
    // number may have been picked or typed.
    if (took && TakeSelectedEntry(*selected)) {
        m_call.record.phoneId = " ";
        m_call.record.phoneUse.clear();
    }
    m_call.dialNumber = dialog.Number();
    m_call.record.phoneUse = m_call.dialNumber;
    SetPhoneId();
    // A blank means that the number is none of the record's own, so the phone book is searched for
    // its owner. A logged call whose number matches needs just the link to its contact; a phone
    // book entry was linked when it was taken.
    if (m_call.record.phoneId == u" ") {
        LookupDialledNumber(m_call.dialNumber);
    } else if (selected && selected->callLog) {
        LinkToContactOfCall();
    }
    StartCall({}, dialog.DialString(), dialog.DialString());
}

// Gives an index into the list that Make Call hands to the dialog. With a mobile and a business
// phone but no home phone the result is 3; with a fax alone it is 0.
int CDialler::FirstNumberOf(const CallRecord& record) {
    // The dial dialog's order of its numbers: home, mobile, fax, business.
    if (!record.homePhone.isEmpty() || (record.busPhone.isEmpty() && record.mobile.isEmpty()))
        return 0;
    return record.busPhone.isEmpty() ? 1 : 3;
}

void CDialler::DialFromList(const SelectedEntry& entry, bool homePhone) {
    if (RefusedWhileWindow() || !TakeSelectedEntry(entry)) {
        return;
    }
    CallRecord& record = m_call.record;
    if (entry.callLog) {
        // The call keeps the number it was on.
        LinkToContactOfCall();
    } else {
        record.phoneId = homePhone ? "2" : "1";
        record.phoneUse = homePhone ? record.homePhone : record.busPhone;
    }
    m_call.dialNumber = record.phoneUse;
    // The bare number is tested before the prefix is added: with the prefix "9," an empty number
    // would become "9,", which holds a digit and would pass the test in DialNumber.
    if (!IsDiallable(record.phoneUse)) {
        RefuseNumber();
        return;
    }
    StartCall({}, record.phoneUse, WithPrefixAndSuffix(record.phoneUse));
}

void CDialler::DialFromPlanner(const PlannerRecord& item) {
    if (RefusedWhileWindow()) {
        return;
    }
    ResetOutgoingCall();
    CallRecord& record = m_call.record;
    m_call.dialNumber = item.phone;
    // A contact found by the item's key supplies the record, but the number dialled stays the
    // item's. If the contact has no such phone, SetPhoneId leaves the blank.
    if (const std::optional<CMeroDoc::Entry> entry = m_document.LookupKey(ContactKey(item))) {
        FillOutgoingFromPhone(entry->record, entry->number);
        record.newNumber = "N";
        SetPhoneId();
    } else {
        static_cast<ContactName&>(record) = item;
        record.homePhone = item.phone;
        record.phoneId = "0";
        m_call.calleePhoneRecord = NoRecord;
    }
    record.phoneUse = item.phone;
    record.duration = "00:00:00";
    m_call.sourceCallRecord = NoRecord;
    if (!IsDiallable(item.phone)) {
        RefuseNumber();
        return;
    }
    StartCall({}, item.phone, WithPrefixAndSuffix(item.phone));
}

bool CDialler::TakeSelectedEntry(const SelectedEntry& entry) {
    CallRecord& record = m_call.record;
    if (entry.callLog) {
        const std::optional<CallRecord> call = m_document.ReadCallRecord(entry.number);
        if (!call) {
            return false;
        }
        // A logged call is copied whole, so its length, answer and notes are reset below. On
        // failure m_call is left untouched.
        record = *call;
        m_call.sourceCallRecord = entry.number;
        m_call.calleePhoneRecord = NoRecord;
    } else {
        const std::optional<PhoneRecord> phone = m_document.ReadPhoneRecord(entry.number);
        if (!phone) {
            return false;
        }
        record = {};
        FillOutgoingFromPhone(*phone, entry.number);
        record.newNumber = "N";
    }
    record.duration = "00:00:00";
    MarkOutgoing(record);
    record.callLog.clear();
    return true;
}

void CDialler::LinkToContactOfCall() {
    const std::optional<CMeroDoc::Entry> entry = m_document.LookupKey(ContactKey(m_call.record));
    m_call.record.newNumber = entry ? "N" : "Y";
    m_call.calleePhoneRecord = entry ? entry->number : NoRecord;
}

QString CDialler::WithPrefixAndSuffix(const QString& number) const {
    const CSettings& settings = m_platform.settings;
    return (settings.Get(setting::DialPrefix) ? settings.Get(setting::Prefix) : QString()) + number +
           (settings.Get(setting::DialSuffix) ? settings.Get(setting::Suffix) : QString());
}

void CDialler::RefreshCallee(const Contact& contact, RecordNumber entry) {
    static_cast<Contact&>(m_call.record) = contact;
    if (entry != NoRecord) {
        m_call.calleePhoneRecord = entry;
        m_call.record.newNumber = "N";
    }
    if (m_window) {
        m_window->ShowCall(m_call.record);
    }
}

void CDialler::SetPhoneId() {
    CallRecord& record = m_call.record;
    const QString& number = m_call.dialNumber;
    // The empty test comes first, or an empty number would equal an empty business phone and give
    // "1". The first match wins: a number that is both business and home phone gives "1".
    record.phoneId = number.isEmpty()             ? " "
                     : number == record.busPhone  ? "1"
                     : number == record.homePhone ? "2"
                     : number == record.fax       ? "3"
                     : number == record.mobile    ? "4"
                                                  : " ";
}

void CDialler::OnSpeedDial() {
    if (RefusedWhileWindow()) {
        return;
    }
    CSpeedDialDlg pad(m_platform);
    if (!pad.DoModal() || RefusedWhileWindow()) {
        return;
    }
    if (!IsDiallable(pad.Chosen().number)) {
        RefuseNumber();
        return;
    }
    m_call.dialNumber = pad.Chosen().number;
    m_call.record.phoneUse = m_call.dialNumber;
    LookupDialledNumber(m_call.dialNumber);
    StartCall(pad.Chosen().alias, pad.Chosen().DialString(), pad.Chosen().DialString());
}

void CDialler::LookupDialledNumber(const QString& number) {
    const PhoneLookup found = LookupWithRetry(m_document, number, m_line.AreaCode());
    if (found.match == PhoneMatch::None) {
        ResetOutgoingCall();
        m_call.record.homePhone = number;
        m_call.record.phoneId = "2";
        m_call.record.firstName = "(Unknown Name)";
        m_call.calleePhoneRecord = NoRecord;
        m_call.sourceCallRecord = NoRecord;
    } else {
        FillOutgoingFromPhone(found.record, found.number);
        m_call.record.phoneId = QString::number(int(found.match));
        m_call.record.newNumber = "N";
    }
    m_call.record.phoneUse = number;
    // When a contact was found the record was not cleared, so the notes of the call before would
    // otherwise remain.
    m_call.record.callLog.clear();
    MarkOutgoing(m_call.record);
}

void CDialler::ResetOutgoingCall() {
    m_call.record = {};
    MarkOutgoing(m_call.record);
    m_call.record.newNumber = "Y";
}

void CDialler::FillOutgoingFromPhone(const PhoneRecord& entry, RecordNumber number) {
    static_cast<Contact&>(m_call.record) = entry;
    m_call.calleePhoneRecord = number;
    m_call.sourceCallRecord = NoRecord;
}

void CDialler::StartCall(const QString& alias, const QString& shown, const QString& text) {
    m_alias = alias;
    m_shownNumber = shown;
    // Set before dialling, because an off-hook event during the prompts must count for this call;
    // a refusal or a cancel clears it again. The record numbers are reset so that notes cannot go
    // into the call logged before.
    m_call.dialledByProgram = true;
    m_call.notesRecord = NoRecord;
    m_call.loggedRecord = NoRecord;
    DialNumber(text);
}

} // namespace zeb
