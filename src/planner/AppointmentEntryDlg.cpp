/*
 * Edits one appointment: the constructor fills the widgets from an AppointmentForm, OnOK checks
 * them, and Form() builds the result from them. Signals keep the widgets consistent meanwhile,
 * moving the end time after the start and enabling the reminder controls by their check boxes. The
 * tune has no field of its own, so it lives in m_alarmTune until Form() copies it out.
 */
#include "planner/AppointmentEntryDlg.h"

#include "platform/Platform.h"
#include "widgets/DateField.h"
#include "widgets/DisplayForms.h"
#include "widgets/Fields.h"
#include "widgets/Layout.h"
#include "widgets/SpinFields.h"
#include "widgets/TuneFileDlg.h"

#include <QCheckBox>

namespace zeb {

CAppointmentEntryDlg::CAppointmentEntryDlg(Platform& platform, const ContactBook& contacts, EditorMode mode,
                                           const AppointmentForm& form, QWidget* parent)
    : CEntryDlg(platform, contacts, mode,
                mode == EditorMode::Add ? "Add an Appointment Entry" : "Edit an Appointment Entry", parent),
      m_form(form),
      m_completed(new QCheckBox("&Appointment Completed")),
      m_date(new CDateField(platform.clock, form.entry.date)),
      m_start(new CTimeField(form.entry.start)),
      m_end(new CTimeField(form.entry.end)),
      m_reminder(new QCheckBox("S&et Reminder")),
      m_leadValue(new CNumberField(0, AppointmentEntry::LongestLead, form.entry.leadValue)),
      m_leadUnit(Choice({"Minute(s)", "Hour(s)", "Day(s)", "Week(s)"})),
      m_sound(new QCheckBox("S&ound")),
      m_leadRow(nullptr),
      m_tuneRow(nullptr),
      m_alarmTune(form.entry.alarmTune) {
    // DateTimeGroup and ReminderGroup place the widgets made above, and ReminderGroup also creates
    // m_leadRow and m_tuneRow. It has to run before OnReminderChanged, which dereferences both.
    QLayout* right = Column{DateTimeGroup(), ReminderGroup(),
                            RepetitionGroup("Re&peat", "First Day Every  n Month(s)"), m_completed, Stretch};
    // Alt+O is S&ound's; Enter presses OK.
    LayOut(right, "&Delete", HelpTopic::AppointmentEntry, "OK");
    ShowShared(form);
    m_completed->setChecked(form.entry.completed);
    m_reminder->setChecked(form.entry.reminder);
    // The unit doubles as the index in the combo box; Invalid has no item there, so the box keeps
    // the selection it was built with.
    if (form.entry.leadUnit != LeadUnit::Invalid)
        m_leadUnit->setCurrentIndex(static_cast<int>(form.entry.leadUnit));
    m_sound->setChecked(form.entry.alarm);
    // The signals are connected further down, after the fields are filled, so the enabled states
    // are set here by hand.
    OnReminderChanged();
    connect(m_start, &QTimeEdit::timeChanged, this, &CAppointmentEntryDlg::OnStartChanged);
    connect(m_start, &CTimeField::Stepped, this, &CAppointmentEntryDlg::OnStartStepped);
    connect(m_reminder, &QCheckBox::toggled, this, &CAppointmentEntryDlg::OnReminderChanged);
    connect(m_sound, &QCheckBox::toggled, this, &CAppointmentEntryDlg::OnReminderChanged);
}

QWidget* CAppointmentEntryDlg::DateTimeGroup() {
    return Group("Date/Time", Grid{{"Da&te", m_date}, {"&Start", m_start, "E&nd", m_end}});
}

QWidget* CAppointmentEntryDlg::ReminderGroup() {
    m_leadRow =
        Panel(Row{Named("Lead time", m_leadValue), Named("Lead unit", m_leadUnit), "Before", Stretch});
    m_tuneRow = Panel(Row{"Sound Tune", Button("Set&up", [this] { OnSetupTune(); })});
    return Group("Reminder", Column{m_reminder, m_leadRow, Row{m_sound, Stretch, m_tuneRow}});
}

AppointmentForm CAppointmentEntryDlg::Form() const {
    // Starting from the form passed in keeps those values that no widget here edits.
    AppointmentForm form = m_form;
    TakeShared(form);
    AppointmentEntry& entry = form.entry;
    entry.completed = m_completed->isChecked();
    entry.date = m_date->Date();
    entry.start = m_start->MinuteOfDay();
    entry.end = m_end->MinuteOfDay();
    entry.reminder = m_reminder->isChecked();
    entry.leadValue = m_leadValue->value();
    // The items of m_leadUnit must stay in the order of the LeadUnit enumerators, since the index
    // is cast directly.
    entry.leadUnit = static_cast<LeadUnit>(m_leadUnit->currentIndex());
    entry.alarm = m_sound->isChecked();
    entry.alarmTune = m_alarmTune;
    return form;
}

void CAppointmentEntryDlg::OnOK() {
    // Times are minutes of the day. Equal times pass, so 540 to 540 is accepted, while 541 to 540
    // is refused.
    if (m_start->MinuteOfDay() > m_end->MinuteOfDay()) {
        Refuse("End time can not be earlier than start time.", m_end, "Appointment");
        return;
    }
    if (CheckShared("Appointment", "Description field must be entered."))
        accept();
}

void CAppointmentEntryDlg::OnStartChanged() {
    // A start typed into the field leaves an end that still follows it, so that an edited appointment is
    // not cut short unasked.
    if (m_end->MinuteOfDay() < m_start->MinuteOfDay())
        m_end->SetMinuteOfDay(ProposedEnd(m_start->MinuteOfDay()));
}

void CAppointmentEntryDlg::OnStartStepped() {
    // Unlike a typed start, a step replaces the end even when it already follows the start.
    m_end->SetMinuteOfDay(ProposedEnd(m_start->MinuteOfDay()));
}

void CAppointmentEntryDlg::OnReminderChanged() {
    const bool reminder = m_reminder->isChecked();
    m_leadRow->setEnabled(reminder);
    m_sound->setEnabled(reminder);
    // The tune needs both boxes checked; turning the reminder off disables the row but leaves the
    // sound box's check as it was.
    m_tuneRow->setEnabled(reminder && m_sound->isChecked());
}

void CAppointmentEntryDlg::OnSetupTune() {
    // An appointment without its own tune opens the chooser on the tune from the settings. That
    // default is not stored in the appointment unless the user picks it.
    const QString tune = m_alarmTune.isEmpty() ? m_platform.settings.Get(setting::AlarmTune) : m_alarmTune;
    const TuneRequest request{.title = IsAdding() ? "Add Associate Alarm Sound Tune for Appointment"
                                                  : "Edit Associate Alarm Sound Tune for Appointment",
                              .currentTune = tune == NoSoundFile ? QString() : tune,
                              .hideNoSound = true};
    // No choice leaves m_alarmTune unchanged.
    if (const std::optional<QString> chosen = ChooseTune(m_platform, request))
        m_alarmTune = *chosen;
}

} // namespace zeb
