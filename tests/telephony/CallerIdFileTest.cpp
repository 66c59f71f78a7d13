/*
 * Runs the shipped caller ID file against messages as modems print them and as the telephone
 * network sends them. Each case holds a raw text and the number, name, date and time expected from
 * it. A test loads the file, gives it to a fresh matcher together with a format number and the
 * text, and compares the decoded fields. Network frames first go through CutNetworkFrame, which
 * has to remove the checksum before the patterns see the text.
 */
#include "platform/ProfileFile.h"
#include "telephony/CallerIdModem.h"
#include "telephony/CallerIdText.h"
#include "telephony/PhoneLineFixture.h"

#include <gtest/gtest.h>

namespace zeb {
namespace {

/// The shipped file, as a user without one of their own gets it.
CProfileFile ShippedCallerIdFile() {
    // The leading colon makes this a Qt resource path: the file is read from the program itself,
    // not from the disk.
    auto file = CProfileFile::Load(":/ZEBORG.CID");
    EXPECT_TRUE(file.has_value());
    // A failed load is reported above and yields an empty profile, so the calling test goes on to
    // fail its matches instead of reading a missing value.
    return file.value_or(CProfileFile());
}

// One raw message and what must come out of it. An empty expected field means that nothing may be
// decoded for it, and that is compared too. The name is a QString because its Windows-1252 bytes
// are converted to characters; the other fields stay plain bytes.
struct MessageCase {
    const char* what;
    QByteArray text;
    QByteArray number;
    QString name;
    QByteArray date, time;
};

// A number of P or O stands for a private or out-of-area caller, and words such as PRIVATE shorten
// to P. The same single letter as a name is dropped, while names of two letters or with digits in
// them are kept. Numbers lose blanks, brackets and dashes: (202) 555-0123 gives 2025550123. Labels
// count in any case, and a missing or empty date leaves that field empty without spoiling the
// rest.
const MessageCase ModemMessages[]{
    {"the usual form", "\r\nDATE = 0314\r\nTIME = 0926\r\nNMBR = 2025550101\r\nNAME = QUILL MARA\r\n",
     "2025550101", "QUILL MARA", "0314", "0926"},
    {"no blanks", "\r\nDATE=0314\r\nTIME=0926\r\nNMBR=2025550101\r\nNAME=QUILL MARA\r\n", "2025550101",
     "QUILL MARA", "0314", "0926"},
    {"a blank after only", "\r\nDATE= 0314\r\nTIME= 0926\r\nNMBR= 2025550101\r\nNAME= QUILL MARA\r\n",
     "2025550101", "QUILL MARA", "0314", "0926"},
    {"no name", "\r\nDATE = 0314\r\nTIME = 0926\r\nNMBR = 2025550101\r\n", "2025550101", "", "0314", "0926"},
    {"name first", "\r\nDATE = 0314\r\nTIME = 0926\r\nNAME = QUILL MARA\r\nNMBR = 2025550101\r\n",
     "2025550101", "QUILL MARA", "0314", "0926"},
    {"name O beside a number", "\r\nDATE = 0314\r\nTIME = 0926\r\nNMBR = 2025550101\r\nNAME = O\r\n",
     "2025550101", "", "0314", "0926"},
    {"name P first", "\r\nDATE = 0314\r\nTIME = 0926\r\nNAME = P\r\nNMBR = 2025550101\r\n", "2025550101", "",
     "0314", "0926"},
    {"name starting with digits",
     "\r\nDATE = 0314\r\nTIME = 0926\r\nNMBR = 2025550101\r\nNAME = 3 ARROWS INC\r\n", "2025550101",
     "3 ARROWS INC", "0314", "0926"},
    {"no date and time", "\r\nNMBR = 2025550101\r\nNAME = QUILL MARA\r\n", "2025550101", "QUILL MARA", "",
     ""},
    {"empty date and time", "\r\nDATE = \r\nTIME = \r\nNMBR = 2025550101\r\nNAME = QUILL MARA\r\n",
     "2025550101", "QUILL MARA", "", ""},
    {"empty date", "\r\nDATE =\r\nTIME = 0926\r\nNMBR = 2025550101\r\nNAME = QUILL MARA\r\n", "2025550101",
     "QUILL MARA", "", "0926"},
    {"DDN_NMBR", "\r\nDATE = 0314\r\nTIME = 0926\r\nDDN_NMBR = 2025550101\r\nNAME = QUILL MARA\r\n",
     "2025550101", "QUILL MARA", "0314", "0926"},
    {"DDN", "\r\nDATE = 0314\r\nTIME = 0926\r\nDDN = 2025550101\r\n", "2025550101", "", "0314", "0926"},
    {"NBR", "\r\nTIME = 0926\r\nNBR = 2025550101\r\nNAME = QUILL MARA\r\n", "2025550101", "QUILL MARA", "",
     "0926"},
    {"private", "\r\nDATE = 0314\r\nTIME = 0926\r\nNMBR = P\r\n", "P", "", "0314", "0926"},
    {"out of area with a name", "\r\nDATE = 0314\r\nTIME = 0926\r\nNMBR = O\r\nNAME = O\r\n", "O", "", "0314",
     "0926"},
    {"extra lines before and after",
     "\r\nMESG = 06014C\r\nDATE = 0314\r\nTIME = 0926\r\nNMBR = 2025550101\r\nNAME = QUILL MARA\r\nMESG = "
     "0A\r\n",
     "2025550101", "QUILL MARA", "0314", "0926"},
    {"the labelled form with colons",
     "TIME: 03-14 09:26\r\nCALLER NUMBER: 2025550123\r\nCALLER NAME: VOSS HENRIK\r\n", "2025550123",
     "VOSS HENRIK", "0314", "0926"},
    {"labels in lower case", "\r\ndate = 0314\r\ntime = 0926\r\nnmbr = 2025550101\r\nname = QUILL MARA\r\n",
     "2025550101", "QUILL MARA", "0314", "0926"},
    {"labels in mixed case with colons",
     "Time: 03-14 09:26\r\nCaller Number: (202) 555-0123\r\nCaller Name: Voss Henrik\r\n", "2025550123",
     "Voss Henrik", "0314", "0926"},
    {"a number in groups", "\r\nDATE = 0314\r\nTIME = 0926\r\nNMBR = 202 555 0101\r\nNAME = QUILL MARA\r\n",
     "2025550101", "QUILL MARA", "0314", "0926"},
    {"a short number", "\r\nNMBR = 4357\r\nNAME = FRONT DESK\r\n", "4357", "FRONT DESK", "", ""},
    {"an international number", "\r\nDATE = 0314\r\nTIME = 0926\r\nNMBR = 011441632960018\r\n",
     "011441632960018", "", "0314", "0926"},
    {"a name of digits and letters",
     "\r\nDATE = 0314\r\nTIME = 0926\r\nNMBR = 2025550101\r\nNAME = 3M CANADA\r\n", "2025550101", "3M CANADA",
     "0314", "0926"},
    {"a name of two letters first", "\r\nTIME = 0926\r\nNAME = JO\r\nNMBR = 2025550101\r\n", "2025550101",
     "JO", "", "0926"},
    {"a name in Windows-1252", "\r\nNMBR = 2025550101\r\nNAME = CAF\xc9 M\xdcLLER\r\n", "2025550101",
     "CAF\u00c9 M\u00dcLLER", "", ""},
    {"an empty name before the number", "\r\nDATE = 0314\r\nTIME = 0926\r\nNAME =\r\nNMBR = 2025550101\r\n",
     "2025550101", "", "0314", "0926"},
    {"out of area, digits on the next line",
     "\r\nDATE = 0314\r\nTIME = 0926\r\nNMBR = O\r\nMESG = 2025550101\r\n", "O", "", "0314", "0926"},
    {"private in words", "\r\nDATE = 0314\r\nTIME = 0926\r\nNMBR = PRIVATE\r\n", "P", "", "0314", "0926"},
    {"the unformatted form",
     "\r\nMESG = 80220108303331343039323602"
     "0A32303235353530313031070A5155494C4C204D4152414B\r\n",
     "2025550101", "QUILL MARA", "0314", "0926"},
    {"the unformatted form with blanks and no name",
     "\r\nMESG = 04 12 30 33 31 34 30 39 32 36 33 31 32 35 35 35 30 31 38 38 37\r\n", "3125550188", "",
     "0314", "0926"},
    {"the unformatted form of a private caller",
     "\r\nMESG = 80 10 01 08 30 33 31 34 30 39 32 36 04 01 50 08 01 50 5A\r\n", "P", "", "0314", "0926"},
    {"a name with RING in it",
     "\r\nDATE = 0314\r\nTIME = 0926\r\nNMBR = 2025550101\r\nNAME = SPRINGER CO\r\n", "2025550101",
     "SPRINGER CO", "0314", "0926"},
};

// Compares all four fields and carries on after a mismatch, so one run shows everything that is
// wrong with a message. The text in where is printed with each failure, as the line number alone
// would not tell which case of the table was running.
void ExpectDecoded(const CCallerIdModem& matcher, const MessageCase& c, const std::string& where) {
    const CallerIdFields& fields = matcher.Fields();
    EXPECT_EQ(fields.number, c.number) << where;
    EXPECT_EQ(fields.name, c.name) << where;
    EXPECT_EQ(fields.date, c.date) << where;
    EXPECT_EQ(fields.time, c.time) << where;
}

// The format number selects the patterns tried, yet each message must decode to the same fields
// under all seven. A pattern added for one format therefore has to be weighed against the whole
// table, not just against the messages it was written for.
TEST(CallerIdFileTest, EveryModemFormDecodesWhateverCommandWasFound) {
    const CProfileFile cid = ShippedCallerIdFile();
    for (int format = 0; format <= 6; ++format) {
        for (const MessageCase& c : ModemMessages) {
            // A new matcher for each message keeps fields decoded from one case out of the next.
            CCallerIdModem matcher;
            const std::string where = std::string(c.what) + " with format " + std::to_string(format);
            // Stops the test at the first message that does not match, since its fields would tell
            // nothing.
            ASSERT_TRUE(matcher.MatchCallerIdBlock(cid, format, c.text)) << where;
            ExpectDecoded(matcher, c, where);
        }
    }
}

// Command echoes, results and a date and time without any number or name must not count as a call.
// The patterns have to be loose enough for the table above and still refuse these.
TEST(CallerIdFileTest, ModemChatterIsNoMessage) {
    const CProfileFile cid = ShippedCallerIdFile();
    for (const QByteArray text :
         {"\r\nOK\r\n\r\nOK\r\n", "\r\nNO CARRIER\r\n", "AT+VCID=1\r\r\nOK\r\n",
          "\r\nDATE = 0314\r\nTIME = 0926\r\n", "\r\nPOWER ON OK\r\n", "\r\nMESG = 06014C\r\n"}) {
        CCallerIdModem matcher;
        EXPECT_FALSE(matcher.MatchCallerIdBlock(cid, 1, text)) << text.toStdString();
    }
}

// The last byte of the frame is its checksum, which the test below overwrites.
QByteArray Frame(char type, const QByteArray& body) {
    return NetworkFrame(type, body);
}

// In the cases below, kind 1 carries date and time, 2 the number, 7 the name, and 4 the reason why
// there is no number.
QByteArray Field(char kind, const QByteArray& value) {
    return FrameField(kind, value);
}

// The single message is one run of text, eight digits of date and time and then the number or a
// reason letter; the multiple message is made of fields, any of which may be absent. Bytes ahead
// of the frame, as in the last case, are passed over.
TEST(CallerIdFileTest, TheNetworksTwoFormsDecodeForTheUnits) {
    const MessageCase cases[]{
        {"single message", Frame('\x04', "031409262025550101"), "2025550101", "", "0314", "0926"},
        {"single message, private", Frame('\x04', "03140926P"), "P", "", "0314", "0926"},
        {"multiple message",
         Frame('\x80', Field(1, "03140926") + Field(2, "2025550101") + Field(7, "QUILL MARA")), "2025550101",
         "QUILL MARA", "0314", "0926"},
        {"multiple message, out of area", Frame('\x80', Field(1, "03140926") + Field(4, "O") + Field(8, "O")),
         "O", "", "0314", "0926"},
        {"multiple message of only a reason", Frame('\x80', Field(4, "P")), "P", "", "", ""},
        {"multiple message, a name of digits and Windows-1252",
         Frame('\x80', Field(1, "03140926") + Field(2, "2025550101") + Field(7, "24 HR CAF\xc9")),
         "2025550101", "24 HR CAF\u00c9", "0314", "0926"},
        {"multiple message without a date",
         "\x01\x02" + Frame('\x80', Field(2, "2025550188") + Field(7, "VOSS HENRIK")), "2025550188",
         "VOSS HENRIK", "", ""},
    };
    const CProfileFile cid = ShippedCallerIdFile();
    for (const MessageCase& c : cases) {
        // The zero byte is no checksum but the sign to leave the frame's own in place. A 7 would
        // otherwise read as an eleventh digit of 2025550101, and a K would turn QUILL MARA into
        // QUILL MARAK.
        for (const char checksum : {'\0', '7', 'K'}) {
            // Works on a copy, so each checksum is put into an intact frame.
            QByteArray text = c.text;
            if (checksum)
                text.back() = checksum; // a damaged checksum that looks like a digit or a letter
            CutNetworkFrame(text);
            CCallerIdModem matcher;
            ASSERT_TRUE(matcher.MatchCallerIdBlock(cid, 0, text)) << c.what;
            ExpectDecoded(matcher, c, c.what);
        }
    }
}

} // namespace
} // namespace zeb
