#pragma once

#include "reports/ReportChoices.h"
#include "widgets/Dialog.h"

namespace zeb {

class CPeriodPanel;
class CRadioGroup;

/// One contact's calls, to-do items or appointments of a period. `contact` is the contact's name line,
/// shown in the title.
class CPrintProfileDlg : public CDialog {
    Q_OBJECT

public:
    CPrintProfileDlg(Platform& platform, const QString& contact, const ProfileReportChoices& choices);

    [[nodiscard]] ProfileReportChoices Choices() const;

signals:
    void Requested(zeb::Output output);

private:
    CRadioGroup* m_list;
    CPeriodPanel* m_period;
};

/// "Ann Lee - Acme", "Ann Lee" or "Acme".
[[nodiscard]] QString ProfileTitle(const QString& firstName, const QString& lastName,
                                   const QString& business);

} // namespace zeb
