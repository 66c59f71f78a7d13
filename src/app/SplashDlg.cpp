#include "app/SplashDlg.h"

#include "widgets/Layout.h"
#include "widgets/Look.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <QWindow>

namespace zeb {
namespace {

/// Milliseconds; a desktop that takes longer only shows the splash later.
constexpr qint64 MappingWait = 300;

} // namespace

CSplashDlg::CSplashDlg() : QFrame(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setAccessibleName("ZEB Organizer");
    auto* icon = new QLabel;
    icon->setPixmap(Picture("zeb-organizer").pixmap(Scaled(64), Scaled(64)));
    auto* title = new QLabel("ZEB Organizer with Caller ID Version 1.5");
    QFont large = title->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.4);
    title->setFont(large);
    title->setStyleSheet("color: #800080");
    auto* starting = new QLabel("Opening the phone book, the call log and the planner...");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(Scaled(24), Scaled(20), Scaled(24), Scaled(20));
    layout->setSpacing(Scaled(16));
    layout->addWidget(icon);
    layout->addLayout(Column{title, starting});
    adjustSize();
    if (const QScreen* screen = QApplication::primaryScreen()) {
        QRect centred = rect();
        centred.moveCenter(screen->availableGeometry().center());
        move(centred.topLeft());
    }
    show();
    // The desktop maps the window a moment after it is shown, and the start-up that follows runs no event
    // loop: so wait, briefly, until it can be painted, and paint it at once.
    QElapsedTimer waited;
    waited.start();
    while (windowHandle() && !windowHandle()->isExposed() && waited.elapsed() < MappingWait)
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace zeb
