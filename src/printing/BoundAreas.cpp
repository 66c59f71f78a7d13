/*
 * Turns the areas of a report into positioned page items. `Bind` does the work that is the same
 * for every record: it stretches the boxes, compiles the texts and picks the fonts. `AppendTo`
 * then fills the areas in for one context and stacks them in a band, whose height is where the
 * next area starts.
 */
#include "printing/BoundAreas.h"

#include "printing/Typesetting.h"

#include <algorithm>
#include <utility>

namespace zeb {
namespace {

// Rounds both edges instead of the width, so boxes that touch still touch afterwards. At a stretch
// of 1.5, a box from 1 to 2 becomes 2 to 3 and its neighbour from 2 to 3 starts at 3; a width
// rounded by itself would be 2 and overlap.
QRect Stretched(const QRect& box, double stretch) {
    const int left = qRound(box.x() * stretch);
    return {left, box.y(), qRound((box.x() + box.width()) * stretch) - left, box.height()};
}

/// Adds the text, line by line if it grows so that a page can end between any two. Returns how far it
/// reaches beyond its box.
int AppendText(PageItem item, std::vector<PageItem>& items) {
    if (item.text.isEmpty())
        return 0;
    if (!std::get<TextContent>(item.object->content).grows) {
        items.push_back(std::move(item));
        return 0;
    }
    QRect box(item.box.topLeft(), QSize(item.box.width(), LineHeight(item.font)));
    for (const QString& line : BreakIntoLines(item.text, item.font, box.width())) {
        items.push_back({item.object, box, line, item.font});
        box.translate(0, box.height());
    }
    // Three lines of 20 in a box 30 high give 30. Text that leaves room gives a negative number,
    // which the caller's maximum with 0 drops.
    return box.y() - item.box.y() - item.box.height();
}

} // namespace

Result<CBoundAreas> CBoundAreas::Bind(const ReportAreas& areas, const Report& report, double stretch) {
    CBoundAreas bound;
    for (const ReportArea& area : areas) {
        std::vector<Object> objects;
        for (const ReportObject& source : area.objects) {
            Object object{{&source, Stretched(source.box, stretch)}};
            if (const auto* content = std::get_if<TextContent>(&source.content)) {
                Result<CBoundText> text = CBoundText::Bind(*content, report);
                if (!text)
                    return tl::unexpected(text.error());
                object.text = std::move(*text);
                object.item.font = FontOf(content->style);
            }
            objects.push_back(std::move(object));
        }
        bound.m_areas.push_back({&area, std::move(objects)});
    }
    return bound;
}

Result<> CBoundAreas::AppendTo(Band& band, const ReportContext& context) const {
    for (const Area& area : m_areas) {
        if (Result<> appended = Append(area, band, context); !appended)
            return appended;
    }
    return {};
}

bool CBoundAreas::Counts() const {
    return std::ranges::any_of(m_areas, [](const Area& area) {
        return std::ranges::any_of(area.objects,
                                   [](const Object& object) { return object.text && object.text->Counts(); });
    });
}

Result<> CBoundAreas::Append(const Area& area, Band& band, const ReportContext& context) {
    const std::size_t itemsBefore = band.items.size();
    bool hasValue = false;
    int growth = 0;
    for (const Object& object : area.objects) {
        PageItem item = object.item;
        item.box.translate(0, band.height);
        if (!object.text) {
            band.items.push_back(std::move(item));
            continue;
        }
        const Result<CBoundText::Filled> filled = object.text->Fill(context);
        if (!filled)
            return tl::unexpected(filled.error());
        hasValue |= filled->hasValue;
        item.text = filled->text;
        // The tallest overrun counts, not the sum, since the objects of an area stand side by side
        // in the same height.
        growth = std::max(growth, AppendText(std::move(item), band.items));
    }
    // Takes back lines and frames too, and leaves the height alone, so the next area moves up into
    // the gap.
    if (area.source->isOptional && !hasValue)
        band.items.resize(itemsBefore);
    else
        band.height += area.source->height + growth;
    return {};
}

} // namespace zeb
