/*
 * Builds the text lines for the profile's lists, the keys that sort them, and the list rows that
 * hold them. The line functions put dates, times and phones into columns of fixed width, which
 * line up only in the fixed-pitch font given here. A row keeps its record number as item data, so
 * that a line can be opened and then renewed or removed by its row.
 */
#include "contacts/ProfileLines.h"

#include "widgets/DisplayForms.h"

#include <QListWidget>

namespace zeb {
namespace {

QString DateText(const QString& date) {
    return date.trimmed().isEmpty() ? QStringLiteral("\\????") : SlashDate(date);
}

// A time that does not parse is shown as stored. Otherwise the hour goes to the twelve-hour clock:
// minute 0 gives "12:00a", and minute 810 is hour 13, which gives "01:30p".
QString Clock(const QString& time, bool start) {
    const std::optional<int> minute = ParseTime(time);
    if (!minute)
        return time;
    const int hour = *minute / 60;
    const int shown = hour % 12 == 0 ? 12 : hour % 12;
    return QString(start ? " @%1:%2%3 " : "%1:%2%3 ")
        .arg(shown, 2, 10, QChar('0'))
        .arg(*minute % 60, 2, 10, QChar('0'))
        .arg(hour < 12 ? 'a' : 'p');
}

// Both marks are two characters wide, so that the dates behind them line up.
QString Mark(const PlannerRecord& item) {
    return item.IsCompleted() ? QStringLiteral("x ") : QStringLiteral("  ");
}

} // namespace

QFont LinesFont() {
    QFont font(QStringList{"Liberation Mono", "DejaVu Sans Mono"});
    // Asks for another fixed-pitch font where neither family is installed.
    font.setStyleHint(QFont::Monospace);
    return font;
}

QString Direction(const CallRecord& call) {
    return call.inCall.contains(u'I') ? QStringLiteral(" I ") : QStringLiteral(" O ");
}

QString PaddedPhone(const QString& number, int maxPhone) {
    QString shown = GroupPhoneNumber(number);
    // A number that grouping left alone is cut to `maxPhone`; a grouped one is kept whole.
    if (shown == number)
        shown = number.left(maxPhone);
    // An eleven-digit number is shown with three dashes, and never cut.
    const qsizetype column = std::max(maxPhone, 14);
    // With `maxPhone` 10 the column is 14, so "555-0101" gets 6 blanks. A number wider than the
    // column gets none.
    return QString(std::clamp<qsizetype>(column - shown.size(), 0, 31), u' ') + shown;
}

QString ProfileCallLine(const CallRecord& call, int maxPhone) {
    // Only the first line of the notes is taken, since a row shows one line.
    return DateText(call.callDate) + u' ' + call.callTime + "  " + call.duration + "  " + Direction(call) +
           "  " + (call.answer.contains(u'A') ? "A" : "U") + "  " + PaddedPhone(call.phoneUse, maxPhone) +
           "  " + call.callLog.section(QStringLiteral("\r\n"), 0, 0);
}

QString ProfileToDoLine(const ToDoRecord& item) {
    // The stored priority counts from zero: "0" is shown as P1, and so is text that is no number.
    return Mark(item) + DateText(item.date) + QString(" P%1  ").arg(item.priority.toInt() + 1) +
           item.description;
}

QString ProfileAppointmentLine(const AppointmentRecord& item) {
    return Mark(item) + DateText(item.date) + Clock(item.startTime, true) + "- " +
           Clock(item.endTime, false) + item.description;
}

QString DateOrder(const CallRecord& call) {
    return call.callDate + call.callTime;
}

QString DateOrder(const ToDoRecord& item) {
    return item.date + item.status + item.priority;
}

QString DateOrder(const AppointmentRecord& item) {
    return item.date + item.startTime + item.endTime;
}

void AddLine(QListWidget& list, RecordNumber number, const QString& text) {
    // Giving the list as parent appends the item and makes the list its owner.
    auto* item = new QListWidgetItem(text, &list);
    item->setData(Qt::UserRole, qint64(number));
}

RecordNumber NumberOfLine(const QListWidget& list, int row) {
    const QListWidgetItem* item = list.item(row);
    // A row outside the list, such as -1 for no selection, gives `NoRecord`.
    return item ? RecordNumber(item->data(Qt::UserRole).toLongLong()) : NoRecord;
}

void RefreshLine(QListWidget& list, int row, const std::optional<QString>& line) {
    if (line) {
        // The row must exist here.
        list.item(row)->setText(*line);
        return;
    }
    // `takeItem` hands the item's ownership back, so it is deleted here.
    delete list.takeItem(row);
    // Removing row 3 selects row 2, and removing row 0 selects the new row 0. When the last line
    // goes, the result is -1, which selects nothing.
    list.setCurrentRow(std::min(std::max(row - 1, 0), list.count() - 1));
}

QStringList LinesOf(const QListWidget& list) {
    QStringList lines;
    for (int row = 0; row < list.count(); ++row)
        lines << list.item(row)->text();
    return lines;
}

} // namespace zeb
