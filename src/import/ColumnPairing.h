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

    /// As `Pair`, for one step of a walk through the fields with the keyboard, the same column throughout:
    /// the field that the step before took from another column goes back to it, so that the walk takes a
    /// field only where it stops. `Pair`, `Unpair`, `Reset` and a step with another column end the walk.
    void Step(int column, int field);
    void EndWalk();

    [[nodiscard]] int FieldOf(int column) const;
    [[nodiscard]] int ColumnOf(int field) const;
    [[nodiscard]] bool IsEmpty() const;

private:
    void Link(int column, int field);
    void Unlink(int column);

    std::vector<int> m_fieldOfColumn;
    std::vector<int> m_columnOfField;
    int m_walkingColumn = -1;
    int m_displacedColumn = -1; ///< Whose field the walk's last step took, and which.
    int m_displacedField = -1;
};

} // namespace zeb
