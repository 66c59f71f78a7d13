#pragma once

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace zeb {

/// One line of at most `maxLength` characters. A control character that is pasted becomes a blank.
class CLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit CLineEdit(int maxLength, const QString& text = {});
};

/// Several lines of at most `maxLength` characters as stored, that is with CR LF between the lines.
/// Tab moves on to the next control.
class CTextEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit CTextEdit(int maxLength, const QString& text = {});

    /// With CR LF between the lines; exactly what `SetText` gave as long as the user changes nothing.
    [[nodiscard]] QString Text() const;
    void SetText(const QString& text);

    /// The height that it asks for.
    void SetVisibleLines(int lines);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    [[nodiscard]] qsizetype Room() const;

    int m_maxLength;
    int m_visibleLines = 4;
    QString m_given;
};

/// Radio buttons numbered from 0, filled into `columns` columns from top to bottom.
class CRadioGroup : public QWidget {
    Q_OBJECT

public:
    explicit CRadioGroup(const QStringList& texts, int current = 0, int columns = 1);

    /// -1 while none is checked.
    [[nodiscard]] int Current() const { return m_buttons.checkedId(); }
    void SetCurrent(int index);
    [[nodiscard]] QAbstractButton* At(int index) const { return m_buttons.button(index); }

signals:
    /// The user has chosen one, perhaps the current one again.
    void Chosen(int index);

private:
    QButtonGroup m_buttons;
};

/// Shows a stored value on one line: always as plain text, and cut with "…" when the room is short, so
/// that no value ever widens its window. A screen reader says its accessible name, the caption, and then
/// the value as its description; one without a name says the value alone.
class CValueLabel : public QLabel {
    Q_OBJECT

public:
    explicit CValueLabel(const QString& text = {});

    /// These take the place of QLabel's, so that a screen reader hears of each new value.
    void setText(const QString& text);
    void clear() { setText({}); }

    /// The value can be selected with the mouse, or from the keyboard once Tab has reached it (which
    /// selects it whole), and copied. Tab passes over the label while it is empty.
    void MakeSelectable();

    void SetColor(const QColor& color);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FollowText();

    bool m_selectable = false;
};

/// A drop-down list.
[[nodiscard]] QComboBox* Choice(const QStringList& texts, int current = 0);

/// A drop-down list whose text can be typed, at most `maxLength` characters. Typing adds no entry, and
/// Enter and Escape there press the dialog's default button and close it, as in any other field.
[[nodiscard]] QComboBox* EditableChoice(int maxLength);

/// An explanation of several lines, wrapped to the width of its layout.
[[nodiscard]] QLabel* Note(const QString& text);

/// `text` as the caption of a button, label or group, with every `&` standing for itself.
[[nodiscard]] QString Literal(QString text);

} // namespace zeb
