/*
 * Builds the table of named functions that turn raw field values from a report layout into display
 * text. A function gets its values as a list of strings; those that pick by position use value(),
 * which gives an empty string for a missing entry, so a short list does no harm. LayoutForms reads
 * the clock and the settings once, when it is called, so a table kept for later goes on showing
 * the old date and captions.
 */
#include "reports/LayoutForms.h"

#include "dbase/Date.h"
#include "platform/Platform.h"
#include "widgets/DisplayForms.h"

#include <iterator>

namespace zeb {
namespace {

using Values = const QStringList&;

QString PhoneForm(Values values) {
    const QString extension = values.value(1);
    return Join(GroupPhoneNumber(values.value(0)), " ", extension.isEmpty() ? QString() : "Ext " + extension);
}

// Takes its own copy because removeAll edits the list. Dropping the empty values first keeps stray
// separators out: "a", "", "b" gives "a, b".
QString ListForm(QStringList values) {
    values.removeAll(QString());
    return values.join(", ");
}

QString PlaceForm(Values values) {
    const QString town = DDX_AddressPair(values.value(0), values.value(1));
    return DDX_AddressPair(Join(town, " ", values.value(2)), values.value(3));
}

QString DayForm(Values values) {
    const std::string_view weekday = WeekdayName(DayOfWeek(DayNumberOf(values.value(0).toStdString())));
    return Join(QString::fromLatin1(weekday.data(), std::ssize(weekday)), ", ", DDX_Date(values.value(0)));
}

QString StatusForm(Values values) {
    QString status =
        DDX_CallStatus(values.value(0), values.value(1), values.value(2), values.value(3), values.value(4));
    // The text may end with a separator that has nothing after it; 2 is the length of ", ".
    if (status.endsWith(", "))
        status.chop(2);
    return status;
}

ReportForm CaptionedForm(const QString& caption) {
    return [caption](Values values) {
        return values.value(0).isEmpty() ? QString() : Join(caption, ": ", values.value(0));
    };
}

} // namespace

ReportForms LayoutForms(const Platform& platform) {
    const QString today = DDX_Date(platform.clock.Now().toString("yyyyMMdd"));
    ReportForms forms{
        {"phone", PhoneForm},
        {"name", [](Values values) { return DDX_FullName(values.value(0), values.value(1)); }},
        {"list", ListForm},
        {"place", PlaceForm},
        {"date", [](Values values) { return DDX_Date(values.value(0)); }},
        {"day", DayForm},
        {"time", [](Values values) { return DDX_Time(values.value(0)); }},
        {"status", StatusForm},
        {"today", [today](Values) { return today; }},
    };
    // The names count from 1, so the first caption belongs to "user1".
    for (std::size_t field = 0; field < std::size(setting::UserFields); ++field)
        forms[QString("user%1").arg(field + 1)] =
            CaptionedForm(platform.settings.Get(setting::UserFields[field]));
    return forms;
}

} // namespace zeb
