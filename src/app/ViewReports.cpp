#include "app/MeroView.h"

namespace zeb {

void CMeroView::ConnectReports() {}

} // namespace zeb
