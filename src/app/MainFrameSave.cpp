#include "app/MainFrame.h"
#include "platform/Folders.h"
#include "platform/Platform.h"
#include "widgets/Dialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace zeb {
namespace {

/// Extensions of the files that hold tables, their memos and indexes, and the journals beside them.
const QStringList StorageSuffixes{"dbf", "dbt", "mdx", "ndx", "undo", "new", "unmatched"};

bool IsStorage(const QFileInfo& file, const QString& dataFolder) {
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return StorageSuffixes.contains(file.suffix(), Qt::CaseInsensitive) ||
           file.absoluteFilePath() == QFileInfo(SettingsFile()).absoluteFilePath() ||
           (folder == QFileInfo(dataFolder).canonicalFilePath() &&
            file.suffix().compare("mer", Qt::CaseInsensitive) != 0);
}

/// Whether the file, or what a link there points to, is one that the organiser keeps its data in:
/// a table, memo, index or journal anywhere, the settings, or any file of the data folder but a phone
/// file.
bool IsOwnFile(const QString& path, const QString& dataFolder) {
    const QFileInfo file(path);
    return IsStorage(file, dataFolder) ||
           (file.exists() && IsStorage(QFileInfo(file.canonicalFilePath()), dataFolder));
}

} // namespace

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
    QString path = dialog.selectedFiles().front();
    if (QFileInfo(path).suffix().isEmpty() && !QFileInfo(path).isDir())
        path += ".mer";
    const QFileInfo info(path);
    if (info.isDir()) {
        m_platform.messages.Stop(QString("%1 is a folder, not a file.").arg(info.fileName()));
        return;
    }
    if (IsOwnFile(path, DataFolder(m_platform.settings))) {
        m_platform.messages.Inform(
            QString("%1 is one of the files that keep your data, and a phone file cannot take its "
                    "place. Please choose another name.")
                .arg(info.fileName()));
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
