/*
 * Keeps the record numbers and the marks of a day list in two vectors of equal length, indexed by
 * row. Fill replaces both together, and each text comes afresh from the function given to the
 * constructor.
 */
#include "planner/DayListModel.h"

#include <algorithm>

namespace zeb {

CDayListModel::CDayListModel(RowText text, QObject* parent)
    : QAbstractListModel(parent), m_text(std::move(text)) {}

void CDayListModel::Fill(std::vector<RecordNumber> records) {
    beginResetModel();
    m_records = std::move(records);
    m_marked.assign(m_records.size(), false);
    endResetModel();
}

void CDayListModel::ToggleMark(int row) {
    if (row < 0 || row >= rowCount())
        return;
    const auto at = static_cast<std::size_t>(row);
    m_marked[at] = !m_marked[at];
    emit dataChanged(index(row), index(row));
}

std::vector<RecordNumber> CDayListModel::Marked() const {
    std::vector<RecordNumber> marked;
    for (std::size_t row = 0; row < m_records.size(); ++row) {
        if (m_marked[row])
            marked.push_back(m_records[row]);
    }
    return marked;
}

RecordNumber CDayListModel::RecordAt(int row) const {
    return row >= 0 && row < rowCount() ? m_records[static_cast<std::size_t>(row)] : NoRecord;
}

// Row 0 is also the answer for an empty list, where RecordAt then gives NoRecord.
int CDayListModel::RowOf(RecordNumber number) const {
    const auto found = std::ranges::find(m_records, number);
    return found == m_records.end() ? 0 : static_cast<int>(found - m_records.begin());
}

int CDayListModel::rowCount(const QModelIndex& parent) const {
    // A list has no rows below a row, so a valid parent has none.
    return parent.isValid() ? 0 : static_cast<int>(m_records.size());
}

QVariant CDayListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    QString text = m_text(RecordAt(index.row()));
    // One character replaces another, so the columns behind it keep their places. The accessible
    // text has its runs of blanks reduced to one: ">    P1" is given as "> P1".
    if (m_marked[static_cast<std::size_t>(index.row())] && text.startsWith(' '))
        text[0] = '>';
    return role == Qt::DisplayRole ? text : text.simplified();
}

} // namespace zeb
