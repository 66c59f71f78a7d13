#pragma once

class QPrinter;
class QWidget;

namespace zeb {

/// The machine's printers and its set-up dialog. Tests hand in one that chooses a PDF file.
class CPrinterChooser {
public:
    virtual ~CPrinterChooser() = default;

    /// Aims `printer` at the system's default printer. False when there is none.
    virtual bool ChooseDefault(QPrinter& printer) = 0;

    /// Lets the user choose a printer or a PDF file, and the paper. False when cancelled.
    virtual bool Ask(QPrinter& printer, QWidget* parent) = 0;
};

[[nodiscard]] CPrinterChooser& SystemPrinterChooser();

} // namespace zeb
