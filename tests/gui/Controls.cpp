/*
 * Finds controls by the name a user reads, then acts on them or reads them. Clicking, typing and
 * choosing look the control up, check that it is enabled and shown, and then change it. A failed
 * check marks the test without stopping the call, while a lookup that matches nothing throws.
 * `TextOf` makes no such check and also reads a hidden field if no shown one has the name.
 */
#include "gui/Controls.h"

#include "widgets/Fields.h"
#include "widgets/Layout.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace zeb {
namespace {

void ExpectUsable(const QWidget& window, const QWidget& control, const QString& name) {
    EXPECT_TRUE(control.isEnabled()) << name.toStdString() << " is disabled";
    EXPECT_TRUE(control.isVisibleTo(&window)) << name.toStdString() << " is hidden";
}

/// The control called `name` that holds a value, as against its label or its group.
QWidget& Field(const QWidget& window, const QString& name) {
    // Matches without an accessible name, such as a button found by its text, give way to those
    // that have one. If none is left, `Find` returns such a match or throws.
    QList<QWidget*> fields = FindAll(window, name);
    fields.removeIf([](const QWidget* field) { return field->accessibleName().isEmpty(); });
    const auto shown =
        std::ranges::find_if(fields, [&](const QWidget* field) { return field->isVisibleTo(&window); });
    return shown != fields.end() ? **shown : fields.isEmpty() ? Find(window, name) : *fields.front();
}

// A composite widget, such as a spin box, holds its line edit as a child. Null when there is
// neither.
QLineEdit* LineOf(QWidget& field) {
    auto* line = qobject_cast<QLineEdit*>(&field);
    return line ? line : field.findChild<QLineEdit*>();
}

} // namespace

bool IsCalled(const QWidget& control, const QString& name) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control);
        button && SpokenText(button->text()) == name) {
        return true;
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&control);
        group && SpokenText(group->title()) == name) {
        return true;
    }
    return control.accessibleName() == name;
}

void Click(const QWidget& window, const QString& name) {
    auto& button = Find<QAbstractButton>(window, name);
    ExpectUsable(window, button, name);
    button.click();
}

void Type(const QWidget& window, const QString& name, const QString& text) {
    QWidget& field = Field(window, name);
    ExpectUsable(window, field, name);
    if (auto* lines = qobject_cast<QPlainTextEdit*>(&field)) {
        // Removed first, so that the old text goes even when the paste inserts nothing.
        lines->selectAll();
        lines->textCursor().removeSelectedText();
        QApplication::clipboard()->setText(text);
        lines->paste();
    } else if (QLineEdit* line = LineOf(field)) {
        line->selectAll();
        line->insert(text);
    } else {
        ADD_FAILURE() << name.toStdString() << " takes no text";
    }
}

void Choose(const QWidget& window, const QString& name, const QString& item) {
    auto& combo = Find<QComboBox>(window, name);
    ExpectUsable(window, combo, name);
    const int index = combo.findText(item);
    // On -1 the assertion returns before the combo box is touched.
    ASSERT_GE(index, 0) << name.toStdString() << " has no item " << item.toStdString();
    combo.setCurrentIndex(index);
    // `setCurrentIndex` does not send `activated`, which Qt keeps for the user's own choice, so it
    // is sent by hand, also when the item was already current.
    emit combo.activated(index);
}

QString TextOf(const QWidget& window, const QString& name) {
    QWidget& field = Field(window, name);
    if (const auto* lines = qobject_cast<CTextEdit*>(&field)) {
        return lines->Text();
    }
    if (const auto* combo = qobject_cast<QComboBox*>(&field)) {
        return combo->currentText();
    }
    const QLineEdit* line = LineOf(field);
    return line ? line->text() : field.property("text").toString();
}

QStringList Labels(const QWidget& window) {
    QStringList texts;
    for (const QLabel* label : FindAll<QLabel>(window)) {
        if (label->isVisibleTo(&window)) {
            texts << label->text();
        }
    }
    return texts;
}

QStringList SharedAltLetters(const QWidget& window) {
    QStringList shared;
    std::map<int, QString> letters;
    const auto claim = [&](const QString& text) {
        // `&File` gives Alt+F; a text without a mnemonic gives an empty sequence, whose first key
        // is 0.
        const int key = QKeySequence::mnemonic(text)[0].toCombined();
        if (key == 0)
            return;
        // A letter stays with its first claimant: A, B and C on one letter give "A and B" and "A
        // and C", but not "B and C".
        if (const auto [at, added] = letters.emplace(key, text); !added)
            shared << at->second + " and " + text;
    };
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window))
            continue;
        if (const auto* menus = qobject_cast<const QMenuBar*>(control)) {
            for (const QAction* menu : menus->actions())
                claim(menu->text());
        } else if (qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control)) {
            claim(control->property("text").toString());
        }
    }
    return shared;
}

} // namespace zeb
