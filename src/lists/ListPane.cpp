/*
 * Holds the call log and the phone book in one stack, with headings, an index row, buttons and a
 * counter around them. `ShowList` switches between the two, and the stack's current widget is the
 * only record of which one is shown; `ShowsPhoneBook` and `Shown` read it back. The buttons do
 * nothing by themselves: their handlers are empty, and the accessors hand them out to be
 * connected.
 */
#include "lists/ListPane.h"

#include "lists/CallListView.h"
#include "lists/IndexStrip.h"
#include "lists/RowTexts.h"
#include "widgets/Dialog.h"
#include "widgets/Layout.h"
#include "widgets/Look.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>

namespace zeb {
namespace {

/// The column headings of the list that is shown, over its columns.
class CHeadings final : public QWidget {
public:
    // The pane is still under construction here, and its stack doesn't exist yet. Only the
    // reference may be stored; `Shown` has to wait until painting.
    explicit CHeadings(const CListPane& pane) : m_pane(pane) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    [[nodiscard]] QSize sizeHint() const override { return {Scaled(400), fontMetrics().height() + 2}; }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        // The list is asked for at each paint, so the headings follow a switch without being told
        // which list it is.
        const CRecordListView& list = m_pane.Shown();
        const int left = list.viewport()->mapTo(this, QPoint(0, 0)).x() + 2;
        for (const Heading& heading : list.Headings()) {
            painter.drawText(QRect(left + heading.x, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter,
                             heading.text);
        }
    }

private:
    const CListPane& m_pane;
};

} // namespace

CListPane::CListPane(CCallListView& callList, CPhoneListView& phoneList)
    : m_callList(callList), m_phoneList(phoneList), m_headings(new CHeadings(*this)),
      m_stack(new QStackedWidget), m_indexCaption(new QLabel), m_strip(new CIndexStrip),
      m_sort(Button("&Sort", [] {})), m_filters(Button("List &Filters", [] {})), m_find(Button("F&ind", [] {})),
      m_findNext(Named("Find Next", Button(">", [] {}))), m_findPrevious(Named("Find Previous", Button("<", [] {}))),
      m_counter(new QLabel) {
    m_stack->addWidget(&callList);
    m_stack->addWidget(&phoneList);
    m_indexRow = Panel(Row{m_indexCaption, Grow(m_strip)});
    const Group frame("Call Log", Column{m_headings, Grow(m_stack), m_indexRow});
    // The cast relies on `Group` building a `QGroupBox`; the pointer is kept so that `ShowList`
    // can change the title.
    m_frame = static_cast<QGroupBox*>(frame.widget);
    m_counter->setFrameShape(QFrame::Panel);
    m_counter->setFrameShadow(QFrame::Sunken);
    m_counter->setAccessibleName("Record counter");
    m_findNext->setToolTip("Find Next");
    m_findPrevious->setToolTip("Find Previous");
    auto* buttons = Panel(Column{m_sort, m_filters, Row{Grow(m_find), m_findNext, m_findPrevious}, m_counter,
                                 Stretch});
    buttons->setFixedWidth(Scaled(150));
    setLayout(Row{Grow(frame), buttons});
    layout()->setContentsMargins({});
    SetCounter(0, 0);
    // The starting state is set through the same path as later switches, which also hides the
    // index row. It has to come after the stack, row and frame exist.
    ShowList(false, "Call Log");
}

void CListPane::ShowList(bool phoneBook, const QString& title) {
    // The cast gives both branches a common type, as the two views are different classes.
    m_stack->setCurrentWidget(phoneBook ? static_cast<QWidget*>(&m_phoneList) : &m_callList);
    m_indexRow->setVisible(phoneBook);
    m_frame->setTitle(title);
    // The two lists have their own columns, so the headings of the previous one must be painted
    // over.
    m_headings->update();
}

bool CListPane::ShowsPhoneBook() const {
    return m_stack->currentWidget() == &m_phoneList;
}

CRecordListView& CListPane::Shown() const {
    return ShowsPhoneBook() ? static_cast<CRecordListView&>(m_phoneList) : m_callList;
}

void CListPane::SetIndexCaption(const QString& caption) {
    m_indexCaption->setText(caption);
    m_strip->setAccessibleName(caption);
}

void CListPane::SetCounter(int position, int count) {
    // The qualified name reaches the free function, which the member `CounterText` would otherwise
    // hide.
    m_counter->setText(zeb::CounterText(position, count));
}

QString CListPane::CounterText() const {
    // Blanks around the counter's text are for display only and are dropped for the caller.
    return m_counter->text().trimmed();
}

void CListPane::EnableButtons(bool hasRows, bool canFindAgain) {
    m_sort->setEnabled(true);
    m_find->setEnabled(hasRows);
    // Next and Previous depend on `canFindAgain` alone, so the caller must pass false once an
    // emptied list leaves nothing to go on from.
    m_findNext->setEnabled(canFindAgain);
    m_findPrevious->setEnabled(canFindAgain);
}

void CListPane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Heading positions are worked out from the list's geometry while painting, so a new size
    // calls for a repaint.
    m_headings->update();
}

} // namespace zeb
