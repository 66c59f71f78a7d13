#pragma once

#include <QWidget>

#include <functional>

class QPushButton;

namespace zeb {

class CValueLabel;

/// The buttons beside the lists, which work on the list shown, and its record counter. Other features
/// may put buttons of their own into the column; Tab goes through them all from the top down.
class CListButtons final : public QWidget {
    Q_OBJECT

public:
    CListButtons();

    void SetCounter(int position, int count);
    [[nodiscard]] QString CounterText() const;
    /// Sort and Find want rows; Next and Previous a Find that found something.
    void Enable(bool hasRows, bool canFindAgain);
    /// Puts a button of another feature under New.
    void AddButton(QPushButton* button);
    /// What New does; the button stays disabled without it.
    void SetNewHandler(std::function<void()> handler);
    /// New is there only where it adds an entry: beside the detailed phone book.
    void ShowNew(bool shown);

signals:
    void Sort();
    void Filters();
    void Find();
    void FindNext();
    void FindPrevious();

protected:
    bool event(QEvent* event) override;

private:
    void OrderTabs();

    QPushButton* m_new;
    std::function<void()> m_newHandler;
    QPushButton* m_sort;
    QPushButton* m_find;
    QPushButton* m_findNext;
    QPushButton* m_findPrevious;
    CValueLabel* m_counter;
};

} // namespace zeb
