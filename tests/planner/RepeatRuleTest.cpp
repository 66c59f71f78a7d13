/*
 * Runs RepeatDates over a table of rules, intervals and limits, then over one daily repeat that
 * spans a year. The dates returned are compared as a whole list of yyyymmdd text, so a missing,
 * extra or misplaced date fails the row. The first date is the one being repeated and is not
 * expected among the results, while the end date is, if a step lands on it.
 */
#include "planner/RepeatRule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeb {
namespace {

struct RepeatCase {
    // Printed when the row fails, since a list of dates alone would not tell which rule went
    // wrong.
    const char* what;
    RepeatRule rule;
    int interval;
    const char* first;
    const char* end;
    std::vector<std::string> dates;
};

// The month rules count from the month of the first date: from 15 June the first last weekday
// expected is 30 July, not 30 June. 31 July 1999 was a Saturday and 31 October a Sunday, hence the
// 30th and the 29th.
const RepeatCase RepeatCases[]{
    {"week days go from Friday to Monday",
     RepeatRule::WeekDays,
     1,
     "19990101",
     "19990105",
     {"19990104", "19990105"}},
    {"week days from a Saturday start on Monday",
     RepeatRule::WeekDays,
     1,
     "19990102",
     "19990104",
     {"19990104"}},
    {"every n days", RepeatRule::Days, 3, "19990101", "19990110", {"19990104", "19990107", "19990110"}},
    {"every n weeks", RepeatRule::Weeks, 2, "19990101", "19990131", {"19990115", "19990129"}},
    {"months without a 31st are passed over",
     RepeatRule::SameDate,
     1,
     "19990131",
     "19991231",
     {"19990331", "19990531", "19990731", "19990831", "19991031", "19991231"}},
    {"February has no 30th", RepeatRule::SameDate, 1, "19990130", "19990430", {"19990330", "19990430"}},
    {"the first of every other month",
     RepeatRule::FirstDay,
     2,
     "19990115",
     "19990601",
     {"19990301", "19990501"}},
    {"a first on Saturday moves to Monday",
     RepeatRule::FirstWeekDay,
     1,
     "19991215",
     "20000131",
     {"20000103"}},
    {"last days, leap years included",
     RepeatRule::LastDay,
     1,
     "20000115",
     "20000331",
     {"20000229", "20000331"}},
    {"last days on a weekend move back to Friday",
     RepeatRule::LastWeekDay,
     1,
     "19990615",
     "19991130",
     {"19990730", "19990831", "19990930", "19991029", "19991130"}},
    {"29 February comes only in leap years",
     RepeatRule::Years,
     1,
     "20000229",
     "20081231",
     {"20040229", "20080229"}},
    {"same date every two years", RepeatRule::Years, 2, "19990704", "20040101", {"20010704", "20030704"}},
    {"an end before the first step adds nothing", RepeatRule::Days, 1, "19990101", "19990101", {}},
    {"a blank first date adds nothing", RepeatRule::Days, 1, "", "19991231", {}},
    {"the calendar's end stops every rule", RepeatRule::LastWeekDay, 1, "99991115", "99991231", {"99991231"}},
    {"nothing follows the calendar's last day", RepeatRule::WeekDays, 1, "99991231", "99991231", {}},
    {"an interval below one counts as one", RepeatRule::Days, 0, "19990101", "19990102", {"19990102"}},
};

TEST(RepeatRule, EachRuleStepsAsItSays) {
    for (const RepeatCase& one : RepeatCases) {
        std::vector<std::string> dates;
        for (const CDateStr& date :
             RepeatDates(CDateStr(QString(one.first)), {one.rule, one.interval, CDateStr(QString(one.end))}))
            dates.push_back(date.Text().toStdString());
        EXPECT_EQ(dates, one.dates) << one.what;
    }
}

TEST(RepeatRule, ADailyRepeatForAYearHasOneDateADay) {
    const CDateStr first(QString("20270315"));
    // The span holds 29 February 2028, so 365 days after 15 March 2027 is 14 March 2028, a day
    // short of the anniversary.
    const auto dates = RepeatDates(first, {RepeatRule::Days, 1, CDateStr(first.PlusDays(365))});
    // Stops here on a wrong count, as back() must not be called on an empty list.
    ASSERT_EQ(dates.size(), 365U);
    EXPECT_EQ(dates.back().Text(), "20280314");
}

} // namespace
} // namespace zeb
