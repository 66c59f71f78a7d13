#pragma once

#include "lists/CallLog.h"
#include "lists/PhoneBook.h"

#include <QObject>

#include <QPointer>

namespace zeb {

class CDetailPane;
class CListPane;

/// The three views of the main window.
enum class MainView { PhoneBook, CallLog, Daily };

/// The two lists of the main form with their pane and the details of the selected record: which list is
/// shown in which view, and what the other features ask of the lists. The main form places the two panes.
class CListsController : public QObject {
    Q_OBJECT

public:
    CListsController(CMeroDoc& document, Platform& platform);
    ~CListsController() override;

    [[nodiscard]] CListPane& ListPane() const { return *m_listPane; }
    [[nodiscard]] CDetailPane& DetailPane() const { return *m_detailPane; }
    [[nodiscard]] CCallLog& CallLog() const { return *m_callLog; }
    [[nodiscard]] CPhoneBook& PhoneBook() const { return *m_phoneBook; }

    /// Fills both lists from the open tables and shows that view.
    void Start(MainView view);

    /// The detailed views show their own list; the daily view keeps the list it had, and the call log
    /// then holds the calls of the current day.
    void ShowView(MainView view);
    [[nodiscard]] MainView View() const { return m_view; }
    /// Whether the phone book is the list shown.
    [[nodiscard]] bool PhoneBookMode() const { return m_phoneBookMode; }
    /// Shows the other list in the daily view.
    void SwitchListMode();

    /// The day that the daily view shows.
    void SetCurrentDay(const CDateStr& day);

    /// The selected call or entry, whichever list is shown; `NoRecord` when none.
    [[nodiscard]] RecordNumber SelectedCall() const { return m_callLog->CurrentNumber(); }
    [[nodiscard]] RecordNumber SelectedEntry() const { return m_phoneBook->CurrentNumber(); }
    [[nodiscard]] std::optional<CallRecord> SelectedCallRecord() const;
    [[nodiscard]] std::optional<PhoneRecord> SelectedEntryRecord() const;

    /// After a call is logged: the call log filled anew, and that call selected.
    void RefillAndSelectCall(RecordNumber number);

    /// After the preferences changed [Color] scheme.
    void SetColorScheme(int setting);

    [[nodiscard]] QString SortStatusText() const;
    [[nodiscard]] QString FilterStatusText() const;

signals:
    void CallSelected(zeb::RecordNumber number);
    void EntrySelected(zeb::RecordNumber number);
    /// A double click or Enter on a row.
    void CallOpened(zeb::RecordNumber number);
    void EntryOpened(zeb::RecordNumber number);
    void ViewChanged(zeb::MainView view);
    /// For the two panes of the status bar.
    void StatusChanged(const QString& sort, const QString& filter);
    /// A notice for the status bar's message area.
    void StatusMessage(const QString& text);

private:
    void ConnectLists();
    void ConnectButtons();
    void ShowList(bool phoneBook);
    void ShowSelected();
    void UpdateCounter();
    void UpdateStatus();
    [[nodiscard]] CRecordList& Current() const;

    CMeroDoc& m_document;
    Platform& m_platform;
    // The panes belong to the window that they are placed in, or else to this controller.
    QPointer<CListPane> m_listPane;
    QPointer<CDetailPane> m_detailPane;
    CCallLog* m_callLog;
    CPhoneBook* m_phoneBook;
    MainView m_view = MainView::CallLog;
    bool m_phoneBookMode = false;
    CDateStr m_day;
};

} // namespace zeb
