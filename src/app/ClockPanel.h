#pragma once

#include "telephony/ClockTexts.h"

#include <QDateTime>
#include <QFrame>

namespace zeb {

/// The panel beside the detail pane that shows the time, the date and the state of the telephone line.
class CClockPanel : public QFrame {
    Q_OBJECT

public:
    CClockPanel();

    /// The texts as the line monitor has them; `line` is shown only while the line is.
    void SetTime(const QDateTime& now);
    void SetLineText(const QString& line);
    /// Without telephony hardware there is no line to show.
    void SetLineShown(bool shown);

    [[nodiscard]] QString TimeText() const { return m_time; }
    [[nodiscard]] QString DateText() const { return m_date; }
    [[nodiscard]] QString LineText() const { return m_line; }
    [[nodiscard]] bool LineShown() const { return m_lineShown; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateName();

    QString m_time;
    QString m_date;
    QString m_line = "      Line:Idle       ";
    bool m_lineShown = true;
};

} // namespace zeb
