/*
 * Runs the main form's life in three stages. The constructor lays the form out and wires the
 * features, `OnInitialUpdate` opens the database and only then starts them, and the destructor
 * stops the telephony and the timer. `Tick` starts last of the regular work, so its listeners find
 * the lists, planner and telephony started.
 */
#include "app/MeroView.h"

#include "app/ClockPanel.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "tablelayer/MeroDoc.h"
#include "widgets/Busy.h"

namespace zeb {
namespace {

constexpr Milliseconds TickPeriod{400};

/// A negative code (an empty value) counts as 1, one above 2 as 2.
MainView StartupView(int code) {
    switch (code) {
    case 0:
        return MainView::PhoneBook;
    case 2:
        return MainView::Daily;
    default:
        return MainView::CallLog;
    }
}

} // namespace

CMeroView::CMeroView(CMeroDoc& document, Platform& platform, CCommands& commands, QWidget* parent)
    : QWidget(parent), m_document(document), m_platform(platform), m_commands(commands) {
    BuildLayout();
    BindViewCommands();
    ConnectLists();
    ConnectPlanner();
    ConnectTelephony();
    ConnectContacts();
    ConnectReports();
}

CMeroView::~CMeroView() {
    // The controllers are child objects that `QWidget`'s destructor deletes after this body, so
    // they still exist here. The timer goes while the form is whole, because its callback uses
    // `m_clock`.
    StopTelephony();
    m_timer.reset();
}

bool CMeroView::OnInitialUpdate() {
    const CWaitCursor wait;
    m_clock->SetTime(m_platform.clock.Now());
    SetColorScheme();
    LayOut();
    if (!m_document.OpenDatabase()) {
        return false;
    }
    m_document.PackTables();
    const MainView view = StartupView(m_platform.settings.Get(setting::StartupView));
    StartLists(view);
    StartPlanner();
    ShowView(view);
    StartTelephony();
    StartTimer();
    PostStartupReminders();
    return true;
}

void CMeroView::SetColorScheme() {
    m_colors = CColorScheme(EffectiveScheme(m_platform.settings.Get(setting::Scheme), DisplayColors()));
    emit ColorsChanged();
}

void CMeroView::StartTimer() {
    m_timer = m_platform.clock.StartTimer(TickPeriod, [this] {
        m_clock->SetTime(m_platform.clock.Now());
        emit Tick();
    });
    // Without a timer the start still goes on, but no `Tick` is sent and the clock panel keeps the
    // time set in `OnInitialUpdate`.
    if (!m_timer) {
        m_platform.messages.Stop("Cannot install timer 1!");
    }
}

} // namespace zeb
