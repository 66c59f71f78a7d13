/*
 * Keeps the line's settings and its port: the constructor reads the settings, Start opens the port
 * or queues the first set-up, and Stop ends the calls, writes the trace and closes the port. The
 * hardware dialog feeds its choice back through OpenCommPort, which probes a modem and wakes a
 * unit. PortChanged tells the listeners of the outcome, failed opens included. Line texts go
 * through ChangeLineText and messages to the user mostly through Tell, which holds a box back
 * while a monitor tick is running.
 */
#include "telephony/PhoneLine.h"

#include "platform/Folders.h"
#include "platform/Platform.h"
#include "platform/ProfileFile.h"
#include "tablelayer/MeroDoc.h"
#include "telephony/CallClock.h"
#include "telephony/CommPort.h"
#include "telephony/CommPortDlg.h"
#include "telephony/IncomingCallWindow.h"
#include "telephony/OutgoingCalls.h"
#include "widgets/Busy.h"
#include "widgets/TuneFileDlg.h"

namespace zeb {

CPhoneLine::CPhoneLine(CMeroDoc& document, Platform& platform, QObject* parent)
    : QObject(parent),
      m_document(document),
      m_platform(platform),
      m_port(std::make_unique<CCommPort>(platform)) {
    const CSettings& settings = platform.settings;
    m_hardware = HardwareFromText(settings.Get(setting::Hardware)).value_or(HardwareType::None);
    // Only the last character counts: a setting that ends in "3" gives port 3, and an empty text
    // gives 0.
    m_port->SetPortNumber(settings.Get(setting::Port).right(1).toInt());
    m_modemInitString = settings.Get(setting::ModemInitString);
    m_ringOn = settings.Get(setting::RingOn);
    m_defaultRingTune = settings.Get(setting::RingTune);
    m_automaticPopup = settings.Get(setting::AutomaticPopup);
    m_areaCode = settings.Get(setting::AreaCode);
    m_incoming.record = BlankIncomingRecord();
    // The preferences take effect at once.
    connect(&platform.settings, &CSettings::Changed, this,
            [this] { m_automaticPopup = m_platform.settings.Get(setting::AutomaticPopup); });
}

CPhoneLine::~CPhoneLine() = default;

const CommPortInfo& CPhoneLine::Port() const {
    return m_port->Info();
}

int CPhoneLine::CidFormat() const {
    return m_port->CidFormat();
}

bool CPhoneLine::RtsHigh() const {
    return m_port->RtsHigh();
}

void CPhoneLine::SetRtsHigh(bool high) {
    m_port->SetRts(high);
}

QByteArray CPhoneLine::Trace() const {
    return m_port->Trace().Bytes();
}

// A file that cannot be loaded becomes an empty profile. With no count in it, the probe tries no
// caller-ID command and reports 0 for a modem that answers.
CProfileFile CPhoneLine::CallerIdFile() const {
    return CProfileFile::Load(ShippedFile(SettingsFolder(), QStringLiteral("ZEBORG.CID")))
        .value_or(CProfileFile());
}

void CPhoneLine::Start() {
    m_started = true;
    if (m_platform.settings.Get(setting::FirstRun)) {
        m_platform.settings.Set(setting::FirstRun, false);
        // The flag is cleared before the dialog runs, so cancelling it does not bring it back on
        // the next start. The queued call lets Start return before the dialog opens.
        QMetaObject::invokeMethod(this, &CPhoneLine::OnFirstRun, Qt::QueuedConnection);
    } else if (m_hardware != HardwareType::None) {
        OpenCommPort();
    }
}

void CPhoneLine::Stop() {
    // Calls end first, while the port is still open and the document can still take their records.
    if (m_incoming.ringing)
        EndIncomingCall(Ending::Leaving);
    if (m_outgoing && m_outgoing->InProgress())
        m_outgoing->EndCall(OutgoingEnd::OnHook);
    // A program that never got the tables, as a second running copy, leaves the trace to the first.
    if (m_started && m_port->Trace().HasChunks()) {
        const QString path = DataFolder(m_platform.settings) + QStringLiteral("/trace.dat");
        if (!m_port->Trace().Write(path))
            m_platform.messages.Stop(
                QString("Unable to save %1; the one there is left as it was.").arg(path));
    }
    m_port->SetDtr(false);
    m_port->Close();
}

void CPhoneLine::OpenCommPort() {
    if (m_hardware == HardwareType::None)
        return;
    CWaitCursor wait;
    if (m_port->Open(m_hardware)) {
        if (m_hardware == HardwareType::Modem) {
            m_port->Probe(CallerIdFile(), m_modemInitString);
        } else {
            m_port->SetCidFormat(0);
        }
        m_port->MarkTrace();
        WakeUnit();
    }
    // Sent after a failed open too; the argument tells which it was.
    emit PortChanged(IsPortOpen());
}

// Reopens the port without a new probe, so the caller-ID format found earlier stays in force and
// the wait for a modem's answers is spared. OnHookDown relies on this after a call on Rochelle
// hardware.
void CPhoneLine::ResetCommPort() {
    if (m_hardware == HardwareType::None)
        return;
    CWaitCursor wait;
    if (m_port->Open(m_hardware))
        WakeUnit();
    emit PortChanged(IsPortOpen());
}

void CPhoneLine::WakeUnit() {
    if (m_hardware != HardwareType::Zeb || !IsPortOpen())
        return;
    m_port->PulseDtr();
    m_port->SetDtr(false);
}

void CPhoneLine::CloseCommPort() {
    m_port->Close();
    emit PortChanged(false);
    m_platform.messages.Inform(
        "The assigned COM Port has been released. You have to Open COM Port if you want to "
        "Dial and Receive calls");
}

void CPhoneLine::OnHangUpModem() {
    if (m_hardware == HardwareType::Modem && IsPortOpen())
        m_port->HangUp();
}

void CPhoneLine::OnSetupHardware() {
    RunHardwareDialog(false);
}

void CPhoneLine::OnFirstRun() {
    RunHardwareDialog(true);
}

void CPhoneLine::RunHardwareDialog(bool firstRun) {
    // The dialog counts ports from 0 and the line from 1: port 3 goes in as index 2, and the
    // chosen index gets its 1 back below.
    CCommPortDlg dialog(m_platform, Port().portNumber - 1, static_cast<int>(m_hardware));
    if (!dialog.DoModal())
        return;
    const auto chosen = static_cast<HardwareType>(dialog.DeviceIndex());
    m_port->SetPortNumber(dialog.PortIndex() + 1);
    // The text and status bits came from the old device. Setting the bits to 99 makes the next
    // poll act on whatever the new device reports.
    if (!firstRun && chosen != m_hardware) {
        ChangeLineText(linetext::Idle);
        m_statusBits = 99;
    }
    // OpenCommPort returns at once for None, so the port has to be closed here.
    if (!firstRun && m_hardware != HardwareType::None && chosen == HardwareType::None)
        m_port->Close();
    m_hardware = chosen;
    m_modemInitString = dialog.InitString();
    emit HardwareChanged(m_hardware);
    // OpenCommPort sends PortChanged itself; only the None case must send it here.
    if (m_hardware == HardwareType::None) {
        emit PortChanged(IsPortOpen());
    } else {
        OpenCommPort();
    }
}

void CPhoneLine::OnRingOn() {
    SetRing(true);
}

void CPhoneLine::OnRingOff() {
    SetRing(false);
}

void CPhoneLine::SetRing(bool on) {
    m_ringOn = on;
    m_platform.settings.Set(setting::RingOn, on);
    emit RingChanged(on);
}

void CPhoneLine::OnSetupRingTune() {
    // The default tune has no default of its own; no sound is kept as no tune.
    const auto tune = ChooseTune(
        m_platform,
        {.title = "Setup Default Sound Tune", .currentTune = m_defaultRingTune, .hideDefault = true});
    if (!tune)
        return;
    // Stored as an empty text, which makes PlayRingTune skip the default tune but still beep.
    m_defaultRingTune = *tune == QLatin1String(NoSoundFile) ? QString() : *tune;
    m_platform.settings.Set(setting::RingTune, m_defaultRingTune);
}

// A caller marked with NoSoundFile gets neither tune nor beep. A caller without a tune gets the
// default one, and when that is empty too, the beep alone.
void CPhoneLine::PlayRingTune() {
    if (!m_ringOn || m_incoming.callerTune == QLatin1String(NoSoundFile))
        return;
    const QString tune = m_incoming.callerTune.isEmpty() ? m_defaultRingTune : m_incoming.callerTune;
    if (!tune.isEmpty() && tune != QLatin1String(NoSoundFile))
        m_platform.sound.Play(tune);
    m_platform.sound.Beep();
}

RecordNumber CPhoneLine::LogCurrentCall(const CallRecord& record) {
    // The duration is converted in a copy, so the caller's record keeps its own form and can be
    // used further.
    CallRecord logged = record;
    logged.duration = LoggedDuration(record.duration);
    const auto number = m_document.AppendCallRecord(logged);
    if (!number) {
        Tell({"Error in Adding Call Record to DataBase (NewCallRecord)!", {}, MessageIcon::Stop});
        return NoRecord;
    }
    emit CallLogged(*number);
    return *number;
}

// During a tick the box is queued, to open once control is back in the event loop. The message is
// captured by value because the caller's object may be gone by then, and a queued box is dropped
// if the line is destroyed first.
void CPhoneLine::Tell(const Message& message) {
    if (!m_inTick) {
        m_platform.messages.Show(message);
        return;
    }
    CMessageBoxes& messages = m_platform.messages;
    QMetaObject::invokeMethod(
        this, [&messages, message] { messages.Show(message); }, Qt::QueuedConnection);
}

void CPhoneLine::SetLineText(const QString& text) {
    ChangeLineText(text);
}

// An unchanged text sends no signal, so callers may set it on each event without checking.
void CPhoneLine::ChangeLineText(const QString& text) {
    if (m_lineText == text)
        return;
    m_lineText = text;
    emit LineTextChanged(text);
}

} // namespace zeb
