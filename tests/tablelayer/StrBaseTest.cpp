/*
 * Checks the fixed-width text fields, the memo, the eight-character dates and the table layouts
 * that records are built from. Field objects write straight into a shared record buffer, so the
 * tests look at the raw bytes as well as at the text read back. Comparison works on those bytes,
 * for dates and fields alike. The last test turns each schema and tag list into one string, so
 * that a changed name, width or order shows up as a difference.
 */
#include "tablelayer/DateStr.h"
#include "tablelayer/FieldStr.h"
#include "tablelayer/TableDefinitions.h"
#include "tablelayer/Tables.h"

#include <gtest/gtest.h>

namespace zeb {
namespace {

// One 30-byte field at offset 1 of a 31-byte record. The field object works on the record and
// field declared above it, so the three must stay in this order.
struct StrBase : testing::Test {
    FieldInfo field{.name = "NAME", .width = 30, .offset = 1};
    // Filled with question marks so that a write outside the field, or a byte left unpadded, can
    // be seen.
    RecordBuffer record{std::string(31, '?')};
    CFieldStr name{record, field};
};

TEST_F(StrBase, AssignPadsWithBlanksAndTrimmingTurnsThemIntoNuls) {
    EXPECT_TRUE(name.Assign("Lopez"));
    EXPECT_EQ(name.Bytes(), "Lopez" + std::string(25, ' '));
    name.TrimRight();
    EXPECT_EQ(name.Bytes(), "Lopez" + std::string(25, '\0'));
    EXPECT_EQ(name.Str(), "Lopez");
    // Byte 0 lies before the field and must survive both the padding and the trimming.
    EXPECT_EQ(record.bytes.front(), '?');
}

TEST_F(StrBase, ALongerTextIsCut) {
    // False reports that the text did not fit; the first 30 characters are stored all the same.
    EXPECT_FALSE(name.Assign(std::string(35, 'x')));
    EXPECT_EQ(name.Bytes(), std::string(30, 'x'));
    EXPECT_EQ(record.bytes.size(), 31U);
}

TEST_F(StrBase, TrimmingNothingButBlanksAndNulsLeavesOnlyNuls) {
    // The length is given because the text holds a NUL, at which a plain literal would end after
    // two blanks.
    name.Assign(std::string("  \0 ", 4));
    name.TrimRight();
    EXPECT_EQ(name.Bytes(), std::string(30, '\0'));
    EXPECT_EQ(name.Str(), "");
}

TEST_F(StrBase, AMemoTakesTheLengthOfItsTextUpToItsLimit) {
    CMemoStr memo(record, field, 5000);
    EXPECT_TRUE(memo.Assign("notes  "));
    memo.TrimRight();
    // Memo text lives in its own string of the record, so it is neither padded nor filled with
    // NULs: trimming shortens it from seven characters to five.
    EXPECT_EQ(record.memo, "notes");
    EXPECT_TRUE(record.memoChanged);
    EXPECT_FALSE(memo.Assign(std::string(6000, 'n')));
    EXPECT_EQ(record.memo.size(), 5000U);
}

TEST(StrCompare, ComparesUnsignedBytesAndAPrefixSortsFirst) {
    const CDateStr blank;
    const CDateStr day(1999, 7, 4);
    EXPECT_TRUE(StrLess(blank, day));
    EXPECT_TRUE(StrEqual(day, CDateStr(QString("19990704"))));
    FieldInfo wide{.name = "A", .width = 4, .offset = 0};
    FieldInfo narrow{.name = "B", .width = 3, .offset = 0};
    RecordBuffer abcd{"ABCD"};
    RecordBuffer abc{"ABC"};
    // Byte E9 is 233 unsigned but negative as a signed char, which would sort it before the C (67)
    // it is compared with below.
    RecordBuffer high{"AB\xE9"};
    EXPECT_TRUE(StrLess(CFieldStr(abc, narrow), CFieldStr(abcd, wide)));
    EXPECT_FALSE(StrGreater(CFieldStr(abc, narrow), CFieldStr(abcd, wide)));
    EXPECT_FALSE(StrEqual(CFieldStr(abc, narrow), CFieldStr(abcd, wide)));
    // The third byte decides, 233 against 67, before the shorter length can matter.
    EXPECT_TRUE(StrGreater(CFieldStr(high, narrow), CFieldStr(abcd, wide)));
}

// The cases cross a year's end, a leap February (2000) and a common one (1900). From 31 January
// 2024, 30 days are the 29 of February and one more, giving 1 March. A blank date stays blank.
TEST(DateStr, StepsOverMonthsYearsAndLeapDays) {
    const struct {
        const char* day;
        int step;
        const char* reached;
    } cases[]{{"19991231", 1, "20000101"},
              {"20000301", -1, "20000229"},
              {"19000301", -1, "19000228"},
              {"20240131", 30, "20240301"},
              {"        ", 1, "        "}};
    for (const auto& c : cases) {
        CDateStr date{QString(c.day)};
        const DayNumber before = date.AsLong();
        // NextDay and PrevDay return the day number from before the step, so it has to be read
        // first. For AddDays the comma expression yields that same number, and just the text
        // reached is tested.
        EXPECT_EQ(c.step == 1    ? date.NextDay()
                  : c.step == -1 ? date.PrevDay()
                                 : (date.AddDays(c.step), before),
                  before);
        EXPECT_EQ(date.Text(), c.reached) << c.day;
    }
}

TEST(DateStr, KnowsLeapYearsWeekdaysAndPictures) {
    for (const auto& [year, leap] :
         {std::pair{1996, true}, {2000, true}, {2400, true}, {1900, false}, {1999, false}, {2100, false}})
        EXPECT_EQ(CDateStr(year, 3, 1).IsLeapYear(), leap) << year;
    const CDateStr independence(1999, 7, 4);
    // Days count from Sunday as 1; 4 July 1999 was a Sunday.
    EXPECT_EQ(independence.DayOfWeek(), 1);
    // Characters that are no part of a date picture, here the time, pass through unchanged.
    EXPECT_EQ(independence.Format("CCYYMMDD23:59"), "1999070423:59");
    EXPECT_EQ(independence.Format("MMM DD, CCYY"), "Jul 04, 1999");
    CDateStr parsed;
    parsed.Parse("19990704", "CCYYMMDD");
    EXPECT_EQ(parsed, independence);
    // A day is not after itself: the comparison includes equality.
    EXPECT_TRUE(independence.NotAfter(independence));
    EXPECT_FALSE(CDateStr(independence.PlusDays(1)).NotAfter(independence));
}

/// The layouts that other programs, the import tool among them, rely on.
TEST(TableDefinitions, HaveTheirFieldsAndTagsInOrder) {
    // Writes each field as name, type letter and width, so BUSPHONE of type C and width 20 becomes
    // BUSPHONEC20.
    const auto layout = [](const auto& table) {
        std::string text;
        for (const FieldInfo& field : table.GetSchema().fields)
            text += field.name + static_cast<char>(field.type) + std::to_string(field.width) + ' ';
        return text;
    };
    // An F after the name marks a tag with a filter: KEY_TF is the tag KEY_T, filtered, and
    // FNAME2_T is a tag without one.
    const auto tags = [](const TableDefinition& definition) {
        std::string text;
        for (const TagDefinition& tag : definition.tags)
            text += tag.name + (tag.filter.empty() ? " " : "F ");
        return text;
    };
    // The phone book and the calls begin with these same 24 fields in the same order.
    const std::string contact =
        "BUSPHONEC20 HOMEPHONEC20 FAXC20 MOBILEC20 EXTENSIONC5 CATEGORYC30 FIRSTNAMEC30 LASTNAMEC30 "
        "HOMEADDR1C50 HOMEADDR2C50 HOMECITYC30 HOMESTATEC30 HOMEZIPC30 HOMECNTRYC30 BUSINESSC50 BUSADDR1C50 "
        "BUSADDR2C50 BUSCITYC30 BUSSTATEC30 BUSZIPC30 BUSCNTRYC30 POSITIONC50 EMAILC50 CALLIDNAMEC30 ";
    const CDataFileTable phoneBook;
    const CCallsTable calls;
    const CAppointmTable appointments;
    const CTodoTable toDos;
    EXPECT_EQ(layout(phoneBook), contact + "SOUNDFILEC128 USERDEF1C50 USERDEF2C50 USERDEF3C50 NOTESM10 ");
    EXPECT_EQ(layout(calls),
              contact +
                  "USERDEF1C50 USERDEF2C50 USERDEF3C50 CALLTIMEC5 CALLDATED8 DURATIONC8 INCALLC1 "
                  "ANSWERC1 CALLBACKC1 READC1 NEWNUMBERC1 PHONEIDC1 PHONEUSEC20 CALLLOGC150 NOTESM10 ");
    EXPECT_EQ(layout(appointments),
              "FIRSTNAMEC30 LASTNAMEC30 BUSINESSC50 APPDATED8 STARTTIMEC5 ENDTIMEC5 DESCRIPTC100 PHONEC20 "
              "ALARMFLAGC1 ALARMDATED8 ALARMTIMEC5 ALARMTUNEC128 REMINDERL1 LEADVALN2 LEADTYPEC1 STATUSC1 "
              "DETAILSM10 ");
    EXPECT_EQ(layout(toDos),
              "FIRSTNAMEC30 LASTNAMEC30 BUSINESSC50 TODODATED8 DESCRIPTC100 PHONEC20 STATUSC1 "
              "PRIORITYC1 DUEFLAGC1 DUEDATED8 DETAILSM10 ");
    EXPECT_EQ(tags(DefinitionOf<PhoneRecord>()),
              "KEY_TF HOMPHONE_TF BUSPHONE_TF FAX_TF MOBIL_TF CALLNAME_TF FNAME_TF LNAME_TF "
              "BUSNAME_TF CATEGORY_TF FNAME2_T LNAME2_T BUSNAME2_T HOMEPHN2_T BUSPHN2_T CAT2_T ");
    EXPECT_EQ(tags(DefinitionOf<CallRecord>()),
              "KEY_TF PHONEUSE_TF FNAME_TF LNAME_TF BUSNAME_TF CATEGORY_TF CALLTIME_TF DURATION_TF "
              "FNAME2_T LNAME2_T BUSNAME2_T USEDPHN2_T HOMEPHN2_T BUSPHN2_T CAT2_T DATE2_T ");
    EXPECT_EQ(tags(DefinitionOf<AppointmentRecord>()), "KEY_TF DATE_TF ALARM_TF ");
    EXPECT_EQ(tags(DefinitionOf<ToDoRecord>()), "KEY_TF DATE_TF DUEDATE_TF ACTIVE_TF ");
}

} // namespace
} // namespace zeb
