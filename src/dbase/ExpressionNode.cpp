/*
 * Evaluates expression trees on records, and flattens common text shapes into plans that need no
 * tree walk. Write, Test and Number recurse through the operands, and callers choose among them by
 * the node's type. Texts are built in place in the caller's buffer: an operand writes first, and
 * the node above trims, cuts or upper-cases the same bytes. TextPlan::Append must give exactly the
 * bytes that Write gives, so a change to one needs the same change in the other.
 */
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

// The field has a fixed width and no terminator, so callers must bound their reads by maxLength.
const char* Slot(const ExpressionNode& field, Records records) {
    return records[field.table].bytes.data() + field.offset;
}

char* WriteField(const ExpressionNode& field, Records records, char* out) {
    const char* slot = Slot(field, records);
    // A date keeps its width, or the parts of a key that follow a blank one would shift.
    if (field.isDate)
        return std::replace_copy(slot, slot + field.maxLength, out, '\0', ' ');
    // find gives npos when there is no NUL, and the minimum then takes the full width, trailing
    // blanks included.
    const std::size_t length = std::min(std::string_view(slot, field.maxLength).find('\0'), field.maxLength);
    std::memcpy(out, slot, length);
    return out + length;
}

char* WriteSubstring(const ExpressionNode& node, Records records, char* out) {
    // The operand is written whole before the cut, so out needs the operand's room. ABCDEF with
    // offset 2 and length 3 leaves CDE; AB with offset 5 has start 2 and length 0, an empty text.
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

// Both texts share one buffer, the right one starting where the left one ended. No padding is
// added, so AB is less than AB followed by a blank.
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
    // The parser admits only operands of equal type, so the left type speaks for both. Dates are
    // compared as texts.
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
    // from_chars does not skip leading blanks. A slot of nothing but blanks becomes empty and
    // keeps the value 0.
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
        // Write runs while the arguments are evaluated, so the text is complete before transform
        // goes over it in place.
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
        // Only the first byte counts; a blank or another letter is false.
        return std::string_view("YyTt").find(*Slot(*this, records)) != std::string_view::npos;
    case Kind::Deleted:
        return records[0].IsDeleted();
    case Kind::Choice:
        return Chosen(*this, records).Test(records);
    case Kind::Compare:
        // For <= the mask is 1 + 2 = 3: Equal (2) shares a bit with it and Greater (4) does not.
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

namespace {

// A false result at any depth gives up the whole plan, and Of drops the parts already added.
bool AddPart(const ExpressionNode& node, std::vector<TextPlan::Part>& parts) {
    if (node.kind == Kind::Join) {
        return std::ranges::all_of(node.operands,
                                   [&](const ExpressionNode& operand) { return AddPart(operand, parts); });
    }
    if (node.kind == Kind::Literal) {
        if (node.type != ValueType::Text)
            return false;
        parts.push_back({.literal = node.text});
        return true;
    }
    // From the outside in; upper-casing changes no blank, and so goes anywhere, but a cut must be made
    // before the trim.
    TextPlan::Part part{.isField = true};
    bool cut = false;
    const ExpressionNode* inner = &node;
    // TRIM(SUBSTR(F,1,3)) ends on the field with both trim and cut set. SUBSTR(TRIM(F),1,3) stops
    // at the inner TRIM, which is no field, so it gets no plan.
    for (;; inner = &inner->operands[0]) {
        if (inner->kind == Kind::Upper) {
            part.upper = true;
        } else if (inner->kind == Kind::Trim && !cut) {
            part.trim = true;
        } else if (inner->kind == Kind::Substring && !cut) {
            cut = true;
            part.from = inner->offset;
            part.length = inner->maxLength;
        } else {
            break;
        }
    }
    // A date field passes by isDate, whether or not DTOS has made its type Text.
    if (inner->kind != Kind::Field || (inner->type != ValueType::Text && !inner->isDate))
        return false;
    part.table = inner->table;
    part.offset = inner->offset;
    part.width = inner->maxLength;
    part.isDate = inner->isDate;
    if (!cut)
        part.length = part.width;
    parts.push_back(std::move(part));
    return true;
}

} // namespace

std::optional<TextPlan> TextPlan::Of(const ExpressionNode& root) {
    TextPlan plan;
    if (root.type == ValueType::Logical || root.type == ValueType::Number || !AddPart(root, plan.parts))
        return std::nullopt;
    return plan;
}

void TextPlan::Append(Records records, std::string& out) const {
    for (const Part& part : parts) {
        if (!part.isField) {
            out += part.literal;
            continue;
        }
        const std::string_view slot(records[part.table].bytes.data() + part.offset, part.width);
        // A date keeps its width, with blanks for NULs; any other text ends at its first NUL.
        const std::size_t whole = part.isDate ? slot.size() : std::min(slot.find('\0'), slot.size());
        const std::size_t from = std::min(part.from, whole);
        const std::size_t start = out.size();
        out.append(slot.substr(from, std::min(part.length, whole - from)));
        if (part.isDate)
            std::replace(out.begin() + std::ptrdiff_t(start), out.end(), '\0', ' ');
        // The search covers all of out and can stop before this part. With AB and a blank already
        // there and a blank field appended, it gives 2, and the maximum restores start, which is
        // 3.
        if (part.trim)
            out.resize(std::max(out.find_last_not_of(' ') + 1, start));
        if (part.upper)
            UpperCaseInPlace(out.data() + start, out.data() + out.size());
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
