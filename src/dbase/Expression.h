#pragma once

#include "dbase/Result.h"
#include "dbase/Schema.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zeb {

struct ExpressionNode;
struct TextPlan;

enum class ValueType { Text, Number, Date, Logical };

/// A dBASE expression, compiled once against one or more tables and then evaluated on their records.
/// Copies are cheap, and none refers to the schemas it was compiled against.
///
/// It knows texts in either kind of quotes, numbers, `.T.` and `.F.`; `+` on texts; the comparisons;
/// `.NOT.`, `.AND.` and `.OR.`; and TRIM, UPPER, SUBSTR, DTOS, IIF, DELETED and RECNO.
class CExpression {
public:
    /// One record of each table, in the order of the schemas given to `Compile`.
    using Records = std::span<const RecordView>;

    /// A bare field name means the first table that has it; `TABLE->FIELD` names the table.
    /// `DELETED()` and `RECNO()` speak of the first table.
    [[nodiscard]] static Result<CExpression> Compile(std::string_view text,
                                                     std::span<const Schema* const> tables);
    [[nodiscard]] static Result<CExpression> Compile(std::string_view text, const Schema& table);

    [[nodiscard]] ValueType Type() const;

    /// The longest text that `AppendText` can give: the key length of a tag on this expression.
    [[nodiscard]] std::size_t MaxLength() const;

    /// The value of a logical expression.
    [[nodiscard]] bool Test(Records records) const;
    [[nodiscard]] bool Test(const RecordView& record) const { return Test({&record, 1}); }

    /// Appends the value as text. It allocates nothing once `out` has grown.
    void AppendText(Records records, std::string& out) const;
    void AppendText(const RecordView& record, std::string& out) const { AppendText({&record, 1}, out); }

    /// The conditions that `.AND.` joins, all of which must hold; the expression itself if it joins none.
    [[nodiscard]] std::vector<CExpression> Terms() const;

    /// Whether the value depends on a record other than the first.
    [[nodiscard]] bool ReadsRelatedTables() const;

    /// What of a record of the first table the value depends on.
    struct Inputs {
        std::vector<std::pair<std::size_t, std::size_t>> bytes; ///< Offset and length, sorted, apart.
        bool recordNumber = false;
        bool otherTables = false;
    };
    [[nodiscard]] Inputs ReadsFrom() const;

    /// The same operations on the same fields, however they were spelled.
    bool operator==(const CExpression& other) const;

private:
    explicit CExpression(std::shared_ptr<const ExpressionNode> root);

    std::shared_ptr<const ExpressionNode> m_root;
    /// The same value, for the texts that most keys are, without walking the tree.
    std::shared_ptr<const TextPlan> m_plan;
    bool m_isNotDeleted = false; ///< The condition that the record is not deleted, and no other.
};

/// The expression whose value is exactly `text`, whatever it holds. Every text that comes from the
/// user or from a record enters a query through this function.
[[nodiscard]] std::string TextLiteral(std::string_view text);

} // namespace zeb
