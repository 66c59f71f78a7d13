/*
 * Turns a report style into a font and cuts text into lines that fit a width in that font. Text is
 * first cleaned of control characters, then returned whole if it fits on one line, and otherwise
 * broken by QTextLayout. The caller must draw with the same font that was used for breaking, or
 * the measured widths no longer hold.
 */
#include "printing/Typesetting.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>

namespace zeb {
namespace {

constexpr double PointsPerInch = 72;

/// Stored text may hold any control character; only its line ends mean something on paper.
QString Printable(QString text) {
    // This must come before the loop, which turns each CR and each LF into a break of its own: a
    // CR LF pair would give two.
    text.replace("\r\n", "\n");
    for (QChar& c : text) {
        if (c == '\n' || c == '\r')
            c = QChar::LineSeparator;
        else if (c.category() == QChar::Other_Control)
            c = ' ';
    }
    return text;
}

// Line separators count as space too, so breaks at the end of a text leave no empty lines behind.
QString WithoutTrailingSpace(QString line) {
    while (!line.isEmpty() && line.back().isSpace())
        line.chop(1);
    return line;
}

} // namespace

QFont FontOf(const ReportStyle& style) {
    const bool serif = style.face == Typeface::Serif;
    QFont font(serif ? "Liberation Serif" : "Liberation Sans");
    font.setStyleHint(serif ? QFont::Serif : QFont::SansSerif, QFont::NoSubpixelAntialias);
    font.setPixelSize(std::max(1, qRound(style.points * UnitsPerInch / PointsPerInch)));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

int LineHeight(const QFont& font) {
    return std::max(1, qRound(font.pixelSize() * 1.15));
}

QStringList BreakIntoLines(const QString& text, const QFont& font, int width, int maxLines) {
    const QString printable = WithoutTrailingSpace(Printable(text));
    const QFontMetricsF metrics(font);
    if (!printable.contains(QChar::LineSeparator) && metrics.horizontalAdvance(printable) <= width)
        return {printable};

    QTextLayout layout(printable, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // The last line allowed takes all the text that is left, with its breaks turned into
        // spaces, and is shortened to the width. A maxLines of 0 never matches here and so sets no
        // limit.
        if (lines.size() + 1 == maxLines) {
            const QString rest = printable.mid(line.textStart()).replace(QChar::LineSeparator, ' ');
            lines << metrics.elidedText(rest, Qt::ElideRight, width);
            break;
        }
        lines << WithoutTrailingSpace(printable.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

} // namespace zeb
