#pragma once

#include "dbase/Expression.h"

#include <optional>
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

/// A text that joins literals and fields, each field cut by SUBSTR, then trimmed and upper-cased, or
/// less: the form of most keys. It writes what its expression writes, without walking the tree.
struct TextPlan {
    struct Part {
        std::string literal; ///< When it is no field.
        bool isField = false;
        std::size_t table = 0;
        std::size_t offset = 0; ///< Of the field within the record.
        std::size_t width = 0;
        bool isDate = false;
        std::size_t from = 0; ///< The cut's start within the field's text.
        std::size_t length = 0;
        bool trim = false;
        bool upper = false;
    };
    std::vector<Part> parts;

    /// Nothing when the expression has another form.
    [[nodiscard]] static std::optional<TextPlan> Of(const ExpressionNode& root);

    /// Appends what `ExpressionNode::Write` would write.
    void Append(CExpression::Records records, std::string& out) const;
};

} // namespace zeb
