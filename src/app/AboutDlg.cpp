/*
 * Builds the About box and the two machine figures that it shows, free memory and free disk room.
 * Both are read once, while the dialog is constructed, and go into its labels as text, so an open
 * box does not follow later changes. Each figure falls back to a word when the system gives none.
 */
#include "app/AboutDlg.h"

#include "platform/Folders.h"
#include "platform/Platform.h"
#include "widgets/Fields.h"
#include "widgets/Layout.h"
#include "widgets/Look.h"

#include <QTextStream>

#include <filesystem>

namespace zeb {
namespace {

QString KilobytesFree(qint64 kilobytes) {
    return QString("%1 KB Free").arg(kilobytes);
}

QLabel* ProgramIcon() {
    auto* icon = new QLabel;
    icon->setPixmap(Picture("zeb-organizer").pixmap(Scaled(48), Scaled(48)));
    icon->setAccessibleName("ZEB Organizer");
    return icon;
}

} // namespace

QString AvailableMemoryText() {
    QFile meminfo("/proc/meminfo");
    if (meminfo.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream lines(&meminfo);
        // A null line marks the end of the text; an empty one does not and is just passed over.
        for (QString line = lines.readLine(); !line.isNull(); line = lines.readLine()) {
            // "MemAvailable:   8123456 kB" becomes three words, the second being the number. A
            // line with fewer words yields an empty one from value(), which fails the number test.
            const QStringList words = line.simplified().split(' ');
            bool number = false;
            const qint64 kilobytes = words.value(1).toLongLong(&number);
            if (words.value(0) == u"MemAvailable:" && number)
                return KilobytesFree(kilobytes);
        }
    }
    return "Unavailable";
}

QString DiskSpaceText(const QString& folder) {
    // Asks the file system itself rather than the mount table, which a chroot or a container may hide.
    std::error_code failed;
    // With the error code passed in, a missing folder is reported there and throws nothing.
    const std::filesystem::space_info disk = std::filesystem::space(folder.toStdString(), failed);
    if (failed || disk.available == static_cast<std::uintmax_t>(-1))
        return "Unavailable";
    // The bytes open to an unprivileged user, without the blocks reserved for root: 1,536,000
    // bytes show as 1500 KB.
    return KilobytesFree(static_cast<qint64>(disk.available / 1024));
}

CAboutDlg::CAboutDlg(Platform& platform, QWidget* parent) : CDialog(platform, "About", parent) {
    auto* title = new QLabel("ZEB Organizer with Caller ID Version 1.5");
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    title->setFont(bold);
    // Every machine it runs on today computes in floating point.
    setLayout(Column{
        Row{ProgramIcon(),
            Grow(Column{
                title, new QLabel("Contacts, calls, ToDo's and appointments, with caller ID and dialling."),
                Grid{{"Available Memory:", new CValueLabel(AvailableMemoryText())},
                     {"Math Co-processor:", new CValueLabel("Present")},
                     {"Disk Space:", new CValueLabel(DiskSpaceText(DataFolder(platform.settings)))}}})},
        Buttons{Ok()},
    });
}

} // namespace zeb
