#pragma once

#include "widgets/HelpTopic.h"

#include <QDialog>
#include <QPushButton>

#include <functional>

class QFileDialog;

namespace zeb {

struct Platform;

/// The window that the user is working in, to which a new dialog or message box belongs. It may be null.
[[nodiscard]] QWidget* FrontWindow();

/// Runs any dialog, Qt's own included, and tells whether it was accepted. It blocks only the windows that
/// it belongs to, so that a call window stays usable. Use this, never `exec`.
bool RunModal(QDialog& dialog);

/// Qt's own file box does not name its lists of folders and file types by their labels: this does, so that
/// a screen reader says what they are. Nothing for the desktop's own file box.
void NameFileBoxLists(QFileDialog& dialog);

/// Asks for an existing file with Qt's dialog; empty when that is cancelled.
[[nodiscard]] QString ChooseFile(const QString& title, const QString& start, const QString& filter = {});

/// A push button that Enter presses only while it has the focus.
[[nodiscard]] QPushButton* Button(const QString& text, std::function<void()> action);

/// The same with a picture in place of a text; `name` is its tool tip and accessible name.
[[nodiscard]] QPushButton* PictureButton(const QString& picture, const QString& name,
                                         std::function<void()> action);

/// The base of every dialog.
class CDialog : public QDialog {
    Q_OBJECT

public:
    CDialog(Platform& platform, const QString& title, QWidget* parent = FrontWindow());

    /// True when the dialog was accepted.
    bool DoModal() { return RunModal(*this); }

protected:
    /// What the `Ok` button does. An override checks the input, and calls this when it is good.
    virtual void OnOK() { accept(); }

    [[nodiscard]] QPushButton* Ok(const QString& text = "&OK");
    [[nodiscard]] QPushButton* Cancel(const QString& text = "&Cancel");
    /// F1 presses it too.
    [[nodiscard]] QPushButton* Help(HelpTopic topic, const QString& text = "&Help");

    /// A failed input check: the box with the exclamation icon, then the focus on `control`, if any.
    void Refuse(const QString& text, QWidget* control, const QString& caption = {});

    /// Whether the tables can hold the text of each of these `CLineEdit`s, `CTextEdit`s or editable combo
    /// boxes. The first that they cannot is refused.
    [[nodiscard]] bool CanStore(const QList<QWidget*>& fields);

    Platform& m_platform;
};

} // namespace zeb
