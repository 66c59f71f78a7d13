#include "app/Placement.h"
#include "gui/MainWindowTest.h"
#include "platform/Settings.h"

namespace zeb {
namespace {

TEST(Placement, OnlyAPlacementThatCanBeSeenIsUsed) {
    const QList<QRect> screens{{0, 0, 1920, 1080}, {1920, 0, 2560, 1440}};
    const struct {
        const char* what;
        QRect placement;
        bool valid;
    } cases[]{
        {"an ordinary one", {10, 20, 800, 600}, true},
        {"width 0", {0, 0, 0, 480}, false},
        {"height 0", {0, 0, 640, 0}, false},
        {"negative width", {0, 0, -5, 480}, false},
        {"left -2001, on no screen", {-2001, 0, 640, 480}, false},
        {"width 2001 from the origin, on a screen", {0, 0, 2001, 480}, true},
        {"on the second screen beyond 2000", {3000, 100, 1200, 900}, true},
        {"beyond every screen", {4600, 100, 640, 480}, false},
        {"below every screen", {100, 2100, 640, 480}, false},
        {"within 2000 though off the screens, as ever", {1900, 1900, 640, 480}, true},
    };
    for (const auto& [what, placement, valid] : cases) {
        EXPECT_EQ(ValidPlacement(placement, screens), valid ? placement : DefaultPlacement) << what;
    }
}

TEST(Placement, TheWindowLiesWholeOnItsScreen) {
    const QRect screen{0, 0, 1280, 800};
    const QSize frame{8, 32};
    const struct {
        const char* what;
        QRect placement;
        QRect fitted;
    } cases[]{
        {"one that fits stays", {100, 80, 800, 600}, {100, 80, 800, 600}},
        {"one past the bottom moves up", {100, 400, 800, 600}, {100, 168, 800, 600}},
        {"one past the right edge moves left", {900, 0, 640, 480}, {632, 0, 640, 480}},
        {"one taller than the screen shrinks", {0, 0, 640, 900}, {0, 0, 640, 768}},
        {"one off the screen comes onto it", {1900, 1900, 640, 480}, {632, 288, 640, 480}},
        {"one above and left of it too", {-50, -20, 640, 480}, {0, 0, 640, 480}},
    };
    for (const auto& [what, placement, fitted] : cases) {
        EXPECT_EQ(FitPlacement(placement, screen, frame), fitted) << what;
    }
    EXPECT_EQ(FitPlacement({0, 0, 640, 480}, {1280, 0, 1920, 1080}, frame), QRect(1280, 0, 640, 480));
}

using PlacementTest = MainWindowTest;

TEST_F(PlacementTest, TheWindowOpensWhereItWasLeft) {
    ASSERT_TRUE(settings.Set(
        {{setting::Left, 40}, {setting::Top, 30}, {setting::Width, 700}, {setting::Height, 520}}));
    ASSERT_TRUE(Start());
    QApplication::processEvents(); // the desktop's news of the frame
    // The frame included, as the desktop places the window.
    EXPECT_EQ(Frame().frameGeometry(), QRect(40, 30, 700, 520));
    EXPECT_EQ(Frame().Placement(), QRect(40, 30, 700, 520));
    Frame().move(60, 50);
    Frame().resize(720, 540);
    QApplication::processEvents();
    const QRect whole = Frame().frameGeometry();
    EXPECT_EQ(whole.topLeft(), QPoint(60, 50));
    Exit();
    EXPECT_EQ(ReadPlacement(settings), whole);
    // What was left is what the next starts show, and write back, whether or not they heard of the frame.
    for (const bool framed : {true, false, true}) {
        ASSERT_TRUE(Start());
        if (framed) {
            QApplication::processEvents();
            EXPECT_EQ(Frame().frameGeometry(), whole);
        }
        Exit();
        EXPECT_EQ(ReadPlacement(settings), whole) << (framed ? "framed" : "closed at once");
    }
}

TEST_F(PlacementTest, AWindowClosedBeforeTheDesktopToldOfItsFrameKeepsItsPlacement) {
    // Ended at once, as a start that the user closes straight away: the frame's share was never given,
    // so the size written back must not be the inside plus the frame, or the window grows at every start.
    for (int start = 0; start < 3; ++start) {
        ASSERT_TRUE(settings.Set(
            {{setting::Left, 40}, {setting::Top, 30}, {setting::Width, 700}, {setting::Height, 520}}));
        ASSERT_TRUE(Start());
        Exit();
        EXPECT_EQ(ReadPlacement(settings), QRect(40, 30, 700, 520)) << "start " << start;
    }
}

TEST_F(PlacementTest, AMinimisedOrMaximisedWindowSavesItsNormalPlacement) {
    for (const Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowMaximized}) {
        ASSERT_TRUE(settings.Set(
            {{setting::Left, 40}, {setting::Top, 30}, {setting::Width, 700}, {setting::Height, 520}}));
        ASSERT_TRUE(Start());
        Frame().setWindowState(state);
        QApplication::processEvents(); // the desktop's news of the new size
        Exit();
        EXPECT_EQ(ReadPlacement(settings), QRect(40, 30, 700, 520)) << state;
    }
}

} // namespace
} // namespace zeb
