#pragma once

#include "printing/ReportPicture.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <string>
#include <variant>
#include <vector>

namespace zeb {

/// Every position and size in a report is in thousandths of an inch.
inline constexpr int UnitsPerInch = 1000;

enum class Typeface { Sans, Serif };
enum class Justification { Left, Right, Center };

struct ReportStyle {
    Typeface face = Typeface::Sans;
    double points = 10;
    bool bold = false;
    bool italic = false;
    QColor color = Qt::black;
};

/// Text that comes from the records.
struct ReportValue {
    QString form; ///< The display form that words it; without one it is shown as stored.
    std::vector<std::string> arguments; ///< Each an expression or the name of a memo field.
};

/// A paragraph whose values all turn out empty is left out, with its wording.
using ReportParagraph = std::vector<std::variant<QString, ReportValue>>;

/// Wraps within its box, and ends in an ellipsis where the box has no room for more.
struct TextContent {
    std::vector<ReportParagraph> paragraphs;
    ReportStyle style;
    Justification justification = Justification::Left;
    bool grows = false; ///< Lengthens its area instead, on to further pages if need be.
};

struct Stroke {
    int width = 1; ///< In half points; 0 draws nothing.
    QColor color = Qt::black;
};

/// Runs from the box's top left corner to its bottom right one.
struct LineContent {
    Stroke stroke;
};

struct FrameContent {
    Stroke stroke;
    QColor fill; ///< Invalid for none.
};

struct ReportObject {
    QRect box; ///< From the top left corner of its area.
    std::variant<TextContent, LineContent, FrameContent, CReportPicture> content;
};

} // namespace zeb
