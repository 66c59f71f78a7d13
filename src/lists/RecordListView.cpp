/*
 * Shows records as painted rows and reports the current row, opened rows and column places through
 * signals. For each row the delegate hands a `ListRow` from the model to `PaintRow`, which gets
 * the texts from the derived class through `TextsOf` and their limits through `ColumnEnd`. New
 * columns, new widths and resizes go through `FitColumns` before `ColumnsMoved` is emitted, so
 * that listeners read places already fitted.
 */
#include "lists/RecordListView.h"

#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace zeb {
namespace {

// Hands painting and sizing back to the view. `setItemDelegate` takes no ownership; the view is
// the parent passed here, and it deletes the delegate.
class CRowDelegate final : public QStyledItemDelegate {
public:
    explicit CRowDelegate(CRecordListView& view) : QStyledItemDelegate(&view), m_view(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const ListRow& row = m_view.Model().Rows().at(static_cast<std::size_t>(index.row()));
        m_view.PaintRow(*painter, option.rect, row, option.state.testFlag(QStyle::State_Selected),
                        option.state.testFlag(QStyle::State_HasFocus));
    }

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& /*option*/,
                                 const QModelIndex& /*index*/) const override {
        // With uniform item sizes the view takes one row's size for all of them, so this must not
        // depend on the index.
        return {m_view.RowWidth(), m_view.RowHeight()};
    }

private:
    CRecordListView& m_view;
};

} // namespace

CRecordListView::CRecordListView(const QString& name) {
    setAccessibleName(name);
    m_model.SetTextOf([this](RecordNumber number) { return SpokenTextOf(number); });
    // `setModel` creates the selection model, so the connection to `selectionModel()` below has to
    // come after it.
    setModel(&m_model);
    setItemDelegate(new CRowDelegate(*this));
    setUniformItemSizes(true);
    // A long list is laid out a batch at a time between events, so that its first rows show at once.
    setLayoutMode(Batched);
    setBatchSize(2000);
    setSelectionMode(SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setEditTriggers(NoEditTriggers);
    connect(
        selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& current) { emit CurrentChanged(current.isValid() ? current.row() : -1); });
    // A reset drops the current index without a signal from the selection model, so the loss of
    // the current row is reported here.
    connect(&m_model, &QAbstractItemModel::modelReset, this, [this] { emit CurrentChanged(-1); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &CRecordListView::ColumnsMoved);
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit Opened(index.row()); });
}

int CRecordListView::Current() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

// A row outside the list, such as -1, clears the selection and the current index; if a row was
// current, the constructor's connection then emits `CurrentChanged(-1)`.
void CRecordListView::SetCurrent(int row) {
    if (row < 0 || row >= m_model.Count()) {
        selectionModel()->clear();
        return;
    }
    const QModelIndex index = m_model.index(row);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

void CRecordListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // A row among the first batch needs only that batch laid out; one further on, every row at once.
    if (index.isValid() && !visualRect(index).isValid())
        doItemsLayout();
    // `Batched` lays out 2000 rows and leaves the rest to a timer, so row 5000 still has no
    // rectangle here. One `SinglePass` gives it one, and later layouts go in batches again.
    if (index.isValid() && !visualRect(index).isValid()) {
        setLayoutMode(SinglePass);
        doItemsLayout();
        setLayoutMode(Batched);
    }
    QListView::scrollTo(index, hint);
}

void CRecordListView::keyboardSearch(const QString& /*search*/) {}

void CRecordListView::ScrollToTop(int row) {
    if (row >= 0 && row < m_model.Count())
        scrollTo(m_model.index(row), PositionAtTop);
}

int CRecordListView::TopRow() const {
    // `indexAt` gives row -1 while no row is laid out at the corner; in a list that has rows this
    // counts as row 0.
    return m_model.Count() > 0 ? std::max(indexAt(QPoint(0, 0)).row(), 0) : -1;
}

void CRecordListView::SetScheme(const CColorScheme& scheme) {
    m_scheme = scheme;
    viewport()->update();
}

void CRecordListView::SetColumns(const ListColumns& columns) {
    m_columns = columns;
    FitColumns();
    scheduleDelayedItemsLayout();
    emit ColumnsMoved();
}

void CRecordListView::SetWidths(const ListWidths& widths) {
    m_widths = widths;
    FitColumns();
    scheduleDelayedItemsLayout();
    emit ColumnsMoved();
}

void CRecordListView::SetFirstNameFirst(bool firstNameFirst) {
    m_firstNameFirst = firstNameFirst;
    viewport()->update();
}

QSize CRecordListView::minimumSizeHint() const {
    constexpr int LeastRows = 5;
    const int rows = LeastRows * (fontMetrics().height() + 2);
    return {QListView::minimumSizeHint().width(),
            rows + 2 * frameWidth() + horizontalScrollBar()->sizeHint().height()};
}

int CRecordListView::RowWidth() const {
    // A row end of 102 characters at 6 pixels gives 616: a viewport of 500 pixels has to scroll,
    // while one of 700 gets rows 700 wide, so that background and lines reach the edge.
    return std::max(RowEnd() * CharWidth() + 4, viewport()->width());
}

int CRecordListView::CharWidth() const {
    // At least 1, because `FitWidth` divides by it.
    return std::max(fontMetrics().averageCharWidth(), 1);
}

void CRecordListView::FitColumns() {
    m_columns.FitWidth(viewport()->width(), CharWidth());
}

void CRecordListView::PaintRow(QPainter& painter, const QRect& area, const ListRow& row, bool selected,
                               bool focus) const {
    const std::optional<RowTexts> texts = TextsOf(row.number);
    // A record that cannot be read still gets its background, mark and lines, in the phone book's
    // colours.
    const SchemeSlot kind = texts ? texts->kind : SchemeSlot::PhoneBook;
    const QPalette& colors = palette();
    const QColor ink = selected ? m_scheme.Color(kind, 2, colors.color(QPalette::HighlightedText))
                                : m_scheme.Color(kind, 0, colors.color(QPalette::Text));
    const QColor background = selected ? m_scheme.Color(kind, 3, colors.color(QPalette::Highlight))
                                       : m_scheme.Color(kind, 1, colors.color(QPalette::Base));
    painter.save();
    painter.fillRect(area, background);
    painter.setPen(ink);
    const int w = CharWidth();
    const int x0 = area.left() + 2;
    const auto draw = [&](int left, int right, const QString& text) {
        const QRect cell(left, area.top(), right - left, area.height());
        painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    };
    draw(x0, x0 + w, row.marked ? QString(">") : QString());
    for (const auto& [start, text] : texts ? texts->columns : QList<std::pair<int, QString>>()) {
        const int end = ColumnEnd(start);
        if (end < 0) {
            draw(start * w + x0, area.right(), text);
            continue;
        }
        // A text that meets the next column ends in an ellipsis, so that it is not taken for whole.
        const int left = start * w + x0;
        // One character stays blank before `end`. At 6 pixels and with `area.left()` 0, a column
        // from 26 to 51 runs from 158 to 302, which is room for 24 characters.
        const int right = std::min((end - 1) * w + x0, area.right());
        draw(left, right, fontMetrics().elidedText(text, Qt::ElideRight, std::max(right - left, 0)));
    }
    painter.setPen(QColor(0xC0, 0xC0, 0xC0));
    painter.drawLine(x0, area.top(), area.right(), area.top());
    painter.drawLine(x0, area.bottom(), area.right(), area.bottom());
    if (focus && hasFocus()) {
        painter.setPen(QPen(ink, 1, Qt::DotLine));
        // A one-pixel outline reaches one pixel past the rectangle's width and height, hence the
        // -1.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    }
    painter.restore();
}

void CRecordListView::resizeEvent(QResizeEvent* event) {
    CWholeRowsList::resizeEvent(event);
    FitColumns();
    // The rows are as wide as the list and the columns they were laid out for: a narrower list makes
    // them narrower, so that no scroll bar stays for the width that has gone.
    if (event->oldSize().width() != event->size().width())
        scheduleDelayedItemsLayout();
    emit ColumnsMoved();
}

void CRecordListView::keyPressEvent(QKeyEvent* event) {
    // The event stays accepted, so Enter does not travel on to the parent widget. Without a
    // current row the base class gets the key.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && Current() >= 0) {
        emit Opened(Current());
        return;
    }
    QListView::keyPressEvent(event);
}

} // namespace zeb
