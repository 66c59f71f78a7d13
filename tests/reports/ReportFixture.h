#pragma once

#include "gui/GuiTest.h"
#include "gui/PdfPrinter.h"
#include "printing/ReportEngine.h"
#include "reports/ReportRunner.h"
#include "tablelayer/MeroDoc.h"

namespace zeb {

/// The organiser's tables in an empty home folder, and the reports printed to a PDF file.
struct ReportFixture : GuiTest {
    ReportFixture();

    void FillWithSamples();
    RecordNumber AddContact(const QString& first, const QString& last);
    void AddCall(const PhoneRecord& contact, const QString& date, const QString& time);

    /// The texts of the pages printed since the last call, which must all begin alike.
    [[nodiscard]] std::vector<std::string> Printed();
    /// All of them as one text.
    [[nodiscard]] std::string PrintedText();

    /// The texts of the boxes shown since the last call.
    [[nodiscard]] std::vector<std::string> Messages();

    [[nodiscard]] CDateStr Today() const { return CDateStr::Today(clock); }

    CPdfPrinter printer;
    CMeroDoc document{platform};
    CReportEngine engine{platform, printer};
    CReportRunner runner{document, platform, engine};
};

} // namespace zeb
