/*
 * Makes the document, the frame and the view in that order, since the view needs the document and
 * the frame takes the view over, and unmakes them in reverse.
 */
#include "app/MeroApp.h"

#include "app/MainFrame.h"
#include "app/MeroView.h"
#include "app/SplashDlg.h"
#include "tablelayer/MeroDoc.h"

namespace zeb {

CMeroApp::CMeroApp(Platform& platform) : m_platform(platform) {}

CMeroApp::~CMeroApp() {
    if (m_frame)
        m_frame->DeleteView();
    m_view = nullptr;
    m_frame.reset();
    m_document.reset();
}

bool CMeroApp::InitInstance() {
    const auto splash = std::make_unique<CSplashDlg>();
    m_document = std::make_unique<CMeroDoc>(m_platform);
    QObject::connect(m_document.get(), &CMeroDoc::IndexBuilding, splash.get(),
                     &CSplashDlg::ShowIndexProgress);
    m_frame = std::make_unique<CMainFrame>(m_platform, m_commands);
    m_view = new CMeroView(*m_document, m_platform, m_commands);
    m_frame->SetView(m_view);
    if (!m_view->OnInitialUpdate()) {
        // The frame's destructor still runs after a failed start; this keeps it from writing a
        // placement to the settings.
        m_frame->ForgetPlacement();
        return false;
    }
    m_frame->show();
    return true;
}

} // namespace zeb
