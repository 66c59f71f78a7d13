#include "app/MainFrame.h"
#include "app/MeroApp.h"
#include "platform/Platform.h"
#include "widgets/DesktopMessageBoxes.h"
#include "widgets/Look.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("ZEB Organizer");
    QApplication::setWindowIcon(zeb::Picture("zeb-organizer"));
    zeb::ApplyLook();

    zeb::CDesktopMessageBoxes messages(zeb::ProgramTitle);
    zeb::CSystemPlatform platform(messages);
    zeb::CMeroApp organiser(platform.Get());
    if (!organiser.InitInstance()) {
        return 1;
    }
    QObject::connect(organiser.Frame(), &zeb::CMainFrame::Closed, &application, &QApplication::quit,
                     Qt::QueuedConnection);
    return QApplication::exec();
}
