#pragma once

#include "printing/Report.h"
#include "printing/ReportBands.h"
#include "printing/ReportPage.h"

#include <QSize>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zeb {

/// Cuts a report into pages as they are asked for. It remembers only where each page starts, and reads
/// the records only as far as the pages made so far reach (where a tag gives their order), so the first
/// of two thousand pages comes as quickly, and as cheaply, as the first of two.
class CReportPages {
public:
    /// `paper` matters only to a report that adapts to it.
    [[nodiscard]] static Result<std::unique_ptr<CReportPages>> Open(Report report, const QSize& paper);

    CReportPages(const CReportPages&) = delete;
    CReportPages& operator=(const CReportPages&) = delete;

    /// With the page size that the pages have.
    [[nodiscard]] const Report& GetReport() const { return m_report; }

    /// Pages count from 0, and there is always one. Beyond the end it gives the last page.
    [[nodiscard]] Result<ReportPage> Page(std::size_t index);

    /// How many pages are known to exist; all of them once the last has been made.
    [[nodiscard]] std::size_t KnownCount() const { return m_starts.size(); }
    [[nodiscard]] bool IsCountFinal() const { return m_isCountFinal; }

    /// The share of the records, in percent, on the pages made so far.
    [[nodiscard]] int Progress() const;

    /// How many of the records selected have been read from the tables so far.
    [[nodiscard]] std::size_t RecordsRead() const { return m_bands->RowsRead(); }

private:
    struct Position {
        std::size_t band = 0;
        int offset = 0;         ///< How much of the band is on earlier pages.
        bool openedPage = true; ///< Whether the band began at the top of a page.

        bool operator==(const Position&) const = default;
    };

    explicit CReportPages(Report report) : m_report(std::move(report)) {}

    [[nodiscard]] Result<ReportPage> Compose(std::size_t index);
    [[nodiscard]] Result<Position> FillBody(ReportPage& page, std::size_t index, const QRect& body);

    Report m_report;
    std::optional<CReportBands> m_bands;
    std::vector<Position> m_starts{Position{}};
    bool m_isCountFinal = false;
};

} // namespace zeb
