#pragma once

#include "widgets/Dialog.h"

namespace zeb {

/// "123456 KB Free": the memory that programs can still have without swapping; "Unavailable" when the
/// system does not tell.
[[nodiscard]] QString AvailableMemoryText();

/// The free room, for this user, on the disk of `folder`; "Unavailable" when it cannot be told.
[[nodiscard]] QString DiskSpaceText(const QString& folder);

/// The program's name, version and the figures of the machine it runs on.
class CAboutDlg : public CDialog {
    Q_OBJECT

public:
    CAboutDlg(Platform& platform, QWidget* parent = FrontWindow());
};

} // namespace zeb
