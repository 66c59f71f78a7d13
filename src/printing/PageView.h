#pragma once

#include "printing/ReportPage.h"

#include <QAbstractScrollArea>

namespace zeb {

/// A page lying on a desk, scrolled when it is larger than the view.
class CPageView : public QAbstractScrollArea {
public:
    /// Zooms that follow the size of the view. Any other is a percentage of the page's real size.
    static constexpr int PageWidth = -1;
    static constexpr int WholePage = -2;

    explicit CPageView(const QSize& pageSize);

    void SetPage(ReportPage page);
    void SetZoom(int zoom);

    /// The zoom as a percentage, whichever way it was given.
    [[nodiscard]] double Percent() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] double PixelsPerUnit() const;
    [[nodiscard]] QSize Overhang() const;
    void UpdateScrollBars();

    QSize m_pageSize;
    ReportPage m_page;
    int m_zoom = PageWidth;
};

} // namespace zeb
