#pragma once

#include "planner/ReminderWalk.h"

#include <QObject>

#include <set>
#include <vector>

namespace zeb {

class CMeroDoc;
class CPlanner;
struct Platform;

/// Tells of the appointments whose reminder is due: at start-up of all that are due, then on every change
/// of the minute of what fell due since the last check, also across midnight and after the machine slept.
/// Each reminder is shown once. It also keeps the alarm switch and the default alarm tune.
class CReminders : public QObject {
    Q_OBJECT

public:
    CReminders(CMeroDoc& document, Platform& platform, const CPlanner& planner);

    /// One box with every reminder already due, of appointments from today on.
    void ShowStartupReminders();

    /// For every tick of the view's timer: every 11th tick, when the minute has changed, the check is posted.
    void OnTick();

    /// Shows what fell due since the last check, with the alarm tune. It waits while the planner is busy
    /// or a long scan runs, and then shows the reminders of meanwhile at the next check. Before the
    /// start-up box has been shown, the check shows that box instead.
    void OnCheckReminders();

    /// For every appointment stored. One whose reminder moment the checks have already passed (a short
    /// appointment ahead with a longer lead, a reminder switched on late) is shown at once, with the
    /// next check, rather than never.
    void OnAppointmentStored(RecordNumber number);

    [[nodiscard]] bool AlarmOn() const { return m_alarmOn; }
    void OnAlarmOn();
    void OnAlarmOff();
    void OnSetupAlarmTune();

signals:
    void AlarmSwitched(bool on);

private:
    void SwitchAlarm(bool on);
    void PlayAlarm(const AppointmentEntry& entry);
    void PostCheck();
    /// The late reminders that are still due at `now`; forgets them all.
    [[nodiscard]] std::vector<Numbered<AppointmentEntry>> TakeLate(const Moment& now);
    /// "Invalid Reminder Type", once for each record.
    void WarnOddLeads(const std::vector<RecordNumber>& records);
    /// Remembers what a box lists, so that storing it again does not bring it back.
    void Remember(const DueReminders& due);

    CMeroDoc& m_document;
    Platform& m_platform;
    const CPlanner& m_planner;
    bool m_alarmOn;
    Moment m_lastCheck;
    bool m_started = false;
    std::vector<RecordNumber> m_late;
    std::set<RecordNumber> m_warned;
    std::set<std::pair<RecordNumber, Moment>> m_shown;
    bool m_checking = false;
    bool m_checkPosted = false;
    int m_ticks = 0;
    int m_lastTickMinute = -1;
    CDateStr m_lastTickDate;
};

} // namespace zeb
