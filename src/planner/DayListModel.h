#pragma once

#include "dbase/Schema.h"

#include <QAbstractListModel>

#include <functional>
#include <vector>

namespace zeb {

/// The rows of a day list. A row holds only its record number; its text is read when it is painted.
class CDayListModel : public QAbstractListModel {
    Q_OBJECT

public:
    using RowText = std::function<QString(RecordNumber)>;

    explicit CDayListModel(RowText text, QObject* parent = nullptr);

    void Fill(std::vector<RecordNumber> records);
    [[nodiscard]] RecordNumber RecordAt(int row) const;
    /// The row of that record; 0 when no row has it.
    [[nodiscard]] int RowOf(RecordNumber number) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

private:
    RowText m_text;
    std::vector<RecordNumber> m_records;
};

} // namespace zeb
