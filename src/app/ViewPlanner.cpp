#include "app/MeroView.h"

namespace zeb {

void CMeroView::ConnectPlanner() {}

void CMeroView::StartPlanner() {}

void CMeroView::StopPlanner() {}

} // namespace zeb
