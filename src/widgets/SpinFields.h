#pragma once

#include <QSpinBox>
#include <QTimeEdit>

namespace zeb {

/// Two digits that wrap around from `maximum` to `minimum` and back.
class CNumberField : public QSpinBox {
    Q_OBJECT

public:
    CNumberField(int minimum, int maximum, int value = 0);

    void stepBy(int steps) override;

signals:
    /// A step went past the maximum (+1) or the minimum (-1).
    void Carried(int carry);

protected:
    [[nodiscard]] QString textFromValue(int value) const override;
};

/// A time of day, shown as "09:30 AM". Minutes carry into hours, and the day wraps around.
class CTimeField : public QTimeEdit {
    Q_OBJECT

public:
    explicit CTimeField(int minuteOfDay = 0);

    [[nodiscard]] int MinuteOfDay() const;
    void SetMinuteOfDay(int minuteOfDay);

    void stepBy(int steps) override;

signals:
    /// After an arrow, a wheel turn or an Up or Down key; after the change it made.
    void Stepped();

protected:
    [[nodiscard]] StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace zeb
