#pragma once

#include "dbase/DbForeignTable.h"
#include "import/ImportSource.h"
#include "import/SourceText.h"

namespace zeb {

/// A table of the dBASE family with its memo file, whatever its fields.
class CDbaseSource final : public CImportSource {
public:
    explicit CDbaseSource(std::unique_ptr<CDbForeignTable> table);

    [[nodiscard]] const QStringList& Columns() const override { return m_columns; }
    [[nodiscard]] std::optional<int> RecordCount() const override;
    [[nodiscard]] std::optional<SourceRecord> Next() override;
    void Rewind() override { m_next = 1; }

    /// The code page that its text is read in.
    [[nodiscard]] const QByteArray& Encoding() const { return m_text.Encoding(); }

private:
    /// Shows the reader of the text what the table holds, until it has chosen its code page.
    void SampleText();
    [[nodiscard]] std::optional<QString> Value(const RecordView& record, const FieldInfo& field) const;

    std::unique_ptr<CDbForeignTable> m_table;
    std::vector<const FieldInfo*> m_fields; ///< Those that hold the user's data, in their order.
    CDbaseText m_text;
    QStringList m_columns;
    RecordNumber m_next = 1;
    std::string m_buffer;
};

} // namespace zeb
