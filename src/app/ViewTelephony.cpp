#include "app/MeroView.h"

namespace zeb {

void CMeroView::ConnectTelephony() {}

void CMeroView::StartTelephony() {}

void CMeroView::StopTelephony() {}

} // namespace zeb
