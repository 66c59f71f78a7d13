#pragma once

#include "dbase/Expression.h"
#include "dbase/Result.h"
#include "printing/Report.h"

#include <QString>

#include <functional>
#include <vector>

namespace zeb {

/// What a report's values are taken from at one place in it.
struct ReportContext {
    CExpression::Records records;
    std::size_t page = 0;  ///< From 1.
    std::size_t count = 0; ///< Of the records selected.
};

/// A text object with its expressions compiled and its forms looked up.
class CBoundText {
public:
    struct Filled {
        QString text;
        bool hasValue = false; ///< Whether any value in it is more than blanks.
    };

    /// Fails on a field, function or form that `report` does not have.
    [[nodiscard]] static Result<CBoundText> Bind(const TextContent& content, const Report& report);

    [[nodiscard]] Result<Filled> Fill(const ReportContext& context) const;

    /// Whether it shows the count of the records selected.
    [[nodiscard]] bool Counts() const { return m_counts; }

private:
    using Source = std::function<Result<QString>(const ReportContext&)>;
    using Paragraph = std::vector<std::variant<QString, Source>>;

    std::vector<Paragraph> m_paragraphs;
    bool m_counts = false;
};

} // namespace zeb
