#pragma once

#include "reports/ReportChoices.h"
#include "widgets/Dialog.h"

namespace zeb {

class CDateField;
class CRadioGroup;

/// The calls, to-do items or appointments of one day.
class CDailyReportDlg : public CDialog {
    Q_OBJECT

public:
    CDailyReportDlg(Platform& platform, const DailyReportChoices& choices);

    /// The day is today's unless one was chosen.
    [[nodiscard]] DailyReportChoices Choices() const;

signals:
    void Requested(zeb::Output output);

private:
    void OnDateChoice(int choice);

    CRadioGroup* m_list;
    CRadioGroup* m_dateChoice;
    CDateField* m_day;
    QWidget* m_dayControls;
};

} // namespace zeb
