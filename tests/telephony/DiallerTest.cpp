/*
 * Follows outgoing calls from the request to the record in the call log. A test starts the dialler
 * on some hardware, queues the dialogs and answers the user would give, then asks for a call from
 * the dial dialog, a dropped row, a planner item or the speed dialer. Without hardware, or with a
 * modem, a message asks the user to go on; with a caller-ID unit a pick-up dialog waits for the
 * receiver. The call window then keeps the time until it is closed, the receiver goes down or the
 * line rings, and the test reads the logged record. Scripts and answers must be queued before the
 * call that uses them, because the dialler asks while that call is running.
 */
#include "platform/Folders.h"
#include "telephony/CallNotesDlg.h"
#include "telephony/DialDlg.h"
#include "telephony/DiallerFixture.h"
#include "telephony/PickupPhoneDlg.h"
#include "telephony/SpeedDialDlg.h"

#include <gmock/gmock.h>

namespace zeb {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// Dials what the dial dialog offers first, or `typed` in its place.
void DialInDialog(CDialogScripts& dialogs, const QString& typed = {}) {
    // The text is captured by value because the script runs after this function has returned, when
    // its parameter no longer exists.
    dialogs.Expect<CDialDlg>([typed](CDialDlg& dialog) {
        if (!typed.isEmpty()) {
            Type(dialog, "Dialing String", typed);
        }
        Click(dialog, "Dial");
    });
}

TEST_F(DiallerTest, AHandDialledCallIsTimedByItsWindowAndLogged) {
    CDialler& calls = Start("NONE");
    // False marks an entry of the phone book; true would mark a record of the call log.
    selection = SelectedEntry{false, entry};
    messages.answers = {true};
    DialInDialog(dialogs);
    calls.OnMakeOutgoingCall();
    // The question shows the number ready to read, with the long-distance 1 and dashes, while the
    // log below keeps the plain digits 3015550188.
    EXPECT_THAT(messages.Take().value(0).toStdString(),
                HasSubstr("dial manually\r\n                    1-301-555-0188"));
    ASSERT_TRUE(calls.Window());
    EXPECT_EQ(TextOf(*calls.Window(), "Status"), "(Status: In-Progress)");
    EXPECT_EQ(TextOf(*calls.Window(), "Caller"), "Mara Quill");
    Pass(65s);
    EXPECT_EQ(TextOf(*calls.Window(), "Call Clock"), "00:01:05");
    Click(*calls.Window(), "Answered");
    // With no hardware to report the receiver, closing the window is what ends the call and logs
    // it.
    CloseWindow();
    EXPECT_FALSE(calls.Window());
    ASSERT_EQ(logged.size(), 1U);
    const CallRecord call = Logged();
    EXPECT_EQ(call.duration, "00:01:05");
    EXPECT_EQ(call.inCall, "O");
    EXPECT_EQ(call.answer, "A");
    EXPECT_EQ(call.lastName, "Quill");
    EXPECT_EQ(call.phoneUse, "3015550188");
    // The id tells which of the contact's numbers was used: 2 for the home number here, 1 for the
    // business number in the tests further down.
    EXPECT_EQ(call.phoneId, "2");
    EXPECT_EQ(call.newNumber, "N");
    EXPECT_EQ(call.callTime, "10:00");
    EXPECT_EQ(call.callDate, "20270315");
}

TEST_F(DiallerTest, CancelAtThePickUpQuestionLeavesNoCallAndLogsNothing) {
    for (const QString hardware : {"NONE", "MODEM"}) {
        CDialler& calls = Start(hardware);
        messages.answers = {false};
        DialInDialog(dialogs, "5550101");
        calls.OnMakeOutgoingCall();
        EXPECT_FALSE(calls.Window());
        EXPECT_FALSE(calls.InProgress()) << hardware.toStdString();
        EXPECT_FALSE(calls.DialledByProgram());
        // Calls that the program did not dial are now left out of the log. Lifting and replacing
        // the receiver would therefore add a record only if the cancelled call had left the
        // dialler believing it had dialled.
        settings.Set(setting::LogCallsUnknownOutcall, false);
        line->OnLineStateChange(LineEvent::OffHook);
        line->OnLineStateChange(LineEvent::OnHook);
        EXPECT_TRUE(logged.empty()) << hardware.toStdString();
        // Empties the recorded messages so the second round starts clean.
        messages.Take();
    }
}

TEST_F(DiallerTest, ATextThatCouldCommandTheModemIsNotDialled) {
    // Echoes each command and answers OK, as a modem does, so the line can be set up.
    port.answer = [](const QByteArray& command) { return command.trimmed() + "\r\r\nOK\r\n"; };
    CDialler& calls = Start("MODEM");
    // Drops the commands sent while starting up. Anything found here at the end would come from a
    // refused number.
    port.written.clear();
    DialInDialog(dialogs, "5550101;ATH1");
    calls.OnMakeOutgoingCall();
    CSpeedDialEntries entries;
    entries.Set(0, {"Office", "9", "", "5550101"});
    QByteArray bytes = entries.Bytes();
    // The carriage return goes into the bytes after Set has built the entry, so it reaches the
    // dialler by way of the file.
    bytes[17] = '\r';
    WriteFile(DataFolder(settings) + "/speed.dat", bytes);
    dialogs.Expect<CSpeedDialDlg>([](CSpeedDialDlg& pad) { Click(pad, "Speed button 1"); });
    calls.OnSpeedDial();
    // The same text is listed twice because each of the two attempts must bring its own refusal;
    // other messages may stand beside them.
    EXPECT_THAT(messages.Take(), testing::IsSupersetOf({"Please use a valid phone number to Make Call !",
                                                        "Please use a valid phone number to Make Call !"}));
    EXPECT_FALSE(calls.Window());
    EXPECT_FALSE(calls.DialledByProgram());
    EXPECT_TRUE(port.written.isEmpty());
}

// Runs each refused text down each way of placing a call. All of them must end in the same single
// message, with no window, no dialled call and not a byte sent to the port.
TEST_F(DiallerTest, EveryRoadToTheLineRefusesTheSameTexts) {
    port.answer = [](const QByteArray& command) { return command.trimmed() + "\r\r\nOK\r\n"; };
    CDialler& calls = Start("MODEM");
    const QString refused = "Please use a valid phone number to Make Call !";
    for (const QString text :
         {"555W0101", "555;ATH1", "555\r0101", "555!0101", "9@5550101", "P5550101", "---", "( )", "SMITH"}) {
        // The steps capture by reference and run inside this pass of the outer loop, while the
        // text they use is still alive.
        const std::vector<std::pair<const char*, std::function<void()>>> roads{
            {"the number typed in the dial dialog",
             [&] {
                 dialogs.Expect<CDialDlg>([&](CDialDlg& dialog) {
                     Type(dialog, "Phone Number", text);
                     Click(dialog, "Dial");
                 });
                 calls.OnMakeOutgoingCall();
             }},
            {"the dialling string of the dial dialog",
             [&] {
                 DialInDialog(dialogs, text);
                 calls.OnMakeOutgoingCall();
             }},
            {"a dropped row",
             [&] {
                 // The text is stored as the contact's home number, and the true passed to
                 // DialFromList selects that number.
                 PhoneRecord contact = *document.ReadPhoneRecord(entry);
                 contact.homePhone = text;
                 ASSERT_TRUE(document.UpdatePhoneRecord(entry, contact));
                 calls.DialFromList({false, entry}, true);
             }},
            {"a dropped to-do item",
             [&] {
                 ToDoRecord item;
                 item.lastName = "Bern";
                 item.phone = text;
                 calls.DialFromPlanner(item);
             }},
            {"the speed dialer",
             [&] {
                 // The entry is laid out byte by byte, name at 0 and number at 64, so the
                 // unchecked text arrives as a file would hold it. Cutting the number to 15
                 // characters keeps it within bytes 64 to 78, clear of byte 80.
                 CSpeedDialEntries entries;
                 QByteArray bytes = entries.Bytes();
                 const QByteArray number = text.toLatin1().left(15);
                 bytes.replace(0, 5, "Depot");
                 bytes.replace(64, number.size(), number);
                 bytes[80] = 1;
                 WriteFile(DataFolder(settings) + "/speed.dat", bytes);
                 dialogs.Expect<CSpeedDialDlg>([](CSpeedDialDlg& pad) { Click(pad, "Speed button 1"); });
                 calls.OnSpeedDial();
             }},
        };
        for (const auto& [road, dial] : roads) {
            // The road's description decides the skip, so a new road that types into a dialog
            // needs the word "dialog" in its name.
            if (text.contains('\r') && QString(road).contains("dialog"))
                continue; // a line of a dialog holds no line break
            port.written.clear();
            dial();
            // Compares the whole list, so a second message or a different one fails as well.
            EXPECT_EQ(messages.Take(), QStringList{refused}) << road << ": " << text.toStdString();
            EXPECT_FALSE(calls.Window()) << road;
            EXPECT_FALSE(calls.DialledByProgram()) << road;
            EXPECT_TRUE(port.written.isEmpty()) << road << ": " << port.written.toStdString();
        }
    }
}

// The offer goes to the home number, then business, then mobile, passing over empty ones. With
// none of the three it falls back to the empty home entry.
TEST_F(DiallerTest, MakeCallOffersANumberTheContactHas) {
    Start("NONE");
    const struct {
        QString home, business, mobile, offered;
    } cases[]{
        {"3015550188", "2025550101", "2405550123", "Home Phone: 3015550188"},
        {"", "2025550101", "2405550123", "Business: 2025550101"},
        {"", "", "2405550123", "Mobile: 2405550123"},
        {"", "", "", "Home Phone: "},
    };
    for (const auto& c : cases) {
        PhoneRecord contact = *document.ReadPhoneRecord(entry);
        contact.homePhone = c.home;
        contact.busPhone = c.business;
        contact.mobile = c.mobile;
        ASSERT_TRUE(document.UpdatePhoneRecord(entry, contact));
        selection = SelectedEntry{false, entry};
        dialogs.Expect<CDialDlg>([&](CDialDlg& dialog) {
            EXPECT_EQ(TextOf(dialog, "Phone Number"), c.offered);
            // Leaving by Exit places no call, so the next row can open the dialog again.
            Click(dialog, "Exit");
        });
        dialler->OnMakeOutgoingCall();
    }
}

// A call is running for Mara when the user opens the dial dialog for Ivo. The record of the
// running call must keep Mara's name, number and length, whether the receiver goes down while that
// dialog is open or after it has closed.
TEST_F(DiallerTest, AMakeCallDuringACallLeavesThatCallsRecordAlone) {
    PhoneRecord ivo;
    ivo.firstName = "Ivo";
    ivo.lastName = "Bern";
    ivo.homePhone = "4105550123";
    const RecordNumber other = document.AppendPhoneRecord(ivo).value_or(NoRecord);
    for (const bool hangUpDuringTheDialog : {false, true}) {
        CDialler& calls = Start("ROCHELLE");
        logged.clear();
        selection = SelectedEntry{false, entry};
        DialInDialog(dialogs);
        // The pick-up dialog waits for the receiver, so its script lifts it and lets half a second
        // pass for the dialler to go on.
        dialogs.Expect<CPickupPhoneDlg>([&](CPickupPhoneDlg&) {
            line->OnLineStateChange(LineEvent::OffHook);
            Pass(500ms);
        });
        calls.OnMakeOutgoingCall();
        Pass(10s);
        CloseWindow(); // the call goes on at the telephone
        // From here the selection points at Ivo, so a record filled from the current selection
        // would show the wrong person.
        selection = SelectedEntry{false, other};
        dialogs.Expect<CDialDlg>([&](CDialDlg& dialog) {
            EXPECT_EQ(TextOf(dialog, "Phone Number"), "Home Phone: 4105550123");
            EXPECT_FALSE(Find(dialog, "Dial").isEnabled()) << "the line is off the hook";
            if (hangUpDuringTheDialog)
                line->OnLineStateChange(LineEvent::OnHook);
            Click(dialog, "Exit");
        });
        calls.OnMakeOutgoingCall();
        if (!hangUpDuringTheDialog)
            line->OnLineStateChange(LineEvent::OnHook);
        ASSERT_EQ(logged.size(), 1U);
        EXPECT_EQ(Logged().firstName, "Mara") << hangUpDuringTheDialog;
        EXPECT_EQ(Logged().phoneUse, "3015550188") << hangUpDuringTheDialog;
        // Ten seconds passed after dialling; the half second spent in the pick-up dialog does not
        // show.
        EXPECT_EQ(Logged().duration, "00:00:10") << hangUpDuringTheDialog;
    }
}

// Lifting the receiver on a unit's line starts an outgoing call by itself. If it turns out to have
// answered a ringing call, it ends without a record; ended because caller data came in, it is
// logged once.
TEST_F(DiallerTest, AnOffHookThatAnsweredACallIsNoOutgoingCall) {
    CDialler& calls = Start("ZEB");
    for (const auto& [why, count] :
         {std::pair{OutgoingEnd::AnsweredCall, 0U}, std::pair{OutgoingEnd::CallerData, 1U}}) {
        logged.clear();
        line->OnLineStateChange(LineEvent::OffHook);
        ASSERT_TRUE(calls.InProgress());
        calls.EndCall(why);
        EXPECT_FALSE(calls.InProgress());
        EXPECT_EQ(logged.size(), count);
        // Puts the receiver down so that the next round can lift it again.
        line->OnLineStateChange(LineEvent::OnHook);
    }
}

TEST_F(DiallerTest, APausedClockLogsWhatTheWindowShowed) {
    CDialler& calls = Start("NONE");
    messages.answers = {true};
    DialInDialog(dialogs, "5550101");
    calls.OnMakeOutgoingCall();
    Pass(30s);
    Click(*calls.Window(), "Pause");
    // The button is found by its plain label, while its text still carries the & that marks the
    // shortcut key.
    EXPECT_EQ(Find<QPushButton>(*calls.Window(), "Pausing...").text(), "&Pausing...");
    // The clock stands still during these 90 seconds, so the log gets 00:00:30 and not 00:02:00.
    Pass(90s);
    EXPECT_EQ(TextOf(*calls.Window(), "Call Clock"), "00:00:30");
    CloseWindow();
    EXPECT_EQ(Logged().duration, "00:00:30");
    // The typed number belongs to no contact, which gives the placeholder name and marks the
    // number as new.
    EXPECT_EQ(Logged().firstName, "(Unknown Name)");
    EXPECT_EQ(Logged().newNumber, "Y");
}

// The minimum itself is enough: 45 seconds leave the log empty and exactly 60 are recorded. The
// list is not cleared between rounds, so the 1 counts the second call alone.
TEST_F(DiallerTest, ACallShorterThanTheMinimumIsNotLogged) {
    settings.Set(setting::MinOutcallDuration, QString("00:01:00"));
    CDialler& calls = Start("NONE");
    for (const auto& [length, count] : {std::pair{45s, 0U}, std::pair{60s, 1U}}) {
        messages.answers = {true};
        DialInDialog(dialogs, "5550101");
        calls.OnMakeOutgoingCall();
        Pass(length);
        CloseWindow();
        EXPECT_EQ(logged.size(), count);
    }
}

TEST_F(DiallerTest, AModemDialsThenHandsTheLineToTheTelephone) {
    port.answer = [](const QByteArray& command) { return command.trimmed() + "\r\r\nOK\r\n"; };
    CDialler& calls = Start("MODEM");
    ASSERT_TRUE(line->IsPortOpen());
    messages.Take();
    port.written.clear();
    // Runs while the message is on screen. By then the modem must have the dial command but not
    // yet the hang-up, which would cut the call off before the user has picked up the telephone.
    messages.whileOpen = [&] { EXPECT_EQ(port.written, "ATDT9,5550101\r\n"); };
    messages.answers = {true};
    DialInDialog(dialogs, "9,555-0101");
    calls.OnMakeOutgoingCall();
    // After the answer the modem is brought back to command mode and hung up, which leaves the
    // line to the telephone.
    EXPECT_EQ(port.written, "ATDT9,5550101\r\n+++~~~ATH0\r\n");
    EXPECT_THAT(messages.Take().value(0).toStdString(), HasSubstr("when you are ready to talk"));
    ASSERT_TRUE(calls.Window());
    EXPECT_EQ(TextOf(*calls.Window(), "Number"), "9,5550101");
    Pass(12s);
    // A ring means that the line is free again, so the outgoing call must have ended. It is logged
    // at once with its 12 seconds, while the window stays open.
    line->ParseModemCallerId("\r\nRING\r\n");
    EXPECT_FALSE(calls.InProgress());
    EXPECT_EQ(TextOf(*calls.Window(), "Status"), "(Status: Call Ended)");
    ASSERT_EQ(logged.size(), 1U);
    EXPECT_EQ(Logged().duration, "00:00:12");
    CloseWindow();
    // The call was logged when the ring ended it, so closing the window must not add a second
    // record.
    EXPECT_EQ(logged.size(), 1U);
}

TEST_F(DiallerTest, TheMakersUnitWaitsForTheReceiverThenClocksTheDigitsOut) {
    CDialler& calls = Start("ZEB");
    ASSERT_TRUE(line->IsPortOpen());
    // Forgets the signals from opening the port, leaving just those of the dialled digit.
    port.lineChanges.clear();
    // One digit keeps the recorded signals short. A capital is a line going up and a small letter
    // the same line going down, D for DTR and R for RTS. A 0 bit is therefore RdD and a 1 bit rdD,
    // and 5 goes out as 0101 with its highest bit first.
    DialInDialog(dialogs, "5");
    dialogs.Expect<CPickupPhoneDlg>([&](CPickupPhoneDlg& pickup) {
        EXPECT_THAT(Labels(pickup), testing::Contains("Please pick up the phone"));
        line->OnLineStateChange(LineEvent::OffHook);
        // Half a second after the receiver is lifted the dialog has closed by itself, with no
        // click from the user.
        Pass(500ms);
        EXPECT_FALSE(pickup.isVisible());
    });
    calls.OnMakeOutgoingCall();
    // DTR up; RTS down and a clock pulse; the bits 0 1 0 1 each with a pulse; DTR down and up; RTS up, DTR
    // down.
    EXPECT_EQ(port.lineChanges, "DrdDRdDrdDRdDrdDdDRd");
    ASSERT_TRUE(calls.Window());
    EXPECT_EQ(calls.Window()->windowTitle(), "OutGoing Call");
    Pass(20s);
    line->OnLineStateChange(LineEvent::OnHook);
    EXPECT_EQ(Logged().duration, "00:00:20");
}

// On a unit's line the call outlives its window. The pause must hold after the window is gone, so
// the 50 seconds before the receiver goes down do not count and 10 are logged.
TEST_F(DiallerTest, AUnitCallWhoseWindowClosedWhilePausedLogsThePausedLength) {
    CDialler& calls = Start("ROCHELLE");
    DialInDialog(dialogs, "5550101");
    dialogs.Expect<CPickupPhoneDlg>([&](CPickupPhoneDlg&) {
        line->OnLineStateChange(LineEvent::OffHook);
        Pass(500ms);
    });
    calls.OnMakeOutgoingCall();
    Pass(10s);
    Click(*calls.Window(), "Pause");
    CloseWindow();
    Pass(50s);
    line->OnLineStateChange(LineEvent::OnHook);
    EXPECT_EQ(Logged().duration, "00:00:10");
}

TEST_F(DiallerTest, NotesAndTheAnsweredBoxReachTheCallLoggedWhileItsWindowIsOpen) {
    CDialler& calls = Start("ZEB");
    DialInDialog(dialogs, "5550101");
    dialogs.Expect<CPickupPhoneDlg>([&](CPickupPhoneDlg&) {
        line->OnLineStateChange(LineEvent::OffHook);
        Pass(500ms);
    });
    calls.OnMakeOutgoingCall();
    Pass(8s);
    // The receiver going down logs the call while its window is still open, with U because nobody
    // has ticked Answered yet. What the user enters from here on has to change that record.
    line->OnLineStateChange(LineEvent::OnHook);
    ASSERT_EQ(logged.size(), 1U);
    EXPECT_EQ(Logged().answer, "U");
    dialogs.Expect<CCallNotesDlg>([](CCallNotesDlg& editor) {
        EXPECT_THAT(Labels(editor), testing::Contains("OutGoing Call"));
        Type(editor, "Call Notes", "Left a message");
        Click(editor, "OK");
    });
    Click(*calls.Window(), "Call Notes");
    EXPECT_EQ(Logged().callLog, "Left a message");
    // The second visit shows that the editor opens with the stored note and that Cancel leaves it
    // as it was.
    dialogs.Expect<CCallNotesDlg>([](CCallNotesDlg& editor) {
        EXPECT_EQ(TextOf(editor, "Call Notes"), "Left a message");
        Click(editor, "Cancel");
    });
    Click(*calls.Window(), "Call Notes");
    Click(*calls.Window(), "Answered");
    CloseWindow();
    // Still one record: the note and the answer were written into it instead of being logged as
    // another call.
    EXPECT_EQ(logged.size(), 1U);
    EXPECT_EQ(Logged().answer, "A");
    EXPECT_EQ(Logged().callLog, "Left a message");
}

TEST_F(DiallerTest, CancelInTheUnitsPickUpDialogDialsNothing) {
    CDialler& calls = Start("ZEB");
    port.lineChanges.clear();
    DialInDialog(dialogs, "5550101");
    dialogs.Expect<CPickupPhoneDlg>([](CPickupPhoneDlg& pickup) { Click(pickup, "Cancel"); });
    calls.OnMakeOutgoingCall();
    EXPECT_FALSE(calls.Window());
    EXPECT_FALSE(calls.DialledByProgram());
    // The digits are clocked out only after the receiver is lifted, so a cancelled pick-up must
    // leave the signal lines untouched.
    EXPECT_TRUE(port.lineChanges.isEmpty());
    // As in the earlier cancel test, a record after this off-hook and on-hook would show that the
    // dialler still took the call for its own.
    settings.Set(setting::LogCallsUnknownOutcall, false);
    line->OnLineStateChange(LineEvent::OffHook);
    line->OnLineStateChange(LineEvent::OnHook);
    EXPECT_TRUE(logged.empty());
}

TEST_F(DiallerTest, ACallOfTheLogIsDialledAgainToItsContact) {
    CDialler& calls = Start("NONE");
    CallRecord earlier;
    // Copies just the contact part of the phone record; the fields of the call itself are filled
    // in below.
    static_cast<Contact&>(earlier) = *document.ReadPhoneRecord(entry);
    earlier.callDate = "20270301";
    earlier.callTime = "09:15";
    earlier.duration = "00:03:00";
    earlier.inCall = "I";
    earlier.answer = "A";
    earlier.newNumber = "Y";
    earlier.callLog = "About the survey";
    const RecordNumber number = *document.AppendCallRecord(earlier);
    selection = SelectedEntry{true, number};
    messages.answers = {true};
    dialogs.Expect<CDialDlg>([](CDialDlg& dialog) {
        Choose(dialog, "Phone Number", "Business: 2025550101");
        Click(dialog, "Dial");
    });
    calls.OnMakeOutgoingCall();
    // The new call remembers both where it came from, the log record, and whom it reaches, the
    // phone book entry found for that record.
    EXPECT_EQ(calls.Call().sourceCallRecord, number);
    EXPECT_EQ(calls.Call().calleePhoneRecord, entry);
    CloseWindow();
    const CallRecord again = Logged();
    EXPECT_EQ(again.inCall, "O");
    EXPECT_EQ(again.phoneId, "1");
    EXPECT_EQ(again.phoneUse, "2025550101");
    EXPECT_EQ(again.newNumber, "N");
    EXPECT_EQ(again.callLog, "");
    EXPECT_EQ(again.business, "Quill & Voss Surveyors");
}

TEST_F(DiallerTest, ADroppedRowIsDialledAtOnceByItsOwnNumber) {
    port.answer = [](const QByteArray& command) { return command.trimmed() + "\r\r\nOK\r\n"; };
    CDialler& calls = Start("MODEM");
    ToDoRecord ours;
    // Takes over the contact's name, then gives the item a number the contact does not have. The
    // name is still recognised, so the number does not count as new, but the phone id stays empty.
    static_cast<ContactName&>(ours) = *document.ReadPhoneRecord(entry);
    ours.phone = "2025550177";
    AppointmentRecord onBusiness;
    static_cast<ContactName&>(onBusiness) = ours;
    // The same name with the contact's business number, so this time the phone id is 1.
    onBusiness.phone = "2025550101";
    AppointmentRecord stranger;
    // Neither name nor number is in the phone book, which gives the id 0 and the new-number mark
    // Y.
    stranger.firstName = "Ivo";
    stranger.lastName = "Bern";
    stranger.phone = "5550142";
    const struct {
        std::function<void()> drop;
        bool prefixAndSuffix;
        QByteArray dialled;
        QString shown, phoneId, newNumber, firstName;
    } cases[] = {
        {[&] {
             calls.DialFromList({false, entry}, true);
         },
         false, "ATDT3015550188", "301-555-0188", "2", "N", "Mara"},
        {[&] {
             calls.DialFromList({false, entry}, false);
         },
         true, "ATDT9,2025550101#", "202-555-0101", "1", "N", "Mara"},
        {[&] { calls.DialFromPlanner(ours); }, false, "ATDT2025550177", "202-555-0177", "", "N", "Mara"},
        {[&] { calls.DialFromPlanner(onBusiness); }, true, "ATDT9,2025550101#", "202-555-0101", "1", "N",
         "Mara"},
        {[&] { calls.DialFromPlanner(stranger); }, false, "ATDT5550142", "555-0142", "0", "Y", "Ivo"},
    };
    // No dial dialog is scripted, since a dropped row goes straight to the modem. Its number is
    // dialled as stored, without the 1 for long distance; prefix and suffix are added when
    // switched on, as in 9,2025550101#.
    for (const auto& c : cases) {
        settings.Set(setting::UsePrefix, c.prefixAndSuffix);
        settings.Set(setting::UseSuffix, c.prefixAndSuffix);
        settings.Set(setting::Suffix, "#");
        port.written.clear();
        messages.answers = {true};
        logged.clear();
        c.drop();
        EXPECT_EQ(port.written, c.dialled + "\r\n+++~~~ATH0\r\n");
        ASSERT_TRUE(calls.Window());
        EXPECT_EQ(TextOf(*calls.Window(), "Number"), c.shown);
        CloseWindow();
        const CallRecord call = Logged();
        EXPECT_EQ(call.phoneId, c.phoneId) << c.dialled.constData();
        // Window and log hold the bare number, so the prefix and suffix sent to the modem must not
        // show up in either.
        EXPECT_EQ(call.phoneUse, QString(c.shown).remove('-'));
        EXPECT_EQ(call.newNumber, c.newNumber);
        EXPECT_EQ(call.firstName, c.firstName);
        EXPECT_EQ(call.inCall, "O");
        messages.Take();
    }
}

TEST_F(DiallerTest, TheReceiverOffTheHookDisablesDial) {
    Start("ZEB");
    dialogs.Expect<CDialDlg>([&](CDialDlg& dialog) {
        // The receiver moves while the dialog is open, so the dialler has to pass each change on
        // to a dialog already on screen.
        line->OnLineStateChange(LineEvent::OffHook);
        EXPECT_FALSE(Find(dialog, "Dial").isEnabled());
        line->OnLineStateChange(LineEvent::OnHook);
        EXPECT_TRUE(Find(dialog, "Dial").isEnabled());
        Click(dialog, "Exit");
    });
    dialler->OnMakeOutgoingCall();
    EXPECT_FALSE(dialler->DialledByProgram());
}

TEST_F(DiallerTest, TheSpeedDialersAliasNamesAnUnknownNumber) {
    CDialler& calls = Start("NONE");
    CSpeedDialEntries entries;
    entries.Set(0, {"Depot", "9", "", "5550177"});
    WriteFile(DataFolder(settings) + "/speed.dat", entries.Bytes());
    dialogs.Expect<CSpeedDialDlg>([](CSpeedDialDlg& pad) { Click(pad, "Speed button 1"); });
    messages.answers = {true};
    calls.OnSpeedDial();
    ASSERT_TRUE(calls.Window());
    // The pad's alias stands in for a contact's name, in brackets in the Name field. The prefix 9
    // is joined to 5550177 without a comma.
    EXPECT_EQ(TextOf(*calls.Window(), "Name"), "(Depot)");
    EXPECT_EQ(TextOf(*calls.Window(), "Caller"), "Depot");
    EXPECT_EQ(TextOf(*calls.Window(), "Number"), "95550177");
    messages.Take();
    // No pad is scripted this time: with the window of the first call still open, the request must
    // be refused before a pad appears.
    calls.OnSpeedDial();
    EXPECT_THAT(messages.Take(),
                ElementsAre("Please Close Outgoing Call Dialog before you can make another Call."));
}

} // namespace
} // namespace zeb
