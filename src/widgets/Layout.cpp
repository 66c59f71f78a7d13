/*
 * Turns nested lists of cells into Qt layouts, and gives the fields their accessible names on the
 * way. `Fill` builds rows and columns and `AddRow` the rows of a grid; both first let `LinkLabels`
 * tie each label to the cell after it. Inner expressions are built before outer ones, and a name
 * once set is kept, so a label next to a field wins over the caption of the group around it.
 */
#include "widgets/Layout.h"

#include "widgets/Look.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace zeb {
namespace {

/// Colours its caption alone: a palette would colour its children too.
class CGroupBox final : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        // A disabled box keeps the palette's own colour, so that its caption still looks disabled.
        if (isEnabled()) {
            option.palette.setColor(QPalette::WindowText, color::Purple);
        }
        QStylePainter(this).drawComplexControl(QStyle::CC_GroupBox, option);
    }
};

// Buttons and group boxes carry a text of their own, which a label or caption must not replace.
bool SpeaksForItself(const QWidget* widget) {
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QGroupBox*>(widget);
}

void NameUnlessNamed(QWidget* widget, const QString& label) {
    if (!SpeaksForItself(widget) && widget->accessibleName().isEmpty()) {
        widget->setAccessibleName(SpokenText(label));
    }
}

/// The fields of `layout` and of the layouts in it that have no name yet.
void CollectUnnamed(QLayout* layout, QList<QWidget*>& unnamed) {
    for (int at = 0; at < layout->count(); ++at) {
        QLayoutItem* item = layout->itemAt(at);
        QWidget* widget = item->widget();
        // Plain labels are no fields and are passed over. Only nested layouts are entered, not the
        // layout inside a widget, so a `Panel` counts as one field.
        if (widget && !SpeaksForItself(widget) && !qobject_cast<QLabel*>(widget) &&
            widget->accessibleName().isEmpty()) {
            unnamed << widget;
        } else if (item->layout()) {
            CollectUnnamed(item->layout(), unnamed);
        }
    }
}

// For a nested layout this is its first cell, so a label before a `Row` leads to the first field
// in it. Null for empty room, and for a layout that begins with another layout.
QWidget* FirstWidget(const LayoutItem& item) {
    return item.layout && item.layout->count() > 0 ? item.layout->itemAt(0)->widget() : item.widget;
}

// A label is remembered for just one step: in {"&Name:", field} the field becomes its buddy and is
// named "Name". A label followed by another label or by empty room gets no buddy.
void LinkLabels(LayoutItems items) {
    QLabel* label = nullptr;
    for (const LayoutItem& item : items) {
        if (label) {
            // Only a label with a buddy hides its `&`.
            QWidget* buddy = item.isLabel ? nullptr : FirstWidget(item);
            label->setBuddy(buddy);
            if (buddy) {
                NameUnlessNamed(buddy, label->text());
            }
        }
        label = item.isLabel ? static_cast<QLabel*>(item.widget) : nullptr;
    }
}

QLayout* Fill(QBoxLayout* box, LayoutItems items) {
    LinkLabels(items);
    for (const LayoutItem& item : items) {
        if (item.widget) {
            box->addWidget(item.widget, item.stretch);
        } else if (item.layout) {
            box->addLayout(item.layout, item.stretch);
        } else {
            // Empty room has stretch 0 unless `Grow` gave it more; at least 1 lets it take the
            // spare room ahead of neighbours that have 0.
            box->addStretch(std::max(item.stretch, 1));
        }
    }
    return box;
}

void AddRow(QGridLayout& grid, int row, LayoutItems items) {
    LinkLabels(items);
    int column = 0;
    for (const LayoutItem& item : items) {
        if (item.widget) {
            grid.addWidget(item.widget, row, column, 1, item.span);
        } else if (item.layout) {
            grid.addLayout(item.layout, row, column, 1, item.span);
        }
        // Label columns stay at 0, so the spare width goes to the fields. A cell over several
        // columns does not say which of them should grow and is left out. The maximum keeps what
        // earlier rows asked for: a plain field and below it one with `Grow(field, 3)` take their
        // column from 0 to 1 and then to 3.
        if (!item.isLabel && item.span == 1 && (item.widget || item.layout)) {
            grid.setColumnStretch(column, std::max({grid.columnStretch(column), item.stretch, 1}));
        }
        // Empty room advances the column too, and so leaves its cell blank.
        column += item.span;
    }
}

} // namespace

LayoutItem::LayoutItem(const QString& label) : isLabel(true) {
    auto* text = new QLabel(label);
    // Without this, QLabel would guess the format, and a text that looks like HTML would be shown
    // as such.
    text->setTextFormat(Qt::PlainText);
    widget = text;
}

// `item` is a copy, so `Grow(Stretch, 2)` leaves the shared `Stretch` as it was.
LayoutItem Grow(LayoutItem item, int share) {
    item.stretch = share;
    return item;
}

LayoutItem Span(LayoutItem item, int columns) {
    item.span = columns;
    return item;
}

QString SpokenText(QString label) {
    // The mark goes and the character after it stays: "&Name:" becomes "Name". A doubled mark is
    // matched as one pair, so "R&&D:" becomes "R&D".
    static const QRegularExpression mark("&(.)");
    label = label.replace(mark, "\\1").trimmed();
    return label.endsWith(':') ? label.chopped(1).trimmed() : label;
}

Column::Column(LayoutItems items) {
    layout = Fill(new QVBoxLayout, items);
}

Row::Row(LayoutItems items) {
    layout = Fill(new QHBoxLayout, items);
}

Grid::Grid(std::initializer_list<LayoutItems> rows) {
    auto* grid = new QGridLayout;
    int row = 0;
    for (const LayoutItems items : rows) {
        AddRow(*grid, row++, items);
    }
    layout = grid;
}

Buttons::Buttons(LayoutItems buttons) {
    auto* row = new QHBoxLayout;
    // Added before the buttons, so that it pushes them to the right.
    row->addStretch();
    layout = Fill(row, buttons);
}

Group::Group(const QString& caption, const LayoutItem& content) {
    QList<QWidget*> unnamed;
    if (content.layout) {
        CollectUnnamed(content.layout, unnamed);
    } else if (content.widget) {
        unnamed << content.widget;
    }
    // With two or more unnamed fields the caption would give them all the same name, so none gets
    // it.
    if (unnamed.size() == 1) {
        NameUnlessNamed(unnamed.front(), caption);
    }
    widget = new CGroupBox(caption);
    // A single widget is wrapped in a `Column`, since `setLayout` needs a layout. The margins are
    // set afterwards, on whichever layout the box received.
    widget->setLayout(content.layout ? content.layout : Column{content}.layout);
    const int margin = Scaled(6);
    widget->layout()->setContentsMargins(margin, margin, margin, margin);
}

QWidget* Panel(QLayout* content) {
    auto* panel = new QWidget;
    // Without margins, the cells in the panel line up with those around it.
    content->setContentsMargins({});
    panel->setLayout(content);
    return panel;
}

QScrollArea* Scroller(QWidget* content) {
    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    // The content follows the width of the area, and scroll bars appear only when it cannot shrink
    // enough.
    scroller->setWidgetResizable(true);
    scroller->setWidget(content);
    return scroller;
}

} // namespace zeb
