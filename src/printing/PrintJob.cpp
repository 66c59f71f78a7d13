#include "printing/PrintJob.h"

#include "platform/Clock.h"
#include "printing/ReportPages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>
#include <QScopeGuard>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

namespace zeb {
namespace {

/// Few printers reach closer to the edge of the paper.
constexpr int PaperEdge = 250;
constexpr Milliseconds ProgressDelay{500};
/// What a title bar takes besides its text: the icon, the window's buttons and the space between, at 96 dpi.
constexpr int TitleBarButtonsAt96 = 160;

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

/// A name beside `file` that no file has, for the pages while they are printed.
QString PartFileFor(const QString& file) {
    const QFileInfo chosen(file);
    for (int attempt = 0;; ++attempt) {
        const QString name = chosen.dir().filePath(QString(".%1.%2-%3.pdf")
                                                       .arg(chosen.fileName())
                                                       .arg(QCoreApplication::applicationPid())
                                                       .arg(attempt));
        if (!QFileInfo::exists(name))
            return name;
    }
}

/// Puts the whole print in the place of `file` at one step, with the permissions of the file it replaces.
bool ReplaceWith(const QString& file, const QString& part) {
    if (QFileInfo::exists(file))
        QFile::setPermissions(part, QFile::permissions(file));
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(part).toStdString()),
                            std::filesystem::path(QFile::encodeName(file).toStdString()), error);
    return !error;
}

/// Opens once the print has taken longer than a moment by the program's clock, so that a short print
/// shows nothing, and a test, whose clock stands still, never sees it.
class CPrintProgress {
public:
    CPrintProgress(const CClock& clock, const QString& caption, QWidget* parent)
        : m_clock(clock), m_caption(caption), m_parent(parent), m_start(clock.Ticks()) {}

    /// After each page but the last. False once the user has cancelled.
    bool Next(std::size_t nextPage, int percent) {
        if (!m_dialog && m_clock.Ticks() - m_start >= ProgressDelay)
            Open();
        if (!m_dialog)
            return true;
        m_dialog->setLabelText(QString("Printing page %1").arg(nextPage));
        m_dialog->setValue(percent);
        // The dialog itself lets events through only when its value changes.
        QCoreApplication::processEvents();
        return !m_dialog->wasCanceled();
    }

private:
    void Open() {
        m_dialog = std::make_unique<QProgressDialog>(QString(), "Cancel", 0, 100, m_parent);
        m_dialog->setWindowTitle(m_caption);
        // The title bar shows the report's name whole beside the window's own buttons, in the bold type
        // that window managers mostly give it.
        QFont titleFont = m_dialog->font();
        titleFont.setBold(true);
        const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(m_caption) +
                               TitleBarButtonsAt96 * m_dialog->logicalDpiX() / 96;
        m_dialog->setMinimumWidth(std::max(m_dialog->sizeHint().width(), titleWidth));
        m_dialog->setWindowModality(Qt::WindowModal);
        m_dialog->setMinimumDuration(0);
        m_dialog->show();
    }

    const CClock& m_clock;
    QString m_caption;
    QWidget* m_parent;
    Milliseconds m_start;
    std::unique_ptr<QProgressDialog> m_dialog;
};

Result<bool> PaintPages(CReportPages& pages, QPrinter& printer, QPainter& painter, const CClock& clock,
                        QWidget* parent) {
    CPrintProgress progress(clock, pages.GetReport().caption, parent);
    for (std::size_t index = 0;; ++index) {
        const Result<ReportPage> page = pages.Page(index);
        if (!page)
            return tl::unexpected(page.error());
        painter.setTransform(Placement(pages.GetReport(), printer));
        page->Paint(painter);
        if (page->isLast)
            return true;
        if (!printer.newPage())
            return Fail(ErrorCode::Io, "The printer stopped taking pages.");
        if (!progress.Next(index + 2, pages.Progress()))
            return false;
    }
}

} // namespace

Result<bool> PrintPages(CReportPages& pages, QPrinter& printer, const QPageLayout& paper, const CClock& clock,
                        QWidget* parent) {
    const auto restore =
        qScopeGuard([&printer, chosen = printer.pageLayout()] { printer.setPageLayout(chosen); });
    LoadPaper(printer, paper, pages.GetReport().pageSize);
    printer.setDocName(pages.GetReport().caption);

    // A PDF file is written beside the one chosen and takes its place only once it is whole, so that a
    // print that is cancelled or fails leaves nothing of itself, and a file of that name as it was.
    const QString file = printer.outputFileName();
    const QString part = file.isEmpty() ? QString() : PartFileFor(file);
    const auto restoreName = qScopeGuard([&printer, &file, &part] {
        if (!part.isEmpty())
            printer.setOutputFileName(file);
    });
    const auto removePart = qScopeGuard([&part] {
        if (!part.isEmpty())
            QFile::remove(part);
    });
    if (!part.isEmpty())
        printer.setOutputFileName(part);

    QPainter painter;
    if (!painter.begin(&printer))
        return Fail(ErrorCode::Io, "It could not be opened.");
    // A printer that printed before may keep the last pen of that print, which the painter, starting
    // from a black one, would not replace when the first text is black too.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);

    Result<bool> printed = PaintPages(pages, printer, painter, clock, parent);
    if (!printed.value_or(false)) {
        printer.abort();
        painter.end();
        return printed;
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error ||
        (!part.isEmpty() && (!IsWholePdf(part) || !ReplaceWith(file, part))))
        return Fail(ErrorCode::Io, "The pages could not be written.");
    return true;
}

} // namespace zeb
