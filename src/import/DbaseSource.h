#pragma once

#include "dbase/DbForeignTable.h"
#include "import/ImportSource.h"

namespace zeb {

/// A dBASE III or IV table with its memo file, whatever its fields.
class CDbaseSource final : public CImportSource {
public:
    explicit CDbaseSource(std::unique_ptr<CDbForeignTable> table);

    [[nodiscard]] const QStringList& Columns() const override { return m_columns; }
    [[nodiscard]] std::optional<int> RecordCount() const override;
    [[nodiscard]] std::optional<SourceRecord> Next() override;
    void Rewind() override { m_next = 1; }

private:
    [[nodiscard]] std::optional<QString> Value(const RecordView& record, const FieldInfo& field) const;

    std::unique_ptr<CDbForeignTable> m_table;
    QStringList m_columns;
    RecordNumber m_next = 1;
    std::string m_buffer;
};

} // namespace zeb
