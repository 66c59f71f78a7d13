#pragma once

#include "dbase/Expression.h"

#include <string>
#include <vector>

namespace zeb {

/// One operation of a compiled expression, with its operands. Chains of `+`, `.AND.` and `.OR.` are one
/// node each, so that only nesting, which the parser limits, makes the tree deep.
struct ExpressionNode {
    enum class Kind {
        Literal,
        Field,
        Deleted,
        RecordNumber,
        Join,
        Trim,
        Upper,
        Substring,
        Choice,
        Compare,
        Not,
        And,
        Or,
    };

    /// The outcomes for which a comparison is true, as bits.
    enum Outcome : unsigned { Less = 1, Equal = 2, Greater = 4 };

    Kind kind = Kind::Literal;
    ValueType type = ValueType::Text;
    std::vector<ExpressionNode> operands;

    std::string text;       ///< Literal
    double number = 0;      ///< Literal; 1 or 0 for a logical one
    std::size_t table = 0;  ///< Field
    std::size_t offset = 0; ///< Field: within the record. Substring: within the text.
    bool isDate = false;    ///< Field
    unsigned outcomes = 0;  ///< Compare

    std::size_t maxLength = 0; ///< Of the value as text.
    std::size_t room = 0;      ///< The bytes that `Write` may use on its way to the value.

    bool operator==(const ExpressionNode&) const = default;

    /// Writes a text or a date to `out`, which has `room` bytes, and returns its end.
    char* Write(CExpression::Records records, char* out) const;
    [[nodiscard]] bool Test(CExpression::Records records) const;
    [[nodiscard]] double Number(CExpression::Records records) const;
};

} // namespace zeb
