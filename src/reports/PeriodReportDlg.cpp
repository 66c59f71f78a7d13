/*
 * Shows a report type and a period, and emits Requested when View or Print is pressed, without
 * closing. The signal carries only the output, so the receiver has to fetch the rest through
 * Choices.
 */
#include "reports/PeriodReportDlg.h"

#include "platform/Platform.h"
#include "reports/PeriodPanel.h"
#include "widgets/Fields.h"
#include "widgets/Layout.h"

namespace zeb {

// There are only two type buttons, so a variant other than Summary selects Details; Medium would
// come back from Choices as Details.
CPeriodReportDlg::CPeriodReportDlg(Platform& platform, const QString& title, HelpTopic help,
                                   const PeriodReportChoices& choices)
    : CDialog(platform, title),
      m_variant(new CRadioGroup({"Summary", "Details"}, choices.variant == ReportVariant::Summary ? 0 : 1)),
      m_period(new CPeriodPanel(platform.clock, PeriodTexts)) {
    m_period->Set(choices.period, choices.days);
    setLayout(Column{
        Row{Group{"Select Period", m_period}, Group{"Report Type", m_variant}},
        Buttons{Button("&View", [this] { emit Requested(Output::Screen); }),
                Button("&Print", [this] { emit Requested(Output::Printer); }), Ok("&Exit"), Help(help)}});
}

PeriodReportChoices CPeriodReportDlg::Choices() const {
    return {m_variant->Current() == 0 ? ReportVariant::Summary : ReportVariant::Details,
            m_period->GetPeriod(), m_period->GetDays()};
}

} // namespace zeb
