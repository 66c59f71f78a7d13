#include "widgets/WholeRowsList.h"

#include <QScrollBar>

namespace zeb {

CWholeRowsList::CWholeRowsList() {
    // What is left below the last row is painted as the rows' ground, not as the window's.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    // The horizontal scroll bar comes and goes with the rows' width, and takes its height from the rows.
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, &CWholeRowsList::FitRows);
}

void CWholeRowsList::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    FitRows();
}

void CWholeRowsList::FitRows() {
    const QScrollBar* bar = horizontalScrollBar();
    const bool barShown = horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
                          (horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded && bar->maximum() > 0);
    const int room = contentsRect().height() - (barShown ? bar->sizeHint().height() : 0);
    const int row = RowHeight();
    const int rest = room > row ? room % row : 0;
    if (viewportMargins().bottom() != rest)
        setViewportMargins(0, 0, 0, rest);
}

} // namespace zeb
