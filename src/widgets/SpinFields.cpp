#include "widgets/SpinFields.h"

#include "widgets/DisplayForms.h"

namespace zeb {

CNumberField::CNumberField(int minimum, int maximum, int value) {
    setRange(minimum, maximum);
    setWrapping(true);
    setValue(value);
}

void CNumberField::stepBy(int steps) {
    const int count = maximum() - minimum() + 1;
    const int target = value() - minimum() + steps;
    setValue(minimum() + (target % count + count) % count);
    selectAll();
    if (target < 0 || target >= count) {
        emit Carried(target < 0 ? -1 : 1);
    }
}

QString CNumberField::textFromValue(int value) const {
    return QString::asprintf("%02d", value);
}

CTimeField::CTimeField(int minuteOfDay) {
    setLocale(QLocale::c());
    setDisplayFormat("hh:mm AP");
    SetMinuteOfDay(minuteOfDay);
}

int CTimeField::MinuteOfDay() const {
    return time().hour() * 60 + time().minute();
}

void CTimeField::SetMinuteOfDay(int minuteOfDay) {
    setTime(QTime(0, 0).addSecs(minuteOfDay * 60));
}

void CTimeField::stepBy(int steps) {
    const Section section = currentSection();
    const int unit = section == MinuteSection ? 1 : section == AmPmSection ? MinutesInDay / 2 : 60;
    SetMinuteOfDay(MinuteOfDay() + steps * unit);
    setSelectedSection(section);
}

QAbstractSpinBox::StepEnabled CTimeField::stepEnabled() const {
    return StepUpEnabled | StepDownEnabled;
}

} // namespace zeb
