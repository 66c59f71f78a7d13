#pragma once

#include "tablelayer/RecordTable.h"

#include <QAbstractListModel>

#include <functional>
#include <unordered_set>
#include <vector>

namespace zeb {

/// A row holds no text: only its record's number, and whether the user has marked it.
struct ListRow {
    RecordNumber number = NoRecord;
    bool marked = false;
};

/// The rows of one list. The texts are built from the records when the rows are painted, and when a row's
/// text is asked for (by a screen reader): one row at a time, never the whole list.
class CRecordListModel : public QAbstractListModel {
    Q_OBJECT

public:
    static constexpr int NumberRole = Qt::UserRole;

    using QAbstractListModel::QAbstractListModel;

    /// What a row of that record says; an empty text for a record that cannot be read.
    void SetTextOf(std::function<QString(RecordNumber)> text) { m_text = std::move(text); }

    /// Replaces every row; none is marked.
    void SetRows(const RecordNumbers& numbers);
    void RemoveRow(int row);
    /// Removes the rows of these records in one go; the others keep their marks and their order.
    void RemoveRows(const std::unordered_set<RecordNumber>& numbers);
    void ToggleMark(int row);

    [[nodiscard]] const std::vector<ListRow>& Rows() const { return m_rows; }
    [[nodiscard]] int Count() const { return static_cast<int>(m_rows.size()); }

    /// `NoRecord` outside the rows.
    [[nodiscard]] RecordNumber Number(int row) const;

    /// The first row of that record, or -1.
    [[nodiscard]] int RowOf(RecordNumber number) const;

    /// The records of the marked rows, in list order.
    [[nodiscard]] RecordNumbers Marked() const;

    /// The list view asks for an index of every row whenever it lays them out, so this skips the
    /// base's round of virtual calls.
    [[nodiscard]] QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override;
    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<ListRow> m_rows;
    std::function<QString(RecordNumber)> m_text;
};

} // namespace zeb
