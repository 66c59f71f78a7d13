/*
 * Opens a file as a CImportSource, either as a dBASE table or as delimited text, and hands back a
 * finished message when that fails. OpenImportSource picks the path by kind. The text path runs
 * from the file through a decoder and a character source to the separator search, and then to the
 * CTextSource that reads the columns. Error codes and stream states are turned into wording here,
 * so the dialog shows the error string as it is.
 */
#include "import/ImportSource.h"

#include "import/ColumnPairing.h"
#include "import/DbaseSource.h"
#include "import/SourceText.h"
#include "import/TextSource.h"

#include <QFile>
#include <QFileInfo>

namespace zeb {
namespace {

QString OpenFailure(const QString& path, const QString& cause = {}) {
    // Both arguments go in through one arg call, so a path that itself contains "%2" is not filled
    // with the cause.
    return cause.isEmpty() ? QString("Error in Open File '%1' !").arg(path)
                           : QString("Error in Open File '%1', %2 !").arg(path, cause);
}

QString DbaseFormatFailure(const QString& path) {
    return QString("Error in reading data from file'%1', File does not have valid DBASE format !").arg(path);
}

QString TextFormatFailure(ImportSourceKind kind) {
    return QString("File does not have a valid %1 Delimited format !")
        .arg(kind == ImportSourceKind::CommaDelimited ? "Comma" : "Tab");
}

/// The table is there, and it is the memo file that its fields need that is missing or empty.
QString MemoFailure(const QString& path) {
    // The table's first byte is its version, which MemoPathOf needs to name the memo file. It
    // stays 0 if the table cannot be read.
    QFile table(path);
    char version = 0;
    if (table.open(QIODevice::ReadOnly))
        table.getChar(&version);
    const QString memo = QFile::decodeName(
        CDbForeignTable::MemoPathOf(QFile::encodeName(path).toStdString(), static_cast<std::uint8_t>(version))
            .string()
            .c_str());
    // On a case-sensitive file system the memo may have a lower-case extension, so a name ending
    // in DBT is tried again ending in dbt.
    QFileInfo upper(memo);
    const QFileInfo found =
        upper.exists() ? upper : QFileInfo(memo.left(memo.size() - 3) + memo.right(3).toLower());
    // The open has already failed for want of a memo, so one that does exist is reported as empty.
    if (found.exists())
        return OpenFailure(path, QString("its Memo File '%1' is empty").arg(found.filePath()));
    return OpenFailure(path, QString("its Memo File '%1' Not Found").arg(memo));
}

QString FailureOf(const Error& error, const QString& path) {
    switch (error.code) {
    // NotFound covers both a missing table and a missing memo; whether the table itself exists
    // tells them apart.
    case ErrorCode::NotFound:
        return QFileInfo::exists(path) ? MemoFailure(path) : OpenFailure(path, "File Not Found");
    case ErrorCode::Locked:
        return OpenFailure(path, "Sharing Violation Error");
    case ErrorCode::Io:
        return OpenFailure(path, "File could not be accessed");
    default:
        return DbaseFormatFailure(path);
    }
}

tl::expected<std::unique_ptr<CImportSource>, QString> OpenDbase(const QString& path) {
    Result<std::unique_ptr<CDbForeignTable>> table =
        CDbForeignTable::Open(QFile::encodeName(path).toStdString());
    if (!table)
        return tl::unexpected(FailureOf(table.error(), path));
    // The pairing has room for MaxColumns columns, a limit that Columns() promises to keep, so a
    // wider table is refused before a source is made of it.
    if ((*table)->GetSchema().fields.size() > CColumnPairing::MaxColumns)
        return tl::unexpected(DbaseFormatFailure(path));
    return std::make_unique<CDbaseSource>(*std::move(table));
}

QString NoSeparatorFailure(ImportSourceKind kind) {
    return TextFormatFailure(kind) +
           "\r\nIts first line names no columns separated by commas, semicolons or Tabs.";
}

tl::expected<std::unique_ptr<CImportSource>, QString> OpenText(const QString& path, ImportSourceKind kind) {
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        if (!file->exists())
            return tl::unexpected(OpenFailure(path, "File Not Found"));
        return tl::unexpected(OpenFailure(
            path, file->error() == QFileDevice::PermissionsError ? "File could not be accessed" : QString()));
    }
    // The decoder is shared because the two callbacks below keep it alive inside the source, while
    // this function still asks it for failures after the text has been moved away.
    auto decoder = std::make_shared<CTextDecoder>(std::move(file));
    if (decoder->Failed())
        return tl::unexpected(OpenFailure(path, "Hardware Error"));
    auto text = std::make_unique<CCharSource>(
        CCharSource::Pieces{[decoder] { return decoder->Next(); }, [decoder] { decoder->Restart(); }});
    // The header line shows the separator; the user's answer settles only a tie.
    const std::optional<QChar> separator =
        FindSeparator(*text, kind == ImportSourceKind::CommaDelimited ? u',' : u'\t');
    // The position tells the two messages apart: at 0 the plain format message is given, and past
    // it the one that also speaks of the first line.
    if (!separator)
        return tl::unexpected(text->Position() == 0 ? TextFormatFailure(kind) : NoSeparatorFailure(kind));
    // The search has read into the text, so it goes back to the start for the header to be read as
    // column names.
    text->Seek(0);
    std::unique_ptr<CTextSource> source = CTextSource::Read(std::move(text), *separator);
    if (!source)
        return tl::unexpected(TextFormatFailure(kind));
    // A device error can also come while the text is read through, so the decoder is asked again
    // before the source is accepted.
    if (decoder->Failed())
        return tl::unexpected(OpenFailure(path, "Hardware Error"));
    return source;
}

} // namespace

bool IsDbaseName(const QString& path) {
    return path.endsWith("dbf", Qt::CaseInsensitive);
}

bool IsCommaName(const QString& path) {
    return path.endsWith("csv", Qt::CaseInsensitive);
}

tl::expected<std::unique_ptr<CImportSource>, QString> OpenImportSource(const QString& path,
                                                                       ImportSourceKind kind) {
    return kind == ImportSourceKind::Dbase ? OpenDbase(path) : OpenText(path, kind);
}

} // namespace zeb
