#pragma once

#include <QFrame>

class QLabel;

namespace zeb {

/// The window that stands in the middle of the screen while the program starts.
class CSplashDlg : public QFrame {
    Q_OBJECT

public:
    /// Shown at once.
    CSplashDlg();

    /// Says how far the building of a table's index has come, `done` of 1, and paints it at once: the
    /// start runs no event loop. When it is done, the splash says again that the tables are opening.
    void ShowIndexProgress(const QString& table, double done);

private:
    QLabel* m_text;
    int m_percent = -1; ///< Last shown.
};

} // namespace zeb
