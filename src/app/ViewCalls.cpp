/*
 * Joins the phone line to the incoming-call window and the dialler, and binds the call commands to
 * them. Both objects are made here, become children of the view and are handed to the line before
 * any command can reach them.
 */
#include "app/Commands.h"
#include "app/MeroView.h"
#include "telephony/Dialler.h"
#include "telephony/IncomingWindow.h"
#include "telephony/PhoneLine.h"

#include <QAction>

namespace zeb {

void CMeroView::ConnectCalls(CPhoneLine& line) {
    m_incomingWindow =
        new CIncomingWindow(m_document, m_platform, line, [this] { return window()->isMinimized(); });
    m_incomingWindow->setParent(this);
    line.SetIncomingWindow(m_incomingWindow);

    const auto selected = [this]() -> std::optional<SelectedEntry> {
        // Asked anew at each call, so the dialler gets the selection of that moment. With no
        // selection function set, or no row selected, the result is empty; otherwise the flag
        // tells a call log number from a phone book number.
        const RecordNumber number = m_selectedRecord ? m_selectedRecord() : NoRecord;
        if (number == NoRecord) {
            return std::nullopt;
        }
        return SelectedEntry{m_listMode == ListMode::CallLog, number};
    };
    m_dialler = new CDialler(m_document, m_platform, line, selected);
    m_dialler->setParent(this);
    line.SetOutgoingCalls(m_dialler);

    m_commands.Bind(Command::MakeCall, [this] { m_dialler->OnMakeOutgoingCall(); });
    m_commands.Bind(Command::SpeedDialer, [this] { m_dialler->OnSpeedDial(); });
    m_commands.Bind(Command::LineStatus, [this] { m_incomingWindow->Present(true); });
    // While the outgoing-call window is open no other call can be made.
    connect(m_dialler, &CDialler::WindowChanged, this, [this](bool exists) {
        m_commands[Command::MakeCall]->setEnabled(!exists);
        m_commands[Command::SpeedDialer]->setEnabled(!exists);
    });
}

} // namespace zeb
