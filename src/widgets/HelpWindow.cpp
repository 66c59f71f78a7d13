/*
 * Shows help topics from the program's resources in a window that is a child of the window asking
 * for help. `ShowHelp` finds that child or makes it, so each window has at most one, and `Show`
 * then picks the matching contents topic, loads the text and brings the window to the front. Each
 * change of source, whether by button, link or Back, restyles the headings and renews the title.
 */
#include "widgets/HelpWindow.h"

#include "widgets/Dialog.h"
#include "widgets/Layout.h"
#include "widgets/Look.h"

#include <QDir>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>

#include <algorithm>

namespace zeb {
namespace {

class CHelpWindow final : public QDialog {
public:
    explicit CHelpWindow(QWidget* owner) : QDialog(owner) {
        auto* back = Button("&Back", [this] { m_text->backward(); });
        back->setEnabled(false);
        setWindowTitle("Help");
        setLayout(Column{Named("Help", m_text), Buttons{Button("C&ontents", [this] { Open(m_contents); }),
                                                        back, Button("&Close", [this] { close(); })}});
        resize(Scaled(520), Scaled(420));

        m_text->document()->setDocumentMargin(Scaled(12));
        m_text->document()->setIndentWidth(Scaled(24));
        connect(m_text, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
        connect(m_text, &QTextBrowser::sourceChanged, this, &CHelpWindow::StyleHeadings);
        connect(m_text, &QTextBrowser::sourceChanged, this, [this] {
            const QString heading = m_text->document()->begin().text();
            setWindowTitle(heading.isEmpty() ? "Help" : heading + " - Help");
        });
    }

    void Show(HelpTopic topic) {
        m_contents = ContentsOf(topic);
        Open(topic);
        // Only a hidden window is placed, so one that the user has moved stays put when another
        // topic is opened in it. The test must come before `show()`.
        if (!isVisible())
            PlaceBeside(*parentWidget());
        show();
        raise();
        activateWindow();
    }

private:
    /// Beside the window that it helps with, so that both can be read: on its right, else on its left,
    /// else where the window manager puts it.
    void PlaceBeside(const QWidget& owner) {
        const QRect screen = owner.screen()->availableGeometry();
        const QRect frame = owner.frameGeometry();
        // The inner `max` keeps the upper bound from falling below the lower one when the window
        // is taller than the screen, because `std::clamp` is undefined for such bounds.
        const int top =
            std::clamp(frame.top(), screen.top(), std::max(screen.top(), screen.bottom() - height()));
        const int gap = Scaled(4);
        if (frame.right() + gap + width() <= screen.right())
            move(frame.right() + gap, top);
        else if (frame.left() - gap - width() >= screen.left())
            move(frame.left() - gap - width(), top);
    }

    // `HelpFile` gives a path such as ":/help/20022-x.md"; "qrc" before it makes the URL
    // "qrc:/help/20022-x.md".
    void Open(HelpTopic topic) { m_text->setSource(QUrl("qrc" + HelpFile(topic))); }

    void StyleHeadings() {
        for (QTextBlock block = m_text->document()->begin(); block.isValid(); block = block.next()) {
            QTextBlockFormat format = block.blockFormat();
            if (format.headingLevel() == 0) {
                continue;
            }
            format.setTopMargin(Scaled(12));
            format.setBottomMargin(Scaled(6));
            // Merging a format that holds the colour alone leaves the size and weight of the
            // heading as they are.
            QTextCharFormat purple;
            purple.setForeground(color::Purple);
            QTextCursor cursor(block);
            cursor.setBlockFormat(format);
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(purple);
        }
    }

    QTextBrowser* m_text = new QTextBrowser;
    HelpTopic m_contents = HelpTopic::Contents;
};

CHelpWindow* HelpWindowOf(QWidget* window) {
    for (QObject* child : window->children()) {
        // A `dynamic_cast`, because the class has no `Q_OBJECT` for `qobject_cast` to go by. The
        // connection below is made only along with a new window, hence once.
        if (auto* help = dynamic_cast<CHelpWindow*>(child)) {
            return help;
        }
    }
    auto* help = new CHelpWindow(window);
    if (const auto* dialog = qobject_cast<QDialog*>(window)) {
        QObject::connect(dialog, &QDialog::finished, help, &QWidget::hide);
    }
    return help;
}

} // namespace

void ShowHelp(HelpTopic topic, QWidget* owner) {
    HelpWindowOf(owner->window())->Show(topic);
}

QString HelpFile(HelpTopic topic) {
    const QDir folder(":/help");
    // The hyphen ends the number, so 20022 does not match a longer number that begins the same.
    const QStringList names = folder.entryList({QString("%1-*.md").arg(static_cast<int>(topic))});
    return names.isEmpty() ? QString() : folder.filePath(names.front());
}

} // namespace zeb
