#include "app/MeroView.h"

namespace zeb {

void CMeroView::ConnectContacts() {}

} // namespace zeb
