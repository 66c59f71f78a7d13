#include "planner/DayRowDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>

namespace zeb {
namespace {

/// The row texts begin with "  x " or five blanks.
constexpr int MarkColumn = 5;

} // namespace

std::pair<QString, QString> SplitDayRow(const QString& text) {
    const qsizetype mark = text.startsWith("  x ") ? 4 : std::min<qsizetype>(MarkColumn, text.size());
    return {text.left(mark).trimmed(), text.mid(mark)};
}

void CDayRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    // A row marked for deletion begins with '>', drawn left of the completion mark.
    QString shown = item.text;
    const bool marked = shown.startsWith('>');
    if (marked)
        shown[0] = ' ';
    const auto [mark, rest] = SplitDayRow(shown);
    item.text.clear();
    const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

    const bool selected = item.state.testFlag(QStyle::State_Selected);
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
    const int markWidth = item.fontMetrics.horizontalAdvance(QString(MarkColumn, ' '));
    painter->save();
    painter->setFont(item.font);
    painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    if (marked)
        painter->drawText(text, flags, QStringLiteral(">"));
    painter->drawText(text.adjusted(markWidth / 2, 0, 0, 0), flags, mark);
    QRect restArea = text.adjusted(markWidth, 0, 0, 0);
    // A row may be wider than the list, which shows no horizontal scroll bar: the text ends in sight.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(item.widget))
        restArea.setRight(std::min(restArea.right(), view->viewport()->width() - 3));
    painter->drawText(restArea, flags, item.fontMetrics.elidedText(rest, Qt::ElideRight, restArea.width()));
    painter->restore();
}

QSize CDayRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return {QStyledItemDelegate::sizeHint(option, index).width(), option.fontMetrics.height() + 2};
}

} // namespace zeb
