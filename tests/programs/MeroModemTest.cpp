/*
 * Plays a modem to the built organiser over a pseudo-terminal, works its windows by keyboard and
 * then reads the call log that it wrote. The test's own thread answers for the modem, so each wait
 * for a window or for the program's end that the organiser may need the modem for goes through a
 * loop that serves it meanwhile. The tests send rings and caller messages with chosen pauses,
 * since timing decides which of them belong to one call. Each test ends the organiser through its
 * menu before it opens the tables and compares the records with what was sent or dialled.
 */
#include "support/FakePlatform.h"
#include "support/OutsideReaders.h"
#include "support/ScriptedModem.h"
#include "support/VirtualDesktop.h"
#include "tablelayer/MeroDoc.h"

#include <QThread>

#include <gmock/gmock.h>

namespace zeb {
namespace {

using namespace std::chrono_literals;

/// The built organiser on a screen of its own, with a modem on a pseudo-terminal as COM1.
struct MeroModemTest : testing::Test, FakePlatform {
    void SetUp() override {
        desktop = CVirtualDesktop::Start();
        if (!desktop || !CVirtualDesktop::CanPlayUser())
            GTEST_SKIP() << "Needs Xvfb and xdotool";
        ASSERT_TRUE(modem.IsReady());
        // Written before the organiser starts: it is to find a modem chosen as its hardware, with
        // the pseudo-terminal as the device of the first port.
        settings.Set({Setting(setting::FirstRun, false), Setting(setting::Hardware, "MODEM"),
                      Setting(setting::PortDevices[0], modem.Device())});
        mero.setProcessEnvironment(desktop->Environment(home.Path()));
        mero.setProcessChannelMode(QProcess::MergedChannels);
    }

    void TearDown() override {
        // A failed assertion leaves a test early with the organiser running; it is ended here
        // while the modem and the screen still exist.
        if (mero.state() != QProcess::NotRunning) {
            mero.kill();
            mero.waitForFinished();
        }
    }

    /// Plays the modem until `done` holds, or the time is up.
    bool ServeUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
        return modem.ServeUntil(done, limit);
    }

    std::optional<QString> WindowWhileServing(const QString& name, std::chrono::milliseconds limit) {
        std::optional<QString> window;
        // Looks for the window in short waits of 50 ms, between which the modem gets its turn. One
        // long wait would leave the organiser's commands without an answer. The result is empty
        // when the limit runs out.
        ServeUntil([&] { return (window = desktop->WaitForWindow(name, 50ms)).has_value(); }, limit);
        return window;
    }

    /// Closes the call window `incoming`, then ends the organiser from its main window through File > Exit.
    void CloseTheCallAndExit(const QString& incoming, const QString& main) {
        ASSERT_TRUE(desktop->Type(incoming, {"Escape"}));
        // The window must be gone before the main window gets its keys, or they could meet the
        // closing call window instead.
        ASSERT_TRUE(ServeUntil([&] { return !desktop->WaitForWindow("Incoming Call", 10ms); }, 10s));
        ASSERT_TRUE(desktop->Type(main, {"alt+f", "x"}));
        ASSERT_TRUE(ServeUntil([&] { return mero.waitForFinished(10); }, 30s))
            << "File > Exit did not end it";
        EXPECT_EQ(mero.exitCode(), 0) << mero.readAll().toStdString();
    }

    /// What `fields` takes of each call of the log, in the order of the records.
    static QList<QStringList> LoggedCalls(CMeroDoc& document,
                                          const std::function<QStringList(const CallRecord&)>& fields) {
        QList<QStringList> logged;
        // Records are numbered from 1. One that cannot be read stands as an empty call, so the
        // later ones keep their places and the comparison shows which is wrong.
        for (RecordNumber n = 1; n <= static_cast<RecordNumber>(document.Calls().RecordCount()); ++n)
            logged.append(fields(document.ReadCallRecord(n).value_or(CallRecord())));
        return logged;
    }

    CScriptedModem modem;
    std::unique_ptr<CVirtualDesktop> desktop;
    QProcess mero;
};

TEST_F(MeroModemTest, TheProbeFindsCallerIdACallerIsLoggedAndDialledBack) {
    {
        // The scope closes the phone book again before the organiser starts and opens the same
        // tables.
        CMeroDoc document(platform);
        ASSERT_TRUE(document.OpenDatabase());
        PhoneRecord mara;
        mara.firstName = "Mara";
        mara.lastName = "Quill";
        mara.homePhone = "2025550101";
        ASSERT_TRUE(document.AppendPhoneRecord(mara));
    }
    mero.start(BuiltProgram("mero"));
    ASSERT_TRUE(mero.waitForStarted(10000));
    const auto main = WindowWhileServing("ZEB Organizer with Caller ID - V1.5", 30s);
    ASSERT_TRUE(main) << "No main window; the program said: " << mero.readAll().toStdString();
    // `ElementsAre` wants exactly these two commands in this order: nothing else may have been
    // sent by the time the main window shows.
    EXPECT_THAT(modem.Commands(), testing::ElementsAre("ATQ0V1X4M2", "AT+VCID=1"));

    modem.Send("\r\nRING\r\n");
    // The message carries a month and day, a time, the number and a name. The number is Mara's
    // home phone, so the log can take her name from the phone book.
    modem.Send("\r\nDATE = 0314\r\nTIME = 0926\r\nNMBR = 2025550101\r\nNAME = QUILL MARA\r\n");
    const auto incoming = WindowWhileServing("Incoming Call", 20s);
    ASSERT_TRUE(incoming) << "The call shows no window";
    ASSERT_TRUE(desktop->Type(*incoming, {"Escape"}));

    // The call just logged is selected: dial it back.
    ASSERT_TRUE(ServeUntil([&] { return !desktop->WaitForWindow("Incoming Call", 10ms); }, 10s));
    ASSERT_TRUE(desktop->Type(*main, {"alt+i", "m"}));
    const auto dial = WindowWhileServing("Dial", 10s);
    ASSERT_TRUE(dial) << "Make Call shows no dial dialog";
    // The number is not typed here: the dialog has to take it from the selected call.
    ASSERT_TRUE(desktop->Type(*dial, {"alt+d"}));
    const auto pickUp = WindowWhileServing("ZEB Organizer with Caller ID", 10s);
    ASSERT_TRUE(pickUp) << "Dialling asks nothing";
    // The question comes up while the dialling is under way, and answering it leads on to the
    // call's own window.
    ASSERT_TRUE(desktop->Type(*pickUp, {"Return"}));
    // Whatever the answer, the modem is told to leave the line to the telephone.
    EXPECT_TRUE(ServeUntil([&] { return modem.Commands().contains("+++~~~ATH0"); }, 10s));
    const auto outgoing = WindowWhileServing("Outgoing Call", 10s);
    ASSERT_TRUE(outgoing) << "The dialled call shows no window";
    ASSERT_TRUE(desktop->Type(*outgoing, {"Escape"}));
    ASSERT_TRUE(ServeUntil([&] { return !desktop->WaitForWindow("Outgoing Call", 10ms); }, 10s));
    // The number with the long-distance prefix that the dial dialog puts before ten digits.
    EXPECT_THAT(modem.Commands(), testing::Contains("ATDT12025550101"));

    ASSERT_TRUE(desktop->Type(*main, {"alt+f", "x"}));
    ASSERT_TRUE(ServeUntil([&] { return mero.waitForFinished(10); }, 30s)) << "File > Exit did not end it";
    EXPECT_EQ(mero.exitCode(), 0) << mero.readAll().toStdString();

    CMeroDoc document(platform);
    ASSERT_TRUE(document.OpenDatabase());
    // One record for the call that came in and one for the call back, in that order.
    ASSERT_EQ(document.Calls().RecordCount(), 2U);
    const CallRecord call = document.ReadCallRecord(1).value_or(CallRecord());
    EXPECT_EQ(call.firstName, "Mara");
    EXPECT_EQ(call.lastName, "Quill");
    EXPECT_EQ(call.phoneUse, "2025550101");
    EXPECT_EQ(call.phoneId, "2");
    EXPECT_EQ(call.inCall, "I");
    EXPECT_EQ(call.newNumber, "N");
    // Only the form is checked, since the length of the call depends on how fast the machine runs
    // the steps above.
    EXPECT_THAT(call.duration.toStdString(), testing::MatchesRegex("[0-9][0-9]:[0-9][0-9]:[0-9][0-9]"));
    const CallRecord back = document.ReadCallRecord(2).value_or(CallRecord());
    EXPECT_EQ(back.inCall, "O");
    EXPECT_EQ(back.lastName, "Quill");
    // The log has the plain ten digits, without the 1 that was dialled before them.
    EXPECT_EQ(back.phoneUse, "2025550101");
    const QByteArray trace = ReadFile(DataFolder(settings) + "/trace.dat");
    EXPECT_TRUE(trace.startsWith("(1)")) << trace.left(60).toStdString();
}

TEST_F(MeroModemTest, ASecondCallerWhileTheFirstStillRingsEndsTheFirstAndIsShown) {
    mero.start(BuiltProgram("mero"));
    ASSERT_TRUE(mero.waitForStarted(10000));
    const auto main = WindowWhileServing("ZEB Organizer with Caller ID - V1.5", 30s);
    ASSERT_TRUE(main) << "No main window; the program said: " << mero.readAll().toStdString();

    const auto caller = [](const char* number, const char* name) {
        // A ring and its message in one piece, so the organiser gets both at once.
        return "\r\nRING\r\n\r\nDATE = 0314\r\nTIME = 0926\r\nNMBR = " + QByteArray(number) +
               "\r\nNAME = " + name + "\r\n";
    };
    modem.Send(caller("2025550101", "QUILL MARA"));
    ASSERT_TRUE(WindowWhileServing("Incoming Call", 20s)) << "The first call shows no window";
    // The second message may come in two pieces, as a modem's messages do.
    const QByteArray second = caller("3015550188", "VOSS HENRIK");
    // The first 30 bytes are 8 for the ring, 15 for the date line with its line breaks, and 7 for
    // "TIME = ". The cut thus falls just before the time's digits, in the middle of a line.
    modem.Send(second.left(30));
    // A condition that never holds makes this a pause in which the modem is still served.
    ServeUntil([] { return false; }, 300ms);
    modem.Send(second.mid(30));
    ServeUntil([] { return false; }, 3s);
    ASSERT_EQ(mero.state(), QProcess::Running) << mero.readAll().toStdString();
    modem.Send(caller("4105550123", "BERN IVO"));
    ServeUntil([] { return false; }, 3s);
    // The organiser must outlive a caller who replaces another while the first one's window is
    // open; this is checked after each of the two changes.
    ASSERT_EQ(mero.state(), QProcess::Running) << mero.readAll().toStdString();
    const auto incoming = desktop->WaitForWindow("Incoming Call", 10s);
    ASSERT_TRUE(incoming) << "The last call shows no window";
    ASSERT_TRUE(desktop->Type(*incoming, {"Escape"}));
    ASSERT_TRUE(ServeUntil([&] { return !desktop->WaitForWindow("Incoming Call", 10ms); }, 10s));

    ASSERT_TRUE(desktop->Type(*main, {"alt+f", "x"}));
    ASSERT_TRUE(ServeUntil([&] { return mero.waitForFinished(10); }, 30s)) << "File > Exit did not end it";
    EXPECT_EQ(mero.exitCode(), 0) << mero.readAll().toStdString();

    // Each message ended the call before it; the last ended when its window closed.
    CMeroDoc document(platform);
    ASSERT_TRUE(document.OpenDatabase());
    // Three callers give three records: the pieces of the second message were put together, and no
    // call was lost when the next one took its place.
    ASSERT_EQ(document.Calls().RecordCount(), 3U);
    EXPECT_EQ(document.ReadCallRecord(1).value_or(CallRecord()).phoneUse, "2025550101");
    EXPECT_EQ(document.ReadCallRecord(2).value_or(CallRecord()).phoneUse, "3015550188");
    EXPECT_EQ(document.ReadCallRecord(3).value_or(CallRecord()).phoneUse, "4105550123");
}

TEST_F(MeroModemTest, ADozenMixedCallsAreLoggedAsTheyCame) {
    {
        CMeroDoc document(platform);
        ASSERT_TRUE(document.OpenDatabase());
        PhoneRecord mara;
        mara.firstName = "Mara";
        mara.lastName = "Quill";
        mara.homePhone = "5550101"; // without the user's own area code
        ASSERT_TRUE(document.AppendPhoneRecord(mara));
    }
    // Together with the seven digits stored above this makes 202 555 0101, so the caller's ten
    // digits can be matched with Mara. It is set before the organiser starts.
    settings.Set(setting::AreaCode, "202");
    mero.start(BuiltProgram("mero"));
    ASSERT_TRUE(mero.waitForStarted(10000));
    const auto main = WindowWhileServing("ZEB Organizer with Caller ID - V1.5", 30s);
    ASSERT_TRUE(main) << "No main window; the program said: " << mero.readAll().toStdString();

    const QByteArray ring = "\r\nRING\r\n";
    const auto message = [](const char* number, const char* name) {
        return "\r\nDATE = 0314\r\nTIME = 0926\r\nNMBR = " + QByteArray(number) + "\r\nNAME = " + name +
               "\r\n";
    };
    const auto pause = [this](std::chrono::milliseconds length) { ServeUntil([] { return false; }, length); };
    // Each message ends the call before it, as a modem's next caller does. Rings without a message are a
    // call of their own when they come some time after the last ring: the first call, and the last.
    const QList<QByteArray> calls{
        ring,
        ring + message("2025550101", "QUILL MARA"),
        ring + message("3125550188", "NOLL VERA"),
        message("4105550123", "BERN IVO") + message("6175550142", "24 HR KEYS"),
        ring + "\r\ndate = 0314\r\ntime = 0927\r\nnmbr = 212 555 0199\r\nname = CAF\xc9 M\xdcLLER\r\n",
        ring + "\r\nDATE = 0314\r\nTIME = 0928\r\nNMBR = P\r\n",
        ring + "\r\nMESG = 80 0D 01 08 30 33 31 34 30 39 32 38 04 01 4F 35\r\n",
        ring + "\r\nCALLER ID: 303.555.0177\r\n",
        ring + "\r\nNMBR = 7135550166\r\nNAME = 3M CANADA\r\n",
        ring + message("8085550111", "JO"),
        ring,
    };
    // The main window gets the keyboard first, or the check after each call, that it is still the
    // active window, would have nothing to start from.
    ASSERT_TRUE(desktop->Focus(*main));
    for (const QByteArray& call : calls) {
        // The first and the last entry have the same bytes, so they are told apart by address.
        // Only the last needs the pause: with 13 s since the previous call its ring counts as a
        // new caller and not as one more ring of the same.
        if (call == ring && &call != &calls.front())
            pause(13s);
        modem.Send(call);
        // A ring alone waits for its message before it is shown as a call without one.
        pause(call == ring ? 7s : 1500ms);
        ASSERT_EQ(mero.state(), QProcess::Running) << mero.readAll().toStdString();
        // The call shows on top, and the keyboard stays with what the user was doing.
        EXPECT_EQ(desktop->ActiveWindow(), main);
    }
    const auto incoming = desktop->WaitForWindow("Incoming Call", 10s);
    ASSERT_TRUE(incoming) << "The last call shows no window";
    CloseTheCallAndExit(*incoming, *main);
    // An assertion that fails in the helper returns from the helper alone. Without this check the
    // test would go on to open tables that the organiser may still hold.
    if (HasFatalFailure())
        return;

    CMeroDoc document(platform);
    ASSERT_TRUE(document.OpenDatabase());
    const QList<QStringList> logged = LoggedCalls(document, [](const CallRecord& call) {
        return QStringList{call.phoneUse, call.firstName, call.callIdName, call.inCall};
    });
    // Eleven entries make twelve calls, because the fourth carries two messages. Mara's name comes
    // from the phone book and leaves the caller ID name empty, while the others show the name that
    // was sent. The bytes \xc9 and \xdc are expected as the letters with those Latin-1 codes, and
    // "212 555 0199" and "303.555.0177" as bare digits.
    const QList<QStringList> expected{
        {"", "(Unknown Caller)", "", "I"},
        {"2025550101", "Mara", "", "I"},
        {"3125550188", "NOLL VERA", "NOLL VERA", "I"},
        {"4105550123", "BERN IVO", "BERN IVO", "I"},
        {"6175550142", "24 HR KEYS", "24 HR KEYS", "I"},
        {"2125550199", "CAF\u00c9 M\u00dcLLER", "CAF\u00c9 M\u00dcLLER", "I"},
        {"", "(Private)", "(Private)", "I"},
        {"", "(Out of Area)", "(Out of Area)", "I"},
        {"3035550177", "(Unknown Caller)", "", "I"},
        {"7135550166", "3M CANADA", "3M CANADA", "I"},
        {"8085550111", "JO", "JO", "I"},
        {"", "(Unknown Caller)", "", "I"},
    };
    EXPECT_EQ(logged, expected);
    // The log is also read by programs other than the organiser's own table code, while the
    // document still has it open.
    if (!ExpectOutsideReadersAgree(document.Calls(), DataFolder(settings)))
        ADD_FAILURE() << "Needs python3-dbfread and libdbd-xbase-perl";
}

TEST_F(MeroModemTest, CallsRungAsTheNetworkRingsThemAreLoggedOnceEach) {
    mero.start(BuiltProgram("mero"));
    ASSERT_TRUE(mero.waitForStarted(10000));
    const auto main = WindowWhileServing("ZEB Organizer with Caller ID - V1.5", 30s);
    ASSERT_TRUE(main) << "No main window; the program said: " << mero.readAll().toStdString();
    const auto pause = [this](std::chrono::milliseconds length) { ServeUntil([] { return false; }, length); };

    // The message comes between the first two rings; the rings go on every 6 s.
    const QByteArray ring = "\r\nRING\r\n";
    modem.Send(ring);
    // The ring is at 0 s and the message at 3.5 s, so the next ring comes at 6 s and the one after
    // it at 12 s.
    pause(3500ms);
    modem.Send("\r\nDATE = 0314\r\nTIME = 0926\r\nNMBR = 3125550188\r\nNAME = NOLL VERA\r\n");
    pause(2500ms);
    for (int k = 0; k < 2; ++k) {
        modem.Send(ring);
        pause(6s);
    }
    // With the 6 s after the last ring this makes 13 s of silence, long enough for the next ring
    // to start a new call.
    pause(7s);
    // A caller without caller ID, on a modem that tells of every ring twice.
    for (int k = 0; k < 2; ++k) {
        // Four rings are reported in two pairs 6 s apart, and together they must make one call.
        modem.Send(ring + ring);
        pause(6s);
    }
    pause(1s);
    ASSERT_EQ(mero.state(), QProcess::Running) << mero.readAll().toStdString();
    const auto incoming = desktop->WaitForWindow("Incoming Call", 10s);
    ASSERT_TRUE(incoming) << "The caller without caller ID shows no window";
    CloseTheCallAndExit(*incoming, *main);
    if (HasFatalFailure())
        return;

    CMeroDoc document(platform);
    ASSERT_TRUE(document.OpenDatabase());
    // The log's date is checked only for being there: the second call came without a message, and
    // must have a date all the same.
    const QList<QStringList> logged = LoggedCalls(document, [](const CallRecord& call) {
        return QStringList{call.phoneUse, call.firstName, call.callDate.isEmpty() ? "no date" : "dated"};
    });
    EXPECT_EQ(logged,
              (QList<QStringList>{{"3125550188", "NOLL VERA", "dated"}, {"", "(Unknown Caller)", "dated"}}));
}

TEST_F(MeroModemTest, ANumberTypedInTheDialDialogIsDialledAndTheCallLogged) {
    mero.start(BuiltProgram("mero"));
    ASSERT_TRUE(mero.waitForStarted(10000));
    const auto main = WindowWhileServing("ZEB Organizer with Caller ID - V1.5", 30s);
    ASSERT_TRUE(main) << "No main window; the program said: " << mero.readAll().toStdString();

    ASSERT_TRUE(desktop->Type(*main, {"alt+i", "m"}));
    const auto dial = WindowWhileServing("Dial", 10s);
    ASSERT_TRUE(dial) << "No dial dialog among " << desktop->WindowNames().toStdString();
    // The selection of all text makes the digits replace whatever the dialog had filled in.
    ASSERT_TRUE(desktop->Type(*dial, {"ctrl+a", "5", "5", "5", "0", "1", "0", "1", "alt+d"}));
    const auto question = WindowWhileServing("ZEB Organizer with Caller ID", 10s);
    ASSERT_TRUE(question) << "No question among " << desktop->WindowNames().toStdString();
    // Seven digits are dialled as they stand, without the long-distance prefix that ten digits
    // get. The command goes out while the question is still open.
    ASSERT_TRUE(ServeUntil([&] { return modem.Commands().contains("ATDT5550101"); }, 5s));
    ASSERT_TRUE(desktop->Type(*question, {"Return"}));
    const auto call = WindowWhileServing("Outgoing Call", 10s);
    ASSERT_TRUE(call) << "No call window among " << desktop->WindowNames().toStdString();
    // The line is given back to the telephone only once the question has been answered, so this is
    // looked for after Return.
    ASSERT_TRUE(ServeUntil([&] { return modem.Commands().contains("+++~~~ATH0"); }, 5s));
    ASSERT_TRUE(desktop->Type(*call, {"Escape"}));
    ASSERT_TRUE(desktop->Type(*main, {"alt+f", "x"}));
    ASSERT_TRUE(ServeUntil([&] { return mero.waitForFinished(10); }, 30s)) << "File > Exit did not end it";
    EXPECT_EQ(mero.exitCode(), 0) << mero.readAll().toStdString();

    CMeroDoc document(platform);
    ASSERT_TRUE(document.OpenDatabase());
    ASSERT_EQ(document.Calls().RecordCount(), 1U);
    const CallRecord logged = document.ReadCallRecord(1).value_or(CallRecord());
    EXPECT_EQ(logged.inCall, "O");
    EXPECT_EQ(logged.phoneUse, "5550101");
    // No phone book entry has this number, and a dialled call gets a text for that other than the
    // "(Unknown Caller)" of an incoming one.
    EXPECT_EQ(logged.firstName, "(Unknown Name)");
    // The steps between dialling and closing take well under a minute, so hours and minutes must
    // be zero; the seconds vary from run to run.
    EXPECT_THAT(logged.duration.toStdString(), testing::MatchesRegex("00:00:[0-9][0-9]"));
}

} // namespace
} // namespace zeb
