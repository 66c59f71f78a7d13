/*
 * Describes each command in one table and makes a QAction from each row. The constructor creates
 * the actions disabled and ties together those that exclude each other; features then look an
 * action up by its command, or bind a handler to it, which also enables it. The table and the
 * Command enumeration must agree, because a command without a row has no action to find.
 */
#include "app/Commands.h"

#include "widgets/Look.h"

#include <QAction>
#include <QActionGroup>

namespace zeb {

const std::vector<CommandLook>& CommandCatalogue() {
    using enum Command;
    // Built on the first call and kept to the program's end, so the returned reference stays
    // valid. The values go by position: a row with a key but no picture, such as Save, must still
    // write the empty picture, and a checkable row without either writes two empty texts before
    // its true.
    static const std::vector<CommandLook> catalogue{
        {Letter, "&Letter", "Launch Word Processor to Write Letter", "letter"},
        {Notes, "&Notes", "Launch NotePad to Write Notes", "notes"},
        {Save, "&Save", "Save the phone file under a name", "", "Ctrl+S"},
        {Exit, "E&xit", "Quit the application", ""},
        {ToolBar, "&Tool Bar", "Show or hide the tool bar", "", "", true},
        {StatusBar, "&Status Bar", "Show or hide the status bar", "", "", true},
        {PhoneBookView, "Detailed Phone &Book", "View Detailed Phone Book", "view-phonebook", "", true},
        {CallLogView, "Detailed &Call Log", "View Detailed Call Log", "view-calllog", "", true},
        {DailyView, "&Daily Calendar", "View ToDo's and Appointments", "view-daily", "", true},
        {WeeklyCalendar, "&Weekly View", "View Weekly Calendar", "calendar-week"},
        {MonthlyCalendar, "&Monthly Calendar", "View Monthly Calendar", "calendar-month"},
        {YearlyCalendar, "&Yearly Calendar", "View Yearly Calendar", "calendar-year"},
        {AppointmentChart, "&Appointment Chart", "View Appointment Time Chart", "time-chart"},
        {LineStatus, "View Phone &Line Status", "Show the incoming-call window with the line's status"},
        {DeleteRecords, "&Delete", "Delete Phone Book, Appointment, ToDo, Call Records", "delete"},
        {ContactProfile, "&Contact", "Viev Contact Profile from ToDo, Appointment, Calls or Phone Book",
         "profile"},
        {GlobalSearch, "&Find", "Search Phone Book, Call Log, ToDo, and Appointment", "search"},
        {MakeCall, "&Make Call", "Make an OutGoing Call", "make-call"},
        {SpeedDialer, "&Speed Dialer", "Make a Call Using Speed Dialer Pad", "speed-dial"},
        {HangUpModem, "&Hang Up Modem", "Hang up the modem"},
        {PhoneBookReport, "&Phone Book", "Report on the phone book"},
        {CallReport, "&Call Activities", "Report on the call log"},
        {ToDoReport, "&ToDo Report", "Report on the ToDo list"},
        {AppointmentReport, "&Appointment Report", "Report on the appointments"},
        {DailyReport, "&Daily Report", "Report on the ToDo's and appointments of a day"},
        {ProfileReport, "Pro&file Report", "Generate Profile Report"},
        {RingOn, "&On", "Play the ring tune when a call comes in", "", "", true},
        {RingOff, "O&ff", "Play no ring tune", "", "", true},
        {RingSetup, "&Setup", "Choose the default ring tune"},
        {AlarmOn, "&On", "Turn Alarm On", "", "", true},
        {AlarmOff, "O&ff", "Turn Alarm Off", "", "", true},
        {AlarmSetup, "&Setup", "Setup Default Music Tune for Alarm"},
        {Hardware, "&HardWare", "Set up the telephony hardware"},
        {Preferences, "&Preferences", "Change the preferences"},
        {UserFields, "&User Defined Fields", "Name the user defined fields of the phone book"},
        {SetupPrinter, "&Setup Printer...", "Setup printer options"},
        {OpenComPort, "&Open COM Port", "Open the COM port"},
        {ReleaseComPort, "&Release COM Port", "Release the COM port for other programs"},
        {ResetComPort, "Re&set COM Port", "Close and open the COM port again"},
        {About, "&About ZEB Organizer...", "Display program information, version number and copyright"},
        {HelpContents, "&Contents", "Display Help", "", "F1"},
    };
    return catalogue;
}

CCommands::CCommands(QObject* parent) : QObject(parent) {
    for (const CommandLook& look : CommandCatalogue()) {
        auto* action = new QAction(QString(look.text), this);
        action->setStatusTip(look.prompt);
        action->setToolTip(QString(look.prompt));
        // An empty key text makes an empty key sequence, which leaves the action without a
        // shortcut.
        action->setShortcut(QKeySequence(QString(look.key)));
        action->setCheckable(look.checkable);
        action->setEnabled(false);
        // The picture may be empty but not null, since its first character is read to tell whether
        // there is one.
        if (*look.picture)
            action->setIcon(Picture(look.picture));
        // The action is a child of this object, which deletes it; the map only points to it. A
        // command must have one row only, as a second would take the first one's place here.
        m_actions[look.command] = action;
    }
    // The choices of which only one can hold.
    for (const auto& group :
         {std::vector{Command::PhoneBookView, Command::CallLogView, Command::DailyView},
          std::vector{Command::RingOn, Command::RingOff}, std::vector{Command::AlarmOn, Command::AlarmOff}}) {
        // A QActionGroup is exclusive by default: checking one action unchecks the others, which
        // works only because these seven are checkable in the table. Choosing the action that is
        // already checked leaves it checked but still runs its handler.
        auto* exclusive = new QActionGroup(this);
        for (const Command command : group)
            exclusive->addAction(m_actions[command]);
    }
}

// The command must have a row in the catalogue; the assertion checks this in debug builds.
QAction* CCommands::operator[](Command command) const {
    const auto found = m_actions.find(command);
    Q_ASSERT(found != m_actions.end());
    return found->second;
}

// Each call adds a connection, so a command bound twice runs both handlers, in the order of
// binding. The connection ends with this object, and whatever the handler captures must live until
// then.
void CCommands::Bind(Command command, std::function<void()> handler) {
    QAction* action = (*this)[command];
    connect(action, &QAction::triggered, this, std::move(handler));
    action->setEnabled(true);
}

} // namespace zeb
