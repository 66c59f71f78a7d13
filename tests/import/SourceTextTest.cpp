#include "import/SourceText.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

namespace zeb {
namespace {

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

TEST(SourceText, ADbaseValueIsReadInTheCodePageOfItsTable) {
    const struct {
        std::uint8_t codePage;
        const char* bytes;
        const char* text;
    } cases[]{
        {0x03, "M\xFCller", "Müller"},
        {0x57, "M\xFCller", "Müller"},
        {0x00, "M\xFCller", "Müller"},
        {0x01, "M\x81ller", "Müller"},
        {0x02, "\x9D", "Ø"},
        {0x01, "\x9D", "¥"},
        {0xC8,
         "\xB3\xF3"
         "d\x9F",
         "łódź"},
        {0x42, "abc", "abc"},
    };
    for (const auto& [codePage, bytes, text] : cases)
        EXPECT_EQ(DecodeDbaseText(bytes, codePage), QString::fromUtf8(text)) << int(codePage) << ' ' << text;
}

TEST(SourceText, ALetterTheTablesLackBecomesItsUnaccentedFormOrNothing) {
    const struct {
        const char* text;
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
