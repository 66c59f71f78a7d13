#pragma once

#include "lists/FilterRules.h"
#include "widgets/Dialog.h"

#include <optional>

class QComboBox;

namespace zeb {

class CDateField;
class CLineEdit;
class CNumberField;
class CRadioGroup;
class CTimeField;

/// Chooses which calls the call log shows: by direction, answer and read state, and within a range of one
/// field, typed as text, set as a duration, or as dates and times.
class CCallLogFilterDlg final : public CDialog {
    Q_OBJECT

public:
    /// `dailyView`: the list shows one day, so that the date range cannot be edited.
    CCallLogFilterDlg(Platform& platform, const CallFilterChoice& choice, bool dailyView);

    /// The choice accepted by OK, with the bounds of its range written out.
    [[nodiscard]] const CallFilterChoice& Choice() const { return m_choice; }

protected:
    void OnOK() override;

private:
    [[nodiscard]] QWidget* MakeTextRange();
    [[nodiscard]] QWidget* MakeDurationRange();
    [[nodiscard]] QWidget* MakeDateRange();
    void ShowRangeOf(int field);
    void ApplyPeriod(int period);
    void Take();

    CallFilterChoice m_choice;
    bool m_dailyView;
    QComboBox* m_field;
    CRadioGroup* m_answer;
    CRadioGroup* m_direction;
    CRadioGroup* m_read;
    CLineEdit* m_from;
    CLineEdit* m_to;
    std::array<CNumberField*, 3> m_durationFrom{};
    std::array<CNumberField*, 3> m_durationTo{};
    CDateField* m_fromDate = nullptr;
    CDateField* m_toDate = nullptr;
    CTimeField* m_fromTime = nullptr;
    CTimeField* m_toTime = nullptr;
    CRadioGroup* m_period = nullptr;
    QWidget* m_textRange;
    QWidget* m_durationRange;
    QWidget* m_dateRange;
    QPushButton* m_ok;
};

/// The choice made; nothing after Cancel.
[[nodiscard]] std::optional<CallFilterChoice> EditCallListFilter(Platform& platform,
                                                                 const CallFilterChoice& choice,
                                                                 bool dailyView);

} // namespace zeb
