/*
 * Builds the telephony windows with made-up call data and saves a picture of each, for looking at
 * and not for checking. The test's DISABLED_ prefix makes GoogleTest skip it unless disabled tests
 * are asked for. One sample record feeds the call windows and the edit dialog, and Save turns the
 * present state of a window into a PNG, so a window can be pictured again after a click.
 */
#include "gui/GuiTest.h"
#include "telephony/CallNotesDlg.h"
#include "telephony/CallWindow.h"
#include "telephony/DialDlg.h"
#include "telephony/EditCallDlg.h"
#include "telephony/PickupPhoneDlg.h"
#include "telephony/SpeedDialConfigDlg.h"
#include "telephony/SpeedDialDlg.h"

namespace zeb {
namespace {

// Values are in stored form: phone numbers as bare digits, the date as year, month and day, flags
// as single letters. The windows have to format them for display themselves.
CallRecord Sample() {
    CallRecord call;
    call.firstName = "Mara";
    call.lastName = "Quill";
    call.business = "Quill & Voss Surveyors";
    call.busPhone = "2025550101";
    call.extension = "214";
    call.homePhone = "3015550188";
    call.mobile = "2405550133";
    call.fax = "2025550102";
    call.homeAddr1 = "1410 Larkspur Lane";
    call.homeAddr2 = "Apt 3B";
    call.homeCity = "Silver Spring";
    call.homeState = "MD";
    call.homeZip = "20910";
    call.homeCountry = "USA";
    call.busAddr1 = "88 Foundry Row";
    call.busCity = "Washington";
    call.busState = "DC";
    call.busZip = "20001";
    call.position = "Senior Surveyor";
    call.category = "Clients";
    call.email = "mara.quill@example.com";
    call.userDef1 = "Account 4471";
    call.notes =
        "Prefers calls after ten. Invoice 2291 is due on the 20th; she asked for the site plan in PDF.";
    call.callDate = "20270315";
    call.callTime = "10:00";
    call.duration = "00:04:12";
    call.inCall = "I";
    call.answer = "A";
    call.callBack = "N";
    call.read = "Y";
    call.newNumber = "N";
    call.callLog = "Wants the survey moved to Thursday.";
    return call;
}

// Events are processed after showing and resizing, so that pending layout work is done before the
// grab. The size is adjusted on each call because a window may have grown since its last picture.
// QPixmap::save creates no folders, so /tmp/calls_shots must exist before the run.
void Save(QWidget& window, const char* name) {
    window.show();
    window.adjustSize();
    QCoreApplication::processEvents();
    window.grab().save(QString("/tmp/calls_shots/") + name + ".png");
}

using Shots = GuiTest;

TEST_F(Shots, DISABLED_All) {
    // Set before the first window is built, so that a window reading it in its constructor finds
    // it.
    settings.Set(setting::Hardware, QString("MODEM"));
    CCallWindow incoming(platform, CallDirection::Incoming);
    incoming.AllowRecordActions(true, true);
    incoming.SetState(IncomingStatus::NewCall);
    // The caller's details come first and the full record after them, both for the same call:
    // 10:00 on 03/15 is the sample's time and date.
    incoming.ShowCaller("10:00 03/15", "202-555-0101", "QUILL MARA");
    incoming.ShowCall(Sample());
    incoming.SetState(IncomingStatus::CallerData);
    Save(incoming, "incoming");
    Click(incoming, "Expand");
    Save(incoming, "incoming-expanded");
    CCallWindow outgoing(platform, CallDirection::Outgoing, {"Office", "92025550101", false});
    outgoing.ShowCall(Sample());
    // Moves the test clock on by 1 minute 15 seconds while the window is open, without waiting.
    clock.Advance(Milliseconds(75000));
    Save(outgoing, "outgoing");
    CDialDlg dial(platform, {"3015550188", "2405550133", "2025550102", "2025550101", 3});
    Save(dial, "dial");
    CSpeedDialEntries entries;
    entries.Set(0, {"Office", "9", "", "2025550101"});
    entries.Set(1, {"Home", "", "", "3015550188"});
    // Leaves a gap after entry 1, and its ampersand is the character that Qt reads as a shortcut
    // mark in captions.
    entries.Set(9, {"Plumber & Co", "9,", "", "5550177"});
    CSpeedDialConfigDlg config(platform, entries);
    Save(config, "config");
    Click(config, "Speed button 1");
    Save(config, "config-editing");
    CSpeedDialDlg pad(platform);
    Save(pad, "pad");
    CEditCallDlg edit(platform, Sample());
    Save(edit, "edit");
    CCallNotesDlg notes(platform, {"Mara Quill", "Quill & Voss Surveyors", "20270315", "10:00",
                                   "Wants the survey moved.", true});
    Save(notes, "notes");
    CPickupPhoneDlg pickup(platform, "Please pick up the phone", "202-555-0101");
    Save(pickup, "pickup");
}

} // namespace
} // namespace zeb
