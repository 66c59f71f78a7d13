#pragma once

#include "planner/EntryDlg.h"

namespace zeb {

class CTimeField;

/// The editor of one appointment.
class CAppointmentEntryDlg : public CEntryDlg {
    Q_OBJECT

public:
    CAppointmentEntryDlg(Platform& platform, const ContactBook& contacts, EditorMode mode,
                         const AppointmentForm& form, QWidget* parent = FrontWindow());

    /// The fields as the user left them.
    [[nodiscard]] AppointmentForm Form() const;

protected:
    void OnOK() override;

private:
    [[nodiscard]] QWidget* DateTimeGroup();
    [[nodiscard]] QWidget* ReminderGroup();
    /// A start typed in moves the end only when the end would fall before it.
    void OnStartChanged();
    /// The arrows put the end half an hour after the start.
    void OnStartStepped();
    void OnReminderChanged();
    void OnSetupTune();

    AppointmentForm m_form;
    QCheckBox* m_completed;
    CDateField* m_date;
    CTimeField* m_start;
    CTimeField* m_end;
    QCheckBox* m_reminder;
    CNumberField* m_leadValue;
    QComboBox* m_leadUnit;
    QCheckBox* m_sound;
    QWidget* m_leadRow;
    QWidget* m_tuneRow;
    QString m_alarmTune;
};

} // namespace zeb
