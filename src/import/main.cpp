#include "import/ImportDlg.h"
#include "platform/Platform.h"
#include "widgets/DesktopMessageBoxes.h"
#include "widgets/Look.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("ZEB Organizer Import");
    QApplication::setWindowIcon(zeb::Picture("zeb-organizer-import"));
    // The desktop ties the windows to the program's entry, for its name, icon and start-up notice.
    QGuiApplication::setDesktopFileName("zeb-organizer-import");
    zeb::ApplyLook(zeb::DesktopPointSize());

    zeb::CDesktopMessageBoxes messages("Import Phone Book");
    zeb::CSystemPlatform platform(messages);
    zeb::CImportDlg dialog(platform.Get());
    if (!dialog.OpenDestination())
        return 1;
    dialog.DoModal();
    return 0;
}
