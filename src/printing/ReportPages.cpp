#include "printing/ReportPages.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace zeb {
namespace {

constexpr int Unbounded = std::numeric_limits<int>::max();

/// Even under headings that fill the page, this much is left for the records.
constexpr int LeastBodyHeight = 500;

int UsableWidth(const Report& report) {
    return std::max(1, report.pageSize.shrunkBy(report.margins).width());
}

/// Gives the page the paper's shape, and returns by how much its columns widen. Columns never narrow:
/// on narrow paper the page stays as wide as it was designed, and is reduced as a whole.
double AdaptToPaper(Report& report, const QSize& paper) {
    const int designed = UsableWidth(report);
    report.pageSize = paper * std::max(1.0, double(report.pageSize.width()) / std::max(1, paper.width()));
    return double(UsableWidth(report)) / designed;
}

/// Puts the items that start in the band's rows `from` to `to` on the page, row `from` at `corner`.
void Place(const Band& band, int from, int to, const QPoint& corner, ReportPage& page) {
    for (const PageItem& item : band.items) {
        if ((from > 0 && item.box.y() < from) || item.box.y() >= to)
            continue;
        page.items.push_back(item);
        page.items.back().box.translate(corner.x(), corner.y() - from);
    }
}

/// The row at which to cut a band that has room for its rows `from` to `limit`, so that no item is cut.
/// `Unbounded` when only empty space is beyond the limit.
int CutOf(const Band& band, int from, int limit) {
    int cut = Unbounded;
    for (const PageItem& item : band.items) {
        if (item.box.y() >= from && item.box.y() + item.box.height() > limit)
            cut = std::min(cut, item.box.y());
    }
    return cut;
}

} // namespace

Result<std::unique_ptr<CReportPages>> CReportPages::Open(Report report, const QSize& paper) {
    const double stretch = report.adaptsToPaper ? AdaptToPaper(report, paper) : 1;
    std::unique_ptr<CReportPages> pages(new CReportPages(std::move(report)));
    return CReportBands::Open(pages->m_report, stretch).map([&](CReportBands bands) {
        pages->m_bands = std::move(bands);
        return std::move(pages);
    });
}

Result<ReportPage> CReportPages::Page(std::size_t index) {
    for (std::size_t next = std::min(index, m_starts.size() - 1);; ++next) {
        Result<ReportPage> page = Compose(next);
        if (!page || page->isLast || next == index)
            return page;
    }
}

int CReportPages::Progress() const {
    return m_isCountFinal ? 100
                          : static_cast<int>(
                                std::min<std::size_t>(m_starts.back().band * 100 / m_bands->Expected(), 99));
}

Result<ReportPage> CReportPages::Compose(std::size_t index) {
    const Result<Band> header = m_bands->PageHeader(m_starts[index].band, index + 1);
    const Result<Band> footer = m_bands->PageFooter(m_starts[index].band, index + 1);
    if (!header || !footer)
        return tl::unexpected(header ? footer.error() : header.error());

    const QRect usable = QRect({}, m_report.pageSize).marginsRemoved(m_report.margins);
    QRect body = usable.adjusted(0, header->height, 0, -footer->height);
    body.setHeight(std::max(body.height(), LeastBodyHeight));
    ReportPage page;
    Place(*header, 0, Unbounded, usable.topLeft(), page);
    const Result<Position> filled = FillBody(page, index, body);
    if (!filled)
        return tl::unexpected(filled.error());
    const Result<bool> hasMore = m_bands->Has(filled->band);
    return hasMore.map([&](bool more) {
        const Position& next = *filled;
        Place(*footer, 0, Unbounded, {body.x(), body.y() + body.height()}, page);
        page.isLast = !more;
        // A record that was edited since this page was first made may have moved the later ones.
        if (page.isLast || index + 1 == m_starts.size() || m_starts[index + 1] != next) {
            m_starts.resize(index + 1);
            if (!page.isLast)
                m_starts.push_back(next);
            m_isCountFinal = page.isLast;
        }
        return std::move(page);
    });
}

Result<CReportPages::Position> CReportPages::FillBody(ReportPage& page, std::size_t index,
                                                      const QRect& body) {
    Position at = m_starts[index];
    int used = 0;
    for (;; at = {at.band + 1, 0, used == 0}) {
        const Result<bool> exists = m_bands->Has(at.band);
        if (!exists)
            return tl::unexpected(exists.error());
        if (!*exists)
            break;
        const Result<Band> band = m_bands->Body(at.band, index + 1, at.openedPage);
        if (!band)
            return tl::unexpected(band.error());
        const int room = std::max(0, body.height() - used);
        const int height = std::max(0, band->height - at.offset);
        int cut = height <= room ? Unbounded : CutOf(*band, at.offset, at.offset + room);

        // A record is kept in one piece unless that would waste much of a page.
        const bool waits = height > room && (room < body.height() / 3 || cut == at.offset);
        if (used > 0 && (band->startsPage || waits))
            return Position{at.band};
        // An item that is taller than the page runs off it.
        if (cut == at.offset)
            cut += room;
        Place(*band, at.offset, cut, {body.x(), body.y() + used}, page);
        if (cut != Unbounded)
            return Position{at.band, cut, at.openedPage};
        used += height;
    }
    return at;
}

} // namespace zeb
