/*
 * Keeps a group of period buttons and two date fields in step. A pressed button goes through
 * OnChosen, which works out the days, shows them with Set and only then emits Chosen, so a
 * listener that calls GetDays reads the new days. Button indexes are cast straight to Period, so
 * the captions must follow the order of that enum.
 */
#include "reports/PeriodPanel.h"

#include "widgets/DateField.h"
#include "widgets/Fields.h"
#include "widgets/Layout.h"

#include <QLayout>

namespace zeb {

const QStringList PeriodTexts{"Curent Day", "Current Week", "Curent Month", "Curent Year", "Select Range"};

CPeriodPanel::CPeriodPanel(const CClock& clock, const QStringList& texts)
    : m_clock(clock),
      m_period(new CRadioGroup(texts)),
      m_first(new CDateField(clock, CDateStr::Today(clock))),
      m_last(new CDateField(clock, CDateStr::Today(clock))),
      m_days(Panel(Grid{{"From Date", m_first}, {"To Date", m_last}})) {
    setLayout(Row{m_period, m_days});
    layout()->setContentsMargins({});
    connect(m_period, &CRadioGroup::Chosen, this, &CPeriodPanel::OnChosen);
}

void CPeriodPanel::Set(Period period, const Days& days) {
    m_period->SetCurrent(static_cast<int>(period));
    m_first->SetDate(days.first);
    m_last->SetDate(days.last);
    Enable();
}

Period CPeriodPanel::GetPeriod() const {
    return Period(m_period->Current());
}

Days CPeriodPanel::GetDays() const {
    return {m_first->Date(), m_last->Date()};
}

void CPeriodPanel::OnChosen(int index) {
    // For Range this gives back the days already in the fields, so the user starts editing from
    // the last preset.
    const Days days = PeriodDays(Period(index), CDateStr::Today(m_clock), GetDays());
    Set(Period(index), days);
    emit Chosen(Period(index));
}

void CPeriodPanel::Enable() {
    m_days->setEnabled(GetPeriod() == Period::Range);
}

} // namespace zeb
