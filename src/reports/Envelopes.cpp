/*
 * Lays out envelopes as reports, either one for each phone-book entry in a range or a single one
 * with edited texts. The page size comes from EnvelopePage and is passed in, and the positions are
 * worked out from it: the return address at the top left, the delivery address from the middle on.
 * The phone-book version reads its addressee through expressions on the table, while the single
 * one holds plain text and needs no query. The return address is kept in the settings as one line
 * and converted on the way in and out.
 */
#include "reports/Envelopes.h"

#include "reports/ReportQueries.h"
#include "tablelayer/Tables.h"

#include <utility>

namespace zeb {
namespace {

constexpr QSize ScreenEnvelope{8000, 4000};
constexpr QSize SmallestEnvelope{2500, 3500};

/// Where a printer's reach begins: the print places the page there anyway, and the preview shows it so.
constexpr int PaperEdge = 250;

ReportStyle EntryStyle(double points) {
    return {.face = Typeface::Sans, .points = points};
}

/// A line of the addressee, which is left out of nothing: an envelope keeps its lines where they are.
ReportObject Line(const QRect& box, ReportParagraph paragraph) {
    return {box, TextContent{{std::move(paragraph)}, EntryStyle(10)}};
}

ReportValue Expression(std::string expression) {
    return {{}, {std::move(expression)}};
}

/// The addressee's four lines: a name or the company, the street, the place and the country.
std::vector<ReportParagraph> Addressee(bool business) {
    // Both branches must give the same four lines in the same order, as PhoneBookEnvelopes places
    // them by their position.
    if (business)
        return {{Expression("BUSINESS")},
                {Expression(R"(TRIM(BUSADDR1)+" "+TRIM(BUSADDR2))")},
                {ReportValue{"place", {"BUSCITY", "BUSSTATE", "BUSZIP"}}},
                {Expression("BUSCNTRY")}};
    return {{ReportValue{"name", {"FIRSTNAME", "LASTNAME"}}},
            {Expression(R"(TRIM(HOMEADDR1)+" "+TRIM(HOMEADDR2))")},
            {ReportValue{"place", {"HOMECITY", "HOMESTATE", "HOMEZIP"}}},
            {Expression("HOMECNTRY")}};
}

} // namespace

// Accepts single sheets and envelopes that are large enough both ways: 4125 by 9500 passes, 2000
// by 9500 is too narrow.
bool IsEnvelopePaper(const PrinterSettings& settings) {
    return (settings.sheet || settings.envelope) && settings.paper.width() >= SmallestEnvelope.width() &&
           settings.paper.height() >= SmallestEnvelope.height();
}

QSize EnvelopePage(const PrinterSettings& settings, Output output) {
    if (output == Output::Screen)
        return ScreenEnvelope;
    // Envelope paper is described upright but laid out lying down, so 4125 by 9500 becomes 9500 by
    // 4125. A sheet keeps its direction.
    return settings.envelope ? settings.paper.transposed() : settings.paper;
}

QString StoredAddress(const QString& text) {
    QString stored = text;
    // Dropping each CR first makes CR LF and a plain LF end up the same: both turn "A", line end,
    // "B" into "A|B".
    return stored.remove('\r').replace('\n', '|');
}

QString ReadAddress(const QString& stored) {
    QString text = stored;
    return text.replace('|', "\r\n");
}

// On the screen page of 8000 by 4000, half is 3950 and the return address gets a box of 3450 by
// 1650. The addressee starts at 1900 and its lines follow every 250, the last at 2650, well within
// the area's height of 3600.
Report PhoneBookEnvelopes(const CDataFileTable& phoneBook, const PhoneBookReportChoices& choices,
                          const QString& returnAddress, const QSize& page, Output output,
                          const ReportForms& forms) {
    const int width = page.width();
    const int height = page.height();
    Report report{.pageSize = page,
                  .margins = {PaperEdge, PaperEdge, 0, 0},
                  .relation = CDbRelation(phoneBook.Table())};
    report.query = PhoneBookReportQuery(choices.range);
    // The sort choice is used as an index without a check, so it must be a valid position in
    // PhoneSortKeys.
    report.sort = std::string(PhoneSortKeys[choices.sort]);
    report.forms = forms;
    report.subtitle = PhoneBookReportSubtitle(choices.range);

    ReportArea area{.height = height - 400};
    const int half = (width - 100) / 2;
    area.AddText({0, 0, half - 500, (height - 200) / 2 - 250}, returnAddress, EntryStyle(10));
    const int lineHeight = output == Output::Screen ? 250 : 180;
    const std::vector<ReportParagraph> lines = Addressee(choices.businessAddress);
    // Each line has a box of its own, 20 units lower than the step, so neighbouring boxes do not
    // touch.
    for (int line = 0; line < std::ssize(lines); ++line)
        area.objects.push_back(
            Line({half, (height - 200) / 2 + line * lineHeight, half - 500, lineHeight - 20}, lines[line]));
    // The group starts a page, which keeps the envelopes from running together on one.
    report.groups.push_back({.areas = {std::move(area)}, .startsPage = true});
    return report;
}

Report SingleEnvelope(const QString& delivery, const QString& returnAddress, const QSize& page, Output output,
                      const EnvelopePictures& pictures) {
    const int width = page.width();
    const int height = page.height();
    Report report{.caption = output == Output::Screen ? "View Envelope" : "Print Envelope",
                  .pageSize = page,
                  .margins = {PaperEdge, PaperEdge, 0, 0}};
    ReportArea area{.height = height - 500};
    int top = 0;
    int left = 0;
    // The return address moves only for a picture that was really added. With both pictures it
    // starts at 500, 500, and the left picture itself begins below the top one.
    if (area.AddPicture({0, 0, 3000, 500}, pictures.top))
        top = 500;
    if (area.AddPicture({0, top, 500, 1000}, pictures.left))
        left = 500;
    const ReportStyle style = EntryStyle(output == Output::Screen ? 8 : 10);
    const int half = (width - 100) / 2;
    // The 500 taken off the width is the room for the left picture: on an 8000 wide page the moved
    // box runs from 500 to 3950, just where the delivery address begins.
    const QSize box(half - 500, (height - 300) / 2 - 250);
    area.AddText({QPoint(left, top), box}, returnAddress, style);
    area.AddText({QPoint(half, (height - 300) / 2), box}, delivery, style);
    // The whole envelope goes into the title, since there are no records for a group to run over.
    report.title.push_back(std::move(area));
    return report;
}

} // namespace zeb
