/*
 * Evaluates a compiled expression by the cheapest route its shape allows. The constructor looks at
 * the tree once and notes whether it is the plain not-deleted test and whether a TextPlan can
 * write it; Test and AppendText use those shortcuts and walk the tree otherwise. The tree is
 * shared and constant, so copies and the parts given by Terms point into the same one.
 */
#include "dbase/Expression.h"

#include "dbase/ExpressionNode.h"
#include "dbase/ExpressionParser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace zeb {
namespace {

bool ReadsRelated(const ExpressionNode& node) {
    return node.table > 0 || std::ranges::any_of(node.operands, ReadsRelated);
}

void CollectInputs(const ExpressionNode& node, CExpression::Inputs& inputs) {
    using enum ExpressionNode::Kind;
    // A field of a related table sets only the flag, as its offset means nothing in a record of
    // the first table.
    if (node.table > 0)
        inputs.otherTables = true;
    else if (node.kind == Field)
        inputs.bytes.emplace_back(node.offset, node.maxLength);
    else if (node.kind == Deleted)
        inputs.bytes.emplace_back(0, 1);
    else if (node.kind == RecordNumber)
        inputs.recordNumber = true;
    for (const ExpressionNode& operand : node.operands)
        CollectInputs(operand, inputs);
}

// Matches DELETED() <> .T., however it is spaced; an equivalent such as .NOT. DELETED() is
// evaluated through the tree.
bool IsNotDeleted(const ExpressionNode& node) {
    using enum ExpressionNode::Kind;
    return node.kind == Compare && node.operands[0].kind == Deleted && node.operands[0].table == 0 &&
           node.operands[1].kind == Literal && node.operands[1].type == ValueType::Logical &&
           node.operands[1].number != 0 && node.outcomes == (ExpressionNode::Less | ExpressionNode::Greater);
}

void AppendNumber(double value, std::size_t maxLength, std::string& out) {
    std::array<char, 32> digits{};
    // Trailing zeros are dropped, so 12.50 becomes 12.5. Fifteen digits with sign, point and
    // exponent take at most 22 characters, so the array suffices.
    const char* end = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::general, 15).ptr;
    out.append(digits.data(), std::min<std::size_t>(end - digits.data(), maxLength));
}

} // namespace

CExpression::CExpression(std::shared_ptr<const ExpressionNode> root)
    : m_root(std::move(root)), m_isNotDeleted(IsNotDeleted(*m_root)) {
    if (std::optional<TextPlan> plan = TextPlan::Of(*m_root))
        m_plan = std::make_shared<const TextPlan>(*std::move(plan));
}

Result<CExpression> CExpression::Compile(std::string_view text, std::span<const Schema* const> tables) {
    return ParseExpression(text, tables).map([](ExpressionNode root) {
        return CExpression(std::make_shared<const ExpressionNode>(std::move(root)));
    });
}

Result<CExpression> CExpression::Compile(std::string_view text, const Schema& table) {
    return Compile(text, std::array{&table});
}

ValueType CExpression::Type() const {
    return m_root->type;
}

std::size_t CExpression::MaxLength() const {
    return m_root->maxLength;
}

bool CExpression::Test(Records records) const {
    if (m_isNotDeleted)
        return !records[0].IsDeleted();
    return m_root->type == ValueType::Logical && m_root->Test(records);
}

void CExpression::AppendText(Records records, std::string& out) const {
    if (m_root->type == ValueType::Logical) {
        out += m_root->Test(records) ? 'T' : 'F';
    } else if (m_root->type == ValueType::Number) {
        AppendNumber(m_root->Number(records), MaxLength(), out);
    } else if (m_plan) {
        m_plan->Append(records, out);
    } else {
        // Write needs room for its intermediate text and not just for the result: SUBSTR on a
        // 20-byte field first writes up to 20 bytes, even to keep 3. The surplus is cut off
        // afterwards.
        const std::size_t start = out.size();
        out.resize(start + m_root->room);
        out.resize(m_root->Write(records, out.data() + start) - out.data());
    }
}

std::vector<CExpression> CExpression::Terms() const {
    if (m_root->kind != ExpressionNode::Kind::And)
        return {*this};
    std::vector<CExpression> terms;
    // The pointer shares ownership of the whole tree but points at one operand, so a term stays
    // valid after this expression is gone.
    for (const ExpressionNode& operand : m_root->operands)
        terms.push_back(CExpression({m_root, &operand}));
    return terms;
}

bool CExpression::ReadsRelatedTables() const {
    return ReadsRelated(*m_root);
}

CExpression::Inputs CExpression::ReadsFrom() const {
    Inputs inputs;
    CollectInputs(*m_root, inputs);
    // Overlapping or adjoining ranges become one.
    std::ranges::sort(inputs.bytes);
    std::vector<std::pair<std::size_t, std::size_t>> merged;
    for (const auto& [offset, length] : inputs.bytes) {
        // Ranges (0, 1) and (1, 10) become (0, 11). The maximum keeps a range that encloses the
        // next, as (0, 20) does (5, 3), from shrinking.
        if (!merged.empty() && offset <= merged.back().first + merged.back().second)
            merged.back().second = std::max(merged.back().second, offset + length - merged.back().first);
        else
            merged.emplace_back(offset, length);
    }
    inputs.bytes = std::move(merged);
    return inputs;
}

bool CExpression::operator==(const CExpression& other) const {
    return *m_root == *other.m_root;
}

std::string TextLiteral(std::string_view text) {
    // The language has no escapes, so a double quote is joined in between single ones.
    std::string literal = "\"";
    // The text 5" becomes "5"+'"'+"", three literals that the parser joins again.
    for (const char c : text) {
        if (c == '"')
            literal += R"("+'"'+")";
        else
            literal += c;
    }
    return literal + '"';
}

} // namespace zeb
