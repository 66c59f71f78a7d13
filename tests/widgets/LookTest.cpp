#include "widgets/Look.h"

#include <QApplication>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace zeb {
namespace {

TEST(Look, TheDesktopsLargerTextReachesTheProgram) {
    const std::vector<std::pair<double, double>> cases{
        {0, 9},  // no size known
        {-1, 9}, // a font given in pixels that told no points
        {8, 9},  // a smaller desktop font keeps the standard size
        {9, 9},  {10.5, 10.5}, {14, 14},
    };
    for (const auto& [desktop, program] : cases)
        EXPECT_EQ(ProgramPointSize(desktop), program) << desktop;
}

TEST(Look, ALargerFontGrowsThePixelFigures) {
    const int standard = Scaled(100);
    ApplyLook(18);
    EXPECT_EQ(QFontInfo(QApplication::font()).pointSizeF(), 18);
    EXPECT_EQ(QApplication::font().family(), "Liberation Sans");
    EXPECT_GT(Scaled(100), standard * 3 / 2);
    ApplyLook();
    EXPECT_EQ(Scaled(100), standard);
}

} // namespace
} // namespace zeb
