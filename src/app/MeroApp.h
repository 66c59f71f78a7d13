#pragma once

#include "app/Commands.h"

#include <memory>

namespace zeb {

class CMainFrame;
class CMeroDoc;
class CMeroView;
struct Platform;

/// The organiser: its document, its main window and the form in it, made and unmade in their order.
class CMeroApp {
public:
    explicit CMeroApp(Platform& platform);
    /// The form goes first, then the window (which writes its placement), then the document (which
    /// closes the tables).
    ~CMeroApp();

    CMeroApp(const CMeroApp&) = delete;
    CMeroApp& operator=(const CMeroApp&) = delete;

    /// Shows the splash while it makes the document, the window and the form, and runs the form's initial
    /// update; then shows the window. After false the program must end.
    [[nodiscard]] bool InitInstance();

    /// Null before `InitInstance`.
    [[nodiscard]] CMainFrame* Frame() const { return m_frame.get(); }
    [[nodiscard]] CMeroView* View() const { return m_view; }
    [[nodiscard]] CMeroDoc& Document() const { return *m_document; }
    [[nodiscard]] CCommands& Commands() { return m_commands; }

private:
    Platform& m_platform;
    CCommands m_commands;
    std::unique_ptr<CMeroDoc> m_document;
    std::unique_ptr<CMainFrame> m_frame;
    CMeroView* m_view = nullptr; ///< Owned by the frame.
};

} // namespace zeb
