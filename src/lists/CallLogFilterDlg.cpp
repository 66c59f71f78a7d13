/*
 * Lets the user edit a copy of the call filter and hands it back only on OK. The constructor fills
 * the controls from that copy, and `ShowRangeOf` shows the one group of bounds that suits the
 * chosen field. On OK, `Take` reads the controls back and `CallRangeOf` makes the final range from
 * them, or an error that keeps the dialog open. The controls of hidden groups exist throughout, so
 * their values survive a change of field.
 */
#include "lists/CallLogFilterDlg.h"

#include "platform/Platform.h"
#include "widgets/DateField.h"
#include "widgets/Fields.h"
#include "widgets/Layout.h"
#include "widgets/Look.h"
#include "widgets/SpinFields.h"

#include <QLayout>

namespace zeb {
namespace {

// The position of each name is its `CallRangeField` value: the box's index is cast to that type
// and back, so the order here must match the enumeration's.
const QStringList RangeFields{"None",       "First Name",    "Last Name", "Company Name", "Phone Used",
                              "Home Phone", "Company Phone", "Fax",       "Mobile",       "Email",
                              "Category",   "Duration",      "Call Date"};

/// The duration and the date ranges write their bounds themselves, in a form that is no text to edit.
bool IsTextRange(CallRangeField field) {
    // Relies on the order of the enumeration: the text fields, from the first name to the
    // category, lie between `None` and `Duration`.
    return field > CallRangeField::None && field < CallRangeField::Duration;
}

/// Hours, minutes and seconds, each carrying into the next larger one.
std::array<CNumberField*, 3> DurationFields(int seconds) {
    // 3725 seconds become 1 hour, 2 minutes (3725 / 60 = 62, less a full 60) and 5 seconds.
    std::array<CNumberField*, 3> fields{new CNumberField(0, 99, seconds / 3600),
                                        new CNumberField(0, 59, seconds / 60 % 60),
                                        new CNumberField(0, 59, seconds % 60)};
    // Starts at the minutes, since the hours have no larger field to carry into. A carry from the
    // seconds steps the minutes, which may carry into the hours in turn.
    for (std::size_t unit = 1; unit < fields.size(); ++unit) {
        QObject::connect(fields[unit], &CNumberField::Carried, fields[unit - 1],
                         [larger = fields[unit - 1]](int carry) { larger->stepBy(carry); });
    }
    return fields;
}

// The inverse of the split in `DurationFields`: 1, 2 and 5 give 3600 + 120 + 5 = 3725.
int Seconds(const std::array<CNumberField*, 3>& fields) {
    return fields[0]->value() * 3600 + fields[1]->value() * 60 + fields[2]->value();
}

} // namespace

// The initialisers depend on one another: `MakeTextRange` uses `m_from` and `m_to`, and the other
// two panels read their starting values from `m_choice`, so these members must be set before the
// panels are made.
CCallLogFilterDlg::CCallLogFilterDlg(Platform& platform, const CallFilterChoice& choice, bool dailyView)
    : CDialog(platform, "Call Log List Filters"),
      m_choice(choice),
      m_dailyView(dailyView),
      m_field(zeb::Choice(RangeFields, static_cast<int>(choice.filter.range.field))),
      m_answer(new CRadioGroup({"&Answered Calls", "&UnAnswered Calls", "Both"},
                               static_cast<int>(choice.filter.answer))),
      m_direction(new CRadioGroup({"&InComing Calls", "Out&Going Calls", "Both"},
                                  static_cast<int>(choice.filter.direction))),
      m_read(new CRadioGroup({"&New Calls", "Ol&d Calls", "Both"}, static_cast<int>(choice.filter.read))),
      m_from(
          new CLineEdit(50, IsTextRange(choice.filter.range.field) ? choice.filter.range.from : QString())),
      m_to(new CLineEdit(50, IsTextRange(choice.filter.range.field) ? choice.filter.range.to : QString())),
      m_textRange(MakeTextRange()),
      m_durationRange(MakeDurationRange()),
      m_dateRange(MakeDateRange()),
      m_ok(Ok()) {
    m_field->setMaxVisibleItems(static_cast<int>(RangeFields.size()));
    setLayout(Column{Row{Group{"Answer", m_answer}, Group{"Direction", m_direction}, Group{"Read", m_read}},
                     Group{"Range", Column{Row{"&Range Field:", m_field, Stretch}, m_textRange,
                                           m_durationRange, m_dateRange}},
                     Buttons{m_ok, Cancel(), Help(HelpTopic::CallLog)}});
    // The dialog takes the size of the range group shown, also when it shrinks.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // `activated` is emitted only when the user picks an entry, so the group for the initial field
    // has to be shown by a direct call. That call may reach `ApplyPeriod`, which needs the date
    // controls and `m_period` to exist already.
    ShowRangeOf(m_field->currentIndex());
    connect(m_field, &QComboBox::activated, this, &CCallLogFilterDlg::ShowRangeOf);
    connect(m_period, &CRadioGroup::Chosen, this, &CCallLogFilterDlg::ApplyPeriod);
}

QWidget* CCallLogFilterDlg::MakeTextRange() {
    m_from->setMinimumWidth(Scaled(220));
    return Panel(Grid{{"Filter &From:", m_from}, {"Filter &To:", m_to}});
}

QWidget* CCallLogFilterDlg::MakeDurationRange() {
    // Made for any chosen field, because `Take` reads these controls even while their panel is
    // hidden.
    m_durationFrom = DurationFields(m_choice.fromDuration);
    m_durationTo = DurationFields(m_choice.toDuration);
    const auto& f = m_durationFrom;
    const auto& t = m_durationTo;
    return Panel(
        Grid{{LayoutItem(), "Hours", "Minutes", "Seconds"},
             {"&From:", Named("From hours", f[0]), Named("From minutes", f[1]), Named("From seconds", f[2])},
             {"&To:", Named("To hours", t[0]), Named("To minutes", t[1]), Named("To seconds", t[2])}});
}

// Also creates `m_period`, whose choice decides in `ApplyPeriod` whether the dates and times made
// here can be edited.
QWidget* CCallLogFilterDlg::MakeDateRange() {
    m_fromDate = new CDateField(m_platform.clock, m_choice.fromDate);
    m_toDate = new CDateField(m_platform.clock, m_choice.toDate);
    m_fromTime = new CTimeField(m_choice.fromMinute);
    m_toTime = new CTimeField(m_choice.toMinute);
    m_period =
        new CRadioGroup({"Current Da&y", "Current &Week", "Current &Month", "Current Y&ear", "&Select Range"},
                        static_cast<int>(m_choice.period));
    return Panel(Row{Column{Grid{{LayoutItem(), "Date", "Time"},
                                 {"&From:", Named("From date", m_fromDate), Named("From time", m_fromTime)},
                                 {"&To:", Named("To date", m_toDate), Named("To time", m_toTime)}},
                            Stretch},
                     m_period});
}

void CCallLogFilterDlg::ShowRangeOf(int field) {
    // The bounds typed stay, also when another field is chosen.
    const auto range = static_cast<CallRangeField>(field);
    m_choice.filter.range.field = range;
    m_textRange->setVisible(IsTextRange(range));
    m_durationRange->setVisible(range == CallRangeField::Duration);
    m_dateRange->setVisible(range == CallRangeField::DateTime);
    // Works the period out anew, so that a stored "Current Week" means the week of today and not
    // the one in which it was chosen.
    if (range == CallRangeField::DateTime)
        ApplyPeriod(m_period->Current());
    // In the daily view the day is already given, so the whole panel is disabled. This holds for
    // the controls inside it too, even those that `ApplyPeriod` has enabled.
    m_dateRange->setEnabled(!m_dailyView);
}

void CCallLogFilterDlg::ApplyPeriod(int period) {
    // A negative index, which stands for no button, counts as the first period.
    m_choice.period = static_cast<CallPeriod>(std::max(period, 0));
    const bool free = m_choice.period == CallPeriod::Range;
    // A fixed period covers whole days, from minute 0 to minute 23 * 60 + 59 = 1439. With "Select
    // Range" the dates and times stay as they are and open for editing.
    if (!free) {
        const auto [from, to] = PeriodDates(m_choice.period, CDateStr::Today(m_platform.clock));
        m_fromDate->SetDate(from);
        m_toDate->SetDate(to);
        m_fromTime->SetMinuteOfDay(0);
        m_toTime->SetMinuteOfDay(23 * 60 + 59);
    }
    for (QWidget* control : QList<QWidget*>{m_fromDate, m_toDate, m_fromTime, m_toTime})
        control->setEnabled(free);
}

// The casts rely on the buttons standing in the order of the enumerations' values. All bounds are
// taken, whichever field is chosen, so the next opening finds them again.
void CCallLogFilterDlg::Take() {
    CallFilter& filter = m_choice.filter;
    filter.answer = static_cast<AnswerFilter>(m_answer->Current());
    filter.direction = static_cast<DirectionFilter>(m_direction->Current());
    filter.read = static_cast<ReadFilter>(m_read->Current());
    filter.range = {static_cast<CallRangeField>(m_field->currentIndex()), m_from->text(), m_to->text()};
    m_choice.fromDuration = Seconds(m_durationFrom);
    m_choice.toDuration = Seconds(m_durationTo);
    m_choice.fromDate = m_fromDate->Date();
    m_choice.toDate = m_toDate->Date();
    m_choice.fromMinute = m_fromTime->MinuteOfDay();
    m_choice.toMinute = m_toTime->MinuteOfDay();
}

void CCallLogFilterDlg::OnOK() {
    // Comes before `Take`, so text that cannot be stored never gets into the choice.
    if (!CanStore({m_from, m_to}))
        return;
    Take();
    const auto range = CallRangeOf(m_choice);
    // The dialog stays open after a refusal. `m_choice` has been overwritten by then, which does
    // no harm, as the next OK takes every control afresh.
    if (!range) {
        // The cast gives both branches one pointer type, which the conditional operator needs.
        Refuse(range.error().text, range.error().atFrom ? static_cast<QWidget*>(m_from) : m_ok,
               range.error().caption);
        return;
    }
    // Replaces the texts that `Take` put there: for a duration or a date, the bounds come from the
    // number, date and time controls instead. The constructor therefore leaves the text fields
    // empty for such a range.
    m_choice.filter.range = *range;
    accept();
}

// Nothing on Cancel, and the caller's `choice` is untouched either way.
std::optional<CallFilterChoice> EditCallListFilter(Platform& platform, const CallFilterChoice& choice,
                                                   bool dailyView) {
    CCallLogFilterDlg dialog(platform, choice, dailyView);
    return dialog.DoModal() ? std::optional(dialog.Choice()) : std::nullopt;
}

} // namespace zeb
