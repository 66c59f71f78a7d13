#pragma once

#include "reports/ReportChoices.h"
#include "reports/ReportRunner.h"
#include "widgets/Dialog.h"

#include <array>
#include <optional>

class QComboBox;

namespace zeb {

class CLineEdit;
class CNumberField;
class CPeriodPanel;
class CRadioGroup;
class CTimeField;

/// The call-log report: a variant, an order, three filters and a range of a text, a duration or a time.
/// View and Print ask for the report only when the range runs upwards; Exit leaves the choices as they
/// were before the last View or Print.
class CCallLogReportDlg : public CDialog {
    Q_OBJECT

public:
    CCallLogReportDlg(Platform& platform, const CallReportChoices& choices);

    /// As the user left them, the bounds as typed.
    [[nodiscard]] CallReportChoices Choices() const;

    /// The report that View or Print asked for, with the bounds in the form that the range field has.
    [[nodiscard]] const CallReportRequest& Request() const { return m_request; }

signals:
    void Requested(zeb::Output output);

private:
    using Duration = std::array<CNumberField*, 3>;

    [[nodiscard]] QLayout* RangeLayout(const CallReportChoices& choices);
    [[nodiscard]] static Duration MakeDuration(const ClockTime& value);
    [[nodiscard]] static ClockTime DurationOf(const Duration& fields);
    void ShowRangeGroup();
    /// A group shown makes the window taller: it moves up as far as it must to stay whole on the screen.
    void KeepOnScreen();
    void OnPeriod();
    void OnRequest(Output output);
    [[nodiscard]] std::optional<CallRange> CheckedRange();

    CRadioGroup* m_variant;
    CRadioGroup* m_sort;
    CRadioGroup* m_answer;
    CRadioGroup* m_direction;
    CRadioGroup* m_read;
    QComboBox* m_rangeField;
    CLineEdit* m_from;
    CLineEdit* m_to;
    Duration m_shortest;
    Duration m_longest;
    CPeriodPanel* m_period;
    CTimeField* m_firstTime;
    CTimeField* m_lastTime;
    QWidget* m_textGroup;
    QWidget* m_durationGroup;
    QWidget* m_dateGroup;
    QWidget* m_times;
    CallReportRequest m_request;
};

} // namespace zeb
