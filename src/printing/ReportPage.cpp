/*
 * Draws a finished page item by item, with the `PaintContent` overload that fits the content.
 * Place, wording and font come from the item; colour, stroke and justification come from the
 * report's object. Pen, brush and font stay set in the painter between items, so texts, lines and
 * frames each set what they use.
 */
#include "printing/ReportPage.h"

#include "printing/Typesetting.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace zeb {
namespace {

constexpr double HalfPoint = UnitsPerInch / 144.0;

QPen PenOf(const Stroke& stroke) {
    // Qt draws a pen of width 0 as a thin line, so drawing nothing takes `NoPen`.
    if (stroke.width == 0)
        return Qt::NoPen;
    return {stroke.color, stroke.width * HalfPoint, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin};
}

double Indent(const QString& line, const QFontMetricsF& metrics, int width, Justification justification) {
    if (justification == Justification::Left)
        return 0;
    // A line of 600 in a box of 1000 starts at 400 when right justified and at 200 when centred.
    const double slack = width - metrics.horizontalAdvance(line);
    return justification == Justification::Right ? slack : slack / 2;
}

void PaintContent(QPainter& painter, const PageItem& item, const TextContent& text) {
    const QFontMetricsF metrics(item.font);
    const int lineHeight = LineHeight(item.font);
    // A box of 500 with lines of 160 holds three; a box lower than one line still gets one.
    const int maxLines = std::max(1, item.box.height() / lineHeight);
    painter.setFont(item.font);
    painter.setPen(text.style.color);
    double baseline = item.box.y() + metrics.ascent();
    // An item of a growing text is already a single line, so it is not broken again.
    for (const QString& line : text.grows
                                   ? QStringList{item.text}
                                   : BreakIntoLines(item.text, item.font, item.box.width(), maxLines)) {
        const double left = item.box.x() + Indent(line, metrics, item.box.width(), text.justification);
        painter.drawText(QPointF(left, baseline), line);
        baseline += lineHeight;
    }
}

void PaintContent(QPainter& painter, const PageItem& item, const LineContent& line) {
    // The corner of a `QRect` would lie one unit short each way; that of a `QRectF` is exact.
    const QRectF box = item.box;
    painter.setPen(PenOf(line.stroke));
    painter.drawLine(box.topLeft(), box.bottomRight());
}

void PaintContent(QPainter& painter, const PageItem& item, const FrameContent& frame) {
    painter.setPen(PenOf(frame.stroke));
    // The empty brush clears the fill that an earlier frame may have left in the painter.
    painter.setBrush(frame.fill.isValid() ? QBrush(frame.fill) : QBrush());
    painter.drawRect(QRectF(item.box));
}

void PaintContent(QPainter& painter, const PageItem& item, const CReportPicture& picture) {
    picture.Paint(painter, item.box);
}

} // namespace

void ReportPage::Paint(QPainter& painter) const {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    for (const PageItem& item : items)
        std::visit([&](const auto& content) { PaintContent(painter, item, content); }, item.object->content);
}

QString ReportPage::Text() const {
    QString text;
    for (const PageItem& item : items) {
        if (!item.text.isEmpty())
            text += item.text + '\n';
    }
    return text;
}

} // namespace zeb
