/*
 * Holds the fields that both entry editors share and moves them between a form and the widgets.
 * ShowShared fills the widgets, the slots keep the link, the phone numbers and the enabled rows in
 * step while the user edits, and TakeShared reads everything back. The link and the phone choices
 * live in m_link and m_phones, not in the widgets alone. RepetitionGroup must have run before
 * ShowShared, because it creates the rows that OnRepeatChanged enables.
 */
#include "planner/EntryDlg.h"

#include "planner/ContactListModel.h"
#include "platform/Platform.h"
#include "widgets/DateField.h"
#include "widgets/Fields.h"
#include "widgets/Layout.h"
#include "widgets/Look.h"
#include "widgets/SpinFields.h"

#include <QCheckBox>
#include <QListView>

namespace zeb {
namespace {

constexpr int LongestDescription = 100;
constexpr int LongestDetails = 2000;
constexpr int LongestInterval = 99;

// The position of a text is the numeric value of its RepeatRule, cast both ways in ShowShared and
// TakeShared, so the order here must follow the enum.
const QStringList RuleTexts{"Every Week Day",
                            "Every n Day(s)",
                            "Same Day Every n Week(s)",
                            "Same Date Every n Month(s)",
                            "First Day Every n Month(s)",
                            "First Week Day Every n Month(s)",
                            "Last Day Every n Month(s)",
                            "Last Week Day Every n Month(s)",
                            "Same Date Every n Year(s)"};

// The rules by date, first day and last day all count months and share the default. "Every Week
// Day" lands there too, but its interval row is disabled.
QString UnitOfRule(int rule) {
    switch (static_cast<RepeatRule>(rule)) {
    case RepeatRule::Days:
        return "Day(s)";
    case RepeatRule::Weeks:
        return "Week(s)";
    case RepeatRule::Years:
        return "Year(s)";
    default:
        return "Month(s)";
    }
}

} // namespace

CEntryDlg::CEntryDlg(Platform& platform, const ContactBook& contacts, EditorMode mode, const QString& title,
                     QWidget* parent)
    : CDialog(platform, title, parent),
      m_contacts(contacts),
      m_mode(mode),
      m_description(new CLineEdit(LongestDescription)),
      m_phone(EditableChoice(WidthOf(&PlannerRecord::phone))),
      m_details(new CTextEdit(LongestDetails)),
      m_contact(new QComboBox),
      m_contactList(new CContactListModel(contacts, this)),
      m_sort(new CRadioGroup({"By &Last Name", "By &Business Name"}, 0, 2)),
      m_repeat(new QCheckBox),
      m_rule(Choice(RuleTexts)),
      m_interval(new CNumberField(1, LongestInterval, 1)),
      m_unit(new QLabel),
      m_intervalRow(nullptr),
      m_repeatRows(nullptr),
      m_repeatEnd(new CDateField(platform.clock, CDateStr())) {
    m_details->SetVisibleLines(4);
    m_contact->setModel(m_contactList);
    m_contact->setItemDelegate(new CContactDelegate(m_contact));
    // The width comes from the minimum length below, so the box needn't measure every contact's
    // text to size itself.
    m_contact->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_contact->setMinimumContentsLength(24);
    m_contact->setMaxVisibleItems(16);
    if (auto* view = qobject_cast<QListView*>(m_contact->view()))
        view->setUniformItemSizes(true);
    // QComboBox emits activated only for a choice by the user. Selecting a row from code, as
    // SelectLink does, therefore doesn't run OnContactChosen and replace the phone numbers.
    connect(m_contact, &QComboBox::activated, this, &CEntryDlg::OnContactChosen);
    connect(m_sort, &CRadioGroup::Chosen, this, &CEntryDlg::OnSortChosen);
    connect(m_repeat, &QCheckBox::toggled, this, &CEntryDlg::OnRepeatChanged);
    connect(m_rule, &QComboBox::activated, this, &CEntryDlg::OnRepeatChanged);
}

template <class Entry>
void CEntryDlg::ShowShared(const EntryForm<Entry>& form) {
    m_description->setText(form.entry.description);
    m_details->SetText(form.entry.details);
    m_phones = form.phones;
    // A number already stored in the entry wins; without one, the contact's first number is
    // offered.
    m_phones.current = FirstPhone(m_phones);
    m_sort->SetCurrent(form.byBusiness ? 1 : 0);
    // The list is filled before the link is selected, because the row of a record depends on the
    // sort order.
    m_contactList->Fill(form.byBusiness);
    SelectLink(form.link);
    RebuildPhones();
    m_repeat->setChecked(IsAdding() && form.repeat);
    m_rule->setCurrentIndex(static_cast<int>(form.repetition.rule));
    // An interval outside the field's range is brought into it: 0 becomes 1 and 150 becomes 99.
    m_interval->setValue(std::clamp(form.repetition.interval, 1, LongestInterval));
    m_repeatEnd->SetDate(form.repetition.end);
    // Called directly, since toggled is emitted only when the check changes and setting the rule's
    // index doesn't emit activated. Without it the rows and the unit could stay as they were.
    OnRepeatChanged();
}

template <class Entry>
void CEntryDlg::TakeShared(EntryForm<Entry>& form) const {
    form.entry.description = m_description->text().trimmed();
    // The field may hold a label such as "Home Phone: 555-0100" or typed text; only the number
    // goes into the entry.
    form.entry.phone = PhoneOfChoice(m_phone->currentText().trimmed());
    form.entry.details = m_details->Text();
    form.link = m_link;
    form.phones = m_phones;
    form.byBusiness = m_sort->Current() == 1;
    form.repeat = IsAdding() && m_repeat->isChecked();
    form.repetition = {static_cast<RepeatRule>(m_rule->currentIndex()), m_interval->value(),
                       m_repeatEnd->Date()};
}

// The template bodies are in this file, so the derived editors link against these instantiations.
// A further form type needs its own pair.
template void CEntryDlg::ShowShared(const ToDoForm&);
template void CEntryDlg::ShowShared(const AppointmentForm&);
template void CEntryDlg::TakeShared(ToDoForm&) const;
template void CEntryDlg::TakeShared(AppointmentForm&) const;

// A description of blanks alone is refused too, as TakeShared would trim it to nothing.
bool CEntryDlg::CheckShared(const QString& caption, const QString& missingDescription) {
    if (m_description->text().trimmed().isEmpty()) {
        Refuse(missingDescription, m_description, caption);
        return false;
    }
    return CanStore({m_description, m_phone, m_details});
}

void CEntryDlg::LayOut(QLayout* own, const QString& deleteText, HelpTopic topic, const QString& okText) {
    QLayout* shared = Column{Group("Description", m_description), Group("Phone Number", m_phone),
                             Grow(Group("Details", m_details)), Group("Link to Contact", m_contact),
                             Group("Sort Contact List", m_sort)};
    setLayout(Column{Grow(Row{Grow(shared, 3), Grow(own, 2)}),
                     Buttons{Ok(okText), Cancel(), DeleteButton(deleteText), Help(topic)}});
}

// Call this once while laying out the editor, before ShowShared: m_intervalRow and m_repeatRows
// are null until then.
QWidget* CEntryDlg::RepetitionGroup(const QString& repeatText, const QString& firstDayText) {
    m_repeat->setText(repeatText);
    if (!firstDayText.isEmpty())
        m_rule->setItemText(static_cast<int>(RepeatRule::FirstDay), firstDayText);
    // The letters leave Alt+T, A and E to the completed box, the date, the reminder and Delete.
    m_intervalRow = Panel(Row{"Ever&y", m_interval, m_unit});
    m_repeatRows = Panel(Grid{{"At", m_rule}, {"Repeat T&il", m_repeatEnd}});
    auto* group = Group("Repetition", Column{Row{m_repeat, Stretch, m_intervalRow}, m_repeatRows}).widget;
    // An edited entry is one record and stays one: only a new entry can be repeated.
    group->setEnabled(IsAdding());
    return group;
}

// The button accepts rather than cancels, because RunEditor looks at DeleteRequested only after
// DoModal has succeeded. It then returns before copying the form, so edits made before Delete are
// dropped.
QPushButton* CEntryDlg::DeleteButton(const QString& text) {
    auto* button = Button(text, [this] {
        m_deleteRequested = true;
        accept();
    });
    button->setVisible(!IsAdding());
    return button;
}

// "Every Week Day" takes no interval, so its row stays disabled even when the repetition is on.
void CEntryDlg::OnRepeatChanged() {
    const bool repeat = m_repeat->isChecked();
    const int rule = m_rule->currentIndex();
    m_repeatRows->setEnabled(repeat);
    m_intervalRow->setEnabled(repeat && rule != static_cast<int>(RepeatRule::WeekDays));
    m_unit->setText(UnitOfRule(rule));
}

// A new sort order refills the list and also drops the link and all its numbers, which leaves the
// phone field empty.
void CEntryDlg::OnSortChosen(int byBusiness) {
    m_contactList->Fill(byBusiness == 1);
    m_phones = {};
    SelectLink(NoRecord);
    RebuildPhones();
}

void CEntryDlg::OnContactChosen() {
    m_link = m_contactList->RecordAt(m_contact->currentIndex());
    // Choosing "No Link" keeps the numbers of the contact that was linked before.
    if (m_link != NoRecord && m_contacts.phones)
        m_phones = m_contacts.phones(m_link);
    m_phones.current = FirstPhone(m_phones);
    RebuildPhones();
    // Only an empty description is filled from the contact, so typed text survives a change of
    // link. A description filled from one contact likewise stays when another is chosen.
    if (m_description->text().trimmed().isEmpty()) {
        const ContactName names = m_contactList->NamesAt(m_contact->currentIndex());
        m_description->setText(m_link == NoRecord ? QString() : LinkDescription(names));
    }
}

// The edit text is set last, because selecting row 0 puts "None" into the field. An empty current
// number thus shows as an empty field.
void CEntryDlg::RebuildPhones() {
    m_phone->clear();
    m_phone->addItems(PhoneLabels(m_phones));
    m_phone->setCurrentIndex(0);
    m_phone->setEditText(m_phones.current);
}

// m_link is read back from the row, not copied from the argument, so it always matches the contact
// that the box shows.
void CEntryDlg::SelectLink(RecordNumber link) {
    const int row = m_contactList->RowOf(link);
    m_link = m_contactList->RecordAt(row);
    m_contact->setCurrentIndex(row);
}

} // namespace zeb
