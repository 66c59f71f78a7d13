/*
 * Puts one list into a titled group box with painted column headings and, where a strip is given,
 * an index row below. The headings keep no columns of their own: they ask the list at each paint,
 * and its `ColumnsMoved` signal triggers a repaint. In the daily view the frame's left margin
 * widens and a click there emits `SwitchRequested`. The list is held by reference and must outlive
 * the painting.
 */
#include "lists/ListFrame.h"

#include "lists/IndexStrip.h"
#include "lists/RecordListView.h"
#include "widgets/Layout.h"
#include "widgets/Look.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace zeb {
namespace {

/// The column headings of a list, over its columns.
class CHeadings final : public QWidget {
public:
    explicit CHeadings(const CRecordListView& list) : m_list(list) {
        // Ignoring the width hint lets the headings shrink with the list instead of forcing a
        // minimum width on the frame.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }

    [[nodiscard]] QSize sizeHint() const override { return {Scaled(400), fontMetrics().height() + 2}; }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        // The way through global coordinates is needed because the viewport is not a child of this
        // widget. With the viewport 5 pixels to the right and the list scrolled by 40, `left` is 5
        // + 2 - 40 = -33, so a heading at 100 is drawn at 67.
        const int left = mapFromGlobal(m_list.viewport()->mapToGlobal(QPoint(0, 0))).x() + 2 -
                         m_list.horizontalScrollBar()->value();
        const int viewportLeft = mapFromGlobal(m_list.viewport()->mapToGlobal(QPoint(0, 0))).x();
        // Headings that are scrolled out are cut at the viewport's edges.
        painter.setClipRect(viewportLeft, 0, m_list.viewport()->width(), height());
        for (const Heading& heading : m_list.Headings()) {
            painter.drawText(QRect(left + heading.x, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter,
                             heading.text);
        }
    }

private:
    const CRecordListView& m_list;
};

} // namespace

CListFrame::CListFrame(CRecordListView& list, CIndexStrip* strip)
    : m_list(list), m_headings(new CHeadings(list)), m_strip(strip) {
    QLayout* content = Column{m_headings, Grow(&list)};
    if (strip) {
        m_indexCaption = new QLabel;
        // The strip keeps its place whatever the caption.
        m_indexCaption->setFixedWidth(m_indexCaption->fontMetrics().horizontalAdvance("Category Index") +
                                      Scaled(4));
        content->addWidget(Panel(Row{m_indexCaption, Grow(strip)}));
    }
    // The list's title is the form's, in the colour of its text, not a dialog's purple caption.
    m_frame = new QGroupBox(list.accessibleName());
    m_frame->setLayout(content);
    setLayout(Column{Grow(m_frame)});
    layout()->setContentsMargins({});
    connect(&list, &CRecordListView::ColumnsMoved, m_headings, qOverload<>(&QWidget::update));
}

void CListFrame::SetTitle(const QString& title) {
    m_frame->setTitle(title);
}

void CListFrame::SetIndexCaption(const QString& caption) {
    // A frame without a strip has no caption label, and the call does nothing.
    if (m_indexCaption) {
        m_indexCaption->setText(caption);
        m_strip->setAccessibleName(caption.trimmed());
    }
}

void CListFrame::SetDailyView(bool daily) {
    m_daily = daily;
    // The left margin grows from 4 to 14 scaled units to give the click some room.
    m_frame->layout()->setContentsMargins(daily ? Scaled(14) : Scaled(4), Scaled(4), Scaled(4), Scaled(4));
    m_frame->setToolTip(daily ? "Click beside the list to show the other list" : QString());
}

void CListFrame::mousePressEvent(QMouseEvent* event) {
    // The list sits deeper in nested layouts, so its left edge is mapped into this widget's
    // coordinates before the comparison.
    const int listLeft = m_list.mapTo(this, QPoint(0, 0)).x();
    if (m_daily && event->button() == Qt::LeftButton && event->position().x() < listLeft)
        emit SwitchRequested();
    QWidget::mousePressEvent(event);
}

} // namespace zeb
