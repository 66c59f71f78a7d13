#pragma once

#include "tablelayer/RecordTable.h"

#include <QObject>

#include <optional>

class QKeyEvent;
class QListView;
class QMimeData;
class QModelIndex;
class QMouseEvent;

namespace zeb {

/// The four lists that rows are dragged from.
enum class DragSource { CallLog = 1, PhoneBook = 2, ToDo = 3, Appointment = 4 };

/// A dragged row: its list and its record.
struct DraggedRow {
    DragSource source = DragSource::CallLog;
    RecordNumber number = NoRecord;
    /// A phone-book row pressed left of its company-phone column: dialling it dials the home phone, else
    /// the business phone.
    bool homePhone = false;
};

/// The row of `list` that a drag pressed at `pressed` carries.
[[nodiscard]] DraggedRow DraggedRowOf(const QListView& list, DragSource source, RecordNumber number,
                                      QPoint pressed);

/// The data of a drag, and the row it carries; nothing for any other drag.
[[nodiscard]] QMimeData* RowMimeData(const DraggedRow& row);
[[nodiscard]] std::optional<DraggedRow> RowOf(const QMimeData& data);

/// Makes a list's rows draggable, the right button and the Insert key mark them and the space key open them.
/// What the row of a list is, and what opening it does, the owner says.
class CListDragger : public QObject {
public:
    CListDragger(QListView& list, DragSource source, std::function<RecordNumber()> current,
                 std::function<void()> open, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Each returns whether it took the event.
    bool OnKey(const QKeyEvent& key);
    bool OnPress(const QMouseEvent& mouse);
    /// While the left button is held on a row.
    bool OnMove(const QMouseEvent& mouse);
    /// Marks the row, or takes its mark away, and selects it; false for no row.
    bool ToggleMark(const QModelIndex& index);

    QListView& m_list;
    DragSource m_source;
    std::function<RecordNumber()> m_current;
    std::function<void()> m_open;
    std::optional<QPoint> m_pressed;
};

/// Lets `target` take dropped rows: `accepts` says which, at a point of the target; `drop` acts. `hover`,
/// when given, hears true while a row that the target takes is dragged over it, and false after.
void AcceptRows(QWidget& target, std::function<bool(const DraggedRow&, QPoint)> accepts,
                std::function<void(const DraggedRow&, QPoint)> drop, QObject* owner,
                std::function<void(bool)> hover = {});

} // namespace zeb
