#include "import/SourceText.h"

#include "platform/CodePage.h"

#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace zeb {
namespace {

/// The code pages that a dBASE header can name, by the names that the converter knows them by.
constexpr std::pair<std::uint8_t, const char*> DbaseCodePages[]{
    {0x01, "IBM437"},       {0x02, "IBM850"},       {0x03, "windows-1252"}, {0x57, "windows-1252"},
    {0x64, "IBM852"},       {0x65, "IBM866"},       {0x66, "IBM865"},       {0x67, "IBM861"},
    {0x6A, "IBM737"},       {0x6B, "IBM857"},       {0x78, "Big5"},         {0x79, "EUC-KR"},
    {0x7A, "GBK"},          {0x7B, "Shift_JIS"},    {0x7D, "windows-1255"}, {0x7E, "windows-1256"},
    {0xC8, "windows-1250"}, {0xC9, "windows-1251"}, {0xCA, "windows-1254"}, {0xCB, "windows-1253"},
};

/// Letters with a stroke or a bar have no decomposition, but an obvious unaccented form.
constexpr std::pair<char16_t, char16_t> PlainForms[]{
    {u'Ł', u'L'}, {u'ł', u'l'}, {u'Đ', u'D'}, {u'đ', u'd'}, {u'Ħ', u'H'}, {u'ħ', u'h'}, {u'ı', u'i'},
    {u'Ŧ', u'T'}, {u'ŧ', u't'}, {u'Ŀ', u'L'}, {u'ŀ', u'l'}, {u'ƒ', u'f'}, {u'ǥ', u'g'}, {u'Ǥ', u'G'},
};

bool IsStorable(const QString& text) {
    return ToWindows1252(text).has_value() && !text.contains(QChar::Null);
}

/// The unaccented form of one character, or nothing.
std::optional<QString> PlainForm(const QString& character) {
    for (const auto& [letter, plain] : PlainForms) {
        if (character == QChar(letter))
            return QString(QChar(plain));
    }
    QString plain;
    for (const QChar part : character.normalized(QString::NormalizationForm_KD)) {
        if (!part.isMark())
            plain += part;
    }
    if (plain.isEmpty() || plain == character || !IsStorable(plain))
        return std::nullopt;
    return plain;
}

} // namespace

QString DecodeTextFile(const QByteArray& bytes) {
    if (const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*marked);
        return decoder.decode(bytes);
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? FromWindows1252({bytes.constData(), static_cast<std::size_t>(bytes.size())})
                           : text;
}

QString DecodeDbaseText(std::string_view bytes, std::uint8_t codePage) {
    for (const auto& [code, name] : DbaseCodePages) {
        if (code != codePage || code == 0x03 || code == 0x57)
            continue;
        QStringDecoder decoder(name);
        if (decoder.isValid())
            return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    }
    return FromWindows1252(bytes);
}

std::optional<QString> FoldToStorable(const QString& text) {
    const bool plainAscii =
        std::ranges::all_of(text, [](QChar c) { return c.unicode() > 0 && c.unicode() < 0x80; });
    if (plainAscii)
        return text;
    const QString composed = text.normalized(QString::NormalizationForm_C);
    if (IsStorable(composed))
        return composed;
    QString folded;
    for (const char32_t code : composed.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        if (IsStorable(character)) {
            folded += character;
        } else if (const std::optional<QString> plain = PlainForm(character)) {
            folded += *plain;
        } else {
            return std::nullopt;
        }
    }
    return folded;
}

} // namespace zeb
