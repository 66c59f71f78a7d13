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
}

void CColumnPairing::Pair(int column, int field) {
    if (!InRange(m_fieldOfColumn, column) || !InRange(m_columnOfField, field))
        return;
    Unpair(column);
    if (const int previous = m_columnOfField[field]; previous >= 0)
        m_fieldOfColumn[previous] = -1;
    m_fieldOfColumn[column] = field;
    m_columnOfField[field] = column;
}

void CColumnPairing::Unpair(int column) {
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
