#include "app/MeroView.h"
#include "telephony/PhoneLine.h"

namespace zeb {

void CMeroView::ConnectTelephony() {
    m_phoneLine = new CPhoneLine(m_document, m_platform, this);
    ConnectCalls(*m_phoneLine);
}

void CMeroView::StartTelephony() {}

void CMeroView::StopTelephony() {}

} // namespace zeb
