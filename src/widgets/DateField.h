#pragma once

#include "tablelayer/DateStr.h"

#include <QWidget>

class QLineEdit;

namespace zeb {

class CClock;

/// A date shown as "MMM DD,CCYY", and the DATE button that opens the date picker on it.
class CDateField : public QWidget {
    Q_OBJECT

public:
    CDateField(const CClock& clock, const CDateStr& date);

    [[nodiscard]] const CDateStr& Date() const { return m_date; }
    void SetDate(const CDateStr& date);

private:
    void OnDateButton();

    const CClock& m_clock;
    CDateStr m_date;
    QLineEdit* m_text;
};

} // namespace zeb
