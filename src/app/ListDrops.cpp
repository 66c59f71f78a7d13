/*
 * Carries a row from a list to a drop target as a short text in the mime data. CListDragger
 * watches a list, and once a left press has moved far enough it wraps the current record and
 * starts the drag; CRowTarget, installed by AcceptRows, unwraps it, asks whether it is accepted
 * and runs the drop. RowMimeData and RowOf are the two ends of the format and must change
 * together. The dragger also marks and opens rows by mouse or key.
 */
#include "app/ListDrops.h"

#include "lists/CallListView.h"
#include "planner/DayListModel.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QListView>
#include <QMimeData>

namespace zeb {
namespace {

const QString RowFormat = QStringLiteral("application/x-zeb-row");

/// Takes the drag and drop events of one target, and tells it while a row that it takes is over it.
class CRowTarget : public QObject {
public:
    CRowTarget(std::function<bool(const DraggedRow&, QPoint)> accepts,
               std::function<void(const DraggedRow&, QPoint)> drop, std::function<void(bool)> hover,
               QObject* parent)
        : QObject(parent),
          m_accepts(std::move(accepts)),
          m_drop(std::move(drop)),
          m_hover(std::move(hover)) {}

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        const auto type = event->type();
        // A leave event only puts the highlight out and then goes on to the target.
        if (type == QEvent::DragLeave)
            Hover(false);
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return false;
        // The enter and move events derive from QDropEvent, so one cast serves all three types.
        auto* drop = static_cast<QDropEvent*>(event);
        const std::optional<DraggedRow> row = RowOf(*drop->mimeData());
        const QPoint point = drop->position().toPoint();
        const bool taken = row && m_accepts(*row, point);
        // No leave event follows a drop, so the highlight must go out here as well.
        Hover(taken && type != QEvent::Drop);
        if (!taken) {
            drop->ignore();
            // A refused row is swallowed too, so the target's own drop handling never sees it.
            return true;
        }
        drop->acceptProposedAction();
        if (type == QEvent::Drop)
            m_drop(*row, point);
        return true;
    }

private:
    void Hover(bool over) {
        // The hover callback may be empty, and calling an empty std::function would throw.
        if (m_hover)
            m_hover(over);
    }

    std::function<bool(const DraggedRow&, QPoint)> m_accepts;
    std::function<void(const DraggedRow&, QPoint)> m_drop;
    std::function<void(bool)> m_hover;
};

} // namespace

// Writes the source, the record number and a 1 or 0 for the home phone, parted by single spaces:
// record 42 of source 1 with the home phone is "1 42 1". The caller owns the result until a drag
// takes it.
QMimeData* RowMimeData(const DraggedRow& row) {
    auto* data = new QMimeData;
    data->setData(RowFormat, QByteArray::number(int(row.source)) + ' ' + QByteArray::number(row.number) +
                                 ' ' + QByteArray::number(int(row.homePhone)));
    return data;
}

// Data without our format comes back empty and so fails the count of parts. A source that is no
// number reads as 0, which the range check refuses.
std::optional<DraggedRow> RowOf(const QMimeData& data) {
    const QList<QByteArray> parts = data.data(RowFormat).split(' ');
    if (parts.size() != 3)
        return std::nullopt;
    const int source = parts[0].toInt();
    const RecordNumber number = parts[1].toUInt();
    if (source < 1 || source > 4 || number == NoRecord)
        return std::nullopt;
    return DraggedRow{DragSource(source), number, parts[2] == "1"};
}

// The point is where the button went down, not where the drag began, since it decides which phone
// of the row is meant. Other lists than the phone book give false.
DraggedRow DraggedRowOf(const QListView& list, DragSource source, RecordNumber number, QPoint pressed) {
    const auto* phoneBook = qobject_cast<const CPhoneListView*>(&list);
    return {source, number,
            source == DragSource::PhoneBook && phoneBook && phoneBook->IsLeftOfCompanyPhone(pressed)};
}

CListDragger::CListDragger(QListView& list, DragSource source, std::function<RecordNumber()> current,
                           std::function<void()> open, QObject* parent)
    : QObject(parent),
      m_list(list),
      m_source(source),
      m_current(std::move(current)),
      m_open(std::move(open)) {
    // Mouse events reach the viewport and key events the list itself, so both are watched;
    // eventFilter tells them apart by the watched object.
    list.viewport()->installEventFilter(this);
    list.installEventFilter(this);
}

bool CListDragger::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_list)
        return event->type() == QEvent::KeyPress && OnKey(*static_cast<QKeyEvent*>(event));
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return OnPress(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        m_pressed.reset();
        return false;
    case QEvent::MouseMove:
        return m_pressed && OnMove(*static_cast<QMouseEvent*>(event));
    default:
        return false;
    }
}

bool CListDragger::OnKey(const QKeyEvent& key) {
    // The Insert key marks the selected row, as the right button does.
    if (key.key() == Qt::Key_Insert && key.modifiers() == Qt::NoModifier)
        return ToggleMark(m_list.currentIndex());
    // The space key opens the selected row, as a double click does.
    if (key.key() != Qt::Key_Space || !m_open)
        return false;
    m_open();
    return true;
}

// Knows two kinds of list, by their view or by their model. False, for no row or another list,
// lets the event go on to the list.
bool CListDragger::ToggleMark(const QModelIndex& index) {
    if (!index.isValid())
        return false;
    if (auto* records = qobject_cast<CRecordListView*>(&m_list)) {
        records->Model().ToggleMark(index.row());
        records->SetCurrent(index.row());
        return true;
    }
    if (auto* day = qobject_cast<CDayListModel*>(m_list.model())) {
        day->ToggleMark(index.row());
        m_list.setCurrentIndex(index);
        return true;
    }
    return false;
}

bool CListDragger::OnPress(const QMouseEvent& mouse) {
    const QModelIndex index = m_list.indexAt(mouse.position().toPoint());
    // The right button marks a row, for Record > Delete, and selects it.
    if (mouse.button() == Qt::RightButton && ToggleMark(index))
        return true;
    m_pressed = mouse.button() == Qt::LeftButton && index.isValid()
                    ? std::optional<QPoint>(mouse.position().toPoint())
                    : std::nullopt;
    // The list must still get the press, so that it selects the row before OnMove asks for the
    // current record.
    return false;
}

bool CListDragger::OnMove(const QMouseEvent& mouse) {
    // With Qt's default distance of 10, a move by 4 and 5 pixels is 9 and starts nothing yet; 4
    // and 7 make 11 and do.
    if ((mouse.position().toPoint() - *m_pressed).manhattanLength() < QApplication::startDragDistance())
        return false;
    const QPoint pressed = *m_pressed;
    // Forgotten before exec, which runs its own event loop and takes the button's release, so that
    // the same press cannot start a second drag.
    m_pressed.reset();
    const RecordNumber number = m_current();
    if (number == NoRecord)
        return false;
    // Made on the heap because Qt deletes the drag itself when it is over; the drag in turn owns
    // its mime data.
    auto* drag = new QDrag(&m_list);
    drag->setMimeData(RowMimeData(DraggedRowOf(m_list, m_source, number, pressed)));
    drag->exec(Qt::MoveAction | Qt::CopyAction);
    return true;
}

void AcceptRows(QWidget& target, std::function<bool(const DraggedRow&, QPoint)> accepts,
                std::function<void(const DraggedRow&, QPoint)> drop, QObject* owner,
                std::function<void(bool)> hover) {
    target.setAcceptDrops(true);
    // The filter belongs to the owner and works until that is deleted, so what the callbacks
    // capture must last as long. Points reach them in the target's own coordinates.
    target.installEventFilter(new CRowTarget(std::move(accepts), std::move(drop), std::move(hover), owner));
}

} // namespace zeb
