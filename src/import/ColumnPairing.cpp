/*
 * Holds the pairing in two arrays that mirror each other, one indexed by column and one by field,
 * so that either side is found with a single lookup. Link and Unlink change both arrays together,
 * and Pair, Unpair and Step go through them. A walk also remembers the pairing that its last step
 * broke, which the next step can put back.
 */
#include "import/ColumnPairing.h"

#include <algorithm>

namespace zeb {
namespace {

bool InRange(const std::vector<int>& entries, int at) {
    return at >= 0 && at < static_cast<int>(entries.size());
}

} // namespace

CColumnPairing::CColumnPairing(int fieldCount)
    : m_fieldOfColumn(MaxColumns, -1), m_columnOfField(fieldCount, -1) {}

void CColumnPairing::Reset() {
    std::ranges::fill(m_fieldOfColumn, -1);
    std::ranges::fill(m_columnOfField, -1);
    EndWalk();
}

void CColumnPairing::Pair(int column, int field) {
    EndWalk();
    Link(column, field);
}

void CColumnPairing::Unpair(int column) {
    EndWalk();
    Unlink(column);
}

void CColumnPairing::Step(int column, int field) {
    if (!InRange(m_fieldOfColumn, column) || !InRange(m_columnOfField, field))
        return;
    if (column != m_walkingColumn)
        EndWalk();
    m_walkingColumn = column;
    // Link overwrites this entry, so it is read first. With column 1 on field 0, column 2 on field
    // 1 and column 5 walking, the step to field 0 unpairs column 1; the step to field 1 frees
    // field 0, gives it back to column 1 and remembers column 2 instead.
    const int holder = m_columnOfField[field];
    Link(column, field);
    if (m_displacedColumn >= 0 && m_fieldOfColumn[m_displacedColumn] < 0 &&
        m_columnOfField[m_displacedField] < 0)
        Link(m_displacedColumn, m_displacedField);
    const bool displaced = holder >= 0 && holder != column;
    m_displacedColumn = displaced ? holder : -1;
    m_displacedField = displaced ? field : -1;
}

void CColumnPairing::EndWalk() {
    m_walkingColumn = m_displacedColumn = m_displacedField = -1;
}

void CColumnPairing::Link(int column, int field) {
    if (!InRange(m_fieldOfColumn, column) || !InRange(m_columnOfField, field))
        return;
    // Done first, so that linking a column to the field it already has leaves no previous holder
    // to clear below.
    Unlink(column);
    if (const int previous = m_columnOfField[field]; previous >= 0)
        m_fieldOfColumn[previous] = -1;
    m_fieldOfColumn[column] = field;
    m_columnOfField[field] = column;
}

void CColumnPairing::Unlink(int column) {
    if (!InRange(m_fieldOfColumn, column))
        return;
    if (const int field = m_fieldOfColumn[column]; field >= 0)
        m_columnOfField[field] = -1;
    m_fieldOfColumn[column] = -1;
}

int CColumnPairing::FieldOf(int column) const {
    return InRange(m_fieldOfColumn, column) ? m_fieldOfColumn[column] : -1;
}

int CColumnPairing::ColumnOf(int field) const {
    return InRange(m_columnOfField, field) ? m_columnOfField[field] : -1;
}

bool CColumnPairing::IsEmpty() const {
    return std::ranges::all_of(m_columnOfField, [](int column) { return column < 0; });
}

} // namespace zeb
