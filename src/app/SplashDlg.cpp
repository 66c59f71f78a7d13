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

constexpr const char* Opening = "Opening the phone book, the call log and the planner...";

/// What the user calls the table.
QString TableTitle(const QString& table) {
    if (table == u"DATAFILE")
        return "phone book";
    if (table == u"CALLS")
        return "call log";
    if (table == u"APPOINTM")
        return "appointments";
    if (table == u"TODO")
        return "to-do list";
    return table;
}

} // namespace

CSplashDlg::CSplashDlg()
    : QFrame(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), m_text(new QLabel(Opening)) {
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
    m_text->setAccessibleName("Progress");
    // Wide enough for the longest progress text, so that the window keeps its size while it counts.
    m_text->setMinimumWidth(
        m_text->fontMetrics().horizontalAdvance("Building the index of the appointments: 100%"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(Scaled(24), Scaled(20), Scaled(24), Scaled(20));
    layout->setSpacing(Scaled(16));
    layout->addWidget(icon);
    layout->addLayout(Column{title, m_text});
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

void CSplashDlg::ShowIndexProgress(const QString& table, double done) {
    const int percent = done >= 1 ? 100 : static_cast<int>(done * 100);
    if (percent == 100) {
        m_percent = -1;
        m_text->setText(Opening);
    } else if (percent != m_percent) {
        m_percent = percent;
        m_text->setText(QString("Building the index of the %1: %2%").arg(TableTitle(table)).arg(percent));
    } else {
        return;
    }
    // Only painted: the tables are half open, and no other event may be handled now.
    repaint();
}

} // namespace zeb
