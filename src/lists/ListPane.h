#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace zeb {

class CCallListView;
class CIndexStrip;
class CPhoneListView;
class CRecordListView;

/// The list of the main form, call log or phone book, in its frame with the column headings, the
/// phone book's index strip, and beside it the list's buttons and the record counter.
class CListPane final : public QWidget {
    Q_OBJECT

public:
    CListPane(CCallListView& callList, CPhoneListView& phoneList);

    /// Shows the phone book, else the call log; `title` names it.
    void ShowList(bool phoneBook, const QString& title);
    [[nodiscard]] bool ShowsPhoneBook() const;
    [[nodiscard]] CRecordListView& Shown() const;

    void SetIndexCaption(const QString& caption);
    void SetCounter(int position, int count);
    /// Find, previous and next; the others follow whether the list has rows.
    void EnableButtons(bool hasRows, bool canFindAgain);

    [[nodiscard]] CIndexStrip& IndexStrip() const { return *m_strip; }
    [[nodiscard]] QPushButton& SortButton() const { return *m_sort; }
    [[nodiscard]] QPushButton& FiltersButton() const { return *m_filters; }
    [[nodiscard]] QPushButton& FindButton() const { return *m_find; }
    [[nodiscard]] QPushButton& FindNextButton() const { return *m_findNext; }
    [[nodiscard]] QPushButton& FindPreviousButton() const { return *m_findPrevious; }
    [[nodiscard]] QString CounterText() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CCallListView& m_callList;
    CPhoneListView& m_phoneList;
    QWidget* m_headings;
    QStackedWidget* m_stack;
    QGroupBox* m_frame;
    QLabel* m_indexCaption;
    CIndexStrip* m_strip;
    QWidget* m_indexRow;
    QPushButton* m_sort;
    QPushButton* m_filters;
    QPushButton* m_find;
    QPushButton* m_findNext;
    QPushButton* m_findPrevious;
    QLabel* m_counter;
};

} // namespace zeb
