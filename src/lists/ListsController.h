#pragma once

#include "lists/CallLog.h"
#include "lists/PhoneBook.h"

#include <QObject>
#include <QPointer>

namespace zeb {

class CDetailPane;
class CIndexStrip;
class CListButtons;
class CListFrame;

/// The two lists of the main form, their buttons and the details of the selected record, and what the
/// other features ask of the lists. The main form places the widgets and switches the views; it tells the
/// controller which list is the main one, and whether the daily view is shown.
class CListsController : public QObject {
    Q_OBJECT

public:
    CListsController(CMeroDoc& document, Platform& platform, const CColorScheme& colors);
    ~CListsController() override;

    [[nodiscard]] CListFrame& CallLogFrame() const { return *m_callFrame; }
    [[nodiscard]] CListFrame& PhoneBookFrame() const { return *m_phoneFrame; }
    [[nodiscard]] CListButtons& Buttons() const { return *m_buttons; }
    [[nodiscard]] CDetailPane& DetailPane() const { return *m_detailPane; }
    /// The lists, filled if they were not yet.
    [[nodiscard]] CCallLog& CallLog() const;
    [[nodiscard]] CPhoneBook& PhoneBook() const;

    /// Fills the shown list from the open tables. The other is filled when it is shown or asked for, so
    /// that the first window is painted without it.
    void Start(bool phoneBookMode, bool dailyView);

    /// The main list, and whether the daily view is shown, where the call log holds the calls of the
    /// current day. The call log is filled anew when it comes back from the phone book or the daily view.
    void SetMode(bool phoneBookMode, bool dailyView);

    /// The day that the daily view shows.
    void SetCurrentDay(const CDateStr& day);

    /// The selected call or entry, whichever list is shown; `NoRecord` when none.
    [[nodiscard]] RecordNumber SelectedCall() const { return CallLog().CurrentNumber(); }
    [[nodiscard]] RecordNumber SelectedEntry() const { return PhoneBook().CurrentNumber(); }
    [[nodiscard]] std::optional<CallRecord> SelectedCallRecord() const;
    [[nodiscard]] std::optional<PhoneRecord> SelectedEntryRecord() const;

    /// After a call is logged: the call log filled anew, and that call selected.
    void RefillAndSelectCall(RecordNumber number);

    /// After the preferences changed [Color] scheme.
    void SetColorScheme(const CColorScheme& colors);

    [[nodiscard]] QString SortStatusText() const;
    [[nodiscard]] QString FilterStatusText() const;

signals:
    void CallSelected(zeb::RecordNumber number);
    void EntrySelected(zeb::RecordNumber number);
    /// A double click or Enter on a row.
    void CallOpened(zeb::RecordNumber number);
    void EntryOpened(zeb::RecordNumber number);
    /// A click beside the list in the daily view asks for the other list.
    void SwitchRequested();
    /// For the two panes of the status bar.
    void StatusChanged(const QString& sort, const QString& filter);
    /// A notice that the status bar keeps in sight until it changes; empty when there is none.
    void Notice(const QString& text);

private:
    void ConnectLists();
    void ConnectButtons();
    void ShowSelected();
    void UpdateCounter();
    void UpdateStatus();
    [[nodiscard]] CRecordList& Current() const;
    [[nodiscard]] CIndexStrip& IndexStrip() const;
    /// The day of the call log, in the daily view.
    [[nodiscard]] std::optional<CDateStr> CallLogDay() const;

    CMeroDoc& m_document;
    Platform& m_platform;
    // The panes belong to the window that they are placed in, or else to this controller.
    QPointer<CListFrame> m_callFrame;
    QPointer<CListFrame> m_phoneFrame;
    QPointer<CListButtons> m_buttons;
    QPointer<CDetailPane> m_detailPane;
    CCallLog* m_callLog;
    CPhoneBook* m_phoneBook;
    // Not yet filled since the start.
    mutable bool m_callLogUnfilled = false;
    mutable bool m_phoneBookUnfilled = false;
    bool m_phoneBookMode = false;
    bool m_dailyView = false;
    CDateStr m_day;
};

} // namespace zeb
