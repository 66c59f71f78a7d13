#include "app/SplashDlg.h"

#include "widgets/Layout.h"
#include "widgets/Look.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>

namespace zeb {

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
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace zeb
