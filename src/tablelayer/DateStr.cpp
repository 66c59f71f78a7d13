/*
 * Converts the eight-character date from and to the clock, Qt texts and day numbers. Stepping goes
 * through the day number, so the ends of months and years need no care here.
 */
#include "tablelayer/DateStr.h"

#include "platform/Clock.h"

#include <QDate>

#include <utility>

namespace zeb {

CDateStr CDateStr::Today(const CClock& clock) {
    const QDate today = clock.Now().date();
    return {today.year(), today.month(), today.day()};
}

void CDateStr::SetText(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    Assign(bytes.constData());
}

void CDateStr::Parse(const QString& text, const QString& picture) {
    *this = CDateStr(ParseDate(text.toStdString(), picture.toStdString()));
}

QString CDateStr::Format(const QString& picture) const {
    return QString::fromStdString(FormatDate(AsLong(), picture.toStdString()));
}

QString CDateStr::MonthName() const {
    return QString::fromStdString(std::string(zeb::MonthName(Month())));
}

void CDateStr::AddDays(int days) {
    if (IsValid())
        *this = CDateStr(PlusDays(days));
}

// The sum is taken in 64 bits, so a large offset cannot wrap; a sum that DayNumber cannot hold
// gives NoDay.
DayNumber CDateStr::DayAt(std::int64_t offset) const {
    const std::int64_t day = AsLong() + offset;
    return IsValid() && std::in_range<DayNumber>(day) ? static_cast<DayNumber>(day) : NoDay;
}

// The old number is taken first, since AddDays overwrites the text it is read from.
DayNumber CDateStr::Step(int days) {
    const DayNumber before = AsLong();
    AddDays(days);
    return before;
}

} // namespace zeb
