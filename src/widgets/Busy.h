#pragma once

namespace zeb {

/// Shows the wait cursor while it lives, except over a dialog or message box that opens meanwhile.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();

    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

/// Brings the ordinary cursor back while it lives.
class CWaitCursorPause {
public:
    CWaitCursorPause();
    ~CWaitCursorPause();

    CWaitCursorPause(const CWaitCursorPause&) = delete;
    CWaitCursorPause& operator=(const CWaitCursorPause&) = delete;

private:
    int m_depth = 0;
};

/// Keeps the program alive during a long scan, and is cheap enough to call for every record. Every so
/// often it lets windows paint and timers fire (so a call may be logged), and throws the user's input away.
void PumpWaitingMessages();
/// The same at once, however recently the last was: for a run that has moved on far enough to show it.
void PumpWaitingMessagesNow();

/// True while `PumpWaitingMessages` is delivering events.
[[nodiscard]] bool AppBusy();

} // namespace zeb
