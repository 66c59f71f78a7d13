#include "import/ImportDlg.h"
#include "platform/EndRequests.h"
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
    // A request to end, from the desktop or a terminal, ends it as Exit does: a running import stops at a
    // whole record, and the phone book is stored and its index written out as the dialog goes.
    zeb::CEndRequests endRequests;
    bool endRequested = false;
    QObject::connect(&endRequests, &zeb::CEndRequests::Requested, [&] {
        endRequested = true;
        dialog.RequestEnd();
    });
    if (!dialog.OpenDestination())
        return 1;
    if (!endRequested)
        dialog.DoModal();
    return 0;
}
