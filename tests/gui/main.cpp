/*
 * Runs the tests under one offscreen QApplication, which outlives them.
 */
#include "gui/GuiTest.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const auto application = zeb::MakeOffscreenApplication(argc, argv);
    return RUN_ALL_TESTS();
}
