/*
 * Draws one report page as a white sheet with a shadow, at a fixed percentage or fitted to the
 * view. The scale is worked out afresh from the zoom and the viewport at each use, and painting,
 * scroll ranges and the reported percentage all rest on it. A change of zoom or size must
 * therefore also renew the scroll ranges.
 */
#include "printing/PageView.h"

#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace zeb {
namespace {

constexpr int Desk = 12;
constexpr int ScrollStep = 40;
constexpr QColor DeskColor(0x80, 0x86, 0x90);

void SetRange(QScrollBar& bar, int overhang, int visible) {
    // A page that fits has a negative overhang, which becomes an empty range and holds the bar at
    // 0.
    bar.setRange(0, std::max(0, overhang));
    bar.setPageStep(visible);
    bar.setSingleStep(ScrollStep);
}

/// Where the page starts along one axis: centred when it fits.
int Start(const QScrollBar& bar, int overhang) {
    // The overhang counts the desk on both sides. A sheet of 800 pixels in a view of 1000
    // overhangs by -176, so it starts at 12 + 88 = 100 and leaves 100 on the other side.
    return Desk + std::max(0, -overhang / 2) - bar.value();
}

} // namespace

CPageView::CPageView(const QSize& pageSize) : m_pageSize(pageSize) {
    setAccessibleName("Page");
    setFrameShape(NoFrame);
    // A bar that came and went would change the width that the page is fitted to.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void CPageView::SetPage(ReportPage page) {
    m_page = std::move(page);
    setAccessibleDescription(m_page.Text());
    verticalScrollBar()->setValue(0);
    // Needed even though the bar is reset, since a bar already at 0 does not move and would cause
    // no repaint.
    viewport()->update();
}

void CPageView::SetZoom(int zoom) {
    m_zoom = zoom;
    UpdateScrollBars();
    viewport()->update();
}

double CPageView::Percent() const {
    return PixelsPerUnit() * UnitsPerInch * 100 / logicalDpiX();
}

void CPageView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), DeskColor);
    const QRect sheet(QPoint(Start(*horizontalScrollBar(), Overhang().width()),
                             Start(*verticalScrollBar(), Overhang().height())),
                      m_pageSize * PixelsPerUnit());
    painter.fillRect(sheet.translated(3, 3), DeskColor.darker(140));
    painter.fillRect(sheet, Qt::white);
    // Set before the painter is moved and scaled, while the sheet is still in viewport pixels.
    painter.setClipRect(sheet);
    painter.translate(sheet.topLeft());
    painter.scale(PixelsPerUnit(), PixelsPerUnit());
    m_page.Paint(painter);
}

void CPageView::resizeEvent(QResizeEvent*) {
    UpdateScrollBars();
}

double CPageView::PixelsPerUnit() const {
    if (m_zoom > 0)
        return m_zoom / 100.0 * logicalDpiX() / UnitsPerInch;
    // At least one pixel each way, so a tiny view cannot make the scale zero or negative.
    const QSizeF room = (viewport()->size() - QSize(2 * Desk, 2 * Desk)).expandedTo({1, 1});
    const double across = room.width() / m_pageSize.width();
    return m_zoom == PageWidth ? across : std::min(across, room.height() / m_pageSize.height());
}

QSize CPageView::Overhang() const {
    return m_pageSize * PixelsPerUnit() + QSize(2 * Desk, 2 * Desk) - viewport()->size();
}

void CPageView::UpdateScrollBars() {
    SetRange(*horizontalScrollBar(), Overhang().width(), viewport()->width());
    SetRange(*verticalScrollBar(), Overhang().height(), viewport()->height());
}

} // namespace zeb
