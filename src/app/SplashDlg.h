#pragma once

#include <QFrame>

namespace zeb {

/// The window that stands in the middle of the screen while the program starts.
class CSplashDlg : public QFrame {
    Q_OBJECT

public:
    /// Shown at once.
    CSplashDlg();
};

} // namespace zeb
