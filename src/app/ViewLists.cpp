#include "app/MeroView.h"
#include "lists/DetailPane.h"
#include "lists/ListButtons.h"
#include "lists/ListFrame.h"
#include "lists/ListsController.h"
#include "lists/RecordList.h"
#include "planner/Planner.h"

namespace zeb {

void CMeroView::ConnectLists() {
    m_listsController = new CListsController(m_document, m_platform, m_colors);
    m_listsController->setParent(this);
    CListsController& lists = *m_listsController;
    Place(ViewArea::Details, &lists.DetailPane());
    Place(ViewArea::CallLogList, &lists.CallLogFrame());
    Place(ViewArea::PhoneBookList, &lists.PhoneBookFrame());
    Place(ViewArea::ListButtons, &lists.Buttons());
    m_selectedRecord = [this] {
        return m_listMode == ListMode::CallLog ? m_listsController->SelectedCall()
                                               : m_listsController->SelectedEntry();
    };

    // The view commands switch the form, and the lists follow it.
    const auto follow = [this] {
        m_listsController->SetMode(m_listMode == ListMode::PhoneBook, m_view == MainView::Daily);
    };
    connect(this, &CMeroView::ViewChanged, &lists, follow);
    connect(this, &CMeroView::ListModeChanged, &lists, follow);
    connect(&lists, &CListsController::SwitchRequested, this, [this] {
        ShowListMode(m_listMode == ListMode::PhoneBook ? ListMode::CallLog : ListMode::PhoneBook);
    });
    connect(this, &CMeroView::ColorsChanged, &lists, [this] { m_listsController->SetColorScheme(m_colors); });
    connect(&lists, &CListsController::StatusChanged, this,
            [this](const QString& sort, const QString& filter) {
                emit SortText(sort);
                emit FilterText(filter);
            });
    connect(&lists, &CListsController::Notice, this, &CMeroView::Notice);
}

void CMeroView::StartLists(MainView view) {
    // In the daily view the call log shows the calls of the planner's day. The planner is made after
    // the lists, so that it is connected here.
    if (m_planner) {
        m_listsController->SetCurrentDay(m_planner->CurrentDay());
        connect(m_planner, &CPlanner::DayChanged, m_listsController, &CListsController::SetCurrentDay);
    }
    const bool phoneBookMode =
        view == MainView::PhoneBook || (view == MainView::Daily && m_listMode == ListMode::PhoneBook);
    m_listsController->Start(phoneBookMode, view == MainView::Daily);
    // The keyboard starts in the list, not in the first value of the details above it.
    if (view != MainView::Daily) {
        CRecordList& list = phoneBookMode ? static_cast<CRecordList&>(m_listsController->PhoneBook())
                                          : m_listsController->CallLog();
        list.View().setFocus();
    }
}

} // namespace zeb
