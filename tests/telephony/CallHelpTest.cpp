/*
 * Checks that each listed call window's help topic names a help file; a new window's topic must be
 * added to the list by hand.
 */
#include "widgets/HelpWindow.h"

#include <gtest/gtest.h>

namespace zeb {
namespace {

TEST(CallHelp, EveryWindowOfTheCallsHasItsTopic) {
    for (const HelpTopic topic :
         {HelpTopic::IncomingCall, HelpTopic::OutgoingCall, HelpTopic::Dial, HelpTopic::SpeedDial,
          HelpTopic::SpeedDialConfig, HelpTopic::EditCall, HelpTopic::CallNotes}) {
        EXPECT_FALSE(HelpFile(topic).isEmpty()) << int(topic);
    }
}

} // namespace
} // namespace zeb
