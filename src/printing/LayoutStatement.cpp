/*
 * Splits one line into words and the text behind its colon, then turns them into numbers, boxes,
 * flags, expressions and paragraphs as a caller asks. Callers take words in the order they stand,
 * because each take removes the word. Faults collect in one result, so a caller can read the whole
 * line and ask for the outcome last.
 */
#include "printing/LayoutStatement.h"

#include "platform/CodePage.h"

namespace zeb {
namespace {

constexpr int LongestLength = 50 * UnitsPerInch;

} // namespace

// Only the first colon divides: "A 5: Time: {X}" gives the words "A" and "5" and the text "Time:
// {X}".
CLayoutStatement::CLayoutStatement(const QString& line)
    : m_words(line.section(':', 0, 0).simplified().split(' ', Qt::SkipEmptyParts)),
      m_text(line.section(':', 1).trimmed()) {}

QString CLayoutStatement::Word() {
    if (HasWords())
        return m_words.takeFirst();
    Reject("a word is missing");
    return {};
}

double CLayoutStatement::Number(double least, double most) {
    const QString word = Word();
    bool isNumber = false;
    const double number = word.toDouble(&isNumber);
    if (isNumber && number >= least && number <= most)
        return number;
    Reject(
        QString("%1 is not a number from %2 to %3").arg(word, QString::number(least), QString::number(most)));
    // The lower limit stands in for a bad number, so callers still get a value in range.
    return least;
}

int CLayoutStatement::Length() {
    return qRound(Number(0, LongestLength));
}

QRect CLayoutStatement::Box() {
    // Braces evaluate from left to right, so the words are read as left, top, width and height.
    return {Length(), Length(), Length(), Length()};
}

bool CLayoutStatement::Flag(const QString& flag) {
    return m_words.removeOne(flag);
}

std::string CLayoutStatement::Expression() {
    return Encoded(m_text);
}

ReportParagraph CLayoutStatement::Paragraph() {
    ReportParagraph parts;
    // "Sum {A} of {B}" splits into "Sum ", "A} of " and "B}", so wording and values alternate,
    // ending with empty wording.
    const QStringList pieces = m_text.split('{');
    parts.emplace_back(pieces.first());
    for (const QString& piece : pieces.sliced(1)) {
        if (!piece.contains('}'))
            Reject("} is missing");
        parts.emplace_back(Value(piece.section('}', 0, 0).trimmed()));
        parts.emplace_back(piece.section('}', 1));
    }
    return parts;
}

void CLayoutStatement::Reject(const QString& reason) {
    Check(Fail(ErrorCode::Damaged, reason.toStdString()));
}

void CLayoutStatement::Check(const Result<>& result) {
    // Later faults are dropped, as they often follow from the first.
    if (m_outcome)
        m_outcome = result;
}

Result<> CLayoutStatement::Outcome() {
    if (HasWords())
        Reject("unexpected " + m_words.first());
    return m_outcome;
}

std::string CLayoutStatement::Encoded(const QString& expression) {
    const std::optional<std::string> bytes = ToWindows1252(expression);
    if (!bytes)
        Reject("an expression has a character that the tables cannot hold");
    return bytes.value_or("");
}

ReportValue CLayoutStatement::Value(const QString& text) {
    if (!text.startsWith('@'))
        return {.arguments = {Encoded(text)}};
    // "@F A;B" gives the form "F" with the arguments "A" and "B".
    ReportValue value{.form = text.section(' ', 0, 0).mid(1)};
    for (const QString& argument : text.section(' ', 1).split(';', Qt::SkipEmptyParts))
        value.arguments.push_back(Encoded(argument.trimmed()));
    return value;
}

} // namespace zeb
