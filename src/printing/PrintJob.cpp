#include "printing/PrintJob.h"

#include "printing/ReportPages.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>
#include <QScopeGuard>

#include <algorithm>

namespace zeb {
namespace {

/// Few printers reach closer to the edge of the paper.
constexpr int PaperEdge = 250;
constexpr int ProgressDelayMs = 500;

bool IsWide(const QSizeF& size) {
    return size.width() > size.height();
}

void LoadPaper(QPrinter& printer, const QPageLayout& paper, const QSize& page) {
    const bool turned = IsWide(page) != IsWide(paper.pageSize().sizePoints());
    printer.setPageSize(paper.pageSize());
    printer.setPageOrientation(turned ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setFullPage(true);
}

/// From the report's units to the printer's dots.
QTransform Placement(const Report& report, const QPrinter& printer) {
    const QSizeF paper = printer.pageLayout().fullRect(QPageLayout::Inch).size() * UnitsPerInch;
    const QSizeF page = report.pageSize;
    const double scale = std::min({1.0, paper.width() / page.width(), paper.height() / page.height()});
    const QSizeF slack = (paper - page * scale) / 2;
    const double dots = double(printer.resolution()) / UnitsPerInch;
    return QTransform::fromScale(dots, dots)
        .translate(std::max(slack.width(), PaperEdge - report.margins.left() * scale),
                   std::max(slack.height(), PaperEdge - report.margins.top() * scale))
        .scale(scale, scale);
}

/// Qt does not notice when the disk fills up under a PDF file.
bool IsWholePdf(const QString& path) {
    constexpr qint64 TailLength = 16;
    QFile file(path);
    return file.open(QFile::ReadOnly) && file.seek(std::max<qint64>(0, file.size() - TailLength)) &&
           file.read(TailLength).contains("%%EOF");
}

Result<bool> PaintPages(CReportPages& pages, QPrinter& printer, QPainter& painter, QWidget* parent) {
    QProgressDialog progress({}, "Cancel", 0, 100, parent);
    progress.setWindowTitle(pages.GetReport().caption);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(ProgressDelayMs);
    progress.setValue(0);
    for (std::size_t index = 0; !progress.wasCanceled(); ++index) {
        const Result<ReportPage> page = pages.Page(index);
        if (!page)
            return tl::unexpected(page.error());
        painter.setTransform(Placement(pages.GetReport(), printer));
        page->Paint(painter);
        if (page->isLast)
            return true;
        if (!printer.newPage())
            return Fail(ErrorCode::Io, "The printer stopped taking pages.");
        progress.setLabelText(QString("Printing page %1").arg(index + 2));
        progress.setValue(pages.Progress());
        // The dialog itself lets events through only when its value changes.
        if (progress.isVisible())
            QCoreApplication::processEvents();
    }
    return false;
}

} // namespace

Result<bool> PrintPages(CReportPages& pages, QPrinter& printer, const QPageLayout& paper, QWidget* parent) {
    const auto restore =
        qScopeGuard([&printer, chosen = printer.pageLayout()] { printer.setPageLayout(chosen); });
    LoadPaper(printer, paper, pages.GetReport().pageSize);
    printer.setDocName(pages.GetReport().caption);
    QPainter painter;
    if (!painter.begin(&printer))
        return Fail(ErrorCode::Io, "It could not be opened.");

    const QString file = printer.outputFileName();
    Result<bool> printed = PaintPages(pages, printer, painter, parent);
    if (!printed.value_or(false)) {
        printer.abort();
        return printed;
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error || (!file.isEmpty() && !IsWholePdf(file)))
        return Fail(ErrorCode::Io, "The pages could not be written.");
    return true;
}

} // namespace zeb
