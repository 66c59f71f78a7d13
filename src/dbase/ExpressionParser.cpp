/*
 * Turns expression text into an ExpressionNode tree in one pass, resolving fields against the
 * schemas and checking types as it goes. Each level of CParser reads operands of a tighter level,
 * from .OR. through .AND., .NOT., comparisons and + down to single values, and parentheses or
 * arguments lead back to the top. The text is consumed from the front of m_rest. The free
 * functions build nodes with maxLength and room filled in, on which the buffers of evaluation
 * depend. Errors are thrown as SyntaxError and become a failed Result in ParseExpression.
 */
#include "dbase/ExpressionParser.h"

#include "dbase/UpperCase.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace zeb {
namespace {

using Node = ExpressionNode;
using Kind = Node::Kind;
using Nodes = std::vector<Node>;

// Counts the open calls of Alternatives. The whole expression is the first, so 31 pairs of
// parentheses inside one another still pass and a 32nd fails.
constexpr int MaxNesting = 32;
constexpr std::size_t NumberLength = 24;
constexpr double MaxTextPosition = 65535;

/// Longer signs come before those they start with.
constexpr std::array<std::pair<std::string_view, unsigned>, 7> Comparisons{{
    {"<>", Node::Less | Node::Greater},
    {"#", Node::Less | Node::Greater},
    {"<=", Node::Less | Node::Equal},
    {">=", Node::Greater | Node::Equal},
    {"<", Node::Less},
    {">", Node::Greater},
    {"=", Node::Equal},
}};

/// Unwinds the descent. It never leaves this file.
struct SyntaxError {
    std::string message;
};

void Require(bool condition, std::string_view message) {
    if (!condition)
        throw SyntaxError{std::string(message)};
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsNameCharacter(char c) {
    return IsDigit(c) || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool AllAre(const Nodes& nodes, ValueType type) {
    return std::ranges::all_of(nodes, [type](const Node& node) { return node.type == type; });
}

bool TypesAre(const Nodes& nodes, std::initializer_list<ValueType> types) {
    // Ranges of different length are unequal, so this checks the number of arguments too.
    return std::ranges::equal(nodes, types, {}, &Node::type);
}

// AppendText writes a condition as one T or F without calling Write, so room stays 0.
Node Condition(Kind kind, Nodes operands = {}) {
    return {.kind = kind, .type = ValueType::Logical, .operands = std::move(operands), .maxLength = 1};
}

Node Truth(bool value) {
    return {.type = ValueType::Logical, .number = value ? 1.0 : 0.0, .maxLength = 1};
}

/// A text made of its operands' texts, and no longer than they are together.
Node Composed(Kind kind, Nodes operands) {
    Node node{.kind = kind, .operands = std::move(operands)};
    for (const Node& operand : node.operands) {
        // Sums, since joined operands are written one after another. A cut may lower maxLength
        // later, but room must stay that of the uncut operand.
        node.maxLength += operand.maxLength;
        node.room += operand.room;
    }
    return node;
}

Node Field(std::size_t table, const FieldInfo& field) {
    Require(field.type != FieldType::Memo, field.name + " is a memo field");
    const bool isDate = field.type == FieldType::Date;
    const ValueType type = isDate                             ? ValueType::Date
                           : field.type == FieldType::Numeric ? ValueType::Number
                           : field.type == FieldType::Logical ? ValueType::Logical
                                                              : ValueType::Text;
    return {.kind = Kind::Field,
            .type = type,
            .table = table,
            .offset = field.offset,
            .isDate = isDate,
            .maxLength = field.width,
            .room = field.width};
}

std::size_t Position(const Node& node) {
    // The range is checked before the cast, which is undefined for a double that size_t cannot
    // hold. A fraction is dropped: 2.9 means 2.
    Require(node.kind == Kind::Literal && node.number >= 1 && node.number <= MaxTextPosition,
            "SUBSTR needs constant positions from 1");
    return static_cast<std::size_t>(node.number);
}

Node Substring(Nodes arguments) {
    const std::size_t offset = Position(arguments[1]) - 1;
    const std::size_t length = Position(arguments[2]);
    arguments.resize(1);
    Node node = Composed(Kind::Substring, std::move(arguments));
    node.offset = offset;
    // SUBSTR(F,3,5) on a 6-byte field has offset 2 and maxLength min(5, 4) = 4. An offset past the
    // end gives 0, where a plain subtraction would wrap around.
    node.maxLength = std::min(length, node.maxLength - std::min(offset, node.maxLength));
    return node;
}

Node Choice(Nodes arguments) {
    Node node{.kind = Kind::Choice,
              .type = arguments[1].type,
              .maxLength = std::max(arguments[1].maxLength, arguments[2].maxLength),
              .room = std::max(arguments[1].room, arguments[2].room)};
    // Moved last, since the type and lengths above are read from the arguments. Only one branch is
    // written, so the larger length is enough and no sum is needed.
    node.operands = std::move(arguments);
    return node;
}

// Names arrive in upper case from Name. An unknown name and unsuitable arguments end in the same
// error.
Node Call(const std::string& name, Nodes arguments) {
    using enum ValueType;
    if (name == "DELETED" && arguments.empty())
        return Condition(Kind::Deleted);
    if (name == "RECNO" && arguments.empty())
        return {.kind = Kind::RecordNumber, .type = Number, .maxLength = NumberLength};
    if ((name == "TRIM" || name == "UPPER") && TypesAre(arguments, {Text}))
        return Composed(name == "TRIM" ? Kind::Trim : Kind::Upper, std::move(arguments));
    if (name == "SUBSTR" && TypesAre(arguments, {Text, Number, Number}))
        return Substring(std::move(arguments));
    if (name == "DTOS" && TypesAre(arguments, {Date})) {
        // Only the type changes, as a date is already written as its stored characters; + then
        // accepts it.
        arguments[0].type = Text;
        return std::move(arguments[0]);
    }
    // The size is tested first, or arguments[1] could lie past the end. Naming its type twice
    // requires both branches to agree.
    if (name == "IIF" && arguments.size() == 3 &&
        TypesAre(arguments, {Logical, arguments[1].type, arguments[1].type}))
        return Choice(std::move(arguments));
    throw SyntaxError{"no function " + name + " takes these arguments"};
}

/// Recursive descent, from the loosest binding to the tightest.
class CParser {
public:
    CParser(std::string_view text, std::span<const Schema* const> tables) : m_rest(text), m_tables(tables) {}

    Node Whole() {
        Node node = Alternatives();
        SkipBlanks();
        // A = B = C fails here: Comparison takes one sign, and = C is left over.
        Require(m_rest.empty(), "unexpected " + std::string(m_rest));
        return node;
    }

private:
    Node Alternatives() {
        Require(++m_nesting <= MaxNesting, "nested too deeply");
        Node node = Connected(".OR.", Kind::Or, &CParser::Conjunction);
        --m_nesting;
        return node;
    }

    Node Conjunction() { return Connected(".AND.", Kind::And, &CParser::Negation); }

    Node Connected(std::string_view sign, Kind kind, Node (CParser::*operand)()) {
        Nodes operands = Separated(sign, operand);
        // Without the sign the operand passes through unchanged, whatever its type; this is how a
        // lone text or number climbs through the levels.
        if (operands.size() == 1)
            return std::move(operands[0]);
        Require(AllAre(operands, ValueType::Logical), std::string(sign) + " needs conditions");
        return Condition(kind, std::move(operands));
    }

    // .NOT. A = B negates the whole comparison, since that is the operand read here. A second
    // .NOT. needs parentheses.
    Node Negation() {
        if (!Accept(".NOT."))
            return Comparison();
        Nodes operands{Comparison()};
        Require(AllAre(operands, ValueType::Logical), ".NOT. needs a condition");
        return Condition(Kind::Not, std::move(operands));
    }

    Node Comparison() {
        Node left = Sum();
        for (const auto& [sign, outcomes] : Comparisons) {
            if (!Accept(sign))
                continue;
            Node node = Condition(Kind::Compare, {std::move(left), Sum()});
            Require(AllAre(node.operands, node.operands[0].type), "values of different types are compared");
            node.outcomes = outcomes;
            return node;
        }
        return left;
    }

    Node Sum() {
        Nodes operands = Separated("+", &CParser::Value);
        if (operands.size() == 1)
            return std::move(operands[0]);
        Require(AllAre(operands, ValueType::Text), "+ joins texts only");
        return Composed(Kind::Join, std::move(operands));
    }

    Node Value() {
        if (Accept("(")) {
            Node node = Alternatives();
            Require(Accept(")"), ") is missing");
            return node;
        }
        if (Accept(".T.") || Accept(".TRUE."))
            return Truth(true);
        if (Accept(".F.") || Accept(".FALSE."))
            return Truth(false);
        // The failed calls of Accept have already skipped the blanks, so m_rest begins with the
        // value itself.
        if (m_rest.starts_with('"') || m_rest.starts_with('\''))
            return Quoted();
        return !m_rest.empty() && IsDigit(m_rest[0]) ? Numeral() : Named();
    }

    Node Quoted() {
        const std::size_t end = m_rest.find(m_rest[0], 1);
        Require(end != std::string_view::npos, "a closing quote is missing");
        // The other kind of quote may stand inside. For 'AB' end is 3: four characters are taken
        // and the two between the quotes are kept.
        const std::string_view text = Take(end + 1).substr(1, end - 1);
        return {.text = std::string(text), .maxLength = text.size(), .room = text.size()};
    }

    // Signs are not read: -5 goes to Named instead and fails there, because a value is missing.
    Node Numeral() {
        std::string digits(TakeWhile(IsDigit));
        // In "1.AND." the dot belongs to the operator.
        if (m_rest.size() > 1 && m_rest[0] == '.' && IsDigit(m_rest[1])) {
            digits += Take(1);
            digits += TakeWhile(IsDigit);
        }
        Node node{.type = ValueType::Number, .maxLength = NumberLength};
        const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), node.number);
        Require(read.ec == std::errc(), "a number is too large");
        return node;
    }

    Node Named() {
        const std::string name = Name();
        if (Accept("->"))
            return FieldOf(name, Name());
        if (!Accept("("))
            return FieldOf({}, name);
        if (Accept(")"))
            return Call(name, {});
        // Separated reads at least one operand, which is why the empty list is handled before it.
        Nodes arguments = Separated(",", &CParser::Alternatives);
        Require(Accept(")"), ") is missing");
        return Call(name, std::move(arguments));
    }

    [[nodiscard]] Node FieldOf(const std::string& tableName, const std::string& name) const {
        for (std::size_t table = 0; table < m_tables.size(); ++table) {
            if (!tableName.empty() && UpperCase(m_tables[table]->name) != tableName)
                continue;
            if (const FieldInfo* field = m_tables[table]->Find(name))
                return Field(table, *field);
        }
        throw SyntaxError{"there is no field " + (tableName.empty() ? name : tableName + "->" + name)};
    }

    Nodes Separated(std::string_view sign, Node (CParser::*operand)()) {
        Nodes operands;
        do {
            // A sign at the end asks for one more operand, so A+ fails with a missing value.
            operands.push_back((this->*operand)());
        } while (Accept(sign));
        return operands;
    }

    std::string Name() {
        SkipBlanks();
        const std::string_view name = TakeWhile(IsNameCharacter);
        Require(!name.empty(), "a value is missing");
        return UpperCase(name);
    }

    // The sign must be given in upper case, as only the text is converted. Blanks are dropped even
    // when the answer is false.
    bool Accept(std::string_view sign) {
        SkipBlanks();
        if (UpperCase(m_rest.substr(0, sign.size())) != sign)
            return false;
        Take(sign.size());
        return true;
    }

    void SkipBlanks() {
        TakeWhile([](char c) { return c == ' ' || c == '\t'; });
    }

    std::string_view TakeWhile(bool (*belongs)(char)) {
        return Take(std::ranges::find_if_not(m_rest, belongs) - m_rest.begin());
    }

    // The length must not exceed what is left, or remove_prefix is undefined. The result is a view
    // into the caller's text, so nodes copy what they keep.
    std::string_view Take(std::size_t length) {
        const std::string_view taken = m_rest.substr(0, length);
        m_rest.remove_prefix(length);
        return taken;
    }

    std::string_view m_rest;
    std::span<const Schema* const> m_tables;
    int m_nesting = 0;
};

} // namespace

Result<ExpressionNode> ParseExpression(std::string_view text, std::span<const Schema* const> tables) {
    // Only SyntaxError becomes a failed result; another exception, such as a failed allocation,
    // passes on to the caller.
    try {
        return CParser(text, tables).Whole();
    } catch (const SyntaxError& error) {
        return Fail(ErrorCode::BadExpression,
                    "Error in expression " + std::string(text) + ": " + error.message);
    }
}

} // namespace zeb
