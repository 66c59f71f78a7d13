/*
 * Holds the rows of a list as record numbers with a mark each, and serves them to Qt views as a
 * flat list. The text is not stored but asked of `m_text` whenever a view wants it, so a changed
 * record needs only a repaint. Every change of the rows is wrapped in the begin and end calls by
 * which Qt keeps its views in step.
 */
#include "lists/RecordListModel.h"

#include <algorithm>

namespace zeb {

// The rows are made anew, so all marks are lost, also those of records listed again.
void CRecordListModel::SetRows(const RecordNumbers& numbers) {
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(numbers.size());
    for (const RecordNumber number : numbers)
        m_rows.push_back({number});
    endResetModel();
}

void CRecordListModel::RemoveRow(int row) {
    if (row < 0 || row >= Count())
        return;
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

// One reset covers any number of rows, where single removals would notify the views each time. A
// reset drops the current index of a view, so the caller has to select again. Rows that stay keep
// their marks.
void CRecordListModel::RemoveRows(const std::unordered_set<RecordNumber>& numbers) {
    beginResetModel();
    std::erase_if(m_rows, [&numbers](const ListRow& row) { return numbers.contains(row.number); });
    endResetModel();
}

void CRecordListModel::ToggleMark(int row) {
    if (row < 0 || row >= Count())
        return;
    m_rows[static_cast<std::size_t>(row)].marked = !m_rows[static_cast<std::size_t>(row)].marked;
    emit dataChanged(index(row), index(row));
}

// Accepts any row, so the -1 of an empty selection becomes `NoRecord`.
RecordNumber CRecordListModel::Number(int row) const {
    return row >= 0 && row < Count() ? m_rows[static_cast<std::size_t>(row)].number : NoRecord;
}

// Searches from the start, so the time grows with the list; a number listed twice gives its first
// row.
int CRecordListModel::RowOf(RecordNumber number) const {
    const auto found = std::ranges::find(m_rows, number, &ListRow::number);
    return found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
}

RecordNumbers CRecordListModel::Marked() const {
    RecordNumbers numbers;
    for (const ListRow& row : m_rows) {
        if (row.marked)
            numbers.push_back(row.number);
    }
    return numbers;
}

// Only column 0 without a parent exists; anything else gets an invalid index.
QModelIndex CRecordListModel::index(int row, int column, const QModelIndex& parent) const {
    return row >= 0 && row < Count() && column == 0 && !parent.isValid() ? createIndex(row, column)
                                                                         : QModelIndex();
}

int CRecordListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Count();
}

QVariant CRecordListModel::data(const QModelIndex& index, int role) const {
    // An index made before rows were removed may point past the end.
    if (!index.isValid() || index.row() >= Count())
        return {};
    const ListRow& row = m_rows[static_cast<std::size_t>(index.row())];
    switch (role) {
    case NumberRole:
        return QVariant::fromValue(row.number);
    case Qt::DisplayRole:
        // A marked row reads "> " and then its text. Without `m_text` there is no value at all,
        // not even the mark.
        return m_text ? QString(row.marked ? "> " : "") + m_text(row.number) : QVariant();
    case Qt::AccessibleTextRole:
        // Screen readers get the word in place of the sign.
        return m_text ? QString(row.marked ? "Marked, " : "") + m_text(row.number) : QVariant();
    default:
        return {};
    }
}

} // namespace zeb
