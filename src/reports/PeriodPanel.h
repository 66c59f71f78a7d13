#pragma once

#include "reports/ReportChoices.h"

#include <QWidget>

namespace zeb {

class CClock;
class CDateField;
class CRadioGroup;

/// The captions of the period buttons in the to-do, appointment and profile dialogs, as they have always
/// been spelt there.
extern const QStringList PeriodTexts;

/// The period buttons of a report dialog and the two days that they set. A preset fixes the days and
/// disables their fields; "Select Range" lets the user pick them.
class CPeriodPanel : public QWidget {
    Q_OBJECT

public:
    /// `texts` are the five buttons' captions, from the day to the range.
    CPeriodPanel(const CClock& clock, const QStringList& texts);

    /// Shows the days as they are given, without applying the preset.
    void Set(Period period, const Days& days);
    [[nodiscard]] Period GetPeriod() const;
    [[nodiscard]] Days GetDays() const;

signals:
    /// The user pressed a period button, and the days are set.
    void Chosen(zeb::Period period);

private:
    void OnChosen(int index);
    void Enable();

    const CClock& m_clock;
    CRadioGroup* m_period;
    CDateField* m_first;
    CDateField* m_last;
    QWidget* m_days;
};

} // namespace zeb
