#pragma once

#include "dbase/DbRelation.h"
#include "printing/ReportArea.h"

#include <QMargins>
#include <QSize>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zeb {

using ReportAreas = std::vector<ReportArea>;

/// Words stored values for the reader, a phone number with its dashes for example. A layout may give
/// it fewer values than it expects.
using ReportForm = std::function<QString(const QStringList& values)>;
using ReportForms = std::map<QString, ReportForm>;

/// A run of records with one value of `resetExpression`. Without one, every record is a group.
struct ReportGroup {
    std::string resetExpression;
    ReportAreas areas; ///< Printed with its first record, and again at the top of a page that continues it.
    bool startsPage = false;
};

/// What to print: a plain value, read from a layout file or put together in code, and run by
/// `CReportEngine`. A page that needs no records is one area in `title`, and has no relation.
struct Report {
    QString caption = "ZEB Organizer Report"; ///< Of the preview window and the print job.
    QString subtitle;                         ///< Says what was selected; layouts show it under the title.

    QSize pageSize{8500, 11000};
    QMargins margins;

    /// Whether the page takes the shape of the paper. Otherwise it is turned to lie as the paper does,
    /// centred, and reduced if it is too large.
    bool adaptsToPaper = false;

    std::optional<CDbRelation> relation;
    std::string query;
    std::string sort;
    ReportForms forms;

    ReportAreas pageHeader;
    ReportAreas title;               ///< Once, before the records.
    std::vector<ReportGroup> groups; ///< From the outermost inwards.
    ReportAreas summary;             ///< Once, after the records.
    ReportAreas whenEmpty;           ///< In place of the summary when no record is selected.
    ReportAreas pageFooter;
};

} // namespace zeb
