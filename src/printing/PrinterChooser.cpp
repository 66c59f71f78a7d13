/*
 * Connects the program to the system's default printer and to Qt's print dialog, both of which
 * change the caller's printer directly. The dialog only sets the printer up; painting is left to
 * the caller.
 */
#include "printing/PrinterChooser.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

namespace zeb {
namespace {

class CSystemPrinterChooser final : public CPrinterChooser {
public:
    bool ChooseDefault(QPrinter& printer) override {
        const QString name = QPrinterInfo::defaultPrinterName();
        if (name.isEmpty())
            return false;
        printer.setPrinterName(name);
        return true;
    }

    bool Ask(QPrinter& printer, QWidget* parent) override {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle("Print Setup");
        dialog.setWindowModality(Qt::WindowModal);
        // Replaces the whole set of options, so those not named here are off.
        dialog.setOptions(QPrintDialog::PrintToFile | QPrintDialog::PrintShowPageSize);
        // Confirming chooses the printer; it does not print by itself.
        const auto* buttons = dialog.findChild<QDialogButtonBox*>({}, Qt::FindDirectChildrenOnly);
        // If the button is not found, the dialog keeps its own wording.
        if (QPushButton* confirm = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr)
            confirm->setText("OK");
        return dialog.exec() == QDialog::Accepted;
    }
};

} // namespace

CPrinterChooser& SystemPrinterChooser() {
    // Made at the first call and shared by all callers.
    static CSystemPrinterChooser chooser;
    return chooser;
}

} // namespace zeb
