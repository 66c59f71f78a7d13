#include "planner/DayListModel.h"

#include <algorithm>

namespace zeb {

CDayListModel::CDayListModel(RowText text, QObject* parent)
    : QAbstractListModel(parent), m_text(std::move(text)) {}

void CDayListModel::Fill(std::vector<RecordNumber> records) {
    beginResetModel();
    m_records = std::move(records);
    endResetModel();
}

RecordNumber CDayListModel::RecordAt(int row) const {
    return row >= 0 && row < rowCount() ? m_records[static_cast<std::size_t>(row)] : NoRecord;
}

int CDayListModel::RowOf(RecordNumber number) const {
    const auto found = std::ranges::find(m_records, number);
    return found == m_records.end() ? 0 : static_cast<int>(found - m_records.begin());
}

int CDayListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_records.size());
}

QVariant CDayListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    const QString text = m_text(RecordAt(index.row()));
    return role == Qt::DisplayRole ? text : text.simplified();
}

} // namespace zeb
