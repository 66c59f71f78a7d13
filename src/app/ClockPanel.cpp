/*
 * Paints the time, the date and, when shown, the line's state as centred rows in a sunken grey
 * panel. The setters only store their text, renew the accessible description and ask for a
 * repaint; paintEvent later draws from the stored fields.
 */
#include "app/ClockPanel.h"

#include "widgets/Look.h"

#include <QLocale>
#include <QPainter>

namespace zeb {

CClockPanel::CClockPanel() {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // A child widget does not fill its background by default, so the grey below would not show
    // without this.
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    grey.setColor(QPalette::WindowText, Qt::black);
    setPalette(grey);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    UpdateName();
}

void CClockPanel::SetTime(const QDateTime& now) {
    m_time = ClockTimeText(now.time());
    m_date = ClockDateText(now.date());
    UpdateName();
    update();
}

void CClockPanel::SetLineText(const QString& line) {
    m_line = line;
    UpdateName();
    update();
}

void CClockPanel::SetLineShown(bool shown) {
    m_lineShown = shown;
    UpdateName();
    update();
}

QSize CClockPanel::sizeHint() const {
    const QFontMetrics metrics(font());
    // Room for three rows even while the line is hidden, so the wanted height stays the same.
    return {metrics.horizontalAdvance(m_line.isEmpty() ? "      Line:Idle       " : m_line) + Scaled(12),
            metrics.height() * 3 + Scaled(16)};
}

QSize CClockPanel::minimumSizeHint() const {
    return {QFontMetrics(font()).horizontalAdvance("  Wed Sep 30  ") + Scaled(8), sizeHint().height()};
}

void CClockPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inside = contentsRect().adjusted(Scaled(3), Scaled(3), -Scaled(3), -Scaled(3));
    painter.setClipRect(inside);
    const QStringList lines = m_lineShown ? QStringList{m_time, m_date, m_line} : QStringList{m_time, m_date};
    // Of 60 pixels, three rows get 20 each and two get 30, so hiding the line spreads the others
    // out.
    const int height = inside.height() / static_cast<int>(lines.size());
    for (int row = 0; row < lines.size(); ++row) {
        const QRect band(inside.left(), inside.top() + row * height, inside.width(), height);
        painter.drawText(band, Qt::AlignCenter, lines[row].trimmed());
    }
}

void CClockPanel::UpdateName() {
    setAccessibleName("Clock");
    // A hidden line is left out here too, so that a screen reader tells what is painted.
    const QString line = m_lineShown ? ", " + m_line.trimmed() : QString();
    setAccessibleDescription(m_time.trimmed() + ", " + m_date.trimmed() + line);
}

} // namespace zeb
