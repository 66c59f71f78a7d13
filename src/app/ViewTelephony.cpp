/*
 * Makes the phone line and joins it to the form: commands go to the line, and its signals come
 * back to the call log, the clock panel and the enabled state of the commands. The lists and the
 * clock must exist before ConnectTelephony, which uses both. The line is started and stopped
 * separately, after it has been connected.
 */
#include "app/ClockPanel.h"
#include "app/Commands.h"
#include "app/MeroView.h"
#include "lists/DetailPane.h"
#include "lists/ListButtons.h"
#include "lists/ListFrame.h"
#include "lists/ListsController.h"
#include "telephony/PhoneLine.h"

#include <QAction>

namespace zeb {
namespace {

/// Which of the line's commands can be used, by the hardware and the port.
void EnableLineCommands(CCommands& commands, const CPhoneLine& line) {
    // With hardware and a closed port, Open can be used while Release and Reset cannot; once the
    // port is open it is the other way round. Without hardware and with no open port, all three
    // are disabled.
    const bool hardware = line.Hardware() != HardwareType::None;
    const bool open = line.IsPortOpen();
    commands[Command::OpenComPort]->setEnabled(hardware && !open);
    commands[Command::ReleaseComPort]->setEnabled(open);
    commands[Command::ResetComPort]->setEnabled(open);
    // Hanging up belongs to a modem alone, so the command is hidden as well as disabled for other
    // hardware.
    commands[Command::HangUpModem]->setVisible(line.Hardware() == HardwareType::Modem);
    commands[Command::HangUpModem]->setEnabled(line.Hardware() == HardwareType::Modem);
    for (const Command ring : {Command::RingOn, Command::RingOff}) {
        commands[ring]->setEnabled(hardware);
    }
    // The default ring tune can be chosen before any hardware is set up.
    commands[Command::RingSetup]->setEnabled(true);
    // Both marks come from the one RingOn value, so exactly one of them is set.
    commands[Command::RingOn]->setChecked(line.RingOn());
    commands[Command::RingOff]->setChecked(!line.RingOn());
}

} // namespace

void CMeroView::ConnectTelephony() {
    m_phoneLine = new CPhoneLine(m_document, m_platform, this);
    CPhoneLine* line = m_phoneLine;
    ConnectCalls(*line);
    connect(line, &CPhoneLine::CallLogged, m_listsController, &CListsController::RefillAndSelectCall);
    connect(this, &CMeroView::Tick, line, &CPhoneLine::OnTimer);

    m_commands.Bind(Command::OpenComPort, [line] { line->OpenCommPort(); });
    m_commands.Bind(Command::ReleaseComPort, [line] { line->CloseCommPort(); });
    m_commands.Bind(Command::ResetComPort, [line] { line->ResetCommPort(); });
    m_commands.Bind(Command::Hardware, [line] { line->OnSetupHardware(); });
    m_commands.Bind(Command::HangUpModem, [line] { line->OnHangUpModem(); });
    m_commands.Bind(Command::RingOn, [line] { line->OnRingOn(); });
    m_commands.Bind(Command::RingOff, [line] { line->OnRingOff(); });
    m_commands.Bind(Command::RingSetup, [line] { line->OnSetupRingTune(); });

    // The whole state is worked out anew from the line each time, so the order in which its
    // signals arrive does not matter.
    const auto enable = [this, line] { EnableLineCommands(m_commands, *line); };
    connect(line, &CPhoneLine::PortChanged, this, enable);
    connect(line, &CPhoneLine::RingChanged, this, enable);
    connect(line, &CPhoneLine::HardwareChanged, this, [this, enable](HardwareType type) {
        m_clock->SetLineShown(type != HardwareType::None);
        enable();
    });
    connect(line, &CPhoneLine::LineTextChanged, this,
            [this](const QString& text) { m_clock->SetLineText(text); });
    // The signals report later changes, so the state at the start is set here by hand.
    m_clock->SetLineShown(line->Hardware() != HardwareType::None);
    enable();
}

void CMeroView::StartTelephony() {
    m_phoneLine->Start();
}

void CMeroView::StopTelephony() {
    m_phoneLine->Stop();
}

} // namespace zeb
