/*
 * Shows due reminders in one message box, each check covering the stretch of time since the one
 * before. A tick of the timer posts a check when the minute has changed; the check walks the
 * reminders between `m_lastCheck` and now, then moves `m_lastCheck` on, so that the stretches meet
 * without a gap. Appointments stored with a moment already behind `m_lastCheck` wait in `m_late`
 * until a check takes them in. `m_checking` and `m_checkPosted` keep checks from nesting and from
 * piling up.
 */
#include "planner/Reminders.h"

#include "planner/Planner.h"
#include "planner/ReminderWalk.h"
#include "platform/Platform.h"
#include "tablelayer/MeroDoc.h"
#include "widgets/Busy.h"
#include "widgets/TuneFileDlg.h"

#include <algorithm>

namespace zeb {
namespace {

/// The timer looks at the clock on every 11th tick.
constexpr int TicksBetweenLooks = 11;

/// Keeps a second walk out while the box of the first is open.
class CWalking {
public:
    // The flag must be down on entry, so callers test it first: the destructor lowers it whatever
    // it was before.
    explicit CWalking(bool& flag) : m_flag(flag) { m_flag = true; }
    ~CWalking() { m_flag = false; }
    CWalking(const CWalking&) = delete;
    CWalking& operator=(const CWalking&) = delete;

private:
    bool& m_flag;
};

} // namespace

// The first value of `m_lastCheck` is a placeholder: nothing reads it until the start-up walk has
// replaced it.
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
    // The default moment stands for no earlier check.
    DueReminders due = RemindersDue(m_document, {}, now);
    m_started = true;
    // Moved on before any box opens, since an appointment stored while the box is up is measured
    // against it.
    m_lastCheck = now;
    AddLate(due, TakeLate(now));
    WarnOddLeads(due.oddLeads);
    Remember(due);
    if (!due.entries.empty())
        m_platform.messages.Inform(ReminderListText(due));
}

void CReminders::OnTick() {
    // The count goes on while a check is posted. `m_lastTickMinute` stays as it is then, so a
    // later look still sees the change.
    if (++m_ticks % TicksBetweenLooks != 0 || m_checkPosted)
        return;
    const Moment now = Moment::Now(m_platform.clock);
    // The date counts too: waking at the same minute of another day is a change.
    if (now.minute == m_lastTickMinute && now.date == m_lastTickDate)
        return;
    m_lastTickMinute = now.minute;
    m_lastTickDate = now.date;
    PostCheck();
}

// Requests made before the posted check runs fold into that one.
void CReminders::PostCheck() {
    if (m_checkPosted)
        return;
    m_checkPosted = true;
    // Posted, since the check may open a box and the timer does not fire again while its handler runs.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Lowered before the check, so that a request made during it can post another.
            m_checkPosted = false;
            OnCheckReminders();
        },
        Qt::QueuedConnection);
}

// An early return leaves `m_lastCheck` alone, and the next stretch is longer: last check 10:00,
// busy until 10:07, then everything after 10:00 up to 10:07 is shown.
void CReminders::OnCheckReminders() {
    // What falls due meanwhile is shown by the first check after the wait.
    if (AppBusy() || m_planner.IsBusy() || m_checking)
        return;
    if (!m_started)
        return ShowStartupReminders();
    const CWalking walking(m_checking);
    const Moment now = Moment::Now(m_platform.clock);
    DueReminders due = RemindersDue(m_document, m_lastCheck, now);
    m_lastCheck = now;
    AddLate(due, TakeLate(now));
    WarnOddLeads(due.oddLeads);
    if (due.entries.empty())
        return;
    Remember(due);
    // One tune a box, chosen by the last entry listed, and started before the box opens.
    PlayAlarm(due.entries.back());
    m_platform.messages.Plain(ReminderListText(due));
}

// The key holds the moment as well, so an appointment whose reminder is moved can be shown again.
// Entries left out of the list are not noted.
void CReminders::Remember(const DueReminders& due) {
    for (const Numbered<AppointmentEntry>& entry : due.entries)
        m_shown.emplace(entry.number, ReminderMoment(entry));
}

void CReminders::OnAppointmentStored(RecordNumber number) {
    // Before the start-up box every due reminder is still to come.
    if (!m_started)
        return;
    const auto record = m_document.Peek<AppointmentRecord>(number);
    if (!record)
        return;
    const AppointmentEntry entry = EntryOf(*record);
    // Measured against the last check, not the clock. With the last check at 10:00, a moment of
    // 9:40 is late and kept here, while one of 10:05 is left to the next walk.
    if (!IsDue(entry, m_lastCheck) || m_shown.contains({number, ReminderMoment(entry)}) ||
        std::ranges::find(m_late, number) != m_late.end())
        return;
    m_late.push_back(number);
    PostCheck();
}

std::vector<Numbered<AppointmentEntry>> CReminders::TakeLate(const Moment& now) {
    std::vector<Numbered<AppointmentEntry>> late;
    // The list is emptied first, so numbers that fail the tests below are dropped for good.
    for (const RecordNumber number : std::exchange(m_late, {})) {
        // It may have been changed or deleted meanwhile.
        if (!m_document.Appointments().IsLive(number))
            continue;
        if (const auto record = m_document.Peek<AppointmentRecord>(number);
            record && IsDue(EntryOf(*record), now))
            late.push_back({EntryOf(*record), number});
    }
    std::ranges::sort(late, {}, [](const AppointmentEntry& entry) { return ReminderMoment(entry); });
    return late;
}

void CReminders::WarnOddLeads(const std::vector<RecordNumber>& records) {
    for (const RecordNumber number : records) {
        // The insertion succeeds only the first time, which limits the message to once a record
        // while this object lives.
        if (m_warned.insert(number).second)
            m_platform.messages.Inform("Invalid Reminder Type");
    }
}

// An empty default tune silences the alarm altogether, even for an entry with a tune of its own.
// `NoSoundFile` drops only the tune; the beep still sounds.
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
