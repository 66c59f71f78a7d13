/*
 * Opens modal dialogs over the window the user is working in, and gives dialogs their buttons and
 * input checks. FrontWindow finds the parent, and RunModal runs the event loop for file boxes,
 * message boxes and CDialog alike. In a CDialog the default button leads to the virtual OnOK. An
 * override can call CanStore there, which sends the first bad field to Refuse, and leave out
 * accept() to keep the dialog open.
 */
#include "widgets/Dialog.h"

#include "platform/CodePage.h"
#include "platform/Platform.h"
#include "widgets/Busy.h"
#include "widgets/Fields.h"
#include "widgets/HelpWindow.h"
#include "widgets/Layout.h"
#include "widgets/Look.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QShortcut>

namespace zeb {
namespace {

// The two class tests come first because their text is not read through the "text" property. A
// widget that has no such property gives an empty text, which passes the check.
QString TextOf(const QWidget* field) {
    if (const auto* lines = qobject_cast<const CTextEdit*>(field)) {
        return lines->Text();
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(field)) {
        return combo->currentText();
    }
    return field->property("text").toString();
}

QString FirstUnstorable(const QString& text) {
    // Composing first lets an "e" followed by a combining acute accent pass as the single letter
    // "é". Going by code points keeps a surrogate pair together, so an emoji is reported as one
    // character.
    for (const char32_t code : text.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (const QString character = QString::fromUcs4(&code, 1); !ToWindows1252(character)) {
            return character;
        }
    }
    return {};
}

QWidget* MainWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(window) && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

/// The modal dialog that blocks `window`, or the one that blocks that, and so on; else `window` itself.
QWidget* TopmostOver(QWidget* window) {
    // The search covers indirect children too, so a dialog whose parent is deep inside the window
    // is also found.
    for (QDialog* dialog : window->findChildren<QDialog*>()) {
        if (dialog->isModal() && dialog->isVisible()) {
            return TopmostOver(dialog);
        }
    }
    return window;
}

} // namespace

QWidget* FrontWindow() {
    for (QWidget* window : {QApplication::activeWindow(), QApplication::activeModalWidget(), MainWindow()}) {
        // A dialog that has just closed still counts as active, until the desktop has noticed.
        while (window && !window->isVisible()) {
            // A hidden window without a parent gives null, which ends the climb and moves on to
            // the next candidate.
            window = window->parentWidget() ? window->parentWidget()->window() : nullptr;
        }
        if (window) {
            return TopmostOver(window);
        }
    }
    return nullptr;
}

bool RunModal(QDialog& dialog) {
    const CWaitCursorPause pause;
    // This has to be set before exec(), which otherwise blocks every window of the program.
    dialog.setWindowModality(Qt::WindowModal);
    // A window that stays on top, such as a call's, would cover a box opened beneath it.
    const QWidgetList windows = QApplication::topLevelWidgets();
    if (std::ranges::any_of(windows, [&](const QWidget* window) {
            return window != &dialog && window->isVisible() &&
                   window->windowFlags() & Qt::WindowStaysOnTopHint;
        })) {
        // Changing a flag hides a window that is already shown, so this too comes before exec().
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    // A QMessageBox returns a button's value here, not Accepted, so its caller must ask the box
    // which button was clicked.
    return dialog.exec() == QDialog::Accepted;
}

void NameFileBoxLists(QFileDialog& dialog) {
    // These are the object names inside Qt's own file dialog. A pair whose label is not found is
    // skipped.
    for (const auto& [caption, list] :
         {std::pair{"lookInLabel", "lookInCombo"}, {"fileTypeLabel", "fileTypeCombo"}}) {
        if (auto* shown = dialog.findChild<QLabel*>(caption))
            shown->setBuddy(dialog.findChild<QComboBox*>(list));
    }
}

QString ChooseFile(const QString& title, const QString& start, const QString& filter) {
    QFileDialog dialog(FrontWindow(), title, start, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    NameFileBoxLists(dialog);
    return RunModal(dialog) ? dialog.selectedFiles().value(0) : QString();
}

QPushButton* Button(const QString& text, std::function<void()> action) {
    class CButton final : public QPushButton {
    public:
        using QPushButton::QPushButton;

    protected:
        // With auto-default off, QPushButton passes Enter on to the dialog, which would press its
        // default button: Enter on Cancel would then act as OK.
        void keyPressEvent(QKeyEvent* event) override {
            if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
                click();
            } else {
                QPushButton::keyPressEvent(event);
            }
        }
    };
    auto* button = new CButton(text);
    // QDialog would otherwise make an auto-default button its default, and Enter in a text field
    // would press it.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [action = std::move(action)] { action(); });
    return button;
}

QPushButton* PictureButton(const QString& picture, const QString& name, std::function<void()> action) {
    auto* button = Named(name, Button({}, std::move(action)));
    button->setIcon(Picture(picture));
    button->setIconSize({Scaled(16), Scaled(16)});
    button->setToolTip(name);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

CDialog::CDialog(Platform& platform, const QString& title, QWidget* parent)
    : QDialog(parent), m_platform(platform) {
    setWindowTitle(title);
}

QPushButton* CDialog::Ok(const QString& text) {
    auto* button = Button(text, [this] { OnOK(); });
    button->setDefault(true);
    return button;
}

QPushButton* CDialog::Cancel(const QString& text) {
    // Goes straight to reject(), so the checks in OnOK do not run.
    return Button(text, [this] { reject(); });
}

QPushButton* CDialog::Help(HelpTopic topic, const QString& text) {
    auto* button = Button(text, [this, topic] { ShowHelp(topic, this); });
    // The shortcut works in the whole window that holds the button, and is deleted with the
    // button.
    new QShortcut(Qt::Key_F1, button, button, &QPushButton::click);
    return button;
}

void CDialog::Refuse(const QString& text, QWidget* control, const QString& caption) {
    m_platform.messages.Warn(text, caption);
    if (control) {
        // The focus moves after the warning. The Tab reason makes a line edit select its whole
        // text, so that typing replaces it.
        control->setFocus(Qt::TabFocusReason);
    }
}

bool CDialog::CanStore(const QList<QWidget*>& fields) {
    for (QWidget* field : fields) {
        if (const QString character = FirstUnstorable(TextOf(field)); !character.isEmpty()) {
            Refuse(QString("The character \"%1\" cannot be stored. Please use Western European letters only.")
                       .arg(character),
                   field, windowTitle());
            return false;
        }
    }
    return true;
}

} // namespace zeb
