#pragma once

#include "printing/PrinterChooser.h"

#include <QPageLayout>
#include <QSizeF>
#include <QStringList>
#include <QTemporaryDir>

namespace zeb {

/// Stands in for the machine's printers and the set-up dialog, and sends every print to a PDF file.
struct CPdfPrinter final : CPrinterChooser {
    bool ChooseDefault(QPrinter& printer) override;
    bool Ask(QPrinter& printer, QWidget* parent) override;

    /// The text of each page of the last print, as poppler reads it; empty when nothing was printed.
    /// The file is removed, so that the next print needs no set-up.
    QStringList TakePages();

    /// Of the last print's first page, in inches.
    [[nodiscard]] QSizeF PaperSize() const;

    QTemporaryDir folder;
    QString file = folder.filePath("print.pdf");

    bool hasDefault = true; ///< The default printer holds Letter paper.
    bool confirms = true;   ///< The answer to the set-up, which chooses the paper below.
    QPageSize paper{QPageSize::Letter};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int timesAsked = 0;
};

} // namespace zeb
