/*
 * Checks the table code against independent programs by bringing both sides' output into the same
 * lines of text. For records, a Python script prints the hex of the stored fields and `OurRecords`
 * builds the same from a scan; for index tags, `TheirKeys` trims a dump to the form of `OurKeys`.
 * `ExpectOutsideReadersAgree` compares both for one table. An empty optional means that a tool is
 * missing, which is kept apart from a tool that disagrees.
 */
#include "support/OutsideReaders.h"

#include "tablelayer/RecordTable.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace zeb {
namespace {

/// Prints each record of a table as `OurRecords` does.
constexpr char DbfReadScript[] = R"(
import sys
try:
    from dbfread import DBF
except ImportError:
    sys.exit(77)
path = sys.argv[1]
raw = DBF(path, encoding='cp1252', raw=True)
text = DBF(path, encoding='cp1252')
memo = [f.name for f in raw.fields if f.type == 'M'][0]
for mark, rows, texts in (('L', raw, text), ('D', raw.deleted, text.deleted)):
    for row, decoded in zip(rows, texts):
        fields = [value.hex() for value in row.values()]
        fields.append((decoded[memo] or '').encode('cp1252').hex())
        print(mark, ' '.join(fields))
)";

QByteArray Hex(std::string_view bytes) {
    // The length is passed along because stored bytes may contain zeros, at which a plain C string
    // would end.
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toHex();
}

} // namespace

std::optional<QByteArray> RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted())
        return std::nullopt;
    process.waitForFinished(60'000);
    // Tested before the exit code is expected to be 0, so that a missing Python module skips the
    // check and does not fail it.
    if (process.exitCode() == 77)
        return std::nullopt;
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

QList<QByteArray> RecordLines(const CDbTable& table) {
    QList<QByteArray> lines;
    const auto print = [&](const RecordView& record) {
        QByteArray line = record.IsDeleted() ? "D" : "L";
        for (const FieldInfo& field : table.GetSchema().fields)
            line += ' ' + Hex(record.Slot(field));
        // The blank is added even before an empty memo: a live record with the one field "AB"
        // gives "L 4142 ", with a blank at the end, just as the script prints it. The word
        // "unreadable" goes through `Hex` too.
        line += ' ' + Hex(table.ReadMemo(record).value_or("unreadable"));
        lines << line;
        return true;
    };
    EXPECT_TRUE(table.Scan(print));
    return lines;
}

QList<QByteArray> OurRecords(const CDbTable& table) {
    QList<QByteArray> live;
    QList<QByteArray> deleted;
    for (QByteArray& line : RecordLines(table))
        (line.startsWith('D') ? deleted : live) << std::move(line);
    return live + deleted;
}

std::optional<QList<QByteArray>> TheirRecords(const QString& dbfPath) {
    const auto printed = RunTool("/usr/bin/python3", {"-c", DbfReadScript, dbfPath});
    if (!printed)
        return std::nullopt;
    QList<QByteArray> lines = printed->split('\n');
    // Drops the empty piece after the last newline. Record lines begin with a mark, so none of
    // them is lost.
    lines.removeAll(QByteArray());
    return lines;
}

QList<QByteArray> OurKeys(const CDbTable& table, const std::string& tagName) {
    QList<QByteArray> lines;
    Result<CDbTag> tag = table.Tag(tagName);
    EXPECT_TRUE(tag) << tagName;
    if (!tag)
        return lines;
    // `Skip` gives how far it moved, and `map` turns that into the same `Result<bool>` that
    // `GoTop` gives. An error ends the loop as the end of the tag does.
    for (Result<bool> more = tag->GoTop(); more && *more && !tag->AtEnd();
         more = tag->Skip().map([](std::size_t moved) { return moved > 0; })) {
        const std::string_view key = tag->Key();
        lines << QByteArray(key.data(), static_cast<qsizetype>(key.size())) + ' ' +
                     QByteArray::number(tag->RecordNumber());
    }
    return lines;
}

std::optional<QList<QByteArray>> TheirKeys(const QString& mdxPath, const std::string& tagName) {
    const auto dump = RunTool("/usr/bin/index_dump", {mdxPath, QString::fromStdString(tagName)});
    if (!dump)
        return std::nullopt;
    QList<QByteArray> lines = dump->split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines) {
        // A key may contain blanks itself, so the record number starts at the last one: "SMITH
        // JOHN 12" splits into "SMITH JOHN" and " 12". Only zero bytes are cut from the key's end.
        const qsizetype blank = line.lastIndexOf(' ');
        QByteArray key = line.left(blank);
        while (key.endsWith('\0'))
            key.chop(1);
        line = key + line.mid(blank);
    }
    return lines;
}

QString TableFile(const QString& folder, const CRecordTable& table, const char* extension) {
    return folder + '/' + QString::fromStdString(table.GetSchema().name) + extension;
}

// The result tells only whether the tools could run. Disagreement is reported through the
// expectations, and the function still returns true.
bool ExpectOutsideReadersAgree(const CRecordTable& table, const QString& folder) {
    SCOPED_TRACE(table.GetSchema().name);
    const auto records = TheirRecords(TableFile(folder, table, ".DBF"));
    if (!records)
        return false;
    EXPECT_EQ(*records, OurRecords(table.Table()));
    for (const TagDefinition& tag : table.Table().Tags()) {
        SCOPED_TRACE(tag.name);
        const auto keys = TheirKeys(TableFile(folder, table, ".MDX"), tag.name);
        if (!keys)
            return false;
        EXPECT_EQ(*keys, OurKeys(table.Table(), tag.name));
    }
    return true;
}

} // namespace zeb
