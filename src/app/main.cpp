#include "app/MainFrame.h"
#include "app/MeroApp.h"
#include "platform/EndRequests.h"
#include "platform/Platform.h"
#include "widgets/DesktopMessageBoxes.h"
#include "widgets/Look.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("ZEB Organizer");
    QApplication::setWindowIcon(zeb::Picture("zeb-organizer"));
    // The desktop ties the windows to the program's entry, for its name, icon and start-up notice.
    QGuiApplication::setDesktopFileName("zeb-organizer");
    zeb::ApplyLook(zeb::DesktopPointSize());

    zeb::CDesktopMessageBoxes messages(zeb::ProgramTitle);
    zeb::CSystemPlatform platform(messages);
    zeb::CMeroApp organiser(platform.Get());
    // A request to end, from the desktop or a terminal, ends it as File > Exit does; one that comes while
    // it starts ends it once it has started.
    zeb::CEndRequests endRequests;
    bool endRequested = false;
    QObject::connect(&endRequests, &zeb::CEndRequests::Requested, [&] {
        if (organiser.Frame() && organiser.Frame()->isVisible())
            organiser.Frame()->close();
        else
            endRequested = true;
    });
    if (!organiser.InitInstance()) {
        return 1;
    }
    if (endRequested)
        return 0;
    QObject::connect(organiser.Frame(), &zeb::CMainFrame::Closed, &application, &QApplication::quit,
                     Qt::QueuedConnection);
    return QApplication::exec();
}
