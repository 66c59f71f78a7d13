#include "planner/Reminders.h"

#include "planner/Planner.h"
#include "planner/ReminderWalk.h"
#include "platform/Platform.h"
#include "widgets/Busy.h"
#include "widgets/TuneFileDlg.h"

namespace zeb {
namespace {

/// The timer looks at the clock on every 11th tick.
constexpr int TicksBetweenLooks = 11;

/// Keeps a second walk out while the box of the first is open.
class CWalking {
public:
    explicit CWalking(bool& flag) : m_flag(flag) { m_flag = true; }
    ~CWalking() { m_flag = false; }
    CWalking(const CWalking&) = delete;
    CWalking& operator=(const CWalking&) = delete;

private:
    bool& m_flag;
};

} // namespace

CReminders::CReminders(CMeroDoc& document, Platform& platform, const CPlanner& planner)
    : m_document(document),
      m_platform(platform),
      m_planner(planner),
      m_alarmOn(platform.settings.Get(setting::AlarmOn)),
      m_lastCheck{CDateStr(CDateStr::Today(platform.clock).MinusDays(1)), -1} {}

void CReminders::ShowStartupReminders() {
    if (m_planner.IsBusy() || m_checking)
        return;
    const CWalking walking(m_checking);
    const Moment now = Moment::Now(m_platform.clock);
    const DueReminders due = RemindersDue(m_document, {}, now);
    m_lastCheck = now;
    if (!due.entries.empty())
        m_platform.messages.Inform(ReminderListText(due));
}

void CReminders::OnTick() {
    if (++m_ticks % TicksBetweenLooks != 0 || m_checkPosted)
        return;
    const Moment now = Moment::Now(m_platform.clock);
    if (now.minute == m_lastTickMinute && now.date == m_lastTickDate)
        return;
    m_lastTickMinute = now.minute;
    m_lastTickDate = now.date;
    m_checkPosted = true;
    // Posted, since the check may open a box and the timer does not fire again while its handler runs.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_checkPosted = false;
            OnCheckReminders();
        },
        Qt::QueuedConnection);
}

void CReminders::OnCheckReminders() {
    // What falls due meanwhile is shown by the first check after the wait.
    if (AppBusy() || m_planner.IsBusy() || m_checking)
        return;
    const CWalking walking(m_checking);
    const Moment now = Moment::Now(m_platform.clock);
    const DueReminders due = RemindersDue(m_document, m_lastCheck, now);
    m_lastCheck = now;
    if (due.entries.empty())
        return;
    PlayAlarm(due.entries.back());
    m_platform.messages.Plain(ReminderListText(due));
}

void CReminders::PlayAlarm(const AppointmentEntry& entry) {
    const QString alarmFile = m_platform.settings.Get(setting::AlarmTune);
    if (!m_alarmOn || alarmFile.isEmpty() || !entry.alarm)
        return;
    const QString tune = entry.alarmTune.isEmpty() ? alarmFile : entry.alarmTune;
    if (tune != NoSoundFile)
        m_platform.sound.Play(tune);
    m_platform.sound.Beep();
}

void CReminders::OnAlarmOn() {
    SwitchAlarm(true);
}

void CReminders::OnAlarmOff() {
    SwitchAlarm(false);
}

void CReminders::SwitchAlarm(bool on) {
    m_alarmOn = on;
    m_platform.settings.Set(setting::AlarmOn, on);
    emit AlarmSwitched(on);
}

void CReminders::OnSetupAlarmTune() {
    const TuneRequest request{.title = "Setup Default Alarm Tune",
                              .currentTune = m_platform.settings.Get(setting::AlarmTune),
                              .hideDefault = true,
                              .hideNoSound = true};
    if (const std::optional<QString> tune = ChooseTune(m_platform, request))
        m_platform.settings.Set(setting::AlarmTune, *tune);
}

} // namespace zeb
