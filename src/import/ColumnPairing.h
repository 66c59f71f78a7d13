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

    /// As `Pair`, for one step of a walk through the fields with the same column: the column that the
    /// previous step took its field from gets that field back. So the walk displaces only where it stops.
    void Walk(int column, int field);

    /// The next `Walk` starts a new walk.
    void EndWalk();

    [[nodiscard]] int FieldOf(int column) const;
    [[nodiscard]] int ColumnOf(int field) const;
    [[nodiscard]] bool IsEmpty() const;

private:
    std::vector<int> m_fieldOfColumn;
    std::vector<int> m_columnOfField;
    int m_walkingColumn = -1;
    int m_displacedColumn = -1; ///< Whose field the last step of the walk took.
    int m_displacedField = -1;
};

} // namespace zeb
