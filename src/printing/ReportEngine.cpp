/*
 * Joins layouts, pages and printer, and turns their failures into messages. `Load` and `Picture`
 * look in the data folder that the settings give. `View` and `Print` both hand the report over to
 * `CReportPages`; the preview window takes the pages and keeps them, while a print holds them just
 * until it ends.
 */
#include "printing/ReportEngine.h"

#include "platform/Folders.h"
#include "platform/Platform.h"
#include "printing/LayoutFile.h"
#include "printing/PreviewWindow.h"
#include "printing/PrintJob.h"
#include "printing/ReportPages.h"

#include <QPrinter>

#include <utility>

namespace zeb {
namespace {

QString Explained(const QString& failure, const Error& error) {
    return failure + "\n\n" + QString::fromStdString(error.message);
}

QString NameOf(const QPrinter& printer) {
    return printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
}

// The whole sheet, margins included: 8.5 by 11 inches gives 8500 by 11000.
QSize SizeOf(const QPageLayout& paper) {
    return (paper.fullRect(QPageLayout::Inch).size() * UnitsPerInch).toSize();
}

} // namespace

CReportEngine::CReportEngine(Platform& platform, CPrinterChooser& chooser)
    : m_platform(platform), m_printer(chooser) {}

std::optional<Report> CReportEngine::Load(const QString& fileName, const std::vector<const CDbTable*>& tables,
                                          const ReportForms& forms) {
    Result<Report> report = ReadLayout(DataFolder(m_platform.settings), fileName, tables, forms);
    if (report)
        return std::move(*report);
    m_platform.messages.Stop(Explained("Unable to load the report file " + fileName + " !", report.error()));
    return std::nullopt;
}

std::optional<CReportPicture> CReportEngine::Picture(const QString& fileName, const QString& drawing,
                                                     bool inColor) const {
    if (auto own = CReportPicture::Load(ShippedFile(DataFolder(m_platform.settings), fileName)))
        return own;
    const std::optional<CReportPicture> shipped = CReportPicture::Load(":/pictures/" + drawing);
    return shipped && !inColor ? shipped->InGrey() : shipped;
}

QWidget* CReportEngine::View(Report report, QWidget* parent) {
    // Captures the messages by reference and no local, because the window can call it after this
    // function has returned.
    const auto complain = [&messages = m_platform.messages](const Error& error) {
        messages.Stop(Explained("Unable to show the report !", error));
    };
    auto pages = CReportPages::Open(std::move(report), SizeOf(m_printer.Sheet()));
    // The first page is made before the window, so a report that fails at once gives a message and
    // no empty window.
    const Result<ReportPage> first = pages.and_then([](const auto& opened) { return opened->Page(0); });
    if (!first) {
        complain(first.error());
        return nullptr;
    }
    auto* window = new CPreviewWindow(std::move(*pages), *first, parent);
    QObject::connect(window, &CPreviewWindow::Failed, window, complain);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
    return window;
}

bool CReportEngine::Print(Report report, QWidget* parent) {
    if (!m_printer.Prepare(parent))
        return false;
    QPrinter& device = m_printer.BeginPrint();
    // Must be worked out before the report is moved away below. A report that does not adapt goes
    // by the layout of the device itself.
    const QPageLayout paper = report.adaptsToPaper ? m_printer.Sheet() : device.pageLayout();
    const Result<bool> printed =
        CReportPages::Open(std::move(report), SizeOf(paper)).and_then([&](const auto& pages) {
            return PrintPages(*pages, device, paper, m_platform.clock, parent);
        });
    if (!printed)
        m_platform.messages.Stop(Explained("Unable to print to " + NameOf(device) + " !", printed.error()));
    // A `false` from `PrintPages` is passed on without a message; an error has had its message and
    // becomes `false` here.
    return printed.value_or(false);
}

} // namespace zeb
