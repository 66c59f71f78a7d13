/*
 * Brings open to-do items of earlier days forward to today. A tick that sees a new day posts the
 * run through the event loop, and the run first collects record numbers, then updates the records
 * one by one. `m_lastRolloverDay` keeps it to one run a day and is cleared when a run has to be
 * put off.
 */
#include "planner/Rollover.h"

#include "planner/Planner.h"
#include "platform/Platform.h"
#include "tablelayer/MeroDoc.h"

namespace zeb {

int RollOverToDos(CMeroDoc& document, const CDateStr& today) {
    const std::string todayKey = today.Text().toStdString();
    RecordNumbers past;
    // The walk only collects: the moves change the order that it walks.
    const auto collect = [&](std::string_view key, RecordNumber number) {
        // Keys start with the date and are walked in rising order, so the first one of today or
        // later ends the walk.
        if (key.substr(0, todayKey.size()) >= todayKey)
            return false;
        past.push_back(number);
        return past.size() < MostMoved;
    };
    // The numbers arrive through `collect`; the result of the walk itself is not needed.
    std::ignore = document.Checked<ToDoRecord>(
        document.ToDos().WalkKeys(ToDoOrder::Active, {}, collect).map([] { return RecordNumbers{}; }));
    int moved = 0;
    const CBulkScope bulk(document);
    for (const RecordNumber number : past) {
        const std::optional<ToDoEntry> entry = LoadToDoToView(document, number);
        // Items that are gone, completed or not updated are passed over and not counted.
        if (entry && !entry->completed && document.UpdateToDo(number, RecordOf(MovedTo(*entry, today))))
            ++moved;
    }
    return moved;
}

// The last day starts two days back, so the first tick with the planner free finds a new day.
CRollover::CRollover(CMeroDoc& document, Platform& platform, CPlanner& planner)
    : m_document(document),
      m_platform(platform),
      m_planner(planner),
      m_rolloverOn(platform.settings.Get(setting::Rollover)),
      m_lastRolloverDay(CDateStr(CDateStr::Today(platform.clock).MinusDays(2))) {
    connect(&platform.settings, &CSettings::Changed, this,
            [this] { m_rolloverOn = m_platform.settings.Get(setting::Rollover); });
}

void CRollover::OnTick() {
    if (!m_rolloverOn || m_planner.IsBusy() || m_posted)
        return;
    const CDateStr today = CDateStr::Today(m_platform.clock);
    if (today == m_lastRolloverDay)
        return;
    // Noted only once a run is posted: switching the setting on later in the day still brings that
    // day's run.
    m_lastRolloverDay = today;
    m_posted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_posted = false;
            OnToDoRollover();
        },
        Qt::QueuedConnection);
}

void CRollover::OnToDoRollover() {
    // An editor or a question may have opened since the tick: the items move once it has closed.
    if (m_planner.IsBusy()) {
        // A blank day matches no date, so the next tick with the planner free posts the run again.
        m_lastRolloverDay = CDateStr();
        return;
    }
    if (RollOverToDos(m_document, CDateStr::Today(m_platform.clock)) == 0)
        return;
    m_platform.sound.Beep();
    emit ToDosMoved();
}

} // namespace zeb
