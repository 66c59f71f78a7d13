/*
 * Sends prints to one PDF file and reads them back with poppler's command-line tools. Each print
 * overwrites `file`, so a test reads the result before it prints again, and asks for `PaperSize`
 * before `TakePages` removes the file.
 */
#include "gui/PdfPrinter.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace zeb {
namespace {

QString OutputOf(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0)
        << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

bool CPdfPrinter::ChooseDefault(QPrinter& printer) {
    if (hasDefault) {
        printer.setOutputFileName(file);
        printer.setPageSize(QPageSize(QPageSize::Letter));
    }
    return hasDefault;
}

bool CPdfPrinter::Ask(QPrinter& printer, QWidget*) {
    ++timesAsked;
    if (confirms) {
        printer.setOutputFileName(file);
        printer.setPageSize(paper);
        printer.setPageOrientation(orientation);
    }
    return confirms;
}

QStringList CPdfPrinter::TakePages() {
    if (!QFile::exists(file))
        return {};
    QStringList pages = OutputOf("pdftotext", {"-layout", "-enc", "UTF-8", file, "-"}).split('\f');
    // A form feed ends each page, also the last, so two pages split into three parts, the third
    // empty.
    pages.removeLast();
    QFile::remove(file);
    return pages;
}

QSizeF CPdfPrinter::PaperSize() const {
    const auto size =
        QRegularExpression(R"(Page size: +([\d.]+) x ([\d.]+))").match(OutputOf("pdfinfo", {file}));
    // From points to inches: 612 x 792 becomes 8.5 x 11.
    return QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble()) / 72;
}

} // namespace zeb
