#include "widgets/SpinFields.h"

#include "widgets/DisplayForms.h"

#include <QKeyEvent>
#include <QLineEdit>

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
    lineEdit()->installEventFilter(this);
}

/// A click puts the cursor between the digits of a part that is full, where nothing typed would fit: the
/// part clicked on is selected, so that typing replaces it, as when the field is entered by the keyboard.
bool CTimeField::eventFilter(QObject* watched, QEvent* event) {
    // By the release the press has put the cursor; a drag has selected what it wants.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease &&
        !lineEdit()->hasSelectedText() && currentSection() != NoSection)
        setSelectedSection(currentSection());
    return QTimeEdit::eventFilter(watched, event);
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
    emit Stepped();
}

/// Typed as the field shows it, "10:41 PM" takes the blank before PM as a separator, and a lone A or P
/// as the whole of AM or PM; the editor would put the blank into AM or PM, and wait for the M.
void CTimeField::keyPressEvent(QKeyEvent* event) {
    if (currentSection() == AmPmSection && event->text().size() == 1) {
        const QChar typed = event->text().front().toUpper();
        if (typed == u'A' || typed == u'P') {
            SetMinuteOfDay(MinuteOfDay() % (MinutesInDay / 2) + (typed == u'P' ? MinutesInDay / 2 : 0));
            setSelectedSection(AmPmSection);
            event->accept();
            return;
        }
        if (typed == u' ' || typed == u'M') {
            event->accept();
            return;
        }
    }
    QTimeEdit::keyPressEvent(event);
}

QAbstractSpinBox::StepEnabled CTimeField::stepEnabled() const {
    return StepUpEnabled | StepDownEnabled;
}

} // namespace zeb
