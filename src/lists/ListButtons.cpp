/*
 * Builds a column of list buttons with a record counter and passes clicks on as signals, except
 * New, which runs a handler that can be set later. Buttons may be inserted after construction, so
 * the tab order is rebuilt from the layout whenever a layout request arrives.
 */
#include "lists/ListButtons.h"

#include "lists/RowTexts.h"
#include "widgets/Dialog.h"
#include "widgets/Fields.h"
#include "widgets/Layout.h"
#include "widgets/Look.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>

namespace zeb {

CListButtons::CListButtons()
    : m_new(Button("&New",
                   [this] {
                       if (m_newHandler)
                           m_newHandler();
                   })),
      m_sort(Button("S&ort", [this] { emit Sort(); })),
      m_find(Button("Fin&d", [this] { emit Find(); })),
      m_findNext(Named("Find Next", Button(">", [this] { emit FindNext(); }))),
      m_findPrevious(Named("Find Previous", Button("<", [this] { emit FindPrevious(); }))),
      m_counter(new CValueLabel) {
    m_findNext->setToolTip("Find Next");
    m_findPrevious->setToolTip("Find Previous");
    for (QPushButton* small : {m_findNext, m_findPrevious})
        small->setFixedWidth(Scaled(28));
    m_counter->setFrameShape(QFrame::Panel);
    m_counter->setFrameShadow(QFrame::Sunken);
    m_counter->setAccessibleName("Record counter");
    // New starts disabled, as there is no handler until `SetNewHandler` is called.
    m_new->setEnabled(false);
    setLayout(Column{m_new, m_sort, Button("&List Filters", [this] { emit Filters(); }),
                     Row{Grow(m_find), m_findNext, m_findPrevious}, m_counter, Stretch});
    layout()->setContentsMargins({});
    setFixedWidth(Scaled(130));
    SetCounter(0, 0);
}

// Qt posts this event after the layout's contents change, so a button from `AddButton` gets its
// place in the tab order without a further call.
bool CListButtons::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest)
        OrderTabs();
    return QWidget::event(event);
}

void CListButtons::OrderTabs() {
    QList<QWidget*> controls;
    // The walk goes down into nested rows, such as the one with the Find buttons. An item that is
    // a widget has no layout, and the null it passes on ends that branch at once.
    const std::function<void(QLayout*)> collect = [&](QLayout* layout) {
        for (int at = 0; layout && at < layout->count(); ++at) {
            QLayoutItem* item = layout->itemAt(at);
            if (QWidget* control = item->widget(); control && control->focusPolicy() & Qt::TabFocus)
                controls << control;
            collect(item->layout());
        }
    };
    collect(layout());
    for (qsizetype at = 1; at < controls.size(); ++at)
        setTabOrder(controls[at - 1], controls[at]);
}

// The place is always directly below New, so of two added buttons the later one stands higher.
void CListButtons::AddButton(QPushButton* button) {
    auto* column = static_cast<QBoxLayout*>(layout());
    column->insertWidget(column->indexOf(m_new) + 1, button);
}

// An empty handler disables New again.
void CListButtons::SetNewHandler(std::function<void()> handler) {
    m_newHandler = std::move(handler);
    m_new->setEnabled(bool(m_newHandler));
}

void CListButtons::ShowNew(bool shown) {
    m_new->setVisible(shown);
}

void CListButtons::SetCounter(int position, int count) {
    // The `zeb::` is needed because the member `CounterText` hides the free function of that name.
    m_counter->setText(zeb::CounterText(position, count));
}

QString CListButtons::CounterText() const {
    return m_counter->text().trimmed();
}

// New and List Filters are left alone: New depends on its handler, and the filters stay within
// reach when the list is empty.
void CListButtons::Enable(bool hasRows, bool canFindAgain) {
    m_sort->setEnabled(hasRows);
    m_find->setEnabled(hasRows);
    m_findNext->setEnabled(canFindAgain);
    m_findPrevious->setEnabled(canFindAgain);
}

} // namespace zeb
