/*
 * Checks which colour scheme is used for a setting on a display with a given number of colours,
 * and which colours a scheme returns for a slot and an offset. Both tests run through tables of
 * cases, and the colours are compared through WindowsColor, which turns a packed number into a
 * QColor.
 */
#include "widgets/ColorScheme.h"

#include <gtest/gtest.h>

namespace zeb {
namespace {

// With 16 colours setting 5 stays and 7 falls back to 0; with 256 colours 7 stays and 11 falls
// back. On 24-bit displays 3 becomes 8, while 10 and 14 both become 15.
TEST(ColorScheme, TheDisplayDecidesWhichSchemeIsPainted) {
    const struct {
        int setting;
        long long colors;
        int effective;
    } cases[]{
        {0, 1LL << 24, 0}, {3, 1LL << 24, 8}, {10, 1LL << 24, 15}, {14, 1LL << 24, 15},
        {7, 16, 0},        {5, 16, 5},        {7, 256, 7},         {11, 256, 0},
        {4, -1, 4},        {6, -1, 0},        {-3, 1LL << 24, 0},
    };
    for (const auto& [setting, colors, effective] : cases)
        EXPECT_EQ(EffectiveScheme(setting, colors), effective) << setting << " on " << colors;
}

TEST(ColorScheme, EachSchemeHasItsColours) {
    const struct {
        int scheme;
        SchemeSlot slot;
        int offset;
        unsigned value;
    } cases[]{
        {1, SchemeSlot::BoldCaption, 0, 0x800000},   {1, SchemeSlot::OutgoingCall, 2, 0x00FFFF},
        {2, SchemeSlot::PhoneBook, 1, 0x00FFFF},     {2, SchemeSlot::ToDo, 3, 0x800000},
        {4, SchemeSlot::Appointment, 1, 0x00FF00},   {5, SchemeSlot::OutgoingCall, 0, 0x000000},
        {5, SchemeSlot::OutgoingCall, 1, 0x00FF00},  {5, SchemeSlot::IncomingCall, 1, 0xFFFF00},
        {7, SchemeSlot::ToDo, 1, 0xC0DCC0},          {7, SchemeSlot::OutgoingCall, 2, 0xFF0000},
        {8, SchemeSlot::ToDo, 1, 0xF0FBFF},          {8, SchemeSlot::OutgoingCall, 3, 0xF0C8A4},
        {10, SchemeSlot::OutgoingCall, 0, 0xFF0000}, {10, SchemeSlot::PhoneBook, 1, 0x808000},
        {12, SchemeSlot::IncomingCall, 3, 0x32C8C8}, {15, SchemeSlot::OutgoingCall, 1, 0xD2D2FA},
        {15, SchemeSlot::Appointment, 3, 0x64F01E},  {15, SchemeSlot::Caption, 0, 0x800000},
    };
    // Magenta is the fallback and equals none of the expected values, so a missing colour cannot
    // pass.
    for (const auto& [scheme, slot, offset, value] : cases) {
        EXPECT_EQ(CColorScheme(scheme).Color(slot, offset, Qt::magenta), WindowsColor(value))
            << "scheme " << scheme << " slot " << static_cast<int>(slot) + offset;
    }
    EXPECT_EQ(CColorScheme(0).Color(SchemeSlot::ToDo, 0, Qt::magenta), QColor(Qt::magenta));
    // The lowest byte is red and the third is blue; the top byte, 02 here, is ignored.
    EXPECT_EQ(WindowsColor(0x02F0C8A4), QColor(0xA4, 0xC8, 0xF0));
}

} // namespace
} // namespace zeb
