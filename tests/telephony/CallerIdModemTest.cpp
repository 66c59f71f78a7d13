/*
 * Tests the pattern language that caller ID messages are matched with, and the two steps that tidy
 * the text beforehand. A pattern is a row of tokens in angle brackets, worked through from left to
 * right along the text: plain ones look for a label, those with a percent sign read a field or
 * change how the text is read. RemoveRingLines takes out ring reports, and CutNetworkFrame drops
 * what follows a frame's body. Random input then checks that all three come to an end.
 */
#include "platform/ProfileFile.h"
#include "telephony/CallerIdModem.h"
#include "telephony/CallerIdText.h"

#include <gtest/gtest.h>

#include <random>

namespace zeb {
namespace {

// One pattern applied to one text, with the answer and the fields expected.
struct TokenCase {
    const char* what;
    QByteArray pattern;
    QByteArray text;
    bool matches;
    QByteArray date, time, number;
    QString name;
};

// The cases fix the limits of each token. A number has 3 to 20 digits, may be broken by blanks,
// dots, dashes or brackets, and ends with its line. <%MM> reads the whole of 0321 and <%DD> then
// takes two more characters, so nothing of 0321ab is left for a name and that match fails.
// <%ASCII> turns hex pairs into characters and drops an odd digit: 41424 becomes AB.
TEST(CallerIdPatternTest, TokensFindTheirFields) {
    const TokenCase cases[]{
        {"the usual message", "<DATE = ><%MM%DD><TIME = ><%hh%mm><NMBR = ><%NUMB><NAME = ><%NAME>",
         "\r\nDATE = 0321\r\nTIME = 1430\r\nNMBR = 4155550188\r\nNAME = CITY LIBRARY\r\n", true, "0321",
         "1430", "4155550188", "CITY LIBRARY"},
        {"without the label the name takes it in", "<NMBR = ><%NUMB><%NAME>",
         "NMBR = 4155550188\r\nNAME = CITY LIBRARY\r\n", true, "", "", "4155550188", "NAME = CITY LIBRARY"},
        {"a number of O is out of area and drops the name", "<NMBR = ><%NUMB><NAME = ><%NAME>",
         "NMBR = O\r\nNAME = SOMEONE\r\n", true, "", "", "O", ""},
        {"2 digits are no number", "<%NUMB>", "12 X", false, "", "", "", ""},
        {"21 digits are no number", "<%NUMB>", "123456789012345678901", false, "", "", "", ""},
        {"3 digits are a number", "<NMBR = ><%NUMB>", "NMBR = 911\r\n", true, "", "", "911", ""},
        {"20 digits are a number", "<%NUMB>", "01144163296001812345", true, "", "", "01144163296001812345",
         ""},
        {"a short number falls back to P", "<%NUMB>", "12 P", true, "", "", "P", ""},
        {"dashes and brackets are skipped", "<%NUMB>", "(202)555-0101 x", true, "", "", "2025550101", ""},
        {"blanks and dots are skipped", "<NMBR><%NUMB>", "NMBR = 202 555.0101 \r\n", true, "", "",
         "2025550101", ""},
        {"a number ends with its line", "<NMBR><%NUMB>", "NMBR = 20255\r\n50101\r\n", true, "", "", "20255",
         ""},
        {"after O the next line's digits are no number", "<NMBR><%NUMB>", "NMBR = O\r\nDDN = 3125550188\r\n",
         true, "", "", "O", ""},
        {"an empty number takes nothing from the next line", "<NMBR><%NUMB>", "NMBR =\r\n2025550101\r\n",
         false, "", "", "", ""},
        {"labels in any case", "<NMBR = ><%NUMB><NAME:><%NAME>", "nmbr = 2025550101\r\nName: Quill Mara\r\n",
         true, "", "", "2025550101", "Quill Mara"},
        {"two letters are a name", "<%NAME>", "JO", true, "", "", "", "JO"},
        {"one letter is no name", "<%NAME>", "J\r\n", false, "", "", "", ""},
        {"a name keeps its digits", "<NAME><%NAME>", "NAME = 24 HR KEYS\r\n", true, "", "", "", "24 HR KEYS"},
        {"digits inside a name", "<NAME><%NAME>", "NAME=SUITE 200 LLC\r\n", true, "", "", "",
         "SUITE 200 LLC"},
        {"Windows-1252 letters", "<NAME><%NAME>", "NAME = M\xdcLLER \xc9LO\xcfSE\r\n", true, "", "", "",
         "M\u00dcLLER \u00c9LO\u00cfSE"},
        {"an empty name takes nothing from the next line", "<NAME><%NAME>",
         "NAME = \r\nNMBR = 2025550101\r\n", false, "", "", "", ""},
        {"a MESG line of hex pairs", "<MESG><%ASCII><%MM%DD><%hh%mm><%NUMB><%NAME>",
         "MESG = 802201083033313430393236020A32303235353530313031070A5155494C4C204D4152414B\r\nNEXT\r\n",
         true, "0314", "0926", "2025550101", "QUILL MARA"},
        {"a MESG line with blanks between the pairs", "<MESG><%ASCII><%MM%DD><%hh%mm><%NUMB>",
         "MESG = 04 12 30 33 31 34 30 39 32 36 33 31 32 35 35 35 30 31 38 38 37\r\n", true, "0314", "0926",
         "3125550188", ""},
        {"a marker before a message of only a reason", "<%MARKER><%NUMB>",
         QByteArray(30, 'U') + "\x80\x03\x04\x01P", true, "", "", "P", ""},
        {"a lower-case three is no name", "<%NAME>", "abc", false, "", "", "", ""},
        {"a capital three is a name", "<%NAME>", "Abc", true, "", "", "", "Abc"},
        {"day takes two more characters", "<%MM><%DD>", "0321ab", true, "0321", "", "", ""},
        {"the text ends before the pattern", "<%MM><%DD><%NAME>", "0321ab", false, "0321", "", "", ""},
        {"a month without its day clears the date", "<%MM%DD>", "03xx", false, "", "", "", ""},
        {"time a blank apart", "<%hh%mm>", "TIME: 09 26", true, "", "0926", "", ""},
        {"hex pairs, odd digit dropped", "<%ASCII><AB>", "41424", true, "", "", "", ""},
        {"the marker needs nine U", "<%MARKER><%NUMB>", "UUUUUUUU2025550101", false, "", "", "", ""},
        {"marker, then the single message", "<%MARKER><%MM%DD><%hh%mm><%NUMB>",
         QByteArray(30, 'U') + "\x04\x12" + "031409262025550101", true, "0314", "0926", "2025550101", ""},
        {"an unknown token fails", "<%WHAT>", "anything at all", false, "", "", "", ""},
        {"text outside the brackets is skipped", "junk <%+1> more", "xy", true, "", "", "", ""},
        {"an empty token fails", "<>", "anything", false, "", "", "", ""},
        {"a lone bracket at the end fails", "<%+1><", "anything", false, "", "", "", ""},
        {"rings inside names stay", "<&RING><NAME = ><%NAME>", "RING\r\nNAME = SPRINGER ENGINEERING\r\n",
         true, "", "", "", "SPRINGER ENGINEERING"},
    };
    for (const TokenCase& c : cases) {
        CCallerIdModem matcher;
        EXPECT_EQ(matcher.ParseCallerIdTemplate(c.text, c.pattern), c.matches) << c.what;
        // Fields count only after a match, so the expected values in a row that must fail are not
        // compared.
        if (!c.matches)
            continue;
        EXPECT_EQ(matcher.Fields().date, c.date) << c.what;
        EXPECT_EQ(matcher.Fields().time, c.time) << c.what;
        EXPECT_EQ(matcher.Fields().number, c.number) << c.what;
        EXPECT_EQ(matcher.Fields().name, c.name) << c.what;
    }
}

// A line is a ring if it is RING alone, RING with a short addition, or CID RING; RINGS, or RING
// inside a name, is left. The line goes together with the line feed before it, while its own
// ending stays: of CR LF RING CR LF, CR CR LF remains.
TEST(CallerIdPatternTest, OnlyRingLinesAreRings) {
    const std::pair<QByteArray, QByteArray> cases[]{
        {"\r\nRING\r\n", "\r\r\n"},
        {"RING\r\n", "\r\n"},
        {"RING", ""},
        {"\r\nRING A\r\n\r\nRING 2\r\nCID RING\r\n", "\r\r\n\r\r\r\n"},
        {"NAME = SPRINGER\r\n", "NAME = SPRINGER\r\n"},
        {"ENGINEERING RING CO\r\n", "ENGINEERING RING CO\r\n"},
        {"RINGS\r\n", "RINGS\r\n"},
    };
    for (const auto& [text, left] : cases) {
        QByteArray changed = text;
        const bool found = RemoveRingLines(changed);
        // The result has to tell whether the text was changed.
        EXPECT_EQ(found, changed != text) << text.toStdString();
        EXPECT_EQ(changed, left) << text.toStdString();
    }
}

TEST(CallerIdPatternTest, NetworkFramesLoseTheirChecksum) {
    const QByteArray body = "031409262025550105";
    // The length byte, 18 here, counts the body alone, and the cut is measured from it.
    const QByteArray frame = QByteArray(30, 'U') + "\x01" + "\x04" + char(body.size()) + body;
    // The checksum is a digit on purpose: left in place, it would lengthen the ten-digit number
    // before it.
    QByteArray text = frame + "5" + "junk";
    CutNetworkFrame(text);
    EXPECT_EQ(text, frame);
    // Announces 64 bytes but holds four. With its end not there, the frame must be left as it is.
    // The text is added separately because its digits would otherwise be read as part of the hex
    // escape.
    QByteArray shortFrame = QByteArray(12, 'U') + "\x04\x40" + "0314";
    CutNetworkFrame(shortFrame);
    EXPECT_EQ(shortFrame, QByteArray(12, 'U') + "\x04\x40" + "0314");
}

/// Random bytes, endless text and broken patterns end with an answer.
TEST(CallerIdPatternTest, AnyInputEnds) {
    // A fixed seed gives the same inputs on each run, so a failure can be repeated.
    std::mt19937 random(7);
    // Whole tokens are mixed with unclosed and stray pieces, so that broken patterns come up as
    // well.
    const QByteArray tokens[]{"<%MARKER>", "<%MM>",   "<%DD>", "<%MM%DD>", "<%hh>",   "<%mm>",  "<%hh%mm>",
                              "<%NUMB>",   "<%NAME>", "<%+1>", "<%ASCII>", "<&RING>", "<RING>", "<>",
                              "<",         ">",       "<NMBR", "=",        "%"};
    for (int round = 0; round < 3000; ++round) {
        QByteArray text(static_cast<int>(random() % 400), '\0');
        // About one byte in four comes from ten chosen characters, which makes digits, line ends
        // and pieces of RING or of a marker far more frequent than chance would.
        for (char& c : text)
            c = static_cast<char>(random() % 4 == 0 ? "U0129RNG\r\n"[random() % 10] : random());
        QByteArray pattern;
        // The limit is drawn again on each pass, so a pattern has at most seven pieces and is
        // mostly shorter.
        for (int k = 0; k < static_cast<int>(random() % 8); ++k)
            pattern += tokens[random() % std::size(tokens)];
        CCallerIdModem matcher;
        // The answer does not matter here, just that there is one.
        matcher.ParseCallerIdTemplate(text, pattern);
        CutNetworkFrame(text);
        RemoveRingLines(text);
    }
    CCallerIdModem matcher;
    // About a million marker characters with no date behind them must be refused without a search
    // that starts over at each of them.
    EXPECT_FALSE(matcher.ParseCallerIdTemplate(QByteArray(1 << 20, 'U'), "<%MARKER><%MM%DD>"));
    // The same for a pattern of 65,536 opening brackets.
    EXPECT_FALSE(matcher.ParseCallerIdTemplate("text", QByteArray(1 << 16, '<') + "<>"));
}

TEST(CallerIdPatternTest, AnEmptyPatternMatchesNothing) {
    // Format 3 reads the section Block03. Its first pattern is empty and its second is missing
    // although the count is 2; neither may pass for a match without fields.
    const CProfileFile cid("[Block03]\r\ncount=2\r\nformat01=\r\n");
    CCallerIdModem matcher;
    EXPECT_FALSE(matcher.MatchCallerIdBlock(cid, 3, "NMBR = 2025550101\r\n"));
}

} // namespace
} // namespace zeb
