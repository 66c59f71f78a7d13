#pragma once

#include "planner/PlannerEntry.h"

#include <QObject>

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
    /// or a long scan runs, and then shows the reminders of meanwhile at the next check.
    void OnCheckReminders();

    [[nodiscard]] bool AlarmOn() const { return m_alarmOn; }
    void OnAlarmOn();
    void OnAlarmOff();
    void OnSetupAlarmTune();

signals:
    void AlarmSwitched(bool on);

private:
    void SwitchAlarm(bool on);
    void PlayAlarm(const AppointmentEntry& entry);

    CMeroDoc& m_document;
    Platform& m_platform;
    const CPlanner& m_planner;
    bool m_alarmOn;
    Moment m_lastCheck;
    bool m_checking = false;
    bool m_checkPosted = false;
    int m_ticks = 0;
    int m_lastTickMinute = -1;
    CDateStr m_lastTickDate;
};

} // namespace zeb
