/*
 * Checks the rules behind the lists on plain values, without a window or a database. They cover
 * the texts of a row as painted and as spoken, the places of columns at a given width, the bounds
 * and messages of filters, the matching of a search text, and the query built from a list request.
 * Most tests run a table of cases through one function. The column tests change a ListColumns in
 * place, so they start each case from a fresh copy or, for FitWidth, call it repeatedly on the
 * same object.
 */
#include "lists/FilterRules.h"
#include "lists/FindRules.h"
#include "lists/ListFill.h"
#include "lists/RowTexts.h"

#include <gtest/gtest.h>

namespace zeb {
namespace {

// The expected blanks come to twice the missing digits less one for each dash. Ten digits in a
// width of 14 give 2 * 4 - 2 = 6, seven give 2 * 7 - 1 = 13, and an empty number gives 28. A
// negative result means no blanks, as for ten digits in a width of 10.
TEST(RowTexts, PhoneNumbersAreGroupedAndRightAligned) {
    const struct {
        QString number;
        int padWidth;
        bool keepAccess;
        QString shown;
    } cases[]{
        {"2025550101", 14, false, QString(6, ' ') + "202-555-0101"},
        {"5550101", 14, false, QString(13, ' ') + "555-0101"},
        {"12025550101", 14, false, QString(3, ' ') + "1-202-555-0101"},
        {"15550101", 14, false, QString(10, ' ') + "1-555-0101"},
        {"912345678901", 14, false, QString(4, ' ') + "912345678901"},
        {"9123456789012345", 14, false, "91234567890123"},
        {"0123456789012345", 14, true, "0123456789012345"},
        {"2025550101", 10, false, "202-555-0101"},
        {"", 14, false, QString(28, ' ')},
    };
    for (const auto& [number, padWidth, keepAccess, shown] : cases) {
        // Sixteen digits are cut to 14, unless keepAccess is set, which leaves the number whole.
        EXPECT_EQ(RowPhone(number, 14, padWidth, keepAccess), shown) << number.toStdString();
    }
}

TEST(RowTexts, NamesFollowTheOrderOfTheList) {
    // The flag puts the first name first. The comma appears only between two names, so a missing
    // one leaves no stray separator.
    EXPECT_EQ(RowName({"Ann", "Lee", ""}, false), "Lee, Ann");
    EXPECT_EQ(RowName({"Ann", "Lee", ""}, true), "Ann Lee");
    EXPECT_EQ(RowName({"", "Lee", "Acme"}, true), "Lee");
    EXPECT_EQ(RowName({"Ann", "", ""}, false), "Ann");
}

TEST(RowTexts, CallRowsShowDirectionAnswerAndNewNumber) {
    CallRecord call;
    call.callDate = "20270315";
    call.inCall = "I";
    call.answer = "U";
    call.newNumber = "Y";
    const CallRowTexts in = CallRowTextsOf(call, false, {});
    EXPECT_EQ(in.date, "03/15/27");
    // An incoming call has a blank before its "I" and an outgoing one has none before its "O",
    // which sets the two apart in the column.
    EXPECT_EQ(in.in, " I");
    EXPECT_EQ(in.newNumber, "X");
    call = {};
    call.inCall = "O";
    const CallRowTexts out = CallRowTextsOf(call, false, {});
    // An empty date or flag is shown as one blank rather than as an empty text.
    EXPECT_EQ(out.date, " ");
    EXPECT_EQ(out.in, "O");
    EXPECT_EQ(out.newNumber, " ");
}

TEST(RowTexts, ARowIsSpokenInWordsWithoutItsBlanks) {
    // The padding that lines up painted columns must not reach the speech, and codes become words:
    // " I" is "incoming", "U" is "unanswered" and "X" is "new number". Empty parts leave no comma
    // behind.
    const CallRowTexts call{"03/15/27", "10:41a",          "00:02:13", " I",         "U",
                            "X",        "   202-555-0143", "Lee, Ann", "Acme Tools", ""};
    EXPECT_EQ(
        SpokenCallRow(call),
        "03/15/27, 10:41a, 00:02:13, incoming, unanswered, new number, 202-555-0143, Lee, Ann, Acme Tools");
    const CallRowTexts out{" ", "09:00a", "", "O", "A", " ", "", "", "", "Family"};
    EXPECT_EQ(SpokenCallRow(out), "09:00a, outgoing, answered, Family");
    // The name is spoken before the numbers although it comes after them in the row, and "home" or
    // "company" tells which number follows.
    EXPECT_EQ(SpokenPhoneRow({"  555-0101", "", "Lee, Ann", "", "Friend"}),
              "Lee, Ann, home 555-0101, Friend");
    EXPECT_EQ(SpokenPhoneRow({"", "202-555-0199", "Ann", "Acme", ""}), "Ann, Acme, company 202-555-0199");
}

TEST(RowTexts, TheCounterIsCentredByBlanks) {
    // The seven characters of "Rec 1/1" get four blanks in front, while the fourteen of "Rec
    // 1000/10000" get none.
    EXPECT_EQ(CounterText(1, 1), "    Rec 1/1");
    EXPECT_EQ(CounterText(1000, 10000), "Rec 1000/10000");
    EXPECT_EQ(CounterText(0, 0), "    Rec 0/0");
}

TEST(ListColumns, SixColumnsFollowTheWidth) {
    ListColumns columns;
    // 630 pixels at 6 a character are 105 characters, the width at which the default places hold.
    columns.FitWidth(630, 6);
    EXPECT_EQ(columns, ListColumns());
    columns.FitWidth(1260, 6);
    // 1260 / 6 is 210 characters, twice 105, so these places double: 51 becomes 102 and 71 becomes
    // 142. The name column of the call log stays at 55.
    EXPECT_EQ(columns.phoneHomePhone, 102);
    EXPECT_EQ(columns.phoneCompanyPhone, 142);
    EXPECT_EQ(columns.phoneCompanyName, 52);
    EXPECT_EQ(columns.phoneCategory, 182);
    EXPECT_EQ(columns.callCompanyName, 148);
    EXPECT_EQ(columns.callCategory, 184);
    EXPECT_EQ(columns.callName, 55);
    columns.FitWidth(1260, 9); // a font too wide for the spread
    EXPECT_EQ(columns, ListColumns());
}

TEST(ListColumns, ANarrowPhoneBookMovesTheCompanyAndNumbersCloserToTheName) {
    // The least distances from name to company, company to home phone, and home phone to company
    // phone.
    const std::array<int, 3> least{18, 9, 14};
    ListColumns userPlaces;
    userPlaces.phoneCompanyName = 15;
    userPlaces.phoneHomePhone = 30;
    userPlaces.phoneCompanyPhone = 50;
    userPlaces.phoneCategory = 70;
    ListColumns otherOrder;
    otherOrder.phoneCompanyName = 60;
    const struct {
        const char* what;
        ListColumns places;
        // The furthest place at which the company phone may start.
        int lastPlace;
        std::array<int, 5> placed; ///< Name, company, home phone, company phone, category.
    } cases[]{
        {"wide enough already", {}, 71, {1, 26, 51, 71, 91}},
        {"each keeps its share", {}, 60, {1, 22, 43, 60, 80}},
        {"the name keeps its room, the company gives way", {}, 42, {1, 19, 28, 42, 62}},
        {"none closer than it needs", {}, 30, {1, 19, 28, 42, 62}},
        {"places that fit are kept", userPlaces, 50, {1, 15, 30, 50, 70}},
        {"another order is left alone", otherOrder, 42, {1, 60, 51, 71, 91}},
    };
    for (const auto& c : cases) {
        ListColumns columns = c.places;
        // With 60 as the last place, the 70 characters from 1 to 71 shrink to 59, and each gap
        // takes its share: 25 becomes about 21, giving 22 and 43. With 42, the least gaps fit
        // exactly, 1 + 18 + 9 + 14; with 30 they are kept anyway. The category stays 20 behind the
        // company phone.
        columns.MakeRoomForPhones(c.lastPlace, least);
        EXPECT_EQ((std::array{columns.phoneName, columns.phoneCompanyName, columns.phoneHomePhone,
                              columns.phoneCompanyPhone, columns.phoneCategory}),
                  c.placed)
            << c.what;
    }
}

TEST(ListColumns, ANarrowCallLogMovesTheColumnsBeforeTheNameCloserForIt) {
    // The least distances between neighbours from date to name. They add up to 49, so the name
    // cannot start before 50.
    const std::array<int, 7> least{8, 6, 9, 3, 4, 4, 15};
    ListColumns otherOrder;
    otherOrder.callName = 5;
    const struct {
        const char* what;
        ListColumns places;
        int chars;
        std::array<int, 10>
            placed; ///< Date, time, duration, in, answer, new, phone, name, company, category.
    } cases[]{
        {"wide enough already", {}, 72, {1, 11, 18, 28, 31, 35, 37, 55, 74, 92}},
        {"each keeps its share", {}, 69, {1, 10, 17, 26, 29, 33, 37, 52, 71, 89}},
        {"packed as close as they need", {}, 67, {1, 9, 15, 24, 27, 31, 35, 50, 69, 87}},
        {"none closer than it needs", {}, 40, {1, 9, 15, 24, 27, 31, 35, 50, 69, 87}},
        {"another order is left alone", otherOrder, 40, {1, 11, 18, 28, 31, 35, 37, 5, 74, 92}},
    };
    for (const auto& c : cases) {
        ListColumns columns = c.places;
        // The name needs 17 characters, so at 69 it must start by 52, three before its default 55.
        // Company and category move along by the same three, to 71 and 89. Packing can also widen
        // a gap: new to phone is 2 by default but needs 4, which is why the phone stays at 37 in
        // that case.
        columns.MakeRoomForName(c.chars, 17, least);
        EXPECT_EQ((std::array{columns.callDate, columns.callTime, columns.callDuration, columns.callIn,
                              columns.callAns, columns.callNew, columns.callPhone, columns.callName,
                              columns.callCompanyName, columns.callCategory}),
                  c.placed)
            << c.what;
    }
}

TEST(FilterRules, PeriodsEndOnTheirLastDay) {
    const struct {
        CallPeriod period;
        QString today;
        QString from;
        QString to;
    } cases[]{
        {CallPeriod::Day, "20270315", "20270315", "20270315"},
        {CallPeriod::Week, "20270315", "20270314", "20270320"},
        {CallPeriod::Month, "20280210", "20280201", "20280229"},
        {CallPeriod::Month, "20270210", "20270201", "20270228"},
        {CallPeriod::Year, "20280707", "20280101", "20281231"},
    };
    for (const auto& [period, today, from, to] : cases) {
        // Weeks run from Sunday to Saturday: 15 March 2027 is a Monday, so its week is the 14th to
        // the 20th. The two February cases differ by the leap day.
        const auto [first, last] = PeriodDates(period, CDateStr(today));
        EXPECT_EQ(first.Text(), from);
        EXPECT_EQ(last.Text(), to);
    }
}

TEST(FilterRules, RangesAreCheckedAndWrittenOut) {
    CallFilterChoice choice;
    choice.filter.range.field = CallRangeField::Duration;
    EXPECT_EQ(CallRangeOf(choice).value(), (CallRange{CallRangeField::Duration, "00:00:10", "00:15:00"}));
    // Durations are set in seconds: 1000 is 00:16:40, above the default upper bound of 00:15:00.
    choice.fromDuration = 1000;
    EXPECT_EQ(CallRangeOf(choice).error().text,
              "From Duration must be smaller than or equal to To Duration !");
    choice.filter.range.field = CallRangeField::DateTime;
    choice.fromDate = choice.toDate = CDateStr("20270315");
    // Times of day are set in minutes since midnight, so 60 is written as 01:00 after the date.
    choice.fromMinute = 60;
    EXPECT_EQ(CallRangeOf(choice).value().from, "2027031501:00");
    // On the same day, 00:59 lies before 01:00. Date and duration errors are worded apart from
    // those of text fields, down to the caption.
    choice.toMinute = 59;
    EXPECT_EQ(CallRangeOf(choice).error().caption, "Call Log List Filters");
    choice.filter.range = {CallRangeField::LastName, "b", "A"};
    EXPECT_EQ(CallRangeOf(choice).error().caption, "Call Log Book List Filters");
    choice.filter.range = {CallRangeField::LastName, "a", "b"};
    EXPECT_EQ(CallRangeOf(choice).value(), (CallRange{CallRangeField::LastName, "A", "B"}));

    // Without a field the bounds are dropped, even where text was left in them.
    EXPECT_EQ(PhoneRangeOf({PhoneRangeField::None, "x", "y"}).value(), PhoneRange());
    EXPECT_EQ(PhoneRangeOf({PhoneRangeField::Category, "m", "m"}).value().to, "M");
    EXPECT_EQ(PhoneRangeOf({PhoneRangeField::LastName, "M", "A"}).error().text,
              "From_Field must be smaller or equal To_Field !");
}

TEST(FindRules, AFieldMatchesAnywhereInAnyCase) {
    CallRecord call;
    call.lastName = "McIntyre";
    call.callLog = "Wants the brochure";
    // The number picks the field, and 0 stands for a search in all of them. The text is passed in
    // capitals; the record's own text is matched whatever its case.
    EXPECT_TRUE(MatchCallRecord(call, 2, "INTY"));
    EXPECT_FALSE(MatchCallRecord(call, 1, "INTY"));
    EXPECT_TRUE(MatchCallRecord(call, 0, "BROCHURE"));
    EXPECT_TRUE(MatchCallRecord(call, 27, "BROCHURE"));
    EXPECT_FALSE(MatchCallRecord(call, 26, "BROCHURE"));
    EXPECT_FALSE(MatchCallRecord(call, 0, "NOWHERE"));
    PhoneRecord entry;
    entry.notes = "Café owner";
    EXPECT_TRUE(MatchPhoneBookRecord(entry, 26, "CAFÉ"));
    // Field 0 is part of these counts, so the last valid number is 26 for the phone book and 27
    // for calls; both are the notes.
    EXPECT_EQ(PhoneSearchFields().size(), 27);
    EXPECT_EQ(CallSearchFields().size(), 28);
    EXPECT_EQ(CallSearchFields()[23], "User Define Field1");
}

TEST(ListFill, StatusTextsAndIndexStrips) {
    EXPECT_EQ(SortStatus(CallOrder::DateTime), "CallLog Sorted By:Date & Time");
    EXPECT_EQ(SortStatus(PhoneOrder::BusinessPhone), "PhoneBook Sorted By:Company Phone");
    // An order without a caption gives an empty text, not a wrong one.
    EXPECT_EQ(SortStatus(CallOrder::Key), "");
    EXPECT_EQ(IndexCaption(PhoneOrder::HomePhone), "  Phone Index");
    // Phone orders are indexed by the ten digits, the others by letters.
    EXPECT_EQ(IndexLetters(PhoneOrder::HomePhone).size(), 10);
    EXPECT_EQ(IndexLetters(PhoneOrder::Category).back(), "Z");
}

TEST(ListFill, ADayAloneIsNoFilterAndGivesWayToNoRange) {
    CallListRequest request;
    request.day = CDateStr("20270315");
    request.filter.range = {CallRangeField::DateTime, "2020", "2021"};
    // The day view narrows the list by itself, so it does not count as a filter that the user
    // switched on.
    EXPECT_FALSE(IsFilterOn(request));
    // The day takes the place of the date range instead of being combined with it: the old bounds
    // are gone from the query and the day's own start, at 00:00, is in it.
    EXPECT_EQ(CallListQuery(request).find("2020"), std::string::npos);
    EXPECT_NE(CallListQuery(request).find("\"2027031500:00\""), std::string::npos);
    request.filter.read = ReadFilter::Unread;
    EXPECT_TRUE(IsFilterOn(request));
}

} // namespace
} // namespace zeb
