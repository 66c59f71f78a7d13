/*
 * Tests the rules that turn a chosen or typed number into a dialling string, without any dialog.
 * The path runs from the country list and the choice of call type, through the builders for local,
 * long-distance and international strings, to the check and compaction of what is dialled. The
 * last test covers the final forms: the command for a modem and the codes for pulse dialling.
 */
#include "telephony/DialRules.h"

#include <gmock/gmock.h>

namespace zeb {
namespace {

using testing::ElementsAre;

// Sets nothing but the area code, so a test switches on just the prefix, suffix or country code it
// is about.
DialRules Rules(QString areaCode = "202") {
    DialRules rules;
    rules.areaCode = std::move(areaCode);
    return rules;
}

TEST(DialRules, TheCountryListHasItsEntriesAndGeorgiaItsOwnCode) {
    const QStringList& countries = CountryList();
    EXPECT_EQ(countries.size(), 134);
    EXPECT_EQ(countries.front(), "Albania, 355");
    EXPECT_EQ(countries.back(), "Zimbabwe, 263");
    EXPECT_TRUE(countries.contains("Georgia, 995"));
    // Georgia must stand directly before Germany. A missing Georgia would fail too: indexOf gives
    // -1, the sum is 0, and place 0 belongs to Albania.
    EXPECT_EQ(countries.indexOf("Georgia, 995") + 1, countries.indexOf("Germany, 49"));
    EXPECT_EQ(CountryCodeOf("France, 33"), "33");
    // Where a code of the list's time no longer reaches the country, today's is dialled.
    for (const char* entry :
         {"Armenia, 374", "Azerbaijan, 994", "Czech Republic, 420", "Slovakia, 421", "Monaco, 377",
          "Liechtenstein, 423", "Russia, 7", "France, 33", "Switzerland, 41"})
        EXPECT_TRUE(countries.contains(entry)) << entry;
}

// Rows with a label such as "Business: " stand for entries of the list, rows without one for typed
// text. Seven digits or the home area give a local call, a leading + or 011 an international one,
// and the rest long distance. Eleven digits starting with 1 lose that 1 before "1-" is put in
// front, so it is not dialled twice; the eight digits 05550101 keep their 0. Some typed
// punctuation survives, as in 1-(312) 555.0101.
TEST(DialRules, TheAutomaticRebuildChoosesTheCallType) {
    struct Case {
        const char* what;
        DialRules rules;
        QString choice;
        QString dialString;
        CallType type;
    };
    // A separate copy carries the prefix and suffix, so the other rows stay free of them. Here
    // 5550101 becomes 9,-5550101-22.
    DialRules withPrefix = Rules();
    withPrefix.usePrefix = true;
    withPrefix.useSuffix = true;
    withPrefix.suffix = "22";
    const Case cases[]{
        {"seven digits are local", Rules(), "Home Phone: 5550101", "5550101", CallType::Local},
        {"our own area is local", Rules(), "Business: 2025550101", "5550101", CallType::Local},
        {"without an area code, long distance", Rules(""), "Business: 2025550101", "1-2025550101",
         CallType::LongDistance},
        {"another area", Rules(), "Mobile: 3125550101", "1-3125550101", CallType::LongDistance},
        {"eleven digits lose their 1", Rules(), "Fax: 13125550101", "1-3125550101", CallType::LongDistance},
        {"eight digits keep a 0", Rules(), "Fax: 05550101", "1-05550101", CallType::LongDistance},
        {"typed, seven", Rules(), "5550101", "5550101", CallType::Local},
        {"typed, our own area", Rules(), "2025550101", "5550101", CallType::Local},
        {"typed, another area", Rules(), "3125550101", "1-3125550101", CallType::LongDistance},
        {"prefix and suffix", withPrefix, "Home Phone: 5550101", "9,-5550101-22", CallType::Local},
        {"empty entry", Rules(), "Home Phone: ", "1-", CallType::LongDistance},
        {"typed with +", Rules(), "+44 20 7946 0018", "011-442079460018", CallType::International},
        {"an entry with +", Rules(), "Business: +33145550101", "011-33145550101", CallType::International},
        {"typed with the international code", Rules(), "011 44 20 7946 0018", "011 44 20 7946 0018",
         CallType::International},
        {"typed with the long-distance code", Rules(), "1-312-555-0101", "1-3125550101",
         CallType::LongDistance},
        {"typed, our own area, written out", Rules(), "(202) 555-0101", "5550101", CallType::Local},
        {"typed, seven digits written out", Rules(), "555-0101", "555-0101", CallType::Local},
        {"typed, another area written out", Rules(), "(312) 555.0101", "1-(312) 555.0101",
         CallType::LongDistance},
    };
    for (const Case& test : cases) {
        const DialChoice choice = AutomaticDialString(test.rules, test.choice);
        EXPECT_EQ(choice.dialString, test.dialString) << test.what;
        EXPECT_EQ(choice.type, test.type) << test.what;
    }
}

// The local builder strips a leading 1 and then the home area: 12025550101 becomes 2025550101 and
// then 5550101. Another area's code is kept, so 13125550101 gives 3125550101.
TEST(DialRules, TheCallTypeButtonsBuildTheirStrings) {
    DialRules rules = Rules();
    EXPECT_EQ(LocalDialString(rules, "2025550101"), "5550101");
    EXPECT_EQ(LocalDialString(rules, "12025550101"), "5550101");
    EXPECT_EQ(LocalDialString(rules, "13125550101"), "3125550101");
    EXPECT_EQ(LocalDialString(rules, "3125550101"), "3125550101");
    EXPECT_EQ(LongDistanceDialString(rules, "13125550101"), "1-3125550101");
    EXPECT_EQ(LongDistanceDialString(rules, "3125550101"), "1-3125550101");
    EXPECT_EQ(InternationalDialString(rules, "145550101"), "011-145550101");
    rules.addCountryCode = true;
    rules.countryCode = CountryCodeOf("France, 33");
    EXPECT_EQ(InternationalDialString(rules, "145550101"), "011-33-145550101");
}

// The rebuilt string joins the access code straight to what follows: 13125550101 where the
// automatic string has 1-3125550101. With a country code the dash moves behind it, so 011 and 44
// give 01144-2075550101.
TEST(DialRules, APrefixOrSuffixChangePutsNoDashAfterTheAccessCode) {
    DialRules rules = Rules();
    rules.usePrefix = true;
    EXPECT_EQ(RebuiltDialString(rules, CallType::LongDistance, "3125550101"), "9,-13125550101");
    EXPECT_EQ(RebuiltDialString(rules, CallType::Local, "5550101"), "9,-5550101");
    rules.addCountryCode = true;
    rules.countryCode = "44";
    EXPECT_EQ(RebuiltDialString(rules, CallType::International, "2075550101"), "9,-01144-2075550101");
}

TEST(DialRules, WhatIsDialledIsCheckedAndCompacted) {
    EXPECT_EQ(CompactDialString("9,-(202) 555.0101"), "9,2025550101");
    // Digits, comma, star, hash, a leading + and the usual brackets, dashes and spaces pass.
    // Letters, other signs and control characters are refused, since a carriage return or
    // semicolon could carry a second command such as ATH0 to the modem. Text without a digit fails
    // even when it is made of allowed signs, as "---" shows.
    const std::pair<QString, bool> cases[]{
        {"9,2025550101", true},
        {"*67#,5550101", true},
        {"+44 (20) 7946-0018", true},
        {"", false},
        {"555;ATH0", false},
        {"555\rATH0", false},
        {"555\n", false},
        {"555\x1b", false},
        {QString("55\u20285"), false},
        {"*67#,W5550101", false},
        {"9@5550101", false},
        {"555!0101", false},
        {"P5550101", false},
        {"555T0101", false},
        {"1-800-FLOWERS", false},
        {"---", false},
        {"(  )", false},
        {"Home", false},
    };
    for (const auto& [text, diallable] : cases) {
        EXPECT_EQ(IsDiallable(text), diallable) << text.toStdString();
    }
}

TEST(DialRules, TheModemCommandAndThePulseCodes) {
    EXPECT_EQ(ModemDialCommand("9,5550101"), "ATDT9,5550101\r\n");
    // A long number is cut: 202 characters less the four of ATDT and the two of the line end leave
    // 196 digits.
    EXPECT_EQ(ModemDialCommand(QString(300, '5')).size(), 202);
    // 0 becomes 10, star 11, hash 12 and the comma a pause, while the dash and the x yield no
    // code.
    EXPECT_THAT(PulseCodes("9,05*#-x1"), ElementsAre(9, PulsePause, 10, 5, 11, 12, 1));
    // The list of codes stops at 50, so the last ten of these 60 digits are dropped.
    EXPECT_EQ(PulseCodes(QString(60, '3')).size(), 50);
}

} // namespace
} // namespace zeb
