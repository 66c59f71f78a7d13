#include "app/MainFrame.h"

#include "app/AboutDlg.h"
#include "app/Commands.h"
#include "app/MeroView.h"
#include "app/Placement.h"
#include "platform/Platform.h"
#include "widgets/Layout.h"
#include "widgets/Look.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>

namespace zeb {

CMainFrame::CMainFrame(Platform& platform, CCommands& commands)
    : m_platform(platform), m_commands(commands), m_placement(ReadPlacement(platform.settings)) {
    setAccessibleName("ZEB Organizer");
    setWindowIcon(Picture("zeb-organizer"));
    BuildMenus();
    BuildToolBar();
    BuildStatusBar();
    BindFrameCommands();
    SetDocumentTitle("V1.5");

    // The window and its frame lie whole on the screen that it is placed on, whatever the placement
    // says: a small screen shrinks it, and none of it is out of sight.
    const QScreen* screen = QGuiApplication::screenAt(m_placement.topLeft());
    screen = screen ? screen : QGuiApplication::primaryScreen();
    QSize minimum(Scaled(610), Scaled(450));
    if (screen) {
        m_placement = FitPlacement(m_placement, screen->availableGeometry(), QSize());
        const QSize frame(Scaled(FrameAllowance.width()), Scaled(FrameAllowance.height()));
        minimum = minimum.boundedTo(screen->availableSize() - frame);
    }
    setMinimumSize(minimum);
    // The placement is that of the whole window, frame included. The frame's width is known only once
    // the window is shown; until then the window takes the whole size, and gives the frame its share then.
    resize(m_placement.size());
    move(m_placement.topLeft());
}

CMainFrame::~CMainFrame() {
    DeleteView();
    if (m_savesPlacement)
        WritePlacement(m_platform.settings, Placement());
}

void CMainFrame::SetView(CMeroView* view) {
    // On a screen too small for the whole form, as at a large scale, the form scrolls rather than
    // pressing its fields into each other.
    setCentralWidget(Scroller(view));
    connect(view, &CMeroView::SortText, this, &CMainFrame::SetSortText);
    connect(view, &CMeroView::FilterText, this, &CMainFrame::SetFilterText);
    connect(view, &CMeroView::Notice, this, &CMainFrame::SetNotice);
}

void CMainFrame::DeleteView() {
    delete takeCentralWidget();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        emit Closed();
}

void CMainFrame::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    RememberPlacement();
}

void CMainFrame::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    RememberPlacement();
}

void CMainFrame::RememberPlacement() {
    // The desktop may tell of the new size before it tells of the new state: a minimised or maximised
    // window keeps the normal placement that it will come back to, so the change is judged once the
    // state is known.
    QTimer::singleShot(0, this, [this] {
        if (windowState() != Qt::WindowNoState)
            return;
        const QSize frame = frameGeometry().size() - size();
        if (!m_frameKnown && (frame.width() > 0 || frame.height() > 0)) {
            m_frameKnown = true;
            resize(m_placement.size() - frame);
            return;
        }
        m_placement = frameGeometry();
    });
}

QRect CMainFrame::Placement() const {
    // Until the frame has been given its share of the size, the window's inside still has the whole
    // size, and inside and frame together would be more than the placement it was given.
    const bool framePending = frameGeometry().size() != size() && size() == m_placement.size();
    return windowState() == Qt::WindowNoState && !framePending ? frameGeometry() : m_placement;
}

void CMainFrame::SetDocumentTitle(const QString& title) {
    m_documentTitle = title;
    setWindowTitle(QString(ProgramTitle) + " - " + title);
}

void CMainFrame::OnAppAbout() {
    CAboutDlg about(m_platform, this);
    about.DoModal();
}

void CMainFrame::BindFrameCommands() {
    m_commands.Bind(Command::Exit, [this] { close(); });
    m_commands.Bind(Command::About, [this] { OnAppAbout(); });
    m_commands.Bind(Command::Save, [this] { OnFileSave(); });
    addAction(m_commands[Command::Save]);
}

} // namespace zeb
