#pragma once

#include "printing/BoundText.h"
#include "printing/Report.h"
#include "printing/ReportPage.h"

#include <QFont>

#include <optional>
#include <vector>

namespace zeb {

/// Areas filled in and stacked, not yet cut into pages.
struct Band {
    std::vector<PageItem> items;
    int height = 0;
    bool startsPage = false;
};

/// Areas ready to be filled in. They refer to the report that they were bound to.
class CBoundAreas {
public:
    /// Positions and widths across the page are multiplied by `stretch`.
    [[nodiscard]] static Result<CBoundAreas> Bind(const ReportAreas& areas, const Report& report,
                                                  double stretch);

    /// Adds the areas at the bottom of `band`.
    [[nodiscard]] Result<> AppendTo(Band& band, const ReportContext& context) const;

    /// Whether any of them shows the count of the records selected.
    [[nodiscard]] bool Counts() const;

private:
    struct Object {
        PageItem item;
        std::optional<CBoundText> text;
    };
    struct Area {
        const ReportArea* source;
        std::vector<Object> objects;
    };

    [[nodiscard]] static Result<> Append(const Area& area, Band& band, const ReportContext& context);

    std::vector<Area> m_areas;
};

} // namespace zeb
