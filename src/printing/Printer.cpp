#include "printing/Printer.h"

#include "printing/PrinterChooser.h"

#include <QFileInfo>
#include <QPrinter>

namespace zeb {

CPrinter::CPrinter(CPrinterChooser& chooser) : m_chooser(chooser) {}

CPrinter::~CPrinter() = default;

bool CPrinter::SetupPrinter(QWidget* parent) {
    // The dialog changes the device's page while the user is still making up their mind.
    const QPageLayout before = Device().pageLayout();
    if (!m_chooser.Ask(Device(), parent)) {
        Device().setPageLayout(before);
        return false;
    }
    m_isChosen = true;
    m_usedFile.clear();
    m_settings.TakeFrom(Device().pageLayout());
    if (m_settings.sheet || !m_settings.envelope)
        m_sheet = Device().pageLayout();
    return true;
}

bool CPrinter::Prepare(QWidget* parent, ShowSetup show) {
    const bool wanted = show == ShowSetup::Always || (show == ShowSetup::BeforeFirstPrint && !m_hasPrinted);
    if (wanted)
        return SetupPrinter(parent) || HasTarget();
    return HasTarget() || SetupPrinter(parent);
}

QPrinter& CPrinter::BeginPrint() {
    m_hasPrinted = true;
    m_usedFile = Device().outputFileName();
    return Device();
}

QPrinter& CPrinter::Device() {
    if (!m_device) {
        m_device = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Without a printer to go by, the dialog starts from the paper that the settings describe.
        if (m_device->outputFormat() == QPrinter::PdfFormat)
            m_device->setPageSize(m_sheet.pageSize());
    }
    return *m_device;
}

bool CPrinter::HasTarget() {
    if (!m_isChosen && m_chooser.ChooseDefault(Device())) {
        m_isChosen = true;
        m_sheet = Device().pageLayout();
    }
    return m_isChosen && !QFileInfo(m_usedFile).isFile();
}

} // namespace zeb
