/*
 * Checks how delimited text is split into lines of fields and how the separator is found from the
 * header. The splitting cases run twice, over the whole text and through a reader fed in small
 * pieces, and must agree. Further tests cover the reader's limits and the choice between tab,
 * comma and semicolon.
 */
#include "import/DelimitedText.h"

#include <gtest/gtest.h>

namespace zeb {
namespace {

using Lines = std::vector<DelimitedLine>;

// What a line with an unclosed quote yields: no fields, and the failure flag set.
const DelimitedLine Bad{{}, true};

// In the unclosed quote case the line after the bad one must still come out as `2` and `3`,
// although the open quote could have taken it in.
TEST(DelimitedText, SplitsWhatSpreadsheetsAndMailProgramsWrite) {
    const struct {
        const char* what;
        QString text;
        Lines lines;
    } cases[]{
        {"CR LF", "a,b\r\n1,2\r\n", {{{"a", "b"}}, {{"1", "2"}}}},
        {"LF alone", "a,b\n1,2\n", {{{"a", "b"}}, {{"1", "2"}}}},
        {"CR alone", "a,b\r1,2\r", {{{"a", "b"}}, {{"1", "2"}}}},
        {"a last line without a line end", "a,b\r\n1,2", {{{"a", "b"}}, {{"1", "2"}}}},
        {"empty and blank lines are passed over",
         "a,b\r\n\r\n1,2\n\n , \n3,4",
         {{{"a", "b"}}, {{"1", "2"}}, {{"3", "4"}}}},
        {"empty fields", "a,b,c\r\n,,x\r\n", {{{"a", "b", "c"}}, {{"", "", "x"}}}},
        {"quoted separator and doubled quote",
         "h\r\n\"Lee, \"\"Ann\"\"\"\r\n",
         {{{"h"}}, {{"Lee, \"Ann\""}}}},
        {"a quoted field holds line breaks",
         "n,m\r\n\"one\r\ntwo\nthree\",x\r\n",
         {{{"n", "m"}}, {{"one\r\ntwo\nthree", "x"}}}},
        {"a quote inside an unquoted field is a character", "a\r\n5\" disk\r\n", {{{"a"}}, {{"5\" disk"}}}},
        {"text after a closing quote is kept", "a\r\n\"x\"y\r\n", {{{"a"}}, {{"xy"}}}},
        {"an empty quoted field", "a,b\r\n\"\",2\r\n", {{{"a", "b"}}, {{"", "2"}}}},
        {"a quote never closed fails its one line",
         "a,b\r\n1,\"open\r\n2,3\r\n",
         {{{"a", "b"}}, Bad, {{"2", "3"}}}},
        {"an unclosed quote on the last line", "a\r\n\"x", {{{"a"}}, Bad}},
    };
    for (const auto& [what, text, lines] : cases) {
        EXPECT_EQ(SplitDelimited(text, u','), lines) << what;
        // The same, from a file read a few characters at a time.
        for (const qsizetype size : {1, 2, 3, 7}) {
            qsizetype at = 0;
            // The first function hands out the next `size` characters, and nothing once the text
            // is used up; the second goes back to the start. With size 2, `a,b` and CR LF arrive
            // as `a,`, then `b` with CR, then LF with the next character, so a line end is split
            // between pieces.
            CCharSource pieces(CCharSource::Pieces{
                [&] { return text.mid(std::exchange(at, at + size), size); }, [&] { at = 0; }});
            // Both limits lie far above what the cases hold, so nothing is cut here.
            CDelimitedReader reader(pieces, u',', 1000, 1000);
            Lines read;
            while (std::optional<DelimitedLine> line = reader.Next())
                read.push_back(*std::move(line));
            EXPECT_EQ(read, lines) << what << ", in pieces of " << size;
        }
    }
}

TEST(DelimitedText, AReaderKeepsTheStartOfALongFieldAndTheFirstFieldsOfAWideLine) {
    const QString text = "a,b,c\r\n" + QString(100'000, u'x') + ",2\r\n1,2,3,4\r\n";
    CCharSource source(text);
    // At most 10 characters of a field and 3 fields of a line are kept.
    CDelimitedReader reader(source, u',', 10, 3);
    EXPECT_EQ(reader.Next(), (DelimitedLine{{"a", "b", "c"}}));
    // The rest of the long field is skipped, not the rest of the line: `2` still arrives, and no
    // flag is set.
    EXPECT_EQ(reader.Next(), (DelimitedLine{{QString(10, u'x'), "2"}}));
    // The fourth field is dropped, which the last flag reports; the line does not count as failed.
    EXPECT_EQ(reader.Next(), (DelimitedLine{{"1", "2", "3"}, false, true}));
    EXPECT_EQ(reader.Next(), std::nullopt);
}

// Only separators outside quotes in the first line count. Two commas beat one semicolon, and in
// `a,b;c`, with one of each, the preferred one wins. Without a separator there the answer is
// empty, whatever later lines hold.
TEST(DelimitedText, TheHeaderLineShowsTheSeparator) {
    const struct {
        const char* header;
        QChar preferred;
        std::optional<QChar> separator;
    } cases[]{
        {"First;Last;Company\r\nAnn,Lee;x", u',', u';'},
        {"First,Last;Company,Street", u'\t', u','},
        {"First\tLast", u',', u'\t'},
        {"\"Lee, Ann\";\"Acme, Inc.\"", u',', u';'},
        {"\"Name; first\",\"Name; last\",Phone\r\n1;2;3;4", u'\t', u','},
        {"\"Tel. \"\"home\"\", work\";Fax;Mobile", u',', u';'},
        // A quote inside a name is a character, as the reader takes it, and opens nothing.
        {"Name;Size 12\";Phone;Fax\r\n\"Lee, Ann\";1;2;3", u',', u';'},
        {"a,b;c", u',', u','},
        {"a,b;c", u';', u';'},
        {"Name\r\na,b,c", u',', std::nullopt},
        {"", u',', std::nullopt},
    };
    for (const auto& [header, preferred, separator] : cases) {
        CCharSource source{QString(header)};
        EXPECT_EQ(FindSeparator(source, preferred), separator) << header;
    }
}

TEST(DelimitedText, TabsSeparateOnlyInATabDelimitedText) {
    // The separator not asked for is an ordinary character, and a quoted tab stays in its field.
    EXPECT_EQ(SplitDelimited(u"a\tb,c\r\n\"1\t2\"\t3", u'\t'), (Lines{{{"a", "b,c"}}, {{"1\t2", "3"}}}));
    EXPECT_EQ(SplitDelimited(u"a\tb,c", u','), (Lines{{{"a\tb", "c"}}}));
}

} // namespace
} // namespace zeb
