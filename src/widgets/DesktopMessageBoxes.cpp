#include "widgets/DesktopMessageBoxes.h"

#include "widgets/Dialog.h"
#include "widgets/Look.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

#include <algorithm>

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

/// Our own drawing of the icon, sharp at any scale: the style's are small bitmaps, blurred when enlarged.
QString PictureOf(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return "message-information";
    case MessageIcon::Exclamation:
        return "message-warning";
    case MessageIcon::Stop:
        return "message-stop";
    case MessageIcon::Question:
        return "message-question";
    case MessageIcon::None:
        break;
    }
    return {};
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
    if (const QString picture = PictureOf(message.icon); !picture.isEmpty()) {
        const int side = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
        box.setIconPixmap(Picture(picture).pixmap(QSize(side, side), box.devicePixelRatioF()));
    }
    box.setDefaultButton(agree);
    // A short text would leave the box narrower than its title, which the window manager then cuts; and
    // on a small screen Qt wraps the lines of a text broken by hand once more, into ragged halves. The
    // box is as wide as both need, as far as the screen has room.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        QFont bold = box.font();
        bold.setBold(true);
        int wanted = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + Scaled(140);
        for (const QString& line : text.split('\n')) {
            wanted = std::max(wanted, box.fontMetrics().horizontalAdvance(line) + Scaled(110));
        }
        wanted = std::min(wanted, box.screen()->availableGeometry().width() - Scaled(40));
        grid->addItem(new QSpacerItem(wanted, 0), grid->rowCount(), 0, 1, grid->columnCount());
    }
    RunModal(box);
    return box.standardButton(box.clickedButton()) == agree;
}

} // namespace zeb
