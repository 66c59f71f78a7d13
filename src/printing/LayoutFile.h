#pragma once

#include "dbase/Result.h"
#include "printing/Report.h"

#include <QString>

#include <vector>

namespace zeb {

/// Reads the report of a name such as "CALL1PC.REP": the file of that name in `dataFolder`, else the layout
/// "CALL1.REP", in the styling that the name ends in. An error names the file and the line.
[[nodiscard]] Result<Report> ReadLayout(const QString& dataFolder, const QString& fileName,
                                        const std::vector<const CDbTable*>& tables, const ReportForms& forms);

} // namespace zeb
