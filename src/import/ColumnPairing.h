#pragma once

#include <vector>

namespace zeb {

/// Which source column feeds which phone-book field. Each column feeds at most one field and each field
/// takes at most one column. -1 stands for none.
class CColumnPairing {
public:
    /// The most columns that a source may have.
    static constexpr int MaxColumns = 1023;

    explicit CColumnPairing(int fieldCount);

    /// Unpairs everything.
    void Reset();

    /// Pairs them, unpairing whatever either was paired with. Out of range, nothing happens.
    void Pair(int column, int field);
    void Unpair(int column);

    [[nodiscard]] int FieldOf(int column) const;
    [[nodiscard]] int ColumnOf(int field) const;
    [[nodiscard]] bool IsEmpty() const;

private:
    std::vector<int> m_fieldOfColumn;
    std::vector<int> m_columnOfField;
};

} // namespace zeb
