#pragma once

#include "tablelayer/DateStr.h"

#include <QDialog>

class QLabel;

namespace zeb {

class CMonthGrid;

/// The date picker: a small month calendar that ends when a day is clicked, or Enter is pressed on it.
class CCalendarPopupDlg : public QDialog {
    Q_OBJECT

public:
    CCalendarPopupDlg(const CDateStr& today, QWidget* parent);

    /// It opens below this point of the screen, with two thirds of its width to the left of it.
    void SetAnchor(QPoint anchor);

    /// It starts on today when `date` is blank or malformed.
    void SetDate(const CDateStr& date);

    /// The day picked; after Esc, the date that was set.
    [[nodiscard]] CDateStr GetDate() const;

private:
    void Show(const CDateStr& date);

    CDateStr m_today;
    CDateStr m_originalDate;
    QLabel* m_caption;
    CMonthGrid* m_grid;
};

} // namespace zeb
