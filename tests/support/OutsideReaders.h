#pragma once

#include "dbase/DbTable.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace zeb {

class CRecordTable;

/// Runs a program and gives what it printed; nothing when the tool is missing (or the script says so by
/// ending with 77). Another exit code fails the test.
[[nodiscard]] std::optional<QByteArray> RunTool(const QString& program, const QStringList& arguments);

/// Each record of a table in its order, as a line: "L" or "D" (live or deleted), then the hex of each
/// field's stored bytes and, last, of the memo's text ("unreadable" when the memo cannot be read).
[[nodiscard]] QList<QByteArray> RecordLines(const CDbTable& table);

/// `RecordLines`, the live ones first: the order in which the outside record reader prints them.
[[nodiscard]] QList<QByteArray> OurRecords(const CDbTable& table);

/// What the outside record reader (python3-dbfread) prints for `dbfPath`, in `OurRecords`' form.
[[nodiscard]] std::optional<QList<QByteArray>> TheirRecords(const QString& dbfPath);

/// The keys and record numbers of a tag, each line "key number" with the key's padding dropped.
[[nodiscard]] QList<QByteArray> OurKeys(const CDbTable& table, const std::string& tagName);

/// What the outside index reader (index_dump) prints for the tag, in `OurKeys`' form.
[[nodiscard]] std::optional<QList<QByteArray>> TheirKeys(const QString& mdxPath, const std::string& tagName);

/// The table's files in `folder`, named from its schema with `extension` (".DBF", ".MDX").
[[nodiscard]] QString TableFile(const QString& folder, const CRecordTable& table, const char* extension);

/// Expects both outside readers to agree with our own reading of the table's records, memos and every
/// tag. False when a reader is not installed, so that the caller can skip.
bool ExpectOutsideReadersAgree(const CRecordTable& table, const QString& folder);

} // namespace zeb
