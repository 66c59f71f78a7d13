/*
 * Lets the user choose what a call-log report shows, in which order and over which range, and
 * turns the choices into a request. The range field decides which of three groups of controls is
 * visible: text bounds, durations, or days with times. View and Print both go through OnRequest,
 * which has the range checked, stores the request and then emits Requested, so a receiver can read
 * Request() at once. Choices() gives the raw state of the controls instead, whether or not the
 * range would pass.
 */
#include "reports/CallLogReportDlg.h"

#include "platform/Platform.h"
#include "reports/PeriodPanel.h"
#include "widgets/Fields.h"
#include "widgets/Layout.h"
#include "widgets/SpinFields.h"

#include <QComboBox>
#include <QLayout>
#include <QScreen>

namespace zeb {
namespace {

constexpr int BoundLength = 50;
constexpr const char* NotUpwards = "From_Field must be smaller than or equal to To_Field !";

// The time fields work in minutes of the day, so seconds are dropped: 14:30:45 becomes 870, and
// TimeOf(870) gives 14:30 back.
int MinuteOf(const ClockTime& time) {
    return time.hours * 60 + time.minutes;
}
ClockTime TimeOf(int minuteOfDay) {
    return {minuteOfDay / 60, minuteOfDay % 60};
}

// Two digits are enough for each part, as the hours field ends at 99. 1 hour, 5 minutes and 9
// seconds give "01:05:09".
QString DurationText(const ClockTime& duration) {
    return QString::asprintf("%02d:%02d:%02d", duration.hours, duration.minutes, duration.seconds);
}

// The day and the time are joined with nothing between them. CheckedRange compares two of these as
// text, so the zero padding matters: without it "9:05" would sort after "10:00".
QString Moment(const CDateStr& day, int minuteOfDay) {
    return day.Text() + QString::asprintf("%02d:%02d", minuteOfDay / 60, minuteOfDay % 60);
}

} // namespace

// The choices are cast to button and list positions here, and Choices() casts them back. The
// labels must therefore stay in the order of the enum values; a label moved alone would silently
// select something else.
CCallLogReportDlg::CCallLogReportDlg(Platform& platform, const CallReportChoices& choices)
    : CDialog(platform, "Call Log Report"),
      m_variant(new CRadioGroup({"Summary", "Medium", "Details"}, static_cast<int>(choices.variant))),
      m_sort(new CRadioGroup(
          {"First Name", "Last Name", "Company Name", "Phone Number", "Category", "Date && Time", "Duration"},
          static_cast<int>(choices.sort), 2)),
      m_answer(new CRadioGroup({"Answered Calls", "Unanswered Calls", "Both"},
                               static_cast<int>(choices.filter.answer))),
      m_direction(new CRadioGroup({"InComing Calls", "OutGoing Calls", "Both"},
                                  static_cast<int>(choices.filter.direction))),
      m_read(new CRadioGroup({"New Calls", "Old Calls", "Both"}, static_cast<int>(choices.filter.read))),
      m_rangeField(
          Choice({"None", "First Name", "Last Name", "Company Name", "Called/Calling Number", "Home Phone",
                  "Company Phone", "Fax", "Mobile", "Email", "Category", "Duration", "Call Date"},
                 static_cast<int>(choices.filter.range.field))),
      m_from(new CLineEdit(BoundLength, choices.filter.range.from)),
      m_to(new CLineEdit(BoundLength, choices.filter.range.to)),
      m_shortest(MakeDuration(choices.shortest)),
      m_longest(MakeDuration(choices.longest)),
      m_period(new CPeriodPanel(
          platform.clock, {"Current Day", "Current Week", "Current Month", "Current Year", "Select Range"})),
      m_firstTime(new CTimeField(MinuteOf(choices.firstTime))),
      m_lastTime(new CTimeField(MinuteOf(choices.lastTime))) {
    m_period->Set(choices.period, choices.days);
    // RangeLayout runs while this layout is being built and creates the group panels, so nothing
    // may call ShowRangeGroup before this statement.
    setLayout(Column{Row{Group{"Report Type", m_variant}, Group{"Sort By", m_sort}},
                     Row{Group{"Answer", m_answer}, Group{"Direction", m_direction}, Group{"Read", m_read}},
                     Group{"Select Range", RangeLayout(choices)},
                     Buttons{Button("&View", [this] { OnRequest(Output::Screen); }),
                             Button("&Print", [this] { OnRequest(Output::Printer); }), Cancel("&Exit"),
                             Help(HelpTopic::CallReport)}});
    // QComboBox::activated comes only from the user's own choice, not from setting the index in
    // code, hence the direct call to ShowRangeGroup below.
    connect(m_rangeField, &QComboBox::activated, this, &CCallLogReportDlg::ShowRangeGroup);
    connect(m_period, &CPeriodPanel::Chosen, this, &CCallLogReportDlg::OnPeriod);
    ShowRangeGroup();
}

// Besides returning the layout, this sets m_textGroup, m_durationGroup, m_dateGroup and m_times,
// which the other methods use without a null check. The times have a panel of their own within the
// date group, so that they can be disabled while the period stays usable.
QLayout* CCallLogReportDlg::RangeLayout(const CallReportChoices&) {
    m_textGroup = Panel(Grid{{"&From:", m_from}, {"&To:", m_to}});
    const auto durationRow = [](const Duration& fields) {
        return Row{Named("Hours", fields[0]),   ":",    Named("Minutes", fields[1]), ":",
                   Named("Seconds", fields[2]), Stretch};
    };
    m_durationGroup = Panel(Grid{{"From:", durationRow(m_shortest)}, {"To:", durationRow(m_longest)}});
    m_times = Panel(Grid{{"From Time", m_firstTime}, {"To Time", m_lastTime}});
    m_dateGroup = Panel(Row{m_period, m_times});
    return Column{Row{"&Field:", m_rangeField, Stretch}, m_textGroup, m_durationGroup, m_dateGroup};
}

// Returns the fields in the order hours, minutes, seconds, on which the layout, DurationOf and the
// carrying below all rely. The carry of the hours field is connected to nothing.
CCallLogReportDlg::Duration CCallLogReportDlg::MakeDuration(const ClockTime& value) {
    const Duration fields{new CNumberField(0, 99, value.hours), new CNumberField(0, 59, value.minutes),
                          new CNumberField(0, 59, value.seconds)};
    // Seconds carry into minutes, and minutes into hours.
    for (std::size_t unit = 1; unit < fields.size(); ++unit)
        QObject::connect(fields[unit], &CNumberField::Carried, fields[unit - 1], &CNumberField::stepBy);
    return fields;
}

ClockTime CCallLogReportDlg::DurationOf(const Duration& fields) {
    return {fields[0]->value(), fields[1]->value(), fields[2]->value()};
}

// The text bounds are returned as typed even when the range is a duration or a date, so switching
// the field loses nothing. OnRequest later replaces the range in the request with the checked one.
CallReportChoices CCallLogReportDlg::Choices() const {
    return {.variant = ReportVariant(m_variant->Current()),
            .sort = CallOrder(m_sort->Current()),
            .filter = {AnswerFilter(m_answer->Current()),
                       DirectionFilter(m_direction->Current()),
                       ReadFilter(m_read->Current()),
                       {CallRangeField(m_rangeField->currentIndex()), m_from->text(), m_to->text()}},
            .shortest = DurationOf(m_shortest),
            .longest = DurationOf(m_longest),
            .days = m_period->GetDays(),
            .firstTime = TimeOf(m_firstTime->MinuteOfDay()),
            .lastTime = TimeOf(m_lastTime->MinuteOfDay()),
            .period = m_period->GetPeriod()};
}

// Shows at most one group, and none for "None".
void CCallLogReportDlg::ShowRangeGroup() {
    const auto field = CallRangeField(m_rangeField->currentIndex());
    // This relies on the order of the list: the text fields stand between "None" and "Duration",
    // at positions 1 to 10. A new text field must go in there, in the enum as well.
    m_textGroup->setVisible(field != CallRangeField::None && field < CallRangeField::Duration);
    m_durationGroup->setVisible(field == CallRangeField::Duration);
    m_dateGroup->setVisible(field == CallRangeField::DateTime);
    // A fixed period is worked out again from today's date whenever the date group comes up, so
    // stored days from an earlier day do not linger.
    if (field == CallRangeField::DateTime && m_period->GetPeriod() != Period::Range)
        OnPeriod();
    m_times->setEnabled(m_period->GetPeriod() == Period::Range);
    KeepOnScreen();
}

void CCallLogReportDlg::KeepOnScreen() {
    // The constructor gets here before the dialog is shown, when there is no position to correct
    // yet.
    if (!isVisible())
        return;
    // Applies the changed visibility right away; otherwise the frame measured below could still
    // have its old height.
    layout()->activate();
    const QRect room = screen()->availableGeometry();
    // A frame that ends at 1100 on a screen area ending at 1050 moves up by 50. The limit at the
    // top keeps the title bar in reach when the window is taller than the screen area.
    if (const int overflow = frameGeometry().bottom() - room.bottom(); overflow > 0)
        move(x(), std::max(room.top(), y() - overflow));
}

// A fixed period sets its own days and covers them from 00:00 to 23:59, overwriting times that
// were entered before. "Select Range" leaves the days and times alone and only enables the time
// fields.
void CCallLogReportDlg::OnPeriod() {
    const Period period = m_period->GetPeriod();
    if (period != Period::Range) {
        m_period->Set(period, PeriodDays(period, CDateStr::Today(m_platform.clock), m_period->GetDays()));
        m_firstTime->SetMinuteOfDay(0);
        m_lastTime->SetMinuteOfDay(23 * 60 + 59);
    }
    m_times->setEnabled(period == Period::Range);
}

void CCallLogReportDlg::OnRequest(Output output) {
    const std::optional<CallRange> range = CheckedRange();
    // The user has already had the message, and m_request keeps what the last accepted View or
    // Print put there.
    if (!range)
        return;
    const CallReportChoices choices = Choices();
    m_request = {choices.variant, choices.sort, choices.filter};
    m_request.filter.range = *range;
    emit Requested(output);
}

// Returns the range in the form the report needs, or nothing after telling the user that the
// bounds run downwards. Equal bounds pass in each case.
std::optional<CallRange> CCallLogReportDlg::CheckedRange() {
    const auto field = CallRangeField(m_rangeField->currentIndex());
    const CallReportChoices choices = Choices();
    // An empty range is returned here, so text left in the hidden bounds does not reach the
    // request.
    if (field == CallRangeField::None)
        return CallRange{};
    if (field == CallRangeField::Duration) {
        if (choices.shortest > choices.longest) {
            Refuse(NotUpwards, nullptr);
            return std::nullopt;
        }
        return CallRange{field, DurationText(choices.shortest), DurationText(choices.longest)};
    }
    if (field == CallRangeField::DateTime) {
        const QString first = Moment(choices.days.first, m_firstTime->MinuteOfDay());
        const QString last = Moment(choices.days.last, m_lastTime->MinuteOfDay());
        // Comparing the whole texts covers day and time at once: on the same day, 10:00 to 09:30
        // is refused.
        if (first > last) {
            Refuse(NotUpwards, nullptr);
            return std::nullopt;
        }
        return CallRange{field, first, last};
    }
    // An empty upper bound is accepted whatever the lower one holds. Case is ignored, so "adams"
    // to "Baker" passes and "Smith" to "jones" is refused.
    if (!m_to->text().isEmpty() && QString::compare(m_from->text(), m_to->text(), Qt::CaseInsensitive) > 0) {
        Refuse(NotUpwards, m_from);
        return std::nullopt;
    }
    return choices.filter.range;
}

} // namespace zeb
