/*
 * Runs the pad from opening to the button that ends it. The constructor builds the buttons, loads
 * the entries from the file and captions the buttons from them, in that order, because the
 * captions need both. A press on a configured button keeps its entry for the caller and accepts,
 * while Config replaces the whole set of entries in memory and then on disk.
 */
#include "telephony/SpeedDialDlg.h"

#include "platform/Folders.h"
#include "platform/Platform.h"
#include "telephony/SpeedDialConfigDlg.h"
#include "widgets/Fields.h"
#include "widgets/Layout.h"

#include <QGridLayout>

namespace zeb {
namespace {

const QString Caption = QStringLiteral("Speed Dialer");
const QString CreationFailed = QStringLiteral("Error Creating Speed Dialing Configuration File");

} // namespace

CSpeedDialDlg::CSpeedDialDlg(Platform& platform, CFileSystem& files) : CDialog(platform, Caption) {
    setLayout(Column{
        Group{"To Dial - Press One Of The Speed Buttons",
              SpeedButtons(m_buttons, [this](int index) { OnButton(index); })},
        Buttons{Button("Con&fig", [this] { OnConfig(); }), Cancel("&Exit"), Help(HelpTopic::SpeedDial)}});
    Open(files);
    ShowCaptions();
}

void CSpeedDialDlg::Open(CFileSystem& files) {
    m_file.emplace(files, DataFolder(m_platform.settings));
    switch (m_file->Open(m_entries)) {
    case CSpeedDialFile::Opened::Replaced:
        m_platform.messages.Warn(
            "Error Reading Speed Dialing Configuration File SPEED.DAT - New file created", Caption);
        break;
    case CSpeedDialFile::Opened::Failed:
        m_creationFailed = true;
        m_platform.messages.Warn(CreationFailed, Caption);
        break;
    // Read, Created and Superseded pass in silence.
    default:
        break;
    }
}

void CSpeedDialDlg::ShowCaptions() {
    for (int index = 0; index < SpeedDialButtons; ++index) {
        ShowAlias(*m_buttons[std::size_t(index)], m_entries.At(index).alias);
    }
}

// Configuring a button from here does not dial it: the pad stays open and the button has to be
// pressed again.
void CSpeedDialDlg::OnButton(int index) {
    if (const SpeedDialEntry entry = m_entries.At(index); entry.configured) {
        m_chosen = entry;
        accept();
    } else if (m_platform.messages.Ask("This speed dialing button has NOT been configured.\n"
                                       "Do you want to configure NOW?",
                                       Caption)) {
        OnConfig();
    }
}

void CSpeedDialDlg::OnConfig() {
    CSpeedDialConfigDlg config(m_platform, m_entries);
    if (!config.DoModal()) {
        return;
    }
    // Memory and captions change before the save, so the new entries work on this pad even when
    // the warning appears.
    m_entries = config.Entries();
    ShowCaptions();
    if (m_creationFailed || !m_file || !m_file->Save(m_entries)) {
        m_platform.messages.Warn(CreationFailed, Caption);
    }
}

void CSpeedDialDlg::done(int result) {
    // Frees the file as soon as the dialog ends, accepted or not, rather than when the object is
    // destroyed.
    m_file.reset();
    CDialog::done(result);
}

} // namespace zeb
