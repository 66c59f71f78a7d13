/*
 * Shows the number to dial and checks every 500 ms whether the receiver was reported lifted,
 * accepting the dialog if so. The report only sets a flag, so closing follows on a later tick.
 */
#include "telephony/PickupPhoneDlg.h"

#include "platform/Platform.h"
#include "widgets/Fields.h"
#include "widgets/Layout.h"
#include "widgets/Look.h"

#include <QFont>

namespace zeb {

CPickupPhoneDlg::CPickupPhoneDlg(Platform& platform, const QString& message, const QString& number)
    : CDialog(platform, "Pickup Phone"),
      m_timer(platform.clock.StartTimer(Milliseconds(500), [this] { OnTick(); })) {
    auto* shown = new CValueLabel(number);
    QFont font = shown->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.5);
    shown->setFont(font);
    shown->SetColor(color::Blue);
    shown->setAlignment(Qt::AlignCenter);
    auto* text = new QLabel(message);
    text->setAlignment(Qt::AlignCenter);
    auto* picture = new QLabel;
    picture->setPixmap(Picture("make-call").pixmap(Scaled(32), Scaled(32)));
    setLayout(Column{Row{picture, Grow(Column{text, Named("Number", shown)})}, Buttons{Cancel()}});
    layout()->setSpacing(Scaled(10));
    setMinimumWidth(Scaled(320));
}

// Defined here because the header only forward-declares CTimer, and unique_ptr needs the whole
// type to delete it.
CPickupPhoneDlg::~CPickupPhoneDlg() = default;

void CPickupPhoneDlg::OnTick() {
    // A report that comes before the dialog is visible is kept until a tick finds it shown.
    if (m_offHookSeen && isVisible()) {
        accept();
    }
}

} // namespace zeb
