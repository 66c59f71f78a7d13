/*
 * Turns a report and its selected records into bands by index: 0 is the title, the next ones are
 * records, and the one after the last record is the summary or its replacement. `Open` binds the
 * areas before it selects, since the way of selecting depends on what the bound areas count. Row
 * numbers come all at once or grow through `ReadOn`, so asking for a band can lengthen the row
 * list. `Read` then fetches the records afresh for each band.
 */
#include "printing/ReportBands.h"

#include "dbase/DbTable.h"
#include "dbase/Try.h"

#include <algorithm>
#include <utility>

namespace zeb {
namespace {

std::string ValueOf(const CExpression& expression, CExpression::Records records) {
    std::string value;
    expression.AppendText(records, value);
    return value;
}

} // namespace

Result<CReportBands> CReportBands::Open(const Report& report, double stretch) {
    CReportBands bands(report);
    return bands.Bind(stretch).and_then([&] { return bands.Select(); }).map([&] { return std::move(bands); });
}

// With three rows, bands 0 to 4 exist: asking for 4 looks for a fourth row, finds the end, and 4
// is still within 3 + 1.
Result<bool> CReportBands::Has(std::size_t index) {
    ZEB_TRY(ReadOn(index));
    // Past the rows read, the walk is over: the one after the last row is the summary.
    return index <= m_rows.size() + 1;
}

// The 2 stands for title and summary: a tag of 100 keys gives 102. Taking the larger number keeps
// the guess from falling below the rows already read.
std::size_t CReportBands::Expected() const {
    return (m_walk ? std::max(m_walk->expected, m_rows.size()) : m_rows.size()) + 2;
}

Result<Band> CReportBands::Body(std::size_t index, std::size_t page, bool opensPage) {
    if (index == 0)
        return Filled(m_title, index, page);
    ZEB_TRY(ReadOn(index));
    if (index > m_rows.size())
        return Filled(m_rows.empty() ? m_whenEmpty : m_summary, index, page);
    return RecordBand(index, page, opensPage);
}

Result<Band> CReportBands::PageHeader(std::size_t index, std::size_t page) {
    return Filled(m_pageHeader, index, page);
}

Result<Band> CReportBands::PageFooter(std::size_t index, std::size_t page) {
    return Filled(m_pageFooter, index, page);
}

Result<> CReportBands::Bind(double stretch) {
    const Report& report = *m_report;
    Result<> outcome;
    // A failure does not stop the binding; the last error met is the one returned.
    const auto keep = [&outcome](auto result, auto& target) {
        if (result)
            target = std::move(*result);
        else
            outcome = tl::unexpected(result.error());
    };
    keep(CBoundAreas::Bind(report.pageHeader, report, stretch), m_pageHeader);
    keep(CBoundAreas::Bind(report.title, report, stretch), m_title);
    keep(CBoundAreas::Bind(report.summary, report, stretch), m_summary);
    keep(CBoundAreas::Bind(report.whenEmpty, report, stretch), m_whenEmpty);
    keep(CBoundAreas::Bind(report.pageFooter, report, stretch), m_pageFooter);
    for (const ReportGroup& source : report.groups) {
        Group group{.startsPage = source.startsPage};
        keep(CBoundAreas::Bind(source.areas, report, stretch), group.areas);
        if (report.relation && !source.resetExpression.empty())
            keep(report.relation->Compile(source.resetExpression), group.reset);
        m_groups.push_back(std::move(group));
    }
    return outcome;
}

Result<> CReportBands::Select() {
    if (!m_report->relation)
        return {};
    CDbRelation relation = *m_report->relation;
    ZEB_TRY(relation.SetQuery(m_report->query));
    ZEB_TRY(relation.SetSort(m_report->sort));

    // A count shown before the summary needs every row at once.
    const bool countsEarly =
        m_pageHeader.Counts() || m_title.Counts() || m_pageFooter.Counts() ||
        std::ranges::any_of(m_groups, [](const Group& group) { return group.areas.Counts(); });
    if (std::optional<CDbTag> tag = relation.TagOfTheRows(); tag && !countsEarly) {
        ZEB_TRY_ASSIGN(const std::size_t keys, tag->KeyCount());
        const std::size_t records = relation.Tables().front()->RecordCount();
        // With 50 records the flags run from 0 to 50, so a record number serves as its own index.
        m_walk = Walk{.tag = *std::move(tag), .expected = keys, .taken = std::vector<bool>(records + 1)};
        return {};
    }
    ZEB_TRY_ASSIGN(m_rows, relation.Rows());
    // When several tables yield no rows but exactly one master, the headings speak of that master.
    if (!m_rows.empty() || relation.Tables().size() == 1)
        return {};
    return relation.Masters().map([this](const std::vector<RecordNumber>& masters) {
        if (masters.size() == 1)
            m_standIn.master = masters.front();
    });
}

// The tag stays on the last row read, so a later call goes on with a single step. At the end the
// walk is dropped, which marks the rows as complete and makes further calls do nothing.
Result<> CReportBands::ReadOn(std::size_t count) {
    while (m_walk && m_rows.size() < count) {
        Walk& walk = *m_walk;
        if (walk.started) {
            ZEB_TRY(walk.tag.Skip(1));
        } else {
            ZEB_TRY(walk.tag.GoTop());
            walk.started = true;
        }
        // A key whose record was already taken, or lies beyond the flags, adds no row, and the
        // loop goes on to the next key.
        const RecordNumber number = walk.tag.RecordNumber();
        if (number == NoRecord) {
            m_walk.reset();
        } else if (number < walk.taken.size() && !walk.taken[number]) {
            walk.taken[number] = true;
            m_rows.push_back({number});
        }
    }
    return {};
}

Result<CReportBands::Records> CReportBands::Read(std::size_t index) {
    Records records;
    if (!m_report->relation)
        return records;
    // At least one row is asked for, so that the title finds its record. The empty case must be
    // told apart before the clamp, whose upper bound of 0 would lie below its lower one.
    ZEB_TRY(ReadOn(std::max<std::size_t>(index, 1)));
    // The title speaks of the first record, the summary of the last.
    const auto row =
        m_rows.empty() ? m_standIn : m_rows[std::clamp<std::size_t>(index, 1, m_rows.size()) - 1];
    const std::vector<const CDbTable*>& tables = m_report->relation->Tables();
    // Sized before any view is made: growing the vector later could move the strings that the
    // views refer to.
    records.buffers.resize(tables.size());
    for (std::size_t position = 0; position < tables.size(); ++position) {
        const RecordNumber number = position == 0 ? row.master : row.child;
        std::string& buffer = records.buffers[position];
        if (number == NoRecord) {
            buffer = tables[position]->BlankRecord();
            records.views.push_back({NoRecord, buffer});
        } else if (const Result<RecordView> record = tables[position]->Read(number, buffer)) {
            records.views.push_back(*record);
        } else {
            return tl::unexpected(record.error());
        }
    }
    return records;
}

// Returns the position of the outermost group that is new against the row before; it and all
// groups inside it are printed. With groups by state, by town and per record, a new town gives 1
// and the same town 2. If nothing is new, the result is the number of groups, which leaves the
// band empty.
Result<std::size_t> CReportBands::FirstNewGroup(std::size_t index, const Records& records) {
    if (index == 1 || m_groups.empty() || !m_groups.front().reset)
        return 0;
    return Read(index - 1).map([&](const Records& previous) -> std::size_t {
        const auto isNew = [&](const Group& group) {
            return !group.reset ||
                   ValueOf(*group.reset, records.views) != ValueOf(*group.reset, previous.views);
        };
        return std::ranges::find_if(m_groups, isNew) - m_groups.begin();
    });
}

Result<Band> CReportBands::RecordBand(std::size_t index, std::size_t page, bool opensPage) {
    const Result<Records> records = Read(index);
    if (!records)
        return tl::unexpected(records.error());
    const Result<std::size_t> firstNew = opensPage ? 0 : FirstNewGroup(index, *records);
    if (!firstNew)
        return tl::unexpected(firstNew.error());
    Band band;
    for (const Group& group : std::span(m_groups).subspan(*firstNew)) {
        // A group that merely continues on a new page raises this too; `CReportPages` heeds it
        // only once something is on the page, so it does not break again.
        band.startsPage |= group.startsPage;
        if (const Result<> added = group.areas.AppendTo(band, {records->views, page, m_rows.size()}); !added)
            return tl::unexpected(added.error());
    }
    return band;
}

Result<Band> CReportBands::Filled(const CBoundAreas& areas, std::size_t index, std::size_t page) {
    return Read(index).and_then([&](const Records& records) {
        Band band;
        return areas.AppendTo(band, {records.views, page, m_rows.size()}).map([&] {
            return std::move(band);
        });
    });
}

} // namespace zeb
