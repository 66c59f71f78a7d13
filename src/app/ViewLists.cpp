#include "app/MeroView.h"

namespace zeb {

void CMeroView::ConnectLists() {}

void CMeroView::StartLists() {}

} // namespace zeb
