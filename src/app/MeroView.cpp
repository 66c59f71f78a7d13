#include "app/MeroView.h"

#include "app/Commands.h"

namespace zeb {

CMeroView::CMeroView(CMeroDoc& document, Platform& platform, CCommands& commands, QWidget* parent)
    : QWidget(parent), m_document(document), m_platform(platform), m_commands(commands) {
    ConnectLists();
    ConnectPlanner();
    ConnectTelephony();
    ConnectContacts();
    ConnectReports();
}

CMeroView::~CMeroView() {
    StopTelephony();
    StopPlanner();
}

bool CMeroView::OnInitialUpdate() {
    StartLists();
    StartPlanner();
    StartTelephony();
    return true;
}

} // namespace zeb
