#pragma once

#include "dbase/DbTag.h"
#include "printing/BoundAreas.h"
#include "printing/Report.h"

#include <optional>
#include <string>
#include <vector>

namespace zeb {

/// A report as a row of bands: the title, one for each record selected, and the summary. Any of them can
/// be made on its own, so only the selection's record numbers are kept. Where a tag has the report's
/// order, they are read from it only as far as the bands asked for reach, so the first pages of a long
/// report come without a walk over all of it. Records added later are not in it.
class CReportBands {
public:
    /// Selects the records. The result refers to `report`.
    [[nodiscard]] static Result<CReportBands> Open(const Report& report, double stretch);

    /// Whether there is a band `index`; it reads on as far as that.
    [[nodiscard]] Result<bool> Has(std::size_t index);

    /// How many bands there are, once the last record is read; till then a guess from the tag.
    [[nodiscard]] std::size_t Expected() const;

    /// How many of the records selected have been read so far.
    [[nodiscard]] std::size_t RowsRead() const { return m_rows.size(); }

    /// A band that `opensPage` repeats the areas of the groups that it continues.
    [[nodiscard]] Result<Band> Body(std::size_t index, std::size_t page, bool opensPage);

    /// For the page that starts with band `index`.
    [[nodiscard]] Result<Band> PageHeader(std::size_t index, std::size_t page);
    [[nodiscard]] Result<Band> PageFooter(std::size_t index, std::size_t page);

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
    [[nodiscard]] Result<> ReadOn(std::size_t count);
    [[nodiscard]] Result<Records> Read(std::size_t index);
    [[nodiscard]] Result<std::size_t> FirstNewGroup(std::size_t index, const Records& records);
    [[nodiscard]] Result<Band> RecordBand(std::size_t index, std::size_t page, bool opensPage);
    [[nodiscard]] Result<Band> Filled(const CBoundAreas& areas, std::size_t index, std::size_t page);

    const Report* m_report;
    CBoundAreas m_pageHeader;
    CBoundAreas m_title;
    std::vector<Group> m_groups;
    CBoundAreas m_summary;
    CBoundAreas m_whenEmpty;
    CBoundAreas m_pageFooter;

    std::vector<CDbRelation::Row> m_rows; ///< All of them, or those read so far.
    CDbRelation::Row m_standIn;           ///< What the headings of an empty selection speak of.

    /// While rows are still to be read: the tag, on the last row read.
    struct Walk {
        CDbTag tag;
        bool started = false;
        std::size_t expected = 0; ///< The tag's keys when it was opened.
        std::vector<bool> taken;  ///< By record number, so that a record moved on by an edit comes once.
    };
    std::optional<Walk> m_walk;
};

} // namespace zeb
