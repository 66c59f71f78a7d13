#include "app/ClockPanel.h"
#include "app/Commands.h"
#include "app/DropPicture.h"
#include "app/MeroView.h"
#include "widgets/Look.h"

#include <QAction>
#include <QGridLayout>
#include <QStackedWidget>

namespace zeb {
namespace {

/// What a place shows until its feature fills it.
QWidget* EmptyPlace(const QString& name) {
    auto* frame = new QFrame;
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    frame->setAccessibleName(name);
    frame->setMinimumSize(Scaled(40), Scaled(40));
    return frame;
}

QString AreaName(ViewArea area) {
    switch (area) {
    case ViewArea::Details:
        return "Details";
    case ViewArea::Planner:
        return "Daily Calendar";
    case ViewArea::CallLogList:
        return "Call Log";
    case ViewArea::PhoneBookList:
        return "Phone Book";
    case ViewArea::ListButtons:
        return "List Buttons";
    }
    return {};
}

/// A place: a frameless box whose one child is its feature's widget.
QWidget* Slot(QWidget* content) {
    auto* slot = new QWidget;
    auto* layout = new QVBoxLayout(slot);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    return slot;
}

} // namespace

void CMeroView::BuildLayout() {
    setAccessibleName("Main Form");
    m_upper = new QStackedWidget;
    m_lists = new QStackedWidget;
    for (const ViewArea area : {ViewArea::Details, ViewArea::Planner, ViewArea::CallLogList,
                                ViewArea::PhoneBookList, ViewArea::ListButtons}) {
        m_areas[area] = EmptyPlace(AreaName(area));
    }
    m_upper->addWidget(Slot(m_areas[ViewArea::Details]));
    m_upper->addWidget(Slot(m_areas[ViewArea::Planner]));
    m_lists->addWidget(Slot(m_areas[ViewArea::CallLogList]));
    m_lists->addWidget(Slot(m_areas[ViewArea::PhoneBookList]));

    m_clock = new CClockPanel;
    m_drops = {{DropTarget::Delete, new CDropPicture("delete", "Delete")},
               {DropTarget::Dial, new CDropPicture("dial", "Dial")},
               {DropTarget::ContactProfile, new CDropPicture("profile", "Contact Profile")}};
    auto* pictures = new QVBoxLayout;
    pictures->addStretch(1);
    for (CDropPicture* picture : m_drops | std::views::values) {
        pictures->addWidget(picture, 0, Qt::AlignHCenter);
        pictures->addStretch(1);
    }

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(Scaled(4), Scaled(4), Scaled(4), Scaled(4));
    grid->setSpacing(Scaled(4));
    // The list buttons take no room while they are hidden. The pictures beside the list take only their
    // own width, not the clock's, so that a small window leaves the list's columns as much room as it can.
    auto* lists = new QHBoxLayout;
    lists->setSpacing(Scaled(6));
    m_buttonSlot = Slot(m_areas[ViewArea::ListButtons]);
    m_buttonSlot->hide();
    lists->addWidget(m_buttonSlot);
    lists->addWidget(m_lists, 1);
    lists->addLayout(pictures);
    grid->addWidget(m_upper, 0, 0);
    grid->addWidget(m_clock, 0, 1, Qt::AlignTop);
    grid->addLayout(lists, 1, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(1, 1);
}

void CMeroView::Place(ViewArea area, QWidget* widget) {
    QWidget* old = m_areas.at(area);
    QWidget* slot = old->parentWidget();
    delete slot->layout()->replaceWidget(old, widget); // the layout's item of the old one
    delete old;
    m_areas[area] = widget;
    widget->show();
    if (area == ViewArea::ListButtons)
        m_buttonSlot->show();
}

QWidget* CMeroView::At(ViewArea area) const {
    return m_areas.at(area);
}

CDropPicture& CMeroView::DropPicture(DropTarget target) const {
    return *m_drops.at(target);
}

void CMeroView::BindViewCommands() {
    m_commands.Bind(Command::PhoneBookView, [this] { ShowView(MainView::PhoneBook); });
    m_commands.Bind(Command::CallLogView, [this] { ShowView(MainView::CallLog); });
    m_commands.Bind(Command::DailyView, [this] { ShowView(MainView::Daily); });
}

void CMeroView::ShowView(MainView view) {
    if (view == m_view) {
        MarkView(); // should a click have moved the check mark
        return;
    }
    const ListMode mode = view == MainView::PhoneBook ? ListMode::PhoneBook
                          : view == MainView::CallLog ? ListMode::CallLog
                                                      : m_listMode;
    const bool modeChanged = mode != m_listMode;
    m_view = view;
    m_listMode = mode;
    LayOut();
    if (modeChanged)
        emit ListModeChanged(mode);
    emit ViewChanged(view);
}

void CMeroView::ShowListMode(ListMode mode) {
    if (mode == m_listMode)
        return;
    m_listMode = mode;
    LayOut();
    emit ListModeChanged(mode);
}

void CMeroView::LayOut() {
    setUpdatesEnabled(false);
    const bool daily = m_view == MainView::Daily;
    m_upper->setCurrentIndex(daily ? 1 : 0);
    m_lists->setCurrentIndex(m_listMode == ListMode::PhoneBook ? 1 : 0);
    // A stack asks for the room of its largest page; only the page shown may ask for any.
    for (QStackedWidget* stack : {m_upper, m_lists}) {
        for (int page = 0; page < stack->count(); ++page) {
            const auto policy = page == stack->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
            stack->widget(page)->setSizePolicy(policy, policy);
        }
    }
    auto* grid = static_cast<QGridLayout*>(layout());
    // In the daily view the pane and the list of the day's calls share the room beyond their own sizes, so
    // that a small window shows as many calls as to-dos and appointments.
    grid->setRowStretch(0, daily ? 1 : 0);
    MarkView();
    setUpdatesEnabled(true);
}

void CMeroView::MarkView() {
    m_commands[Command::PhoneBookView]->setChecked(m_view == MainView::PhoneBook);
    m_commands[Command::CallLogView]->setChecked(m_view == MainView::CallLog);
    m_commands[Command::DailyView]->setChecked(m_view == MainView::Daily);
}

} // namespace zeb
