#pragma once

#include <QAbstractButton>
#include <QStringList>

#include <stdexcept>

// Tests find a control by what the user reads: its text, caption or label, without `&` and colon.

namespace zeb {

[[nodiscard]] bool IsCalled(const QWidget& control, const QString& name);

/// The controls of that type and name in `window`, in the order in which they were added. An empty name
/// matches all.
template <class Control = QWidget>
QList<Control*> FindAll(const QWidget& window, const QString& name = {}) {
    QList<Control*> controls = window.findChildren<Control*>();
    controls.removeIf([&](Control* control) {
        return control->window() != window.window() || (!name.isEmpty() && !IsCalled(*control, name));
    });
    return controls;
}

/// The first of them that is shown, or else the first. It throws when there is none.
template <class Control = QWidget>
Control& Find(const QWidget& window, const QString& name = {}) {
    const QList<Control*> controls = FindAll<Control>(window, name);
    if (controls.isEmpty()) {
        throw std::runtime_error("No control called \"" + name.toStdString() + '"');
    }
    const auto shown =
        std::ranges::find_if(controls, [&](Control* control) { return control->isVisibleTo(&window); });
    return shown == controls.end() ? *controls.front() : **shown;
}

/// Presses a push button, check box or radio button. One that is disabled or hidden fails the test.
void Click(const QWidget& window, const QString& name);

/// Replaces the text of a field as the user does by pasting over it.
void Type(const QWidget& window, const QString& name, const QString& text);

/// Chooses an item of a combo box.
void Choose(const QWidget& window, const QString& name, const QString& item);

/// The text of a field, combo box or value label.
[[nodiscard]] QString TextOf(const QWidget& window, const QString& name);

/// The texts of all the labels that are shown.
[[nodiscard]] QStringList Labels(const QWidget& window);

/// Each pair of shown labels, buttons and menus of `window` that claim the same Alt letter, as "A and B".
[[nodiscard]] QStringList SharedAltLetters(const QWidget& window);

} // namespace zeb
