#include "app/MainFrame.h"
#include "platform/Folders.h"
#include "platform/Platform.h"
#include "widgets/Dialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace zeb {

// A phone file carries no data: saving one writes an empty file under the chosen name, which then
// stands in the caption. A file that holds something is emptied only when the user says so.
void CMainFrame::OnFileSave() {
    QFileDialog dialog(this, "Save As", DataFolder(m_platform.settings) + '/' + m_documentTitle + ".mer",
                       "Phone File (*.mer)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("mer");
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    NameFileBoxLists(dialog);
    if (!RunModal(dialog) || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = dialog.selectedFiles().front();
    const QFileInfo info(path);
    if (info.isDir()) {
        m_platform.messages.Stop(QString("%1 is a folder, not a file.").arg(info.fileName()));
        return;
    }
    if (info.exists() && info.size() > 0 &&
        !m_platform.messages.Ask(
            QString("%1 already exists.\r\nDo you want to replace it?").arg(info.fileName()))) {
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_platform.messages.Stop(QString("Unable to save %1: %2").arg(info.fileName(), file.errorString()));
        return;
    }
    file.close();
    SetDocumentTitle(info.fileName());
}

} // namespace zeb
