#include "printing/ReportBands.h"

#include "dbase/DbTable.h"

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

Result<Band> CReportBands::Body(std::size_t index, std::size_t page, bool opensPage) const {
    if (index == 0)
        return Filled(m_title, index, page);
    if (index > m_rows.size())
        return Filled(m_rows.empty() ? m_whenEmpty : m_summary, index, page);
    return RecordBand(index, page, opensPage);
}

Result<Band> CReportBands::PageHeader(std::size_t index, std::size_t page) const {
    return Filled(m_pageHeader, index, page);
}

Result<Band> CReportBands::PageFooter(std::size_t index, std::size_t page) const {
    return Filled(m_pageFooter, index, page);
}

Result<> CReportBands::Bind(double stretch) {
    const Report& report = *m_report;
    Result<> outcome;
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
    const Result<> selected =
        relation.SetQuery(m_report->query)
            .and_then([&] { return relation.SetSort(m_report->sort); })
            .and_then([&] { return relation.Rows(); })
            .map([this](std::vector<CDbRelation::Row> rows) { m_rows = std::move(rows); });
    if (!selected || !m_rows.empty() || relation.Tables().size() == 1)
        return selected;
    return relation.Masters().map([this](const std::vector<RecordNumber>& masters) {
        if (masters.size() == 1)
            m_standIn.master = masters.front();
    });
}

Result<CReportBands::Records> CReportBands::Read(std::size_t index) const {
    Records records;
    if (!m_report->relation)
        return records;
    // The title speaks of the first record, the summary of the last.
    const auto row =
        m_rows.empty() ? m_standIn : m_rows[std::clamp<std::size_t>(index, 1, m_rows.size()) - 1];
    const std::vector<const CDbTable*>& tables = m_report->relation->Tables();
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

Result<std::size_t> CReportBands::FirstNewGroup(std::size_t index, const Records& records) const {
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

Result<Band> CReportBands::RecordBand(std::size_t index, std::size_t page, bool opensPage) const {
    const Result<Records> records = Read(index);
    if (!records)
        return tl::unexpected(records.error());
    const Result<std::size_t> firstNew = opensPage ? 0 : FirstNewGroup(index, *records);
    if (!firstNew)
        return tl::unexpected(firstNew.error());
    Band band;
    for (const Group& group : std::span(m_groups).subspan(*firstNew)) {
        band.startsPage |= group.startsPage;
        if (const Result<> added = group.areas.AppendTo(band, {records->views, page, m_rows.size()}); !added)
            return tl::unexpected(added.error());
    }
    return band;
}

Result<Band> CReportBands::Filled(const CBoundAreas& areas, std::size_t index, std::size_t page) const {
    return Read(index).and_then([&](const Records& records) {
        Band band;
        return areas.AppendTo(band, {records.views, page, m_rows.size()}).map([&] {
            return std::move(band);
        });
    });
}

} // namespace zeb
