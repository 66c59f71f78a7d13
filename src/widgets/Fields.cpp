/*
 * Provides the entry fields, radio groups and value labels of the forms. The entry fields limit
 * text while it is entered: CLineEdit turns control characters into blanks, and CTextEdit measures
 * text in its stored form, where a line break takes two characters. CValueLabel shows a value cut
 * to its width, and gives the full text through a tool tip, a selection or a screen reader.
 * Editable combo boxes pass Enter and Escape on to their dialog.
 */
#include "widgets/Fields.h"

#include "widgets/Look.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QCompleter>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QStylePainter>
#include <QToolTip>
#include <QValidator>

namespace zeb {
namespace {

// Besides tabs, carriage returns and line feeds this covers the Unicode line and paragraph
// separators, which also break a line.
bool IsControl(QChar character) {
    const auto category = character.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

QString OneLine(QString text) {
    // One blank replaces one character, so the length and the cursor position stay right.
    std::replace_if(text.begin(), text.end(), IsControl, QChar(' '));
    return text;
}

class COneLineValidator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& /*position*/) const override {
        // Corrects the text in place instead of refusing it, so a pasted text with line breaks
        // goes in with blanks.
        text = OneLine(text);
        return Acceptable;
    }
};

QString WithLineFeeds(QString text) {
    // The pairs go first; otherwise "\r\n" would become two line feeds.
    return text.replace("\r\n", "\n").replace('\r', '\n').remove(QChar::Null);
}

qsizetype StoredLength(const QString& text) {
    // A break counts twice, for CR and LF: "ab\ncd" has 5 characters and a stored length of 6.
    // toPlainText() marks a break with a line feed, selectedText() with a paragraph separator.
    return text.size() + text.count('\n') + text.count(QChar::ParagraphSeparator);
}

} // namespace

CLineEdit::CLineEdit(int maxLength, const QString& text) {
    setMaxLength(maxLength);
    // Set before the text, so that the initial text is corrected too.
    setValidator(new COneLineValidator(this));
    setText(text);
    // A text longer than the field then shows its beginning, not its end.
    setCursorPosition(0);
}

CTextEdit::CTextEdit(int maxLength, const QString& text) : m_maxLength(maxLength) {
    setTabChangesFocus(true);
    SetText(text);
}

QString CTextEdit::Text() const {
    // An unedited text comes back exactly as given, with its own line ends, so that opening and
    // saving a form does not change it.
    return document()->isModified() ? toPlainText().replace('\n', "\r\n") : m_given;
}

void CTextEdit::SetText(const QString& text) {
    m_given = text;
    setPlainText(WithLineFeeds(text));
    // Text() relies on this mark to tell the user's edits from the text set here, which is not cut
    // to the maximum length.
    document()->setModified(false);
}

void CTextEdit::SetVisibleLines(int lines) {
    m_visibleLines = lines;
    updateGeometry();
}

QSize CTextEdit::sizeHint() const {
    const int margins = 2 * (frameWidth() + qRound(document()->documentMargin()));
    return {Scaled(200), m_visibleLines * fontMetrics().lineSpacing() + margins};
}

QSize CTextEdit::minimumSizeHint() const {
    // Half of the lines beyond the first may go, rounded down: 5 lines can shrink to 3, but 2 stay
    // 2.
    return {Scaled(80), sizeHint().height() - (m_visibleLines - 1) / 2 * fontMetrics().lineSpacing()};
}

void CTextEdit::keyPressEvent(QKeyEvent* event) {
    const bool newLine = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Backspace and many Ctrl combinations carry a control character as their text, so they are
    // not taken for typing and work in a full field.
    const bool typed = !event->text().isEmpty() && !IsControl(event->text().front());
    if ((newLine && Room() < 2) || (typed && Room() < event->text().size())) {
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    // The cut is needed here because text from an input method does not arrive as key presses.
    // left() returns the whole string for a negative count, hence the lower bound of 0.
    event->setCommitString(event->commitString().left(std::max<qsizetype>(Room(), 0)),
                           event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(event);
}

void CTextEdit::insertFromMimeData(const QMimeData* source) {
    const qsizetype room = std::max<qsizetype>(Room(), 0);
    QString text = WithLineFeeds(source->text()).left(room);
    // Cutting by characters is not enough, as breaks count twice. With room for 5, "a\nb\ncd" is
    // first cut to "a\nb\nc", which needs 7, and then chopped to "a\nb", which needs 4.
    while (StoredLength(text) > room) {
        text.chop(1);
    }
    insertPlainText(text);
}

qsizetype CTextEdit::Room() const {
    // The selection counts as free, since new text replaces it. The result is negative when the
    // text that was set is longer than the maximum.
    return m_maxLength - StoredLength(toPlainText()) + StoredLength(textCursor().selectedText());
}

CRadioGroup::CRadioGroup(const QStringList& texts, int current, int columns) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setVerticalSpacing(Scaled(2));
    // Rounded up, and the columns are filled from top to bottom: 5 texts in 2 columns make 3 rows,
    // and the fourth text starts the second column. `columns` must not be 0.
    const int rows = (static_cast<int>(texts.size()) + columns - 1) / columns;
    for (int i = 0; i < texts.size(); ++i) {
        m_buttons.addButton(new QRadioButton(texts[i]), i);
        grid->addWidget(At(i), i % rows, i / rows);
    }
    SetCurrent(current);
    // idClicked comes from clicks and not from setChecked(), so SetCurrent does not report a
    // choice.
    connect(&m_buttons, &QButtonGroup::idClicked, this, &CRadioGroup::Chosen);
}

void CRadioGroup::SetCurrent(int index) {
    // An index without a button leaves the choice as it is.
    if (QAbstractButton* button = At(index)) {
        button->setChecked(true);
    }
}

namespace {

/// A value label as a screen reader sees it: named by its caption, with the value as its description; a
/// label without a caption is named by its value.
class CValueAccessible final : public QAccessibleWidget {
public:
    explicit CValueAccessible(CValueLabel& label) : QAccessibleWidget(&label, QAccessible::StaticText) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        const auto& label = static_cast<const CValueLabel&>(*widget());
        const bool named = !label.accessibleName().isEmpty();
        if (kind == QAccessible::Name)
            return named ? label.accessibleName() : label.text();
        if (kind == QAccessible::Description && named)
            return label.text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* ValueAccessible(const QString& /*key*/, QObject* object) {
    auto* label = qobject_cast<CValueLabel*>(object);
    // Null tells Qt to try its other factories, so other widgets keep their usual interfaces.
    return label ? new CValueAccessible(*label) : nullptr;
}

} // namespace

CValueLabel::CValueLabel(const QString& text) {
    // The static makes the first label install the factory, once for the whole program.
    static const bool installed = (QAccessible::installFactory(&ValueAccessible), true);
    (void)installed;
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Only now, since a change of text makes the label's accessible interface, which must be a value's.
    setText(text);
}

void CValueLabel::setText(const QString& text) {
    if (text == this->text())
        return;
    QLabel::setText(text);
    FollowText();
    // The event matches CValueAccessible: the value is the description of a label with a caption,
    // and the name of one without.
    QAccessibleEvent changed(
        this, accessibleName().isEmpty() ? QAccessible::NameChanged : QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void CValueLabel::MakeSelectable() {
    m_selectable = true;
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Must follow setTextInteractionFlags, which sets a focus policy of its own.
    FollowText();
}

void CValueLabel::FollowText() {
    // Tab passes an empty value by, as there is nothing in it to select.
    if (m_selectable)
        setFocusPolicy(text().isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
}

void CValueLabel::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    // A mouse click does not select everything, so that the user can drag over a part.
    if (m_selectable && (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason))
        setSelection(0, static_cast<int>(text().size()));
}

void CValueLabel::SetColor(const QColor& color) {
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, color);
    setPalette(colors);
}

QSize CValueLabel::sizeHint() const {
    // The width does not depend on the text, so a new value does not shift the layout.
    return {Scaled(120), minimumSizeHint().height()};
}

QSize CValueLabel::minimumSizeHint() const {
    // The difference of the two heights is what the frame and margins take.
    return {Scaled(20), fontMetrics().height() + height() - contentsRect().height()};
}

bool CValueLabel::event(QEvent* event) {
    // The tip appears when the text is wider than the label. Escaping shows a "<" as it is, and
    // `pre` keeps line breaks and runs of blanks.
    if (event->type() == QEvent::ToolTip &&
        fontMetrics().horizontalAdvance(text()) > contentsRect().width()) {
        const QString tip = "<p style='white-space:pre'>" + text().toHtmlEscaped() + "</p>";
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
        return true;
    }
    return QLabel::event(event);
}

void CValueLabel::paintEvent(QPaintEvent* event) {
    // While the user selects, the whole text shows, with the selection and the cursor.
    if (m_selectable && (hasFocus() || hasSelectedText())) {
        QLabel::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    drawFrame(&painter);
    const QString shown = fontMetrics().elidedText(OneLine(text()), Qt::ElideRight, contentsRect().width());
    painter.drawItemText(contentsRect(), alignment(), palette(), isEnabled(), shown, foregroundRole());
}

QComboBox* Choice(const QStringList& texts, int current) {
    auto* combo = new QComboBox;
    combo->addItems(texts);
    combo->setCurrentIndex(current);
    return combo;
}

namespace {

/// An editable combo box keeps the focus and takes Enter and Escape for its text; this hands them on to its
/// dialog while its
/// list is closed.
class CDialogKeys : public QObject {
public:
    explicit CDialogKeys(QComboBox* box) : QObject(box), m_box(box) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // While the list or the completer's popup is open, Enter and Escape belong to it.
        if (event->type() != QEvent::KeyPress || m_box->view()->isVisible())
            return QObject::eventFilter(watched, event);
        const QCompleter* completer = m_box->completer();
        if (completer && completer->popup() && completer->popup()->isVisible())
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the numeric keypad carries the keypad modifier, so that one is let through.
        if (key->modifiers() & ~Qt::KeypadModifier ||
            (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter && key->key() != Qt::Key_Escape))
            return QObject::eventFilter(watched, event);
        QWidget* window = m_box->window();
        // A box that is its own window would get the event back through this filter without end.
        if (window == m_box)
            return QObject::eventFilter(watched, event);
        QCoreApplication::sendEvent(window, event);
        // The box must not handle the key a second time.
        return true;
    }

private:
    QComboBox* m_box;
};

} // namespace

QComboBox* EditableChoice(int maxLength) {
    auto* combo = new QComboBox;
    // Comes first, since lineEdit() is null until the box is editable.
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->lineEdit()->setMaxLength(maxLength);
    combo->installEventFilter(new CDialogKeys(combo));
    return combo;
}

QLabel* Note(const QString& text) {
    auto* note = new QLabel(text);
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    return note;
}

QString Literal(QString text) {
    // Qt takes a single "&" as the mark of an Alt letter: "R&D" would show as "RD", while "R&&D"
    // shows as "R&D".
    return text.replace('&', "&&");
}

} // namespace zeb
