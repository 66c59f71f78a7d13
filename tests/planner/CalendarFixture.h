#pragma once

#include "gui/GuiTest.h"
#include "gui/PdfPrinter.h"
#include "planner/Calendars.h"
#include "printing/ReportEngine.h"
#include "tablelayer/MeroDoc.h"

#include <memory>
#include <vector>

namespace zeb {

/// Open tables in the temporary home, a report engine that prints to PDF, and the calendars on them.
/// Today is Monday 15 March 2027.
struct CalendarFixture : GuiTest {
    CalendarFixture();

    /// Stored as given, so that a test can write what another program might.
    RecordNumber AddAppointment(const QString& date, const QString& start, const QString& end,
                                const QString& description, const QString& status = {});
    RecordNumber AddToDo(const QString& date, const QString& description, const QString& status = {});

    /// Three or more entries on each weekday of March 2027, and a dozen on the 17th.
    void FillBusyMonth();

    CMeroDoc document{platform};
    CPdfPrinter printer;
    CReportEngine engine{platform, printer};
    std::vector<RecordNumber> edited;
    struct Added {
        CDateStr day;
        int start, end;
    };
    std::vector<Added> added;
    std::unique_ptr<CCalendars> calendars;
};

} // namespace zeb
