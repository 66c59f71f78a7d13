#pragma once

#include <QStyledItemDelegate>

namespace zeb {

/// Paints a row of a day list in two columns: the completion mark, then the rest of the row's text, so that
/// the times and priorities of done and open entries line up. A marked row shows '>' before both.
class CDayRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    /// One line of the font, as the list that shows only whole rows counts it.
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

/// The parts of a row's text: its mark ("x" or nothing) and what follows the mark's column.
[[nodiscard]] std::pair<QString, QString> SplitDayRow(const QString& text);

} // namespace zeb
