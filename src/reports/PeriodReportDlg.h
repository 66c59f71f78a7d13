#pragma once

#include "reports/ReportChoices.h"
#include "widgets/Dialog.h"

namespace zeb {

class CPeriodPanel;
class CRadioGroup;

/// The to-do and the appointment report dialogs: a variant and a period. View and Print ask for the report
/// and leave the dialog open; Exit keeps the choices.
class CPeriodReportDlg : public CDialog {
    Q_OBJECT

public:
    CPeriodReportDlg(Platform& platform, const QString& title, HelpTopic help,
                     const PeriodReportChoices& choices);

    [[nodiscard]] PeriodReportChoices Choices() const;

signals:
    void Requested(zeb::Output output);

private:
    CRadioGroup* m_variant;
    CPeriodPanel* m_period;
};

} // namespace zeb
