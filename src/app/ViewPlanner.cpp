/*
 * Builds the planner with its reminders, rollover and daily pane over one document, and ties them
 * to the form's signals and the alarm commands. The form's Tick drives the planner, the reminders
 * and the rollover; what they find travels on by signals, so that a stored appointment reaches the
 * reminders and moved to-do items refill the pane. ConnectPlanner comes first, since the two
 * functions after it use the members it sets.
 */
#include "app/Commands.h"
#include "app/MeroView.h"
#include "planner/CalendarPainting.h"
#include "planner/DailyPane.h"
#include "planner/Planner.h"
#include "planner/Reminders.h"
#include "planner/Rollover.h"
#include "platform/Platform.h"

#include <QAction>

namespace zeb {

void CMeroView::ConnectPlanner() {
    // Made before the other three, which take it by reference.
    m_planner = new CPlanner(m_document, m_platform);
    m_planner->setParent(this);
    m_reminders = new CReminders(m_document, m_platform, *m_planner);
    m_reminders->setParent(this);
    m_rollover = new CRollover(m_document, m_platform, *m_planner);
    m_rollover->setParent(this);
    m_dailyPane = new CDailyPane(m_document, m_platform, *m_planner, this);
    // Run once by hand for the country as set now, then again after each change of the settings.
    const auto readCountry = [this] { m_dailyPane->SetCountry(CountryOf(m_platform.settings)); };
    readCountry();
    connect(&m_platform.settings, &CSettings::Changed, m_dailyPane, readCountry);
    m_dailyPane->SetScheme(Colors());
    connect(this, &CMeroView::ColorsChanged, m_dailyPane, [this] { m_dailyPane->SetScheme(Colors()); });

    connect(this, &CMeroView::Tick, m_planner, &CPlanner::OnTick);
    connect(this, &CMeroView::Tick, m_reminders, &CReminders::OnTick);
    connect(this, &CMeroView::Tick, m_rollover, &CRollover::OnTick);
    connect(m_planner, &CPlanner::AppointmentStored, m_reminders, &CReminders::OnAppointmentStored);
    connect(m_rollover, &CRollover::ToDosMoved, m_dailyPane, [this] { m_dailyPane->FillToDoList(); });

    m_commands.Bind(Command::AlarmOn, [this] { m_reminders->OnAlarmOn(); });
    m_commands.Bind(Command::AlarmOff, [this] { m_reminders->OnAlarmOff(); });
    m_commands.Bind(Command::AlarmSetup, [this] { m_reminders->OnSetupAlarmTune(); });
    // The two commands are one switch: checking one unchecks the other.
    const auto markAlarm = [this](bool on) {
        m_commands[Command::AlarmOn]->setChecked(on);
        m_commands[Command::AlarmOff]->setChecked(!on);
    };
    // An action has to be checkable to show a check mark, so this comes before the first
    // markAlarm.
    for (const Command command : {Command::AlarmOn, Command::AlarmOff})
        m_commands[command]->setCheckable(true);
    markAlarm(m_reminders->AlarmOn());
    connect(m_reminders, &CReminders::AlarmSwitched, this, markAlarm);
    Place(ViewArea::Planner, m_dailyPane);
    // The pane is filled anew on each change to the daily view; a change to another view leaves it
    // alone.
    connect(this, &CMeroView::ViewChanged, m_dailyPane, [this](MainView view) {
        if (view == MainView::Daily)
            m_dailyPane->Refill();
    });
    ConnectCalendars();
}

void CMeroView::StartPlanner() {
    m_dailyPane->Refill();
}

void CMeroView::PostStartupReminders() {
    // Queued, so that the box opens over the main window rather than over the splash, and the line is
    // watched while it is open.
    QMetaObject::invokeMethod(m_reminders, &CReminders::ShowStartupReminders, Qt::QueuedConnection);
}

} // namespace zeb
