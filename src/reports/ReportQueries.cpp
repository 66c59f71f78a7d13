/*
 * Derives the file names, query expressions and subtitles of the reports from the user's choices,
 * without touching tables or settings. The query functions build conditions as text and join them
 * with And, while the subtitle functions put the same choices into words. Both sides treat a range
 * without an upper bound as absent, so a subtitle does not announce a range that the query
 * ignores.
 */
#include "reports/ReportQueries.h"

#include "dbase/Expression.h"
#include "widgets/DisplayForms.h"

#include <QStringList>

namespace zeb {
namespace {

// Indexed by CallRangeField, so the order must match that enum. The empty first name makes
// RangeSubtitle return nothing.
constexpr const char* CallRangeNames[]{"",           "First Name",    "Last Name", "Company Name", "Number",
                                       "Home Phone", "Company Phone", "Fax",       "Mobile",       "Email",
                                       "Category",   "Duration",      "Call Date"};
// Indexed by PhoneRangeField in the same way.
constexpr const char* PhoneRangeNames[]{"",           "First Name",    "Last Name", "Company Name",
                                        "Home Phone", "Company Phone", "Fax",       "Mobile",
                                        "Email",      "Category"};

// DTOS turns a date into year, month and day digits, so comparing the texts compares the dates.
// Both bounds are inclusive.
std::string DayCondition(std::string_view field, const Days& days) {
    const std::string day = "DTOS(" + std::string(field) + ")";
    return And(day + ">=" + TextLiteral(days.first.Text().toStdString()),
               day + "<=" + TextLiteral(days.last.Text().toStdString()));
}

/// A bound of the call date range is "CCYYMMDD" and "HH:MM".
QString DateTimeBound(const QString& bound) {
    // The date takes the first 8 characters and the time is the rest: "2024010509:30" splits into
    // "20240105" and "09:30". A bound without a time shows the date alone.
    return Join(DDX_Date(bound.left(8)), " ", bound.size() > 8 ? DDX_Time(bound.mid(8)) : QString());
}

QString RangeSubtitle(const QString& name, QString from, QString to, bool isDateTime) {
    if (name.isEmpty() || to.isEmpty())
        return {};
    if (isDateTime) {
        // A range that covers one whole day is shown as that day. The times are compared as text,
        // so both "23:59" and "24:00" count as the day's end.
        if (from.left(8) == to.left(8) && from.mid(8) == "00:00" && to.mid(8) >= "23:59")
            return DDX_Date(from.left(8));
        from = DateTimeBound(from);
        to = DateTimeBound(to);
    }
    // Equal bounds read as a single value, such as "Category Friends".
    if (from == to)
        return QString("%1 %2").arg(name, from);
    return from.isEmpty() ? QString("%1 up to %2").arg(name, to)
                          : QString("%1 from %2 to %3").arg(name, from, to);
}

} // namespace

QString ReportFileName(const QString& layout, Output output, bool inColor) {
    const char* styling = output == Output::Screen ? "V" : inColor ? "PC" : "PB";
    return layout + styling + ".REP";
}

QString VariantLayout(const QString& family, ReportVariant variant) {
    // The enum counts from 0 and the layout files from 1, so Summary of "CALL" gives "CALL1".
    return family + QString::number(static_cast<int>(variant) + 1);
}

std::string CallReportQuery(CallFilter filter) {
    // The filter is a copy, so dropping its range here leaves the caller's choices alone.
    if (filter.range.to.isEmpty())
        filter.range.field = CallRangeField::None;
    return CallQuery(filter);
}

std::string PhoneBookReportQuery(PhoneRange range) {
    if (range.to.isEmpty())
        range.field = PhoneRangeField::None;
    return PhoneQuery(range);
}

std::string ToDoReportQuery(const Days& days) {
    return And(NotDeleted, DayCondition("TODODATE", days));
}

std::string AppointmentReportQuery(const Days& days) {
    return And(NotDeleted, DayCondition("APPOINTM->APPDATE", days));
}

std::string ProfileReportQuery(ProfileList list, RecordNumber contact, const Days& days) {
    // Indexed by ProfileList, so the order must match. The contact is picked by record number, and
    // the days are tested on the field of the related table.
    static constexpr const char* DayFields[]{"CALLS->CALLDATE", "TODO->TODODATE", "APPOINTM->APPDATE"};
    const std::string entry = And(NotDeleted, "RECNO()=" + std::to_string(contact));
    return And(entry, DayCondition(DayFields[static_cast<int>(list)], days));
}

QString CallReportSubtitle(const CallFilter& filter) {
    QStringList kinds;
    // A filter set to All adds no word. Answered and incoming together give "Answered, incoming
    // calls"; with all three at All, the text stays empty.
    if (filter.answer != AnswerFilter::All)
        kinds << (filter.answer == AnswerFilter::Answered ? "answered" : "unanswered");
    if (filter.read != ReadFilter::All)
        kinds << (filter.read == ReadFilter::Unread ? "new" : "old");
    if (filter.direction != DirectionFilter::All)
        kinds << (filter.direction == DirectionFilter::Incoming ? "incoming" : "outgoing");
    QString calls = kinds.isEmpty() ? QString() : kinds.join(", ") + " calls";
    // An empty text has no first character to change, hence the test.
    if (!calls.isEmpty())
        calls[0] = calls[0].toUpper();
    const auto field = static_cast<int>(filter.range.field);
    return Join(calls, "; ",
                RangeSubtitle(CallRangeNames[field], filter.range.from, filter.range.to,
                              filter.range.field == CallRangeField::DateTime));
}

QString PhoneBookReportSubtitle(const PhoneRange& range) {
    return RangeSubtitle(PhoneRangeNames[static_cast<int>(range.field)], range.from, range.to, false);
}

QString PeriodSubtitle(const Days& days) {
    const QString first = DDX_Date(days.first.Text());
    return days.first == days.last ? first : first + " to " + DDX_Date(days.last.Text());
}

} // namespace zeb
