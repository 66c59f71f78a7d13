/*
 * Keeps windows painting during long work and manages the wait cursor. A pump delivers Qt's
 * waiting events under a flag that stops it from being entered again, with a filter in place that
 * swallows user input, and then sets the time before which the throttled version returns at once.
 */
#include "widgets/Busy.h"

#include <QCursor>
#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QThread>

namespace zeb {
namespace {

constexpr std::chrono::milliseconds PumpInterval{50};

bool appBusy = false;
QDeadlineTimer nextPump;

/// Discards the user's input while it lives, except in a message box that a timer opens meanwhile.
class CInputDiscarder final : public QObject {
public:
    CInputDiscarder() { qGuiApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        // Only a close from the window system counts as input; the program's own `close()` goes
        // through.
        const bool closing = event->type() == QEvent::Close && event->spontaneous();
        const bool input = event->isInputEvent() || event->type() == QEvent::Shortcut || closing;
        // A box opened by a timer runs its own event loop, one level deeper than the one recorded,
        // so its input passes.
        if (!input || thread()->loopLevel() != m_loopLevel) {
            return false;
        }
        event->ignore();
        return true;
    }

private:
    int m_loopLevel = thread()->loopLevel();
};

} // namespace

CWaitCursor::CWaitCursor() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

CWaitCursor::~CWaitCursor() {
    QGuiApplication::restoreOverrideCursor();
}

CWaitCursorPause::CWaitCursorPause() {
    // Override cursors form a stack: under two nested `CWaitCursor` objects both must come off,
    // and the count says how many to put back.
    for (; QGuiApplication::overrideCursor(); ++m_depth) {
        QGuiApplication::restoreOverrideCursor();
    }
}

CWaitCursorPause::~CWaitCursorPause() {
    for (int i = 0; i < m_depth; ++i) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
}

void PumpWaitingMessages() {
    if (!nextPump.hasExpired()) {
        return;
    }
    PumpWaitingMessagesNow();
}

void PumpWaitingMessagesNow() {
    if (appBusy) {
        return;
    }
    const QScopedValueRollback busy(appBusy, true);
    const CInputDiscarder discarder;
    QCoreApplication::processEvents();
    // Counted from the end of the pump, so slow event handlers do not make the next one due at
    // once.
    nextPump.setRemainingTime(PumpInterval);
}

bool AppBusy() {
    return appBusy;
}

} // namespace zeb
