#include "import/SourceText.h"

#include "platform/CodePage.h"

#include <QBuffer>
#include <QStringDecoder>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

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

/// The versions of the tables that DOS programs write: dBASE III and IV, FoxBASE and FoxPro 2.
constexpr std::uint8_t DosVersions[]{0x02, 0x03, 0x83, 0x8B, 0xCB, 0xF5, 0xFB};

/// The bytes that a text file is read in at a time.
constexpr qint64 PieceSize = 256 << 10;

/// Enough text to tell the code pages apart, little enough to keep.
constexpr std::size_t MaxSample = 1 << 20;

constexpr std::string_view SoftReturn = "\x8D\x0A";

bool IsPlainAscii(std::string_view bytes) {
    return std::ranges::all_of(bytes, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

/// A soft return marks where an editor wrapped a line: the words on either side are one blank apart.
std::string WithoutSoftReturns(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        if (bytes.substr(at, SoftReturn.size()) != SoftReturn) {
            text += bytes[at++];
            continue;
        }
        at += SoftReturn.size();
        if (!text.empty() && text.back() != ' ' && at < bytes.size() && bytes[at] != ' ')
            text += ' ';
    }
    return text;
}

/// How well a text reads: each accented Latin letter counts for it; each other character beyond ASCII (a
/// box-drawing piece, a Greek letter, a control character) and each capital in the middle of a word count
/// against it.
int LetterScore(const QString& text) {
    int score = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c.unicode() < 0x80)
            continue;
        const bool latinLetter = c.isLetter() && c.unicode() >= 0xC0 && c.unicode() < 0x250;
        const bool midWordCapital = c.isUpper() && at > 0 && text[at - 1].isLower();
        score += latinLetter && !midWordCapital ? 1 : -1;
    }
    return score;
}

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

CTextDecoder::CTextDecoder(std::unique_ptr<QIODevice> file) : m_file(std::move(file)) {
    m_encoding = QStringConverter::encodingForData(m_file->peek(4));
    if (!m_encoding) {
        QStringDecoder utf8(QStringConverter::Utf8);
        for (QByteArray piece = Read(PieceSize); !piece.isEmpty() && !utf8.hasError();
             piece = Read(PieceSize))
            const QString decoded = utf8.decode(piece);
        if (!utf8.hasError() && !m_failed)
            m_encoding = QStringConverter::Utf8;
    }
    Restart();
}

CTextDecoder::~CTextDecoder() = default;

QString CTextDecoder::Next() {
    const QByteArray piece = Read(PieceSize);
    if (!m_decoder)
        return FromWindows1252({piece.constData(), static_cast<std::size_t>(piece.size())});
    QString text = m_decoder->decode(piece);
    // A piece may end inside a character, which the next piece completes; the file's end may not.
    if (text.isEmpty() && !piece.isEmpty())
        return Next();
    return text;
}

void CTextDecoder::Restart() {
    if (!m_file->seek(0))
        m_failed = true;
    m_decoder = m_encoding ? std::make_unique<QStringDecoder>(*m_encoding) : nullptr;
}

QByteArray CTextDecoder::Read(qint64 most) {
    if (m_failed)
        return {};
    QByteArray bytes = m_file->read(most);
    if (bytes.isEmpty() && !m_file->atEnd())
        m_failed = true;
    return bytes;
}

QString DecodeTextFile(const QByteArray& bytes) {
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    CTextDecoder decoder(std::move(buffer));
    QString text;
    for (QString piece = decoder.Next(); !piece.isEmpty(); piece = decoder.Next())
        text += piece;
    return text;
}

CDbaseText::CDbaseText(std::uint8_t codePage, std::uint8_t version)
    : m_dosWriter(std::ranges::find(DosVersions, version) != std::end(DosVersions)) {
    for (const auto& [code, name] : DbaseCodePages) {
        if (code == codePage && QStringDecoder(name).isValid())
            m_encoding = name;
    }
    m_choosing = m_encoding.isEmpty();
}

void CDbaseText::Sample(std::string_view bytes) {
    if (!m_choosing || IsPlainAscii(bytes))
        return;
    if (m_validUtf8) {
        QStringDecoder utf8(QStringConverter::Utf8);
        const QString decoded =
            utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
        m_validUtf8 = !utf8.hasError();
    }
    m_sample.append(bytes).append(1, '\n');
    if (m_sample.size() >= MaxSample)
        Choose();
}

void CDbaseText::Choose() {
    if (!m_choosing)
        return;
    m_choosing = false;
    // Plain ASCII, which every candidate reads alike, leaves UTF-8 valid too.
    if (m_validUtf8) {
        m_encoding = "UTF-8";
        return;
    }
    const std::string sample = std::exchange(m_sample, {});
    const std::vector<QByteArray> candidates =
        m_dosWriter ? std::vector<QByteArray>{"IBM437", "IBM850", "windows-1252"}
                    : std::vector<QByteArray>{"windows-1252", "IBM437", "IBM850"};
    int best = std::numeric_limits<int>::min();
    QByteArray chosen;
    for (const QByteArray& candidate : candidates) {
        m_encoding = candidate;
        if (const int score = LetterScore(Decode(sample, true)); score > best) {
            best = score;
            chosen = candidate;
        }
    }
    m_encoding = chosen;
}

QString CDbaseText::Decode(std::string_view bytes, bool memo) const {
    std::string unwrapped;
    if (memo && m_encoding != "UTF-8" && bytes.find(SoftReturn) != std::string_view::npos) {
        unwrapped = WithoutSoftReturns(bytes);
        bytes = unwrapped;
    }
    if (m_encoding.isEmpty() || m_encoding == "windows-1252")
        return FromWindows1252(bytes);
    if (IsPlainAscii(bytes))
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QStringDecoder decoder(m_encoding.constData());
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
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
