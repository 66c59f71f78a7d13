/*
 * Asks for one of three lists and for the day it should cover. View and Print only emit Requested
 * and leave the dialog open; the receiver finds the current state through Choices(). The date
 * field can be edited only while "Select Date" is chosen.
 */
#include "reports/DailyReportDlg.h"

#include "platform/Platform.h"
#include "widgets/DateField.h"
#include "widgets/Fields.h"
#include "widgets/Layout.h"

namespace zeb {

CDailyReportDlg::CDailyReportDlg(Platform& platform, const DailyReportChoices& choices)
    : CDialog(platform, "Daily Report"),
      m_list(new CRadioGroup({"Phone Calls", "ToDo", "Appointments"}, static_cast<int>(choices.list))),
      m_dateChoice(new CRadioGroup({"Today", "Select Date"}, choices.isChosenDay ? 1 : 0)),
      m_day(new CDateField(platform.clock,
                           choices.isChosenDay ? choices.day : CDateStr::Today(platform.clock))),
      m_dayControls(Panel(Grid{{"Select Date", m_day}})) {
    setLayout(Column{Row{Group{"Report", m_list}, Group{"Day", Column{m_dateChoice, m_dayControls}}},
                     Buttons{Button("&View", [this] { emit Requested(Output::Screen); }),
                             Button("&Print", [this] { emit Requested(Output::Printer); }), Ok("&Exit"),
                             Help(HelpTopic::DailyReport)}});
    connect(m_dateChoice, &CRadioGroup::Chosen, this, &CDailyReportDlg::OnDateChoice);
    // The first state is set by hand from the same flag that picked the radio button, as
    // OnDateChoice only follows later changes.
    m_dayControls->setEnabled(choices.isChosenDay);
}

DailyReportChoices CDailyReportDlg::Choices() const {
    // Position 1 is "Select Date", so the order of the two labels matters here and in
    // OnDateChoice.
    return {DailyList(m_list->Current()), m_dateChoice->Current() == 1, m_day->Date()};
}

void CDailyReportDlg::OnDateChoice(int choice) {
    // Going back to "Today" overwrites the day that was picked, so the field does not show a day
    // that no longer counts.
    if (choice == 0)
        m_day->SetDate(CDateStr::Today(m_platform.clock));
    m_dayControls->setEnabled(choice == 1);
}

} // namespace zeb
