#pragma once

#include <QChar>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace zeb {

/// One record of a delimited text: its fields, or, when `bad`, none.
struct DelimitedLine {
    QStringList fields;
    bool bad = false; ///< A quote that is never closed: the line is lost, and reading goes on after it.

    bool operator==(const DelimitedLine&) const = default;
};

/// Splits a comma- or TAB-delimited text into records, the header line first.
///
/// Lines end with LF, CR LF or CR, the last one perhaps with none. A field that starts with a double quote
/// runs to the next lone quote, and may hold separators and line breaks; a doubled quote inside it stands
/// for one. Lines that are empty, or whose fields are all blank, are passed over.
[[nodiscard]] std::vector<DelimitedLine> SplitDelimited(QStringView text, QChar separator);

} // namespace zeb
