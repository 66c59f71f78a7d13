/*
 * Checks how imported bytes become text and how that text is made fit for storing. Whole text
 * files go through DecodeTextFile in one call, while a dBase table goes through a CDbaseText that
 * is built from two header values, samples the values, chooses a code page and then decodes.
 * FoldToStorable is checked last, on text that is already decoded. Each test walks a table of
 * cases whose first column, or whose text, names the case that failed.
 */
#include "import/SourceText.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

namespace zeb {
namespace {

// WriteBom puts the byte order mark in front of the text, which is what lets the reader tell
// UTF-16 LE from BE.
QByteArray Encoded(QStringConverter::Encoding encoding, const QString& text) {
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

TEST(SourceText, ATextFileIsReadByItsMarkOrAsUtf8OrElseAsWindows1252) {
    const QString text = QString::fromUtf8("Zoë;Müller €");
    const struct {
        const char* what;
        QByteArray bytes;
        QString text;
    } cases[]{
        {"UTF-8 with its mark", Encoded(QStringConverter::Utf8, text), text},
        {"UTF-8 without", text.toUtf8(), text},
        {"UTF-16 LE", Encoded(QStringConverter::Utf16LE, text), text},
        {"UTF-16 BE", Encoded(QStringConverter::Utf16BE, text), text},
        {"Windows-1252", "Zo\xEB;M\xFCller \x80", text},
        {"plain ASCII", "a,b", "a,b"},
    };
    for (const auto& [what, bytes, decoded] : cases)
        EXPECT_EQ(DecodeTextFile(bytes), decoded) << what;
}

TEST(SourceText, ADbaseTableIsReadInTheCodePageItNamesOrElseInTheOneItsTextReadsIn) {
    // The version byte matters where no usable code page is stated: 0xFC under code 0x00 is read
    // as Windows-1252 for VisualFoxPro.
    constexpr std::uint8_t DbaseIII = 0x83, FoxPro = 0xF5, VisualFoxPro = 0x30;
    // Some literals are split in two because a hex escape takes in following hex digits: "\xF3d"
    // would be one escape, not the byte 0xF3 and a "d".
    const struct {
        const char* what;
        std::uint8_t codePage;
        std::uint8_t version;
        std::vector<QByteArray>
            values; ///< The first is the one decoded; the others are the rest of the table.
        bool memo;
        const char* text;
    } cases[]{
        {"Windows-1252", 0x03, DbaseIII, {"M\xFCller"}, false, "Müller"},
        {"Windows-1252 by its other code", 0x57, DbaseIII, {"M\xFCller"}, false, "Müller"},
        {"DOS 437", 0x01, DbaseIII, {"M\x81ller"}, false, "Müller"},
        {"DOS 850", 0x02, DbaseIII, {"\x9D"}, false, "Ø"},
        {"DOS 437 has no Ø there", 0x01, DbaseIII, {"\x9D"}, false, "¥"},
        {"Windows-1250",
         0xC8,
         DbaseIII,
         {"\xB3\xF3"
          "d\x9F"},
         false,
         "łódź"},
        {"unknown code, plain ASCII", 0x42, DbaseIII, {"abc"}, false, "abc"},
        {"unstated: UTF-8", 0x00, DbaseIII, {"M\xC3\xBCller", "Jo\xC3\xA3o"}, false, "Müller"},
        {"unknown code: UTF-8", 0x42, FoxPro, {"Zo\xC3\xAB"}, false, "Zoë"},
        {"unstated: DOS 437",
         0x00,
         DbaseIII,
         {"M\x81ller",
          "Stra\xE1"
          "e"},
         false,
         "Müller"},
        {"unstated: DOS 850 by its capitals", 0x00, DbaseIII, {"Jo\xC6o", "\xB5vila"}, false, "João"},
        {"unstated: Windows-1252 for a Windows writer", 0x00, VisualFoxPro, {"M\xFCller"}, false, "Müller"},
        {"unstated: Windows-1252 that reads as no DOS text",
         0x00,
         DbaseIII,
         {"Ren\xE9"
          "e",
          "M\xFCller"},
         false,
         "Renée"},
        {"a soft return is a blank",
         0x01,
         DbaseIII,
         {"one\x8D\x0Atwo, then\r\nthree"},
         true,
         "one two, then\r\nthree"},
        {"a soft return after a blank adds none", 0x00, DbaseIII, {"one \x8D\x0Atwo"}, true, "one two"},
        {"a soft return outside a memo is left", 0x01, DbaseIII, {"a\x8D\x0A"}, false, "aì\n"},
    };
    for (const auto& [what, codePage, version, values, memo, text] : cases) {
        CDbaseText reader(codePage, version);
        // The whole table is sampled before Choose, since one value may not settle the page. 0xC6
        // and 0xB5 are line-drawing characters in DOS 437 but "ã" and "Á" in DOS 850, so "Jo\xC6o"
        // reads as "João".
        for (const QByteArray& value : values)
            reader.Sample(value.toStdString());
        reader.Choose();
        EXPECT_EQ(reader.Decode(values.front().toStdString(), memo), QString::fromUtf8(text)) << what;
    }
}

TEST(SourceText, ALetterTheTablesLackBecomesItsUnaccentedFormOrNothing) {
    const struct {
        const char* text;
        // Empty means that the text is refused as a whole: the emoji in "call \U0001F600" is not
        // just dropped. Letters that Windows-1252 has stay as they are, so "Dvořák" loses the mark
        // on its "ř" but keeps its "á".
        std::optional<const char*> stored;
    } cases[]{
        {"Zoë Ñandú", "Zoë Ñandú"},
        {"Łukasz Wałęsa", "Lukasz Walesa"},
        {"Dvořák Şahin Đorđe", "Dvorák Sahin Dorde"},
        {"e\u0301", "é"},
        {"ﬁle", "file"},
        {"Дмитрий", std::nullopt},
        {"李", std::nullopt},
        {"call \U0001F600", std::nullopt},
        {"broken \uFFFD", std::nullopt},
    };
    for (const auto& [text, stored] : cases) {
        const std::optional<QString> folded = FoldToStorable(QString::fromUtf8(text));
        if (stored) {
            EXPECT_EQ(folded, QString::fromUtf8(*stored)) << text;
        } else {
            EXPECT_EQ(folded, std::nullopt) << text;
        }
    }
}

} // namespace
} // namespace zeb
