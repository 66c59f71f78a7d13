#pragma once

#include "printing/Printer.h"
#include "printing/PrinterChooser.h"
#include "printing/Report.h"

#include <QString>

#include <optional>
#include <vector>

class QWidget;

namespace zeb {

struct Platform;

/// Loads, shows and prints reports, and tells the user when it cannot. The program has one, which holds
/// its printer. A report's tables must outlive its preview window.
class CReportEngine {
public:
    explicit CReportEngine(Platform& platform, CPrinterChooser& chooser = SystemPrinterChooser());

    [[nodiscard]] CPrinter& Printer() { return m_printer; }

    /// The report of a name such as "CALL1V.REP", on those of `tables` that its layout names. The caller
    /// goes on to set the query and the sort. The format is described in docs/report-layouts.md.
    [[nodiscard]] std::optional<Report> Load(const QString& fileName,
                                             const std::vector<const CDbTable*>& tables,
                                             const ReportForms& forms);

    /// The user's picture `fileName` in the data folder; else the shipped `drawing`, a name such as
    /// "chart-bar.svg", turned grey unless `inColor`; else nothing.
    [[nodiscard]] std::optional<CReportPicture> Picture(const QString& fileName, const QString& drawing = {},
                                                        bool inColor = true) const;

    /// Opens the preview and returns it at once, or null after a message. The window is modal to `parent`
    /// alone, and deletes itself when closed.
    QWidget* View(Report report, QWidget* parent);

    /// Prepares the printer and prints. False when that failed or was cancelled. A long print shows its
    /// progress, and calls can arrive meanwhile.
    bool Print(Report report, QWidget* parent);

private:
    Platform& m_platform;
    CPrinter m_printer;
};

} // namespace zeb
