/*
 * Matches caller-ID messages against patterns and collects the date, time, number and name they
 * carry. MatchCallerIdBlock reads patterns from a profile and hands them one by one to
 * ParseCallerIdTemplate, which takes a token off the pattern, lets the matching method find it and
 * cuts what was used off the text. The methods pass results through members: m_token is the
 * current token, m_used the length to cut, and m_frame says whether the text is now raw bytes.
 * m_used serves the pattern first and the text next, so each cut must come before the next step
 * overwrites it.
 */
#include "telephony/CallerIdModem.h"

#include "platform/CodePage.h"
#include "platform/ProfileFile.h"
#include "telephony/CallerIdText.h"

namespace zeb {
namespace {

// A longer token is cut to this length for matching, but is still removed whole from the pattern.
constexpr qsizetype MaxTokenLength = 99;

bool Between(char c, char low, char high) {
    return c >= low && c <= high;
}
bool IsDigit(char c) {
    return Between(c, '0', '9');
}
bool IsLetter(char c) {
    return Between(c, 'A', 'Z') || Between(c, 'a', 'z');
}
/// Windows-1252 letters and signs, such as the accented letters of a name.
bool IsHighCharacter(char c) {
    // char may be signed, and then such a byte is negative and would compare below 0x80 without
    // the cast.
    return static_cast<unsigned char>(c) >= 0x80;
}
bool IsNameStart(char c) {
    return IsLetter(c) || IsDigit(c) || IsHighCharacter(c);
}
bool IsNameCharacter(char c) {
    // A control character, such as a line break or the next type byte of a network message, ends a
    // name.
    return Between(c, ' ', '~') || IsHighCharacter(c);
}
bool IsLineBreak(char c) {
    return c == '\r' || c == '\n';
}
bool IsHexDigit(char c) {
    return IsDigit(c) || Between(c, 'A', 'F') || Between(c, 'a', 'f');
}

/// Where the line of a field starts and ends in `text`: line breaks at the front are passed over, so a
/// field may follow the line before it, and the next line break ends it.
std::pair<qsizetype, qsizetype> FieldLine(const QByteArray& text) {
    // For "\r\nSMITH\r" this gives 2 and 7. A text of line breaks alone gives an empty range at
    // its end.
    qsizetype start = 0;
    while (start < text.size() && IsLineBreak(text[start]))
        ++start;
    qsizetype end = start;
    while (end < text.size() && !IsLineBreak(text[end]))
        ++end;
    return {start, end};
}

/// The first place of `token` in `text`, letters of either case alike.
qsizetype FindLabel(const QByteArray& text, const QByteArray& token) {
    // The sizes are signed, so a token longer than the text ends the loop at once.
    for (qsizetype at = 0; at + token.size() <= text.size(); ++at) {
        if (qstrnicmp(text.constData() + at, token.constData(), token.size()) == 0)
            return at;
    }
    return -1;
}

/// Whether the two characters at `at` are `first` then `second` ranges.
bool PairAt(const QByteArray& text, qsizetype at, char firstLow, char firstHigh, char secondLow,
            char secondHigh) {
    return at >= 0 && at + 1 < text.size() && Between(text[at], firstLow, firstHigh) &&
           Between(text[at + 1], secondLow, secondHigh);
}

qsizetype FindMonth(const QByteArray& text) {
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        // Accepts 01 to 09 and 10 to 12, so a pair such as "00" or "14" is passed over.
        if (PairAt(text, at, '0', '0', '1', '9') || PairAt(text, at, '1', '1', '0', '2'))
            return at;
    }
    return -1;
}

qsizetype FindHour(const QByteArray& text) {
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (PairAt(text, at, '0', '2', '0', '9'))
            return at;
    }
    return -1;
}

/// The first of `from` .. `from + count - 1` where the pair starts.
qsizetype FindPair(const QByteArray& text, qsizetype from, qsizetype count, char firstHigh) {
    // PairAt refuses positions past the end, so the range may reach beyond the text. firstHigh
    // limits the tens digit: '3' for days, '5' for minutes.
    for (qsizetype at = from; at < from + count; ++at) {
        if (PairAt(text, at, '0', firstHigh, '0', '9'))
            return at;
    }
    return -1;
}

int HexValue(char c) {
    if (Between(c, 'a', 'f'))
        return c - 'a' + 10;
    // 'A' is 65, so taking off 55 gives 10.
    return IsDigit(c) ? c - '0' : c - 55;
}

QByteArray FromHexPairs(const QByteArray& text) {
    QByteArray bytes;
    for (qsizetype at = 0; at + 1 < text.size(); at += 2) {
        // "4A" gives 4 * 16 + 10 = 74. In a frame the text has not been filtered for hex digits,
        // and the mask keeps the result within a byte for other characters too. An odd last digit
        // is dropped.
        bytes += static_cast<char>((HexValue(text[at]) * 16 + HexValue(text[at + 1])) & 0xFF);
    }
    return bytes;
}

/// A modem's unformatted line, such as "MESG = 80 1A 01 08 ...": the hex digits of the line only, with
/// whatever stands between the pairs passed over. A network message among them loses its checksum.
QByteArray FromHexLine(const QByteArray& text) {
    const auto [start, end] = FieldLine(text);
    QByteArray digits;
    for (qsizetype at = start; at < end; ++at) {
        if (IsHexDigit(text[at]))
            digits += text[at];
    }
    QByteArray bytes = FromHexPairs(digits);
    if (bytes.size() >= 2 && (bytes[0] == '\x04' || bytes[0] == '\x80')) {
        // Two bytes for type and length, then the body. "04 02 31 32 9F" makes five bytes, the
        // length byte says 2, and the cut at 4 drops the 9F. A message shorter than it claims is
        // left whole.
        const qsizetype length = 2 + static_cast<unsigned char>(bytes[1]);
        if (length <= bytes.size())
            bytes.truncate(length);
    }
    return bytes;
}

} // namespace

bool CCallerIdModem::MatchCallerIdBlock(const CProfileFile& cid, int format, const QByteArray& text) {
    const auto tryBlock = [&](int block) {
        // Format 3 reads the section "Block03". The clamp keeps the number at two digits whatever
        // the caller or the profile gives.
        const QString section = QStringLiteral("Block%1").arg(std::clamp(block, 0, 99), 2, 10, QChar('0'));
        const int count = std::clamp(cid.Integer(section, "count").value_or(0), 0, 99);
        for (int k = 1; k <= count; ++k) {
            const QString key = QStringLiteral("format%1").arg(k, 2, 10, QChar('0'));
            const QByteArray pattern = cid.Text(section, key).value_or(QString()).left(399).toLatin1();
            // Blank patterns have to be skipped here: without a token the parser's loop would not
            // run and the pattern would count as a match.
            if (!pattern.trimmed().isEmpty() && ParseCallerIdTemplate(text, pattern))
                return true;
        }
        return false;
    };
    // The second block is tried only if the first gave no match. After a failure Fields() holds
    // what the last pattern tried had found.
    return tryBlock(format) || tryBlock(cid.Integer("CidEnable", "count").value_or(0));
}

bool CCallerIdModem::ParseCallerIdTemplate(QByteArray text, const QByteArray& patternText) {
    m_fields = {};
    m_used = 0;
    m_frame = false;
    QByteArray pattern = patternText;
    bool result = true;
    while (result && pattern.contains('<')) {
        if (!NextTemplateToken(pattern)) {
            // The first broken pattern is kept and later ones do not replace it, as the matcher
            // goes on to other patterns.
            if (m_brokenPattern.isEmpty())
                m_brokenPattern = patternText;
            result = false;
            break;
        }
        // Must come before the token is matched, because matching puts the length used in the text
        // into the same m_used.
        pattern.remove(0, m_used);
        if (m_token == "%ASCII") {
            // In a frame all of the text is decoded, otherwise the hex digits of its first line
            // with content. The decoded bytes replace the text, so what followed that line is gone
            // for later tokens.
            text = m_frame ? FromHexPairs(text) : FromHexLine(text);
            m_frame = true;
        } else if (m_token == "&RING") {
            RemoveRingLines(text);
        } else if (MatchCallerIdToken(text)) {
            text.remove(0, m_used);
        } else {
            result = false;
        }
    }
    // A caller out of area or private has no name to find, so a name token that failed does not
    // spoil the match.
    if (m_fields.number == "O" || m_fields.number == "P") {
        m_fields.name.clear();
        m_fields.nameValid = true;
        result = true;
    }
    // Checked last, so it also overrides the rule above: when the text is used up and more than
    // one character of the pattern is left, there is no match.
    if (text.isEmpty() && pattern.trimmed().size() > 1)
        result = false;
    return result;
}

bool CCallerIdModem::NextTemplateToken(QByteArray& pattern) {
    const qsizetype open = pattern.indexOf('<');
    qsizetype close = pattern.indexOf('>', open + 1);
    if (close < 0)
        close = pattern.size();
    m_token = pattern.mid(open + 1, close - open - 1).left(MaxTokenLength);
    // Counted from the start of the pattern, so anything before the '<' goes too. For
    // "<%NUMB><NAME = >" the token is "%NUMB" and 7 characters are used. Without a '>' the token
    // runs to the end.
    m_used = std::min(close + 1, pattern.size());
    return !m_token.isEmpty();
}

bool CCallerIdModem::MatchCallerIdToken(const QByteArray& text) {
    if (m_token == "%MM" || m_token == "%DD" || m_token == "%MM%DD")
        return MatchDate(text);
    if (m_token == "%hh" || m_token == "%mm" || m_token == "%hh%mm")
        return MatchTime(text);
    if (m_token == "%NUMB")
        return MatchNumber(text);
    if (m_token == "%NAME")
        return MatchName(text);
    if (m_token == "%MARKER") {
        for (qsizetype at = 0; at < text.size() - 10; at += 3) {
            if (text.mid(at, 9) == "UUUUUUUUU") {
                // The whole run: the fields' search starts at the message, however long the run was.
                m_used = at + 9;
                while (m_used < text.size() && text[m_used] == 'U')
                    ++m_used;
                // From here on FieldRange spans the whole text, and a later %ASCII decodes all of
                // it.
                m_frame = true;
                return true;
            }
        }
        return false;
    }
    if (m_token == "%+1") {
        m_used = 1;
        return !text.isEmpty();
    }
    // An unknown field token fails the pattern rather than being searched for as a label.
    if (m_token.startsWith('%'))
        return false;
    const qsizetype found = FindLabel(text, m_token);
    // What stands before the label is used up with it: in "\r\nDATE = 0314" the label "DATE = " is
    // found at 2, 9 characters go and "0314" is left. If nothing was found the value means
    // nothing, and the caller does not use it.
    m_used = found + m_token.size();
    return found >= 0;
}

bool CCallerIdModem::MatchDate(const QByteArray& text) {
    m_fields.dateValid = false;
    if (m_token == "%DD") {
        const qsizetype day = FindPair(text, 0, 4, '3');
        if (day < 0)
            return false;
        // Appended to the month, so %MM has to come before %DD in a pattern for the date to read
        // month first.
        m_fields.date += text.mid(day, 2);
        m_used = std::min(day + 4, text.size());
        return m_fields.dateValid = true;
    }
    const qsizetype month = FindMonth(text);
    if (month < 0)
        return false;
    m_fields.date = text.mid(month, 2);
    m_used = month + 2;
    if (m_token == "%MM%DD") {
        // The day must start right after the month or one character later: "03/14" gives "0314",
        // while two separators fail.
        const qsizetype day = FindPair(text, month + 2, 2, '3');
        if (day < 0) {
            // A month without its day is not left behind as half a date.
            m_fields.date.clear();
            return false;
        }
        m_fields.date += text.mid(day, 2);
        m_used = day + 2;
    }
    return m_fields.dateValid = true;
}

bool CCallerIdModem::MatchTime(const QByteArray& text) {
    m_fields.timeValid = false;
    if (m_token == "%mm") {
        const qsizetype minutes = FindPair(text, 0, 4, '5');
        if (minutes < 0)
            return false;
        // Joins the hour that an earlier %hh stored.
        m_fields.time += text.mid(minutes, 2);
        m_used = minutes + 2;
        return m_fields.timeValid = true;
    }
    const qsizetype hour = FindHour(text);
    if (hour < 0)
        return false;
    m_fields.time = text.mid(hour, 2);
    m_used = hour + 2;
    if (m_token == "%hh%mm") {
        // As with the day, one separator may stand between: "09:26" gives "0926".
        const qsizetype minutes = FindPair(text, hour + 2, 2, '5');
        if (minutes < 0) {
            m_fields.time.clear();
            return false;
        }
        m_fields.time += text.mid(minutes, 2);
        m_used = minutes + 2;
    }
    return m_fields.timeValid = true;
}

std::pair<qsizetype, qsizetype> CCallerIdModem::FieldRange(const QByteArray& text) const {
    // Lines mean nothing in the bytes of a network message.
    return m_frame ? std::pair<qsizetype, qsizetype>{0, text.size()} : FieldLine(text);
}

bool CCallerIdModem::MatchNumber(const QByteArray& text) {
    m_fields.numberValid = false;
    const auto [line, lineEnd] = FieldRange(text);
    qsizetype start = line;
    // The first digit must stand within 30 characters of the start; the number itself may run on
    // beyond them.
    while (start < std::min(line + 30, lineEnd) && !IsDigit(text[start]))
        ++start;
    if (start < std::min(line + 30, lineEnd)) {
        QByteArray digits;
        qsizetype at = start;
        qsizetype end = start; // after the last digit
        for (; at < lineEnd; ++at) {
            const char c = text[at];
            if (IsDigit(c)) {
                digits += c;
                // Separators after the last digit stay in the text. "(555) 123-4567  " gives
                // "5551234567" and uses 14 characters, not the two blanks.
                end = at + 1;
            } else if (c != '-' && c != '(' && c != ')' && c != ' ' && c != '.') {
                break;
            }
        }
        if (digits.size() >= 3 && digits.size() <= 20) {
            m_fields.number = digits;
            m_used = end;
            return m_fields.numberValid = true;
        }
    }
    // Reached when there was no digit or the count was out of range. "OUT OF AREA" gives "O" and
    // "PRIVATE" gives "P"; the rest of the word stays in the text, where a following label search
    // passes over it.
    for (qsizetype at = line; at < std::min(line + 10, lineEnd); ++at) {
        if (text[at] == 'O' || text[at] == 'P') {
            m_fields.number = text.mid(at, 1);
            m_used = at + 1;
            return m_fields.numberValid = true;
        }
    }
    return false;
}

bool CCallerIdModem::MatchName(const QByteArray& text) {
    m_fields.nameValid = false;
    const auto [line, lineEnd] = FieldRange(text);
    const qsizetype searchEnd = std::min(line + 10, lineEnd);
    qsizetype start = line;
    while (start < searchEnd && !IsNameStart(text[start]))
        ++start;
    if (start >= searchEnd)
        return false;
    qsizetype end = start;
    while (end < lineEnd && IsNameCharacter(text[end]))
        ++end;
    const QByteArray name = text.mid(start, end - start).trimmed();
    // More than four characters are enough; a shorter name needs two and must not start with a
    // small letter. "Li" and "smith" pass, "li" does not.
    const bool accepted = name.size() > 4 || (name.size() >= 2 && !Between(name[0], 'a', 'z'));
    if (!accepted)
        return false;
    m_fields.name = FromWindows1252(std::string_view(name.constData(), name.size()));
    // Blanks trimmed off the end of the name are still used up.
    m_used = end;
    return m_fields.nameValid = true;
}

} // namespace zeb
