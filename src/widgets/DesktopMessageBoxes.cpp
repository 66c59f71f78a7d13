#include "widgets/DesktopMessageBoxes.h"

#include "widgets/Dialog.h"

#include <QMessageBox>

namespace zeb {
namespace {

QMessageBox::Icon IconOf(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

bool CDesktopMessageBoxes::Show(const Message& message) {
    const bool yesNo = message.buttons == MessageButtons::YesNo;
    const auto agree = yesNo ? QMessageBox::Yes : QMessageBox::Ok;
    const QString text = QString(message.text).remove('\r');

    QMessageBox box(IconOf(message.icon), message.caption.isEmpty() ? m_title : message.caption, text, agree,
                    FrontWindow());
    if (message.buttons != MessageButtons::Ok) {
        box.addButton(yesNo ? QMessageBox::No : QMessageBox::Cancel);
    }
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(agree);
    RunModal(box);
    return box.standardButton(box.clickedButton()) == agree;
}

} // namespace zeb
