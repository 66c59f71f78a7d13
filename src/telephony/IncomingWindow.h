#pragma once

#include "telephony/CallWindow.h"
#include "telephony/IncomingCallWindow.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace zeb {

class CMeroDoc;
class CPhoneLine;
struct Platform;

/// The incoming-call window as the line drives it: it makes the window when the line asks, tells the
/// line of the user's Close and "Call Ended", and edits the call's notes.
class CIncomingWindow : public QObject, public CIncomingCallWindow {
    Q_OBJECT

public:
    /// `minimised` tells whether the main frame is minimised, when the window is not to be shown.
    CIncomingWindow(CMeroDoc& document, Platform& platform, CPhoneLine& line,
                    std::function<bool()> minimised);
    ~CIncomingWindow() override;

    [[nodiscard]] bool IsOpen() const override { return m_window != nullptr; }
    void Present(bool create) override;
    void Destroy() override;
    void Fill(const IncomingCall& call) override;
    void SetCaller(const CallerTexts& caller) override;
    void SetStatus(IncomingStatus status) override;
    void ShowUnknownCaller() override;
    [[nodiscard]] IncomingWindowReading Read() const override;

    /// Whether someone adds or edits the caller's entry, and shows the contact's profile.
    void AllowRecordActions(bool edit, bool profile);
    /// For tests and the benchmarks: the window while there is one.
    [[nodiscard]] CCallWindow* Window() const { return m_window; }

public slots:
    /// Edits the notes of the incoming call, in its record once it is logged.
    void OnIncomingCallNotes();

signals:
    void EditRecordRequested();
    void ProfileRequested();

private:
    void Create();

    CMeroDoc& m_document;
    Platform& m_platform;
    CPhoneLine& m_line;
    std::function<bool()> m_minimised;
    QPointer<CCallWindow> m_window;
    IncomingWindowReading m_kept; ///< What `Read` gives without a window.
    CallRecord m_call;
    CallerTexts m_caller;
    bool m_edit = false;
    bool m_profile = false;
    bool m_notesRunning = false;
    /// A window that went while its notes editor was open, which stays until the editor closes.
    QPointer<CCallWindow> m_closing;
};

/// What the window shows, as the line reads it.
[[nodiscard]] IncomingWindowReading ReadingOf(const CCallWindow& window, Milliseconds now);

} // namespace zeb
