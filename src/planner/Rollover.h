#pragma once

#include "tablelayer/DateStr.h"

#include <QObject>

namespace zeb {

class CMeroDoc;
class CPlanner;
struct Platform;

inline constexpr int MostMoved = 4000;

/// Moves every open to-do item of an earlier day to `today`, and its due date to today when that was
/// earlier. At most `MostMoved` in one run; the rest move at the next. The number moved.
int RollOverToDos(CMeroDoc& document, const CDateStr& today);

/// Runs the roll-over once a day, and once soon after start-up, while [Preferences] rollover is on.
class CRollover : public QObject {
    Q_OBJECT

public:
    CRollover(CMeroDoc& document, Platform& platform, CPlanner& planner);

    /// For every tick of the view's timer. Nothing happens while the planner is busy.
    void OnTick();

    /// Moves the items now, beeps and has the to-do list filled again when some moved.
    void OnToDoRollover();

signals:
    /// Some items have moved to today.
    void ToDosMoved();

private:
    CMeroDoc& m_document;
    Platform& m_platform;
    CPlanner& m_planner;
    bool m_rolloverOn;
    CDateStr m_lastRolloverDay;
    bool m_posted = false;
};

} // namespace zeb
