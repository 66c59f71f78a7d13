/*
 * Supplies the drawing shared by the calendar windows: day colours, marker and text lines, the
 * frame of the current day and the month pictures. PaintEntryLine draws a marker and leaves its
 * text to PaintClippedText, while CSceneFrame paints through PaintScene, which gets its picture
 * from a cache. The painting functions put back the painter state they change, so callers can go
 * on with their own pen and clip.
 */
#include "planner/CalendarPainting.h"

#include "platform/Settings.h"
#include "widgets/Look.h"

#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

#include <array>
#include <map>

namespace zeb {
namespace {

// Resource names in month order, January at index 0; SceneOf builds the file path from them.
constexpr std::array<const char*, 12> MonthScenes{
    "month-january", "month-february", "month-march",     "month-april",   "month-may",      "month-june",
    "month-july",    "month-august",   "month-september", "month-october", "month-november", "month-december",
};

QSvgRenderer& SceneOf(int month) {
    // Renderers are loaded on first use and kept until the program ends. A map leaves its elements
    // in place when it grows, so references handed out earlier stay valid.
    static std::map<int, QSvgRenderer> scenes;
    // A month out of range is clamped: 0 shows January and 13 December.
    const int index = std::clamp(month, 1, 12) - 1;
    auto [scene, isNew] = scenes.try_emplace(index);
    if (isNew)
        scene->second.load(QString(":/pictures/%1.svg").arg(MonthScenes[index]));
    return scene->second;
}

} // namespace

QColor DayColor(const CDateStr& day, const CDateStr& today, bool hasEntries) {
    // Entries outrank the other colours, so a Sunday with entries is purple, not red.
    if (hasEntries)
        return day == today ? color::Navy : color::Purple;
    if (day == today)
        return color::Blue;
    return day.DayOfWeek() == 1 ? color::Red : QColor(Qt::black);
}

CountryCode CountryOf(const CSettings& settings) {
    switch (settings.Get(setting::Country)) {
    case 0:
        return CountryCode::UnitedStates;
    case 1:
        return CountryCode::Canada;
    default:
        return CountryCode::Other;
    }
}

QString MarkerOf(bool isAppointment, bool completed) {
    return QString(isAppointment ? "marker-appointment" : "marker-todo") + (completed ? "-done" : "");
}

void PaintEntryLine(QPainter& painter, const QRect& line, const QString& marker, const QString& text) {
    const int side = std::min(line.height() - 2, Scaled(12));
    DrawPicture(painter, marker, QRectF(line.left() + 1, line.center().y() - side / 2.0 + 1, side, side));
    PaintClippedText(painter, line.adjusted(side + Scaled(3), 0, 0, 0), text);
}

void PaintClippedText(QPainter& painter, const QRect& line, const QString& text, int flags) {
    if (line.width() <= 0)
        return;
    const QString shown = painter.fontMetrics().elidedText(text, Qt::ElideRight, line.width());
    // TextSingleLine turns line breaks into spaces, so a description of several lines stays on
    // one.
    painter.drawText(line, flags | Qt::TextSingleLine, shown);
}

void PaintScene(QPainter& painter, int month, const QRect& area) {
    QSvgRenderer& scene = SceneOf(month);
    const QRectF box = scene.viewBoxF();
    // A scene that failed to load has an empty box, which would otherwise lead to a division by
    // zero.
    if (box.isEmpty() || area.isEmpty())
        return;
    // The larger ratio makes the scene cover the area without distortion. A 100 x 50 scene in a
    // 200 x 60 area is scaled by 2 to 200 x 100, and 20 is clipped at the top and at the bottom.
    const double scale = std::max(area.height() / box.height(), area.width() / box.width());
    QRectF target(0, 0, box.width() * scale, box.height() * scale);
    target.moveCenter(QRectF(area).center());
    painter.save();
    painter.setClipRect(area);
    scene.render(&painter, target);
    painter.restore();
}

QLabel* CalendarTitle() {
    auto* title = new QLabel;
    title->setAlignment(Qt::AlignCenter);
    title->setFont(BoldFont(*title));
    // Reserving the width of a long week caption keeps the label from shrinking under shorter
    // titles. The bold font must be set first, since the measurement uses it.
    title->setMinimumWidth(title->fontMetrics().horizontalAdvance("May 22, 95 To May 28, 95") + 8);
    return title;
}

void PaintCurrentDay(QPainter& painter, const QRect& area, bool focused) {
    if (area.isEmpty())
        return;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color::Purple, focused ? 2 : 1));
    // The focused pen is 2 wide and reaches 1 to either side of its line, so an inset of 1.5 keeps
    // the frame inside the area.
    painter.drawRect(QRectF(area).adjusted(1.5, 1.5, -1.5, -1.5));
    painter.restore();
}

int ArrowStep(int key) {
    switch (key) {
    case Qt::Key_Left:
        return -1;
    case Qt::Key_Right:
        return 1;
    case Qt::Key_Up:
        return -7;
    case Qt::Key_Down:
        return 7;
    default:
        return 0;
    }
}

QFont BoldFont(const QWidget& widget) {
    QFont font = widget.font();
    font.setBold(true);
    return font;
}

CSceneFrame::CSceneFrame() {
    setAccessibleName("Picture of the month");
}

void CSceneFrame::SetMonth(int month) {
    m_month = month;
    update();
}

QSize CSceneFrame::sizeHint() const {
    return {Scaled(220), Scaled(60)};
}

QSize CSceneFrame::minimumSizeHint() const {
    return {Scaled(120), Scaled(40)};
}

void CSceneFrame::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    PaintScene(painter, m_month, inner);
    painter.setPen(palette().color(QPalette::Mid));
    // A one-pixel outline extends one pixel past the rectangle's width and height, hence the -1;
    // the scene above was inset to leave room for it.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace zeb
