/*
 * Draws a row of equal tabs and turns clicks, typed letters and arrow keys into a marked tab and a
 * `Jump` signal. User input goes through `Choose`, which marks first and then emits, while
 * `SetMarked` alone moves the mark without a jump. Tabs count from 1, with 0 for no mark, but the
 * accessible parts count from 0.
 */
#include "lists/IndexStrip.h"

#include "widgets/Look.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace zeb {

CIndexStrip::CIndexStrip() : CAccessibleParts(QAccessible::PushButton) {
    setAccessibleName("Name Index");
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// The mark is dropped because its position would point to another letter in the new list.
void CIndexStrip::SetLetters(const QStringList& letters) {
    m_letters = letters;
    m_marked = 0;
    update();
}

void CIndexStrip::SetMarked(int tab) {
    m_marked = tab;
    update();
    AnnounceCurrentPart(*this);
}

// Multiplying before dividing spreads the leftover pixels: 100 pixels over 26 letters put the
// first edges at 3, 7 and 11. The corner points of a `QRect` are inclusive, hence the -1.
QRect CIndexStrip::PartRect(int part) const {
    const auto count = static_cast<int>(m_letters.size());
    return count > 0 ? QRect(QPoint(part * width() / count, 0),
                             QPoint((part + 1) * width() / count - 1, height() - 1))
                     : QRect();
}

// An x left of the strip gives tab 1, one beyond it the last tab, and an empty strip 0.
int CIndexStrip::TabAt(int x) const {
    const auto count = static_cast<int>(m_letters.size());
    for (int tab = 1; tab <= count; ++tab) {
        if (x < tab * width() / count)
            return tab;
    }
    return count;
}

QSize CIndexStrip::sizeHint() const {
    return {Scaled(26 * 14), fontMetrics().height() + Scaled(6)};
}

QSize CIndexStrip::minimumSizeHint() const {
    return {Scaled(26 * 8), fontMetrics().height() + Scaled(6)};
}

void CIndexStrip::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const auto count = static_cast<int>(m_letters.size());
    for (int tab = 1; tab <= count; ++tab) {
        const int left = (tab - 1) * width() / count;
        const int right = tab * width() / count;
        painter.setPen(tab == m_marked ? color::Red : color::Purple);
        painter.drawText(QRect(left, 0, right - left, height()), Qt::AlignCenter, m_letters[tab - 1]);
        if (tab < count) {
            painter.setPen(QColor(0x80, 0x80, 0x80));
            painter.drawLine(right - 1, 0, right - 1, height());
            painter.setPen(Qt::white);
            painter.drawLine(right, 0, right, height());
        }
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void CIndexStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !m_letters.isEmpty())
        Choose(TabAt(event->position().toPoint().x()));
}

void CIndexStrip::keyPressEvent(QKeyEvent* event) {
    // A text that is not a tab gives -1 + 1 = 0, which leaves the key to the arrow test.
    const int typed = static_cast<int>(m_letters.indexOf(event->text().toUpper())) + 1;
    const int step = event->key() == Qt::Key_Right ? 1 : event->key() == Qt::Key_Left ? -1 : 0;
    if (typed > 0) {
        Choose(typed);
    } else if (step != 0 && !m_letters.isEmpty()) {
        // With no mark yet, either arrow leads to tab 1. The clamp needs at least one letter, as
        // its upper bound may not be below 1.
        Choose(std::clamp(m_marked + step, 1, static_cast<int>(m_letters.size())));
    } else {
        QWidget::keyPressEvent(event);
    }
}

// `tab` must be from 1 to the number of letters, since it indexes the list unchecked.
void CIndexStrip::Choose(int tab) {
    SetMarked(tab);
    emit Jump(m_letters[tab - 1]);
}

} // namespace zeb
