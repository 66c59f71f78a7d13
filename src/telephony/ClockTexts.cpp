/*
 * Turns times and dates into display texts from the arguments alone, with no state kept. The
 * clock's two lines use the C locale, so AM, PM and the day and month names stay English whatever
 * the system language.
 */
#include "telephony/ClockTexts.h"

#include <QLocale>

namespace zeb {

QString ClockTimeText(const QTime& time) {
    QString text = QLocale::c().toString(time, QStringLiteral("hh:mm:ss AP"));
    const int hour = time.hour();
    // These hours carry a leading zero on a twelve-hour clock: 14:05:09 gives "02:05:09 PM", which
    // becomes "  2:05:09 PM".
    if ((hour >= 1 && hour <= 9) || (hour >= 13 && hour <= 21))
        text = QStringLiteral("  ") + text.mid(1);
    return text + QStringLiteral("   ");
}

QString ClockDateText(const QDate& date) {
    const QLocale c = QLocale::c();
    QString text = QStringLiteral("  ") + c.dayName(date.dayOfWeek(), QLocale::ShortFormat).left(3) + u' ' +
                   c.monthName(date.month(), QLocale::ShortFormat).left(3) + u' ' +
                   QStringLiteral("%1").arg(date.day(), 2, 10, QChar('0')) + QStringLiteral("  ");
    if (date.dayOfWeek() == Qt::Friday)
        text.prepend(u' ');
    return text;
}

QString CallerTimeText(const QByteArray& time, const QByteArray& date) {
    QStringList parts;
    if (time.size() >= 4)
        parts << QString::fromLatin1(time.left(2) + ':' + time.mid(2, 2));
    if (date.size() >= 4)
        parts << QString::fromLatin1(date.left(2) + '/' + date.right(2));
    return parts.join(u' ');
}

} // namespace zeb
