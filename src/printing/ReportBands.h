#pragma once

#include "printing/BoundAreas.h"
#include "printing/Report.h"

#include <optional>
#include <string>
#include <vector>

namespace zeb {

/// A report as a row of bands: the title, one for each record selected, and the summary. Any of them can
/// be made on its own, so only the selection's record numbers are kept. Records added later are not in it.
class CReportBands {
public:
    /// Selects the records. The result refers to `report`.
    [[nodiscard]] static Result<CReportBands> Open(const Report& report, double stretch);

    [[nodiscard]] std::size_t Count() const { return m_rows.size() + 2; }

    /// A band that `opensPage` repeats the areas of the groups that it continues.
    [[nodiscard]] Result<Band> Body(std::size_t index, std::size_t page, bool opensPage) const;

    /// For the page that starts with band `index`.
    [[nodiscard]] Result<Band> PageHeader(std::size_t index, std::size_t page) const;
    [[nodiscard]] Result<Band> PageFooter(std::size_t index, std::size_t page) const;

private:
    struct Group {
        std::optional<CExpression> reset;
        CBoundAreas areas;
        bool startsPage;
    };

    /// The records of one row, with the bytes that they refer to.
    struct Records {
        std::vector<std::string> buffers;
        std::vector<RecordView> views;
    };

    explicit CReportBands(const Report& report) : m_report(&report) {}

    [[nodiscard]] Result<> Bind(double stretch);
    [[nodiscard]] Result<> Select();
    [[nodiscard]] Result<Records> Read(std::size_t index) const;
    [[nodiscard]] Result<std::size_t> FirstNewGroup(std::size_t index, const Records& records) const;
    [[nodiscard]] Result<Band> RecordBand(std::size_t index, std::size_t page, bool opensPage) const;
    [[nodiscard]] Result<Band> Filled(const CBoundAreas& areas, std::size_t index, std::size_t page) const;

    const Report* m_report;
    CBoundAreas m_pageHeader;
    CBoundAreas m_title;
    std::vector<Group> m_groups;
    CBoundAreas m_summary;
    CBoundAreas m_whenEmpty;
    CBoundAreas m_pageFooter;

    std::vector<CDbRelation::Row> m_rows;
    CDbRelation::Row m_standIn; ///< What the headings of an empty selection speak of.
};

} // namespace zeb
