#include "dbase/ExpressionNode.h"

#include "dbase/UpperCase.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace zeb {
namespace {

using Kind = ExpressionNode::Kind;
using Records = CExpression::Records;

const char* Slot(const ExpressionNode& field, Records records) {
    return records[field.table].bytes.data() + field.offset;
}

char* WriteField(const ExpressionNode& field, Records records, char* out) {
    const char* slot = Slot(field, records);
    // A date keeps its width, or the parts of a key that follow a blank one would shift.
    if (field.isDate)
        return std::replace_copy(slot, slot + field.maxLength, out, '\0', ' ');
    const std::size_t length = std::min(std::string_view(slot, field.maxLength).find('\0'), field.maxLength);
    std::memcpy(out, slot, length);
    return out + length;
}

char* WriteSubstring(const ExpressionNode& node, Records records, char* out) {
    const std::size_t whole = node.operands[0].Write(records, out) - out;
    const std::size_t start = std::min(node.offset, whole);
    const std::size_t length = std::min(node.maxLength, whole - start);
    if (start > 0)
        std::memmove(out, out + start, length);
    return out + length;
}

const ExpressionNode& Chosen(const ExpressionNode& choice, Records records) {
    return choice.operands[choice.operands[0].Test(records) ? 1 : 2];
}

template <class T>
unsigned OutcomeOf(T left, T right) {
    if (left == right)
        return ExpressionNode::Equal;
    return left < right ? ExpressionNode::Less : ExpressionNode::Greater;
}

unsigned CompareTexts(const ExpressionNode& left, const ExpressionNode& right, Records records) {
    std::array<char, 512> small;
    std::vector<char> large;
    char* buffer = small.data();
    if (left.room + right.room > small.size()) {
        large.resize(left.room + right.room);
        buffer = large.data();
    }
    char* middle = left.Write(records, buffer);
    char* end = right.Write(records, middle);
    return OutcomeOf(std::string_view(buffer, middle).compare(std::string_view(middle, end)), 0);
}

unsigned Compare(const ExpressionNode& left, const ExpressionNode& right, Records records) {
    switch (left.type) {
    case ValueType::Number:
        return OutcomeOf(left.Number(records), right.Number(records));
    case ValueType::Logical:
        return OutcomeOf(left.Test(records), right.Test(records));
    default:
        return CompareTexts(left, right, records);
    }
}

double NumberIn(std::string_view slot) {
    slot.remove_prefix(std::min(slot.find_first_not_of(' '), slot.size()));
    double value = 0;
    std::from_chars(slot.data(), slot.data() + slot.size(), value, std::chars_format::fixed);
    return value;
}

} // namespace

char* ExpressionNode::Write(Records records, char* out) const {
    switch (kind) {
    case Kind::Field:
        return WriteField(*this, records, out);
    case Kind::Join:
        for (const ExpressionNode& operand : operands)
            out = operand.Write(records, out);
        return out;
    case Kind::Trim: {
        char* end = operands[0].Write(records, out);
        while (end != out && end[-1] == ' ')
            --end;
        return end;
    }
    case Kind::Upper:
        return std::transform(out, operands[0].Write(records, out), out, [](char c) { return UpperCase(c); });
    case Kind::Substring:
        return WriteSubstring(*this, records, out);
    case Kind::Choice:
        return Chosen(*this, records).Write(records, out);
    default:
        return std::copy(text.begin(), text.end(), out);
    }
}

bool ExpressionNode::Test(Records records) const {
    const auto holds = [records](const ExpressionNode& operand) { return operand.Test(records); };
    switch (kind) {
    case Kind::Field:
        return std::string_view("YyTt").find(*Slot(*this, records)) != std::string_view::npos;
    case Kind::Deleted:
        return records[0].IsDeleted();
    case Kind::Choice:
        return Chosen(*this, records).Test(records);
    case Kind::Compare:
        return (Compare(operands[0], operands[1], records) & outcomes) != 0;
    case Kind::Not:
        return !holds(operands[0]);
    case Kind::And:
        return std::all_of(operands.begin(), operands.end(), holds);
    case Kind::Or:
        return std::any_of(operands.begin(), operands.end(), holds);
    default:
        return number != 0;
    }
}

double ExpressionNode::Number(Records records) const {
    switch (kind) {
    case Kind::Field:
        return NumberIn({Slot(*this, records), maxLength});
    case Kind::RecordNumber:
        return records[0].number;
    case Kind::Choice:
        return Chosen(*this, records).Number(records);
    default:
        return number;
    }
}

} // namespace zeb
