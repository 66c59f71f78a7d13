#pragma once

#include "dbase/Schema.h"
#include "printing/ReportEngine.h"
#include "widgets/ColorScheme.h"

#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QStackedWidget;

namespace zeb {

class CCommands;
class CContacts;
class CDeleter;
class CDateStr;
struct DraggedRow;
struct ProfileChoices;
class CClockPanel;
class CDropPicture;
class CLetters;
class CListsController;
class CMeroDoc;
class CReports;
class CTimer;
class CDailyPane;
class CDialler;
class CIncomingWindow;
class CPhoneLine;
class CPlanner;
class CReminders;
class CRollover;
struct Platform;

/// The three views of the main form.
enum class MainView { PhoneBook, CallLog, Daily };

/// Which of the two lists is the main list: that of the detail pane and the list buttons.
enum class ListMode { CallLog = 0, PhoneBook = 1 };

/// The named places of the form's layout, each of which one feature fills with `Place`:
///
///     +-------------------------------------------+-------------+
///     | Details (the detailed views)              | clock panel |
///     |   or Planner (the daily view)             |             |
///     +-------------+-----------------------------+-------------+
///     | ListButtons | CallLogList or PhoneBookList| drop pictures|
///     +-------------+-----------------------------+-------------+
enum class ViewArea { Details, Planner, CallLogList, PhoneBookList, ListButtons };

/// The pictures beside the lists on which a row can be dropped.
enum class DropTarget { Delete, Dial, ContactProfile };

/// The main form. It owns the controllers of the features and connects them; what a feature does lives
/// on its own controller, in its own folder. Each feature is wired in a file of its own in this folder
/// (`ViewLists.cpp`, `ViewTelephony.cpp`, ...), which defines its three members below.
class CMeroView : public QWidget {
    Q_OBJECT

public:
    CMeroView(CMeroDoc& document, Platform& platform, CCommands& commands, QWidget* parent = nullptr);
    ~CMeroView() override;

    /// Opens the tables, fills the lists, opens the port and shows the reminders that are due, then
    /// starts the timer. After false the program must end.
    [[nodiscard]] bool OnInitialUpdate();

    /// Puts `widget` into its place, which it then owns, in place of what was there.
    void Place(ViewArea area, QWidget* widget);
    [[nodiscard]] QWidget* At(ViewArea area) const;

    [[nodiscard]] MainView View() const { return m_view; }
    [[nodiscard]] ListMode Mode() const { return m_listMode; }

    /// Shows that view; nothing when it is shown already. The detailed views set their list mode; the
    /// daily view keeps the one there is.
    void ShowView(MainView view);
    /// Nothing when it is the mode already.
    void ShowListMode(ListMode mode);

    /// The colours of the lists and captions; the system's when there is no scheme.
    [[nodiscard]] const CColorScheme& Colors() const { return m_colors; }
    /// Chooses the scheme of the [Color] setting anew, after it was changed.
    void SetColorScheme();

    [[nodiscard]] CClockPanel& ClockPanel() const { return *m_clock; }
    /// The phone-book and call-log lists: their selection, and the refill after a call is logged.
    [[nodiscard]] CListsController& Lists() const { return *m_listsController; }
    [[nodiscard]] CDropPicture& DropPicture(DropTarget target) const;

signals:
    /// Every 400 ms once the initial update is done.
    void Tick();

    /// After the view or the list mode changed; the form is laid out for it already.
    void ViewChanged(zeb::MainView view);
    void ListModeChanged(zeb::ListMode mode);

    /// After `SetColorScheme`; what paints with the scheme repaints.
    void ColorsChanged();

    /// The texts of the status bar's two panes: the list's sort order, and "Filter:On" or "Filter:Off".
    void SortText(const QString& text);
    void FilterText(const QString& text);
    /// A notice that the status bar keeps in sight until it changes; empty when there is none.
    void Notice(const QString& text);

private:
    // Each makes the feature's controllers and widgets and binds its commands; called by the constructor.
    void ConnectLists();
    void ConnectTelephony();
    void ConnectPlanner();
    void ConnectContacts();
    void ConnectReports();
    /// The Envelope button beside the phone book; called by `ConnectReports`.
    void ConnectEnvelope();
    /// The weekly, monthly and yearly calendars and the time chart; called by `ConnectPlanner`.
    void ConnectCalendars();
    /// The call windows and dialling out, on the line; called by `ConnectTelephony`.
    void ConnectCalls(CPhoneLine& line);

    // Each runs the feature's part of the initial update, in this order.
    /// Fills the lists for the view that the start shows, so that none is filled for another first.
    void StartLists(MainView view);
    void StartPlanner();
    void StartTelephony();
    /// Last: the box of the reminders already due, once the window is shown and the port is open.
    void PostStartupReminders();

    // The telephony's part of the shut-down, called by the destructor. The other features store every
    // change when it is made, and have nothing left to do at the end.
    void StopTelephony();

    // The form's own part, in MeroViewLayout.cpp.
    void BuildLayout();
    void BindViewCommands();
    void LayOut();
    /// The check mark of the view's command.
    void MarkView();
    void StartTimer();

    CMeroDoc& m_document;
    Platform& m_platform;
    CCommands& m_commands;
    CColorScheme m_colors;

    MainView m_view = MainView::CallLog;
    ListMode m_listMode = ListMode::CallLog;

    std::map<ViewArea, QWidget*> m_areas;
    QStackedWidget* m_upper = nullptr;
    QStackedWidget* m_lists = nullptr;
    QWidget* m_buttonSlot = nullptr;
    CClockPanel* m_clock = nullptr;
    std::map<DropTarget, CDropPicture*> m_drops;
    std::unique_ptr<CTimer> m_timer;

    // The planner's controllers and its daily pane, children of the view.
    CPlanner* m_planner = nullptr;
    CReminders* m_reminders = nullptr;
    CRollover* m_rollover = nullptr;
    CDailyPane* m_dailyPane = nullptr;
    // Reports (ViewReports.cpp). The engine holds the one printer that every print goes to.
    CReportEngine m_reportEngine{m_platform};
    CReports* m_reports = nullptr;
    CLetters* m_letters = nullptr;
    CListsController* m_listsController = nullptr; ///< A child of the form.

    /// The record of the row selected in the list shown: a call in call-log mode, else an entry;
    /// `NoRecord` when none. The lists' wiring sets it; Make Call dials it.
    std::function<RecordNumber()> m_selectedRecord;

    // The telephony's controllers (ViewTelephony.cpp, ViewCalls.cpp), children of the view.
    CPhoneLine* m_phoneLine = nullptr;
    CIncomingWindow* m_incomingWindow = nullptr;
    CDialler* m_dialler = nullptr;

    // Contacts (ViewContacts.cpp): entries and calls, profile, deletion, search, preferences; children
    // of the view.
    CContacts* m_contacts = nullptr;
    CDeleter* m_deleter = nullptr;
    /// Dragging rows of the four lists onto the form's targets (ViewDragDrop.cpp); called by
    /// `ConnectContacts`.
    void ConnectDragDrop();
    // What a row dropped on a target does.
    void DeleteDropped(const DraggedRow& row);
    void DialDropped(const DraggedRow& row);
    void MoveDropped(const DraggedRow& row, const CDateStr& day);
    /// Record > Delete and Record > Find; called by `ConnectContacts`.
    void ConnectDeletion();
    void ConnectSearch();
    /// Preferences, the user fields' captions and the notes viewer; called by `ConnectContacts`.
    void ConnectSetup();
    /// Record > Contact and the call windows' profile buttons; called by `ConnectContacts`.
    void ConnectProfile();
    /// The profile of entry `entry`; a message when it is `NoRecord`.
    void ShowContactProfile(RecordNumber entry);
    [[nodiscard]] ProfileChoices CurrentProfileChoices() const;
};

} // namespace zeb
