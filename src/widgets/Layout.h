#pragma once

#include <QString>

#include <initializer_list>

class QLayout;
class QScrollArea;
class QWidget;

// A window is written as one nested expression:
//
//     setLayout(Column{Group{"Sort By", m_order}, Buttons{Ok(), Cancel(), Help(HelpTopic::CallLog)}});
//
// Each of these makes its Qt object at once, and the window that receives the outermost owns them all.
// The Tab key visits the controls in the order in which they are written.

namespace zeb {

/// One cell of a layout: a widget, a layout, a label or empty room.
struct LayoutItem {
    /// Empty room, which takes what is left over.
    LayoutItem() = default;
    LayoutItem(QWidget* cell) : widget(cell) {}
    LayoutItem(QLayout* cell) : layout(cell) {}
    /// A label. It is the accessible name of the cell after it, and its `&` key moves the focus there.
    LayoutItem(const QString& label);
    LayoutItem(const char* label) : LayoutItem(QString(label)) {}

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    bool isLabel = false;
    int stretch = 0;
    int span = 1;
};

using LayoutItems = std::initializer_list<LayoutItem>;

inline const LayoutItem Stretch;

/// `item` with a share of the room left over, in a `Row` or a `Column`.
[[nodiscard]] LayoutItem Grow(LayoutItem item, int share = 1);

/// `item` over several columns of a `Grid`.
[[nodiscard]] LayoutItem Span(LayoutItem item, int columns);

/// `widget`, with the name that a screen reader says for it, for one that has no label of its own.
template <class Widget>
Widget* Named(const QString& name, Widget* widget) {
    widget->setAccessibleName(name);
    return widget;
}

/// A label's text as it is read: without its `&` mark, its colon and the blanks around it.
[[nodiscard]] QString SpokenText(QString label);

struct NestedLayout : LayoutItem {
    operator QLayout*() const { return layout; }
};

struct Column : NestedLayout {
    Column(LayoutItems items);
};

struct Row : NestedLayout {
    Row(LayoutItems items);
};

/// Rows of cells in aligned columns, usually labels and their fields. The fields' columns share the width.
struct Grid : NestedLayout {
    Grid(std::initializer_list<LayoutItems> rows);
};

/// A dialog's buttons, at the right end of a row.
struct Buttons : NestedLayout {
    Buttons(LayoutItems buttons);
};

/// A group box with a purple caption. The caption names the one field in it that has no name yet, when
/// there is only one.
struct Group : LayoutItem {
    Group(const QString& caption, const LayoutItem& content);
    operator QWidget*() const { return widget; }
};

/// A widget without frame or margins around a layout, to show, hide or disable it as a whole.
[[nodiscard]] QWidget* Panel(QLayout* content);

/// A frameless area that scrolls `content` where the room is short. The Tab key passes it by for the
/// controls inside, and it scrolls to show the one that has the focus.
[[nodiscard]] QScrollArea* Scroller(QWidget* content);

} // namespace zeb
