#include "app/MeroView.h"

namespace zeb {

void CMeroView::ConnectPlanner() {
    ConnectCalendars();
}

void CMeroView::StartPlanner() {}

void CMeroView::StopPlanner() {}

} // namespace zeb
