#include "widgets/DateField.h"

#include "widgets/CalendarPopupDlg.h"
#include "widgets/Dialog.h"
#include "widgets/Layout.h"
#include "widgets/Look.h"

#include <QLayout>
#include <QLineEdit>

namespace zeb {

CDateField::CDateField(const CClock& clock, const CDateStr& date) : m_clock(clock), m_text(new QLineEdit) {
    m_text->setReadOnly(true);
    m_text->setFocusPolicy(Qt::NoFocus);
    m_text->setFixedWidth(fontMetrics().horizontalAdvance("May 00,0000") + Scaled(14));
    auto* button = PictureButton("date", "Pick a date", [this] { OnDateButton(); });
    // The field takes the focus only to hand it to its button, so that its label's Alt letter reaches the
    // button; Tab passes the field itself by.
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(button);
    setLayout(Row{Named("Date", m_text), button, Stretch});
    layout()->setContentsMargins({});
    layout()->setSpacing(Scaled(2));
    SetDate(date);
}

void CDateField::SetDate(const CDateStr& date) {
    m_date = date;
    m_text->setText(date.IsValid() ? date.Format("MMM DD,CCYY") : QString());
    focusProxy()->setAccessibleDescription(m_text->text());
}

void CDateField::OnDateButton() {
    CCalendarPopupDlg picker(CDateStr::Today(m_clock), this);
    picker.SetDate(m_date);
    // Below the left end of the date it edits.
    picker.SetAnchor(m_text->mapToGlobal(QPoint(0, m_text->height() + 2)));
    if (RunModal(picker))
        SetDate(picker.GetDate());
}

} // namespace zeb
