#pragma once

#include "dbase/Schema.h"

#include <QAbstractListModel>

#include <functional>
#include <vector>

namespace zeb {

/// The rows of a day list. A row holds only its record number and whether the user has marked it; its text
/// is read when it is painted, a marked row's with '>' in place of its first blank.
class CDayListModel : public QAbstractListModel {
    Q_OBJECT

public:
    using RowText = std::function<QString(RecordNumber)>;

    explicit CDayListModel(RowText text, QObject* parent = nullptr);

    /// Replaces every row; none is marked.
    void Fill(std::vector<RecordNumber> records);
    void ToggleMark(int row);
    /// The records of the marked rows, in list order.
    [[nodiscard]] std::vector<RecordNumber> Marked() const;
    [[nodiscard]] RecordNumber RecordAt(int row) const;
    /// The row of that record; 0 when no row has it.
    [[nodiscard]] int RowOf(RecordNumber number) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

private:
    RowText m_text;
    std::vector<RecordNumber> m_records;
    std::vector<bool> m_marked;
};

} // namespace zeb
