/*
 * Converts text to and from Windows-1252 and checks that upper-casing never leaves that code page.
 */
#include "platform/CodePage.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <numeric>

namespace zeb {
namespace {

TEST(CodePage, EveryByteSurvivesTheRoundTrip) {
    std::string bytes(256, '\0');
    std::iota(bytes.begin(), bytes.end(), '\0');
    EXPECT_EQ(ToWindows1252(FromWindows1252(bytes)), bytes);
    EXPECT_EQ(FromWindows1252("\x80\x9C\xE9"), "€œé");
}

TEST(CodePage, RefusesWhatItCannotHold) {
    EXPECT_EQ(ToWindows1252(u"Łukasz"), std::nullopt);
    // Byte 0x80 holds the euro sign, so the control character U+0080 has no place.
    EXPECT_EQ(ToWindows1252(u"\u0080"), std::nullopt);
    EXPECT_EQ(ToWindows1252(u"Rene\u0301"), "Ren\xE9");
}

TEST(CodePage, UpperCasingStaysInsideIt) {
    // Letters whose capital lies outside the code page stay unchanged.
    EXPECT_EQ(AnsiUpper("aéÿœš ßµƒ÷ı"), "AÉŸŒŠ ßµƒ÷ı");
}

} // namespace
} // namespace zeb
