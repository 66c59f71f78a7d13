#pragma once

#include "printing/PrinterSettings.h"

#include <QPageLayout>
#include <QString>

#include <memory>

class QPrinter;
class QWidget;

namespace zeb {

class CPrinterChooser;

/// When a print wants the set-up shown, over and above the times it is needed.
enum class ShowSetup { WhenNeeded, BeforeFirstPrint, Always };

/// The one printer of the program, and its paper. The print system is not touched until it is needed.
class CPrinter {
public:
    explicit CPrinter(CPrinterChooser& chooser);
    ~CPrinter();

    [[nodiscard]] const PrinterSettings& Settings() const { return m_settings; }

    /// Runs the set-up dialog. When it is cancelled nothing changes, and the result is false.
    bool SetupPrinter(QWidget* parent);

    /// Makes sure that there is somewhere to print, showing the set-up at most once; call it before
    /// laying out a page from the `Settings`. False means that nothing can be printed.
    ///
    /// With no printer chosen the system's default serves. The set-up is needed when there is none, and
    /// when the PDF file chosen holds an earlier print, which would be lost.
    [[nodiscard]] bool Prepare(QWidget* parent, ShowSetup show = ShowSetup::WhenNeeded);

    /// The paper for reports that adapt to it: the last one chosen that is more than an envelope.
    [[nodiscard]] const QPageLayout& Sheet() const { return m_sheet; }

    /// The device to paint a print on, after `Prepare`.
    [[nodiscard]] QPrinter& BeginPrint();

private:
    QPrinter& Device();
    bool HasTarget();

    CPrinterChooser& m_chooser;
    std::unique_ptr<QPrinter> m_device;
    PrinterSettings m_settings;
    QPageLayout m_sheet{QPageSize(QPageSize::Letter), QPageLayout::Portrait, {}};
    QString m_usedFile;
    bool m_isChosen = false;
    bool m_hasPrinted = false;
};

} // namespace zeb
