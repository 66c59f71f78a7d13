#include "support/FakePlatform.h"
#include "support/ScriptedModem.h"
#include "support/VirtualDesktop.h"
#include "tablelayer/MeroDoc.h"

#include <QDate>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocale>
#include <QThread>
#include <QTime>

#include <gmock/gmock.h>

namespace zeb {
namespace {

using namespace std::chrono_literals;

constexpr const char* MainWindow = "ZEB Organizer with Caller ID - V1.5";

/// A new user's first day, by keyboard alone, on a small screen with a modem on a pseudo-terminal: the two
/// built programs from an empty home folder to a second start that finds what the first day left.
struct NewUserTest : testing::Test, FakePlatform {
    void SetUp() override {
        desktop = CVirtualDesktop::Start(640, 480);
        if (!desktop || !CVirtualDesktop::CanPlayUser())
            GTEST_SKIP() << "Needs Xvfb and xdotool";
        ASSERT_TRUE(modem.IsReady());
        for (QProcess* program : {&mero, &zebimp}) {
            program->setProcessEnvironment(desktop->Environment(home.Path()));
            program->setProcessChannelMode(QProcess::MergedChannels);
        }
    }

    void TearDown() override {
        for (QProcess* program : {&mero, &zebimp}) {
            if (program->state() != QProcess::NotRunning) {
                program->kill();
                program->waitForFinished();
            }
        }
    }

    /// Plays the modem until `done` holds, or the time is up.
    bool ServeUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 20s) {
        return modem.ServeUntil(done, limit);
    }

    /// The window of that name, once it is there; the modem is served meanwhile.
    std::optional<QString> Window(const QString& name) {
        std::optional<QString> window;
        ServeUntil([&] { return (window = desktop->WaitForWindow(name, 50ms)).has_value(); }, 30s);
        EXPECT_TRUE(window) << "No window " << name.toStdString() << " among "
                            << desktop->WindowNames().toStdString()
                            << "; the programs said: " << mero.readAll().toStdString()
                            << zebimp.readAll().toStdString();
        return window;
    }

    bool Gone(const QString& name) {
        return ServeUntil([&] { return !desktop->WaitForWindow(name, 10ms); });
    }

    /// Opens the window of that name with keys typed into `from`, then types `keys` there.
    std::optional<QString> Open(const QString& from, const QStringList& opening, const QString& name,
                                const QStringList& keys = {}) {
        if (!desktop->Type(from, opening))
            return std::nullopt;
        const auto window = Window(name);
        return window && desktop->Type(*window, keys) ? window : std::nullopt;
    }

    bool Exit(QProcess& program) {
        const bool ended = ServeUntil([&] { return program.waitForFinished(10); }, 30s);
        EXPECT_TRUE(ended) << "It did not end";
        EXPECT_EQ(program.exitCode(), 0) << program.readAll().toStdString();
        return ended && program.exitCode() == 0;
    }

    /// Whether a whole PDF file is there.
    static bool Printed(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && file.readAll().trimmed().endsWith("%%EOF");
    }

    /// Prints to `pdf` from the open Print Setup window `setup`, and waits for the whole file.
    bool PrintTo(const QString& setup, const QString& pdf) {
        if (!desktop->Write(setup, pdf))
            return false;
        // The box completes file names as they are typed, and its list of names comes when the folders have
        // been read: a Return that finds the list open only closes it, and the dialog waits for another.
        for (int tries = 0; desktop->WaitForWindow("Print Setup", 0ms); ++tries) {
            if (tries == 3 || !desktop->Type(setup, {"Return"})) {
                ADD_FAILURE() << "Print Setup stays";
                return false;
            }
            ServeUntil([&] { return !desktop->WaitForWindow("Print Setup", 10ms); }, 10s);
        }
        const bool printed = ServeUntil([&] { return Printed(pdf); }, 60s);
        EXPECT_TRUE(printed) << "Nothing printed to " << pdf.toStdString();
        return printed;
    }

    /// Starts the organiser and waits for its main window.
    std::optional<QString> StartOrganiser() {
        mero.start(BuiltProgram("mero"));
        return Window(MainWindow);
    }

    std::unique_ptr<CVirtualDesktop> desktop;
    CScriptedModem modem;
    QProcess mero;
    QProcess zebimp;
};

TEST_F(NewUserTest, ImportsTakesACallCallsBackPlansRemindsRenamesPrintsAndFindsItAllAgain) {
    // The first run asks for the hardware; the user leaves it for later.
    auto main = StartOrganiser();
    ASSERT_TRUE(main);
    const auto hardware = Window("Setup Communications Port");
    ASSERT_TRUE(hardware && desktop->Type(*hardware, {"Escape"}));
    ASSERT_TRUE(desktop->Type(*main, {"alt+f", "x"}));
    ASSERT_TRUE(Exit(mero));

    // A spreadsheet's export, its columns paired with the phone book's fields.
    WriteFile(home.Path() + "/contacts.csv",
              "First Name,Last Name,Business Phone\r\n"
              "Ann,Lee,(555) 123-4567\r\n"
              "Bob,Stone,555 987 6543\r\n");
    zebimp.start(BuiltProgram("zebimp"));
    const auto import = Window("Import Phone Book");
    ASSERT_TRUE(import);
    const auto chooser = Open(*import, {"space"}, "Open");
    ASSERT_TRUE(chooser && desktop->Write(*chooser, "contacts.csv"));
    ASSERT_TRUE(Open(*chooser, {"Return"}, "Import File", {"Return"})) << "Not asked for the delimiter";
    // Each column in turn, and its field found by typing its name.
    for (const QString field : {"First Name", "Last Name", "Business Phone"}) {
        const QStringList keys =
            field.startsWith("First") ? QStringList{"alt+r", "alt+t"} : QStringList{"alt+r", "Down", "alt+t"};
        ASSERT_TRUE(desktop->Type(*import, keys) && desktop->Write(*import, field));
    }
    ASSERT_TRUE(Open(*import, {"alt+o"}, "Import File", {"Return"})) << "No count of the imported records";
    ASSERT_TRUE(desktop->Type(*import, {"alt+e"}));
    ASSERT_TRUE(Exit(zebimp));

    // The modem's port named in the settings, as the README says, and chosen under Setup > HardWare.
    CSettings(SettingsFile(), messages).Set(setting::PortDevices[0], modem.Device());
    main = StartOrganiser();
    ASSERT_TRUE(main);
    ASSERT_TRUE(Open(*main, {"alt+s", "h"}, "Setup Communications Port", {"Home", "Return"}));
    ASSERT_TRUE(ServeUntil([&] { return modem.Commands().contains("AT+VCID=1"); }))
        << "No caller ID asked for";

    // This month, printed to a file. Its window opens once the modem has been probed, which takes the
    // bytes that arrive meanwhile.
    const QString pdf = home.Path() + "/month.pdf";
    const auto month = Open(*main, {"alt+v", "m"}, "Monthly View");
    ASSERT_TRUE(month);
    const auto setup = Open(*month, {"alt+p"}, "Print Setup", {"alt+f", "ctrl+a"});
    ASSERT_TRUE(setup && PrintTo(*setup, pdf));
    ASSERT_TRUE(desktop->Type(*month, {"Escape"}));
    ASSERT_TRUE(Gone("Monthly View"));

    // A call from someone new; the user adds the caller from the call's window, then closes it.
    modem.Send("\r\nRING\r\n");
    modem.Send("\r\nDATE = 0314\r\nTIME = 0926\r\nNMBR = 2025550101\r\nNAME = QUILL MARA\r\n");
    const auto call = Window("Incoming Call");
    ASSERT_TRUE(call);
    const auto add = Open(*call, {"alt+e"}, "Add a Phone Book Record", {"alt+s", "ctrl+a"});
    ASSERT_TRUE(add && desktop->Write(*add, "Mara") && desktop->Type(*add, {"alt+l"}) &&
                desktop->Write(*add, "Quill") && desktop->Type(*add, {"Return"}));
    ASSERT_TRUE(Gone("Add a Phone Book Record"));
    ASSERT_TRUE(desktop->Type(*call, {"Escape"}));
    ASSERT_TRUE(Gone("Incoming Call"));

    // Called back from the call log, where the call is the one row; the caller's number is offered.
    const auto dial = Open(*main, {"alt+i", "m"}, "Dial", {"Return"});
    ASSERT_TRUE(dial);
    ASSERT_TRUE(ServeUntil([&] { return modem.Commands().contains("ATDT12025550101"); }))
        << "Dialled " << modem.Commands().join(' ').toStdString();
    const auto pickUp = Window("ZEB Organizer with Caller ID");
    ASSERT_TRUE(pickUp && desktop->Type(*pickUp, {"Return"})) << "Not asked to pick up";
    const auto outgoing = Window("Outgoing Call");
    ASSERT_TRUE(outgoing && desktop->Type(*outgoing, {"Return"}));
    ASSERT_TRUE(Gone("Outgoing Call"));

    // An appointment on every week day, five minutes from now, with its reminder the default quarter of an
    // hour before: a reminder that fell due ten minutes ago today, which is shown at once and which the
    // next start lists again. The program
    // reads the system's clock, so the road keeps off the minutes around midnight, where today ends.
    ASSERT_TRUE(ServeUntil(
        [] {
            const QTime now = QTime::currentTime();
            return now >= QTime(0, 1) && now < QTime(23, 58);
        },
        4min));
    const QTime start = QTime::currentTime().addSecs(5 * 60);
    const auto appointment = Open(*main, {"alt+w"}, "Add an Appointment Entry");
    // Set Reminder and Repeat press themselves a moment after their keys. The tune's Setup, which the
    // reminder enables, presses itself after them: once its window is there, both have been pressed.
    ASSERT_TRUE(appointment && desktop->Write(*appointment, "Daily review") &&
                desktop->Type(*appointment, {"alt+e", "alt+p"}));
    const QString tuneName = "Add Associate Alarm Sound Tune for Appointment";
    std::optional<QString> tune;
    for (int tries = 0; !tune && tries < 5; ++tries) {
        ASSERT_TRUE(desktop->Type(*appointment, {"alt+u"}));
        ServeUntil([&] { return (tune = desktop->WaitForWindow(tuneName, 50ms)).has_value(); }, 3s);
    }
    ASSERT_TRUE(tune && desktop->Type(*tune, {"Escape"})) << "No " << tuneName.toStdString();
    ASSERT_TRUE(Gone(tuneName));
    ASSERT_TRUE(desktop->Type(*appointment, {"alt+s"}) &&
                desktop->Write(*appointment, QLocale::c().toString(start, "hhmmap").chopped(1)) &&
                desktop->Type(*appointment, {"Return"}));
    ASSERT_TRUE(Gone("Add an Appointment Entry"));
    // Its reminder had fallen due before it was stored, so it comes at once.
    const auto dueNow = Window("ZEB Organizer with Caller ID");
    ASSERT_TRUE(dueNow && desktop->Type(*dueNow, {"Return"})) << "No reminder for the new appointment";

    // Found by the search, and renamed from its results.
    auto search = Open(*main, {"alt+r", "f"}, "Global Search");
    ASSERT_TRUE(search && desktop->Write(*search, "Quill"));
    auto results = Open(*search, {"Return"}, "Global Search Lists");
    ASSERT_TRUE(results);
    const auto edit = Open(*results, {"Return"}, "Edit a Phone Book Record", {"alt+l", "ctrl+a"});
    ASSERT_TRUE(edit && desktop->Write(*edit, "Quillon") && desktop->Type(*edit, {"Return"}));
    ASSERT_TRUE(Gone("Edit a Phone Book Record"));
    ASSERT_TRUE(desktop->Type(*results, {"alt+e"}));
    ASSERT_TRUE(Gone("Global Search Lists"));

    // An envelope to the renamed caller, from the phone book, with the sender's address typed in.
    const QString envelopePdf = home.Path() + "/envelope.pdf";
    ASSERT_TRUE(desktop->Type(*main, {"alt+v", "b"}));
    const auto envelope = Open(*main, {"alt+p"}, "Print Envelope");
    ASSERT_TRUE(envelope && desktop->Write(*envelope, "Jo Writer"));
    const auto envelopeSetup = Open(*envelope, {"alt+p"}, "Print Setup", {"alt+f", "ctrl+a"});
    ASSERT_TRUE(envelopeSetup && PrintTo(*envelopeSetup, envelopePdf));
    ASSERT_TRUE(desktop->Type(*envelope, {"alt+e"}));
    ASSERT_TRUE(Gone("Print Envelope"));

    ASSERT_TRUE(desktop->Type(*main, {"alt+f", "x"}));
    ASSERT_TRUE(Exit(mero));

    // The next start lists the reminder that fell due today, knows the modem and finds the renamed caller.
    const qsizetype probes = modem.Commands().count("AT+VCID=1");
    mero.start(BuiltProgram("mero"));
    const auto reminder = Window("ZEB Organizer with Caller ID");
    ASSERT_TRUE(reminder && desktop->Type(*reminder, {"Return"})) << "No reminder at the start";
    main = Window(MainWindow);
    ASSERT_TRUE(main);
    EXPECT_TRUE(ServeUntil([&] { return modem.Commands().count("AT+VCID=1") > probes; }));
    search = Open(*main, {"alt+r", "f"}, "Global Search", {"ctrl+a"});
    ASSERT_TRUE(search && desktop->Write(*search, "Quillon"));
    results = Open(*search, {"Return"}, "Global Search Lists");
    ASSERT_TRUE(results);
    EXPECT_TRUE(Open(*results, {"Return"}, "Edit a Phone Book Record", {"Escape"})) << "Not found again";
    ASSERT_TRUE(Gone("Edit a Phone Book Record"));
    ASSERT_TRUE(desktop->Type(*results, {"alt+e"}));
    ASSERT_TRUE(Gone("Global Search Lists"));
    ASSERT_TRUE(desktop->Type(*main, {"alt+f", "x"}));
    ASSERT_TRUE(Exit(mero));

    CMeroDoc document(platform);
    ASSERT_TRUE(document.OpenDatabase());
    EXPECT_EQ(document.DataFile().RecordCount(), 3U);
    const PhoneLookup ann = document.LookupPhoneNumber("5551234567");
    EXPECT_EQ(ann.match, PhoneMatch::Business);
    EXPECT_EQ(ann.record.firstName, "Ann");
    EXPECT_EQ(ann.record.lastName, "Lee");
    const PhoneLookup mara = document.LookupPhoneNumber("2025550101");
    EXPECT_EQ(mara.match, PhoneMatch::Home);
    EXPECT_EQ(mara.record.firstName, "Mara");
    EXPECT_EQ(mara.record.lastName, "Quillon");
    ASSERT_EQ(document.Calls().RecordCount(), 2U);
    for (const auto& [number, direction] : {std::pair{1U, "I"}, std::pair{2U, "O"}}) {
        const CallRecord logged = document.ReadCallRecord(number).value_or(CallRecord());
        EXPECT_EQ(logged.inCall, direction);
        EXPECT_EQ(logged.phoneUse, "2025550101");
        EXPECT_EQ(logged.lastName, "Quillon") << "The rename did not reach call " << number;
    }
    // The appointment and its repeats, on the week days of a year.
    EXPECT_GT(document.Appointments().RecordCount(), 250U);
    const AppointmentRecord first = document.ReadAppointment(1).value_or(AppointmentRecord());
    const QDate day = QDate::fromString(first.date, "yyyyMMdd");
    const QDate next =
        QDate::fromString(document.ReadAppointment(2).value_or(AppointmentRecord()).date, "yyyyMMdd");
    EXPECT_EQ(first.description, "Daily review");
    EXPECT_TRUE(next.dayOfWeek() <= 5 && day < next && day.daysTo(next) <= 3)
        << next.toString().toStdString();
    EXPECT_TRUE(ReadFile(pdf).startsWith("%PDF-"));
    QProcess text;
    text.start("pdftotext", {envelopePdf, "-"});
    if (text.waitForFinished()) {
        const QString page = QString::fromUtf8(text.readAllStandardOutput());
        EXPECT_TRUE(page.contains("Jo Writer") && page.contains("Mara Quillon")) << page.toStdString();
    }
}

} // namespace
} // namespace zeb
