/*
 * Checks the expressions that tags and queries are written in: their values, the greatest length
 * of a key, and which texts are refused. The tests share two table layouts and one record of each,
 * with Records in the same order as Tables. Texts that must compile go through Compiled or
 * ValueOf, while those that may be refused call CExpression::Compile directly. The random tests
 * compare a quick way with a plain one, or mangle a sound text.
 */
#include "dbase/Expression.h"
#include "dbase/UpperCase.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace zeb {
namespace {

using namespace std::string_literals;

const Schema People = Schema::Of("PEOPLE", {{"LAST", FieldType::Character, 8},
                                            {"FIRST", FieldType::Character, 6},
                                            {"BORN", FieldType::Date, 8},
                                            {"LEAD", FieldType::Numeric, 3},
                                            {"ACTIVE", FieldType::Logical, 1},
                                            {"NOTES", FieldType::Memo, 10}});
const Schema Visits = Schema::Of("VISITS", {{"LAST", FieldType::Character, 3}, {"DAY", FieldType::Date, 8}});
const std::array Tables{&People, &Visits};

// The first byte is the deletion flag, blank for a live record. LAST starts at 1, FIRST at 9, BORN
// at 15, LEAD at 23, ACTIVE at 26 and NOTES at 27. A NUL ends a text early: LAST reads as Carter,
// while FIRST keeps the two blanks before its NUL.
const std::string Person = " Carter\0\0Z\xF6\xFF  \0"s + "19990704" + " 15" + "y" + std::string(10, ' ');
// The star marks the record as deleted. DAY holds NULs, which DTOS gives as eight blanks.
const std::string Visit = "*Lee" + std::string(8, '\0');
const std::array Records{RecordView{40000, Person}, RecordView{2, Visit}};

CExpression Compiled(std::string_view text) {
    return CExpression::Compile(text, Tables).value();
}

std::string ValueOf(std::string_view text) {
    // AppendText must add to what is there; if it overwrote the text, substr(4) would cut into the
    // value and the comparison would fail.
    std::string value = "kept";
    Compiled(text).AppendText(Records, value);
    return value.substr(4);
}

TEST(Expression, GivesValuesAndKeyLengths) {
    const struct {
        const char* text;
        const char* value;
        // Follows from the fields' widths, not from the record. LAST is 8 wide, so
        // SUBSTR(LAST,2,3) can give 3 characters, SUBSTR(LAST,8,5) one and SUBSTR(LAST,20,1) none,
        // which makes 4. An IIF counts its longer branch.
        std::size_t maxLength;
    } cases[] = {
        {"LAST+FIRST+'|'", "CarterZ\xF6\xFF  |", 15},
        {"upper(Trim(first)) + \"\t\"", "Z\xD6\x9F\t", 7},
        {"SUBSTR(LAST,1,30)+'|'", "Carter|", 9},
        {"SUBSTR(LAST,2,3)+SUBSTR(LAST,8,5)+SUBSTR(LAST,20,1)", "art", 4},
        {"DTOS(DAY)+DTOS(PEOPLE->BORN)", "        19990704", 16},
        {"LAST+VISITS->LAST", "CarterLee", 11},
        {"IIF(LEAD>20,LAST,'few')", "few", 8},
        {"LEAD", "15", 3},
    };
    for (const auto& [text, value, maxLength] : cases) {
        EXPECT_EQ(ValueOf(text), value) << text;
        EXPECT_EQ(Compiled(text).MaxLength(), maxLength) << text;
    }
}

TEST(Expression, TestsConditions) {
    // Equality does not match mere beginnings, so Carter is not 'Cart'. Bytes compare as unsigned,
    // which puts F6 after z, and a shorter text is not padded with blanks, or 'C' would come after
    // 'C' and a tab. AND binds tighter than OR, and .NOT. takes in the whole comparison.
    const std::pair<const char*, bool> cases[] = {
        {"DELETED()<>.T..AND.LAST<>\"C\".AND.ACTIVE=.TRUE.", true},
        {"RECNO()=40000.AND.LEAD<15.5", true},
        {"LAST='Cart'", false},
        {"UPPER(LAST)>='C'.AND.UPPER(LAST)<='C\t'", false},
        {"'C'<='C\t'", true},
        {"FIRST>'Zz'", true},
        {".T..OR..F..AND..F.", true},
        {"(.T..OR..F.).AND..F.", false},
        {".NOT.LEAD=14", true},
    };
    for (const auto& [text, holds] : cases)
        EXPECT_EQ(Compiled(text).Test(Records), holds) << text;
}

// One text closes a quote and goes on with .OR..T., which would make the condition true if it got
// out of the literal.
TEST(Expression, ALiteralHoldsAnyText) {
    for (const std::string& text :
         {""s, "O'Neil \"Bud\""s, "\".OR..T..OR.\""s, "a\0b"s, std::string(5000, '"')}) {
        EXPECT_EQ(ValueOf(TextLiteral(text)), text);
        EXPECT_FALSE(Compiled("LAST=" + TextLiteral(text)).Test(Records));
    }
}

TEST(Expression, RefusesWhatItCannotEvaluate) {
    // VISITS->FIRST is refused although PEOPLE has a FIRST, and SUBSTR counts from 1. A number of
    // 400 digits is beyond a double, and 100,000 open brackets would exhaust the stack of a parser
    // that recursed without limit.
    const std::string cases[] = {"",
                                 "LAST+",
                                 "'open",
                                 "(LAST",
                                 "LAST FIRST",
                                 "NOBODY",
                                 "VISITS->FIRST",
                                 "NOTES",
                                 "LAST=1",
                                 "LAST+BORN",
                                 "LAST.AND..T.",
                                 "TRIM()",
                                 "DTOS(LAST)",
                                 "SUBSTR(LAST,0,1)",
                                 "SUBSTR(LAST,LEAD,1)",
                                 "IIF(.T.,1,'a')",
                                 std::string(400, '9'),
                                 std::string(100'000, '(')};
    for (const std::string& text : cases) {
        const auto result = CExpression::Compile(text, Tables);
        ASSERT_FALSE(result) << text;
        EXPECT_EQ(result.error().code, ErrorCode::BadExpression);
    }
}

TEST(Expression, KeysOfFieldsAndLiteralsAreThoseThatTheWholeLanguageGives) {
    // The same expressions inside an IIF, which takes the long way.
    const char* const keys[] = {
        "LAST",
        "UPPER(TRIM(LAST))+\"\t\"+UPPER(SUBSTR(FIRST,1,4))+\"\t\"",
        "TRIM(SUBSTR(FIRST,2,4))+SUBSTR(UPPER(LAST),3,9)+SUBSTR(LAST,7,1)",
        "SUBSTR(TRIM(FIRST),2,3)+'|'",
        "TRIM(TRIM(UPPER(FIRST)))+SUBSTR(SUBSTR(LAST,2,5),2,2)",
        "DTOS(BORN)+TRIM(DTOS(BORN))+SUBSTR(DTOS(BORN),5,4)+TRIM(SUBSTR(DTOS(BORN),7,9))",
        "(LAST+'-')+(FIRST+VISITS->LAST)+DTOS(VISITS->DAY)",
    };
    const std::string bytes = std::string("aZ éÿ") + '\0';
    std::mt19937 random(3);
    for (int round = 0; round < 300; ++round) {
        std::string person = Person;
        std::string visit = Visit;
        // Positions 1 to 22 are LAST, FIRST and BORN; the deletion flag at 0 is left alone.
        for (std::size_t at = 1; at < 23; ++at)
            person[at] = bytes[random() % bytes.size()];
        for (std::size_t at = 1; at < visit.size(); ++at)
            visit[at] = bytes[random() % bytes.size()];
        const std::array records{RecordView{1, person}, RecordView{2, visit}};
        for (const char* key : keys) {
            std::string quick;
            std::string slow;
            Compiled(key).AppendText(records, quick);
            Compiled("IIF(.T.," + std::string(key) + ",'')").AppendText(records, slow);
            ASSERT_EQ(quick, slow) << key << " of " << testing::PrintToString(person);
        }
        // The flag is set after records was built, and Test must see it there. In odd rounds the
        // record is deleted and the condition false.
        person[0] = round % 2 ? '*' : ' ';
        EXPECT_EQ(Compiled("DELETED()<>.TRUE.").Test(records[0]), round % 2 == 0);
    }
}

TEST(Expression, UpperCasingManyBytesAtOnceIsUpperCasingEach) {
    // The letters' edges, blanks, and bytes past ASCII that end the quick way.
    const std::string bytes = "`az{@AZ[ \x7F\x80\xE0\xF7\xFF";
    std::mt19937 random(9);
    for (int round = 0; round < 2000; ++round) {
        std::string text(random() % 40, ' ');
        // Even rounds draw from the first nine bytes, which are ASCII, so the quick way can run to
        // the end; odd rounds may break it off at varying places.
        const bool ascii = round % 2 == 0;
        for (char& c : text)
            c = bytes[random() % (ascii ? 9 : bytes.size())];
        std::string each = text;
        for (char& c : each)
            c = UpperCase(c);
        UpperCaseInPlace(text.data(), text.data() + text.size());
        ASSERT_EQ(text, each);
    }
}

TEST(Expression, MangledTextIsRefusedOrStaysWithinItsLength) {
    const std::string sound =
        "IIF(LEAD>1.OR.ACTIVE,SUBSTR(UPPER(LAST)+'ab',2,12),TRIM(FIRST))+DTOS(VISITS->DAY)";
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        std::string text = sound;
        // Swaps up to five characters for up to five from elsewhere in the text. About one round
        // in 36 takes out and puts in nothing, so sound texts are tried too.
        text.replace(random() % text.size(), random() % 6, sound, random() % sound.size(), random() % 6);
        if (const auto expression = CExpression::Compile(text, Tables)) {
            // Unmangled, the limit is 17: 9 characters from SUBSTR, which outdo the 6 of FIRST,
            // and 8 for the date. This record gives 15.
            EXPECT_LE(ValueOf(text).size(), expression->MaxLength()) << text;
        }
    }
}

} // namespace
} // namespace zeb
