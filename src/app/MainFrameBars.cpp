/*
 * Fills the main window's bars from lists of command values and writes the status bar's texts.
 * Menus and tool bar look up their actions in `m_commands`, so a command that stands in both
 * shares one action, and its enabled and checked state shows in both. The frame's constructor runs
 * the three Build methods once, before a view is connected; the three text setters write to labels
 * that `BuildStatusBar` makes, and need it to have run.
 */
#include "app/Commands.h"
#include "app/MainFrame.h"
#include "widgets/Fields.h"
#include "widgets/Look.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace zeb {
namespace {

using enum Command;

/// A menu's items; `Separator` stands for a line, a pop-up is given by its title and its items.
constexpr Command Separator = static_cast<Command>(0);

struct PopUp {
    const char* title;
    std::vector<Command> items;
};

// Both constructors convert implicitly, so a menu's braces can mix plain commands with `PopUp`
// entries. An item made from a `PopUp` keeps `Separator` as its command, so `popUp` has to be
// tested first.
struct MenuItem {
    MenuItem(Command item) : command(item) {}
    MenuItem(PopUp menu) : popUp(std::move(menu)) {}

    Command command = Separator;
    std::optional<PopUp> popUp;
};

struct Menu {
    const char* title;
    std::vector<MenuItem> items;
};

std::vector<Menu> MenuBar() {
    return {
        {"&File", {Letter, Notes, Separator, Exit}},
        {"&View",
         {ToolBar, StatusBar, Separator, PhoneBookView, CallLogView, DailyView, Separator, WeeklyCalendar,
          MonthlyCalendar, YearlyCalendar, Separator, AppointmentChart, Separator, LineStatus}},
        {"&Record", {DeleteRecords, ContactProfile, GlobalSearch}},
        {"D&ial", {MakeCall, SpeedDialer, HangUpModem}},
        {"R&eport",
         {Separator, PhoneBookReport, CallReport, ToDoReport, AppointmentReport, Separator, DailyReport,
          Separator, ProfileReport}},
        {"&Setup",
         {PopUp{"&Ring", {RingOn, RingOff, RingSetup}}, PopUp{"&Alarm", {AlarmOn, AlarmOff, AlarmSetup}},
          Separator, Hardware, Preferences, UserFields, Separator, SetupPrinter}},
        {"&COM Port", {OpenComPort, ReleaseComPort, ResetComPort}},
        {"&Help", {About, HelpContents}},
    };
}

} // namespace

void CMainFrame::BuildMenus() {
    for (const Menu& menu : MenuBar()) {
        QMenu* popUp = menuBar()->addMenu(menu.title);
        for (const MenuItem& item : menu.items) {
            if (item.popUp) {
                QMenu* inner = popUp->addMenu(item.popUp->title);
                for (const Command command : item.popUp->items)
                    inner->addAction(m_commands[command]);
            } else if (item.command == Separator) {
                popUp->addSeparator();
            } else {
                popUp->addAction(m_commands[item.command]);
            }
        }
    }
}

void CMainFrame::BuildToolBar() {
    auto* bar = new QToolBar("Tool Bar", this);
    bar->setObjectName("ToolBar");
    bar->setMovable(false);
    bar->setIconSize({Scaled(26), Scaled(26)});
    for (const Command command : {WeeklyCalendar, MonthlyCalendar, YearlyCalendar, AppointmentChart,
                                  Separator, ContactProfile, Separator, GlobalSearch, DeleteRecords,
                                  Separator, SpeedDialer, MakeCall, Separator, Letter, Notes}) {
        if (command == Separator) {
            bar->addSeparator();
        } else {
            bar->addAction(m_commands[command]);
        }
    }
    // The three views stay at the right edge, however wide the window is.
    auto* room = new QWidget;
    // The empty widget takes up the spare width and pushes what follows it to the right, so the
    // three views must be added after it.
    room->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(room);
    for (const Command command : {PhoneBookView, CallLogView, DailyView})
        bar->addAction(m_commands[command]);
    addToolBar(Qt::TopToolBarArea, bar);

    // The two connections keep the check mark and the bar in step, also when the bar is hidden
    // through its own toggle action, as from the window's context menu. They cannot chase each
    // other, since `toggled` is emitted only when the state changes.
    QAction* shown = bar->toggleViewAction();
    QAction* command = m_commands[ToolBar];
    command->setChecked(true);
    connect(command, &QAction::toggled, bar, &QWidget::setVisible);
    connect(shown, &QAction::toggled, command, &QAction::setChecked);
    command->setEnabled(true);
}

void CMainFrame::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    auto* ready = new QLabel("Ready");
    ready->setMinimumWidth(0);
    bar->addWidget(ready);
    // Like "Ready", it gives way to a command's prompt and comes back after it.
    m_notice = new CValueLabel;
    m_notice->setMinimumWidth(0);
    m_notice->setAccessibleName("Notice");
    // Hidden before it is added: `addWidget` shows a widget unless it was hidden on purpose.
    m_notice->hide();
    bar->addWidget(m_notice, 1);
    m_sortPane = new CValueLabel;
    m_sortPane->setFixedWidth(Scaled(284));
    m_sortPane->setAccessibleName("Sort Order");
    m_filterPane = new CValueLabel;
    m_filterPane->setFixedWidth(Scaled(68));
    m_filterPane->setAccessibleName("Filter");
    // Permanent widgets stay in sight while a prompt covers the ordinary ones.
    bar->addPermanentWidget(m_sortPane);
    bar->addPermanentWidget(m_filterPane);

    QAction* command = m_commands[StatusBar];
    command->setChecked(true);
    connect(command, &QAction::toggled, bar, &QWidget::setVisible);
    command->setEnabled(true);
}

void CMainFrame::SetSortText(const QString& text) {
    m_sortPane->setText(text);
}

void CMainFrame::SetNotice(const QString& text) {
    m_notice->setText(text);
    m_notice->setToolTip(text);
    if (text.isEmpty()) {
        // This hiding counts as deliberate, so the bar leaves the empty label hidden when a prompt
        // ends.
        m_notice->hide();
    } else if (statusBar()->currentMessage().isEmpty()) {
        m_notice->show();
    } else {
        // A prompt stands: the bar shows every widget not hidden on purpose once the prompt goes.
        m_notice->hide();
        // `hide()` marks the label as hidden on purpose, which would keep it away after the
        // prompt. With the mark cleared it counts as hidden by the prompt: a notice set during a
        // prompt appears once that prompt goes.
        m_notice->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
    }
}

void CMainFrame::SetFilterText(const QString& text) {
    m_filterPane->setText(text);
}

} // namespace zeb
