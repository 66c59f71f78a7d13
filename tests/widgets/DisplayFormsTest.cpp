/*
 * Checks the functions that turn stored phone numbers, dates, times, durations and call flags into
 * the text shown to the user. Each takes plain values and returns a string, and input that does
 * not have the stored form is mostly shown unchanged.
 */
#include "support/FakePlatform.h"
#include "widgets/DisplayForms.h"

#include <gtest/gtest.h>

namespace zeb {
namespace {

// The padding fits a line of 28 units in which a digit takes 2 and a hyphen 1: "555-0101" takes 15
// and gets 13 blanks. A number that fits no grouping stays bare and is cut to 14 digits.
TEST(DisplayForms, PhoneNumbersAreGroupedByLengthAndFirstDigit) {
    const struct {
        QString number, shown;
        int padding;
    } cases[]{
        {"5550101", "555-0101", 13},
        {"2025550101", "202-555-0101", 6},
        {"15550101", "1-555-0101", 10},
        {"02025550101", "0-202-555-0101", 3},
        {"1555010", "1555010", 14},
        {"25550101", "25550101", 12},
        {"9876543210987654", "98765432109876", 0},
        {"", "", 28},
    };
    for (const auto& [number, shown, padding] : cases) {
        EXPECT_EQ(DDX_PhoneNumber(number, "", 14), shown);
        EXPECT_EQ(PhonePadding(number, shown, 14), QString(padding, ' ')) << number.toStdString();
    }
    EXPECT_EQ(DDX_PhoneNumber("2025550101", "22", 8), "202-555-0101   Ext 22");
    EXPECT_EQ(DDX_PhoneNumber("", "22", 14), "Ext 22");
    EXPECT_EQ(CleanPhoneNumber("(202) 555-help"), "202555HELP");
}

// February 31 and a time without its leading zero stay as stored. A blank date drops the time too,
// and 1,000,000 seconds, over 277 hours, stop at 99:59:59.
TEST(DisplayForms, DatesAndTimesThatAreNotInTheirStoredFormAreShownAsTheyAre) {
    const std::pair<QString, QString> cases[]{
        {DDX_Time("00:05"), "12:05AM"},
        {DDX_Time("11:59"), "11:59AM"},
        {DDX_Time("12:30"), "12:30PM"},
        {DDX_Time("23:00"), "11:00PM"},
        {DDX_Time("9:30"), "9:30"},
        {DDX_Time("25:-1"), "25:-1"},
        {DDX_Date("19951124"), "Nov 24, 1995"},
        {DDX_Date("19950231"), "19950231"},
        {DDX_Date(""), ""},
        {DDX_CallDateTime("19951124", "14:30"), "11/24/1995 14:30"},
        {DDX_CallDateTime("        ", "14:30"), ""},
        {DurationText(3725), "01:02:05"},
        {DurationText(1'000'000), "99:59:59"},
    };
    for (const auto& [shown, expected] : cases) {
        EXPECT_EQ(shown, expected);
    }
}

// A flag that is empty or not a known capital letter adds no word, and neither does N for called
// back.
TEST(DisplayForms, CallFlagsBecomeWords) {
    EXPECT_EQ(DDX_CallStatus("I", "A", "N", "Y", "N"), "Incall, Answered, Read, Old#");
    EXPECT_EQ(DDX_CallStatus("O", "U", "Y", "N", "Y"), "Outcall, Unanswered, Calledback, Unread, New#");
    EXPECT_EQ(DDX_CallStatus("i", " ", "", "", ""), "");
}

} // namespace
} // namespace zeb
