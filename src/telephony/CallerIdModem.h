#pragma once

#include <QByteArray>
#include <QString>

namespace zeb {

class CProfileFile;

/// What a pattern took from a caller-ID message. A flag is false when its token was tried and failed;
/// a pattern without such a token leaves it true and the text empty.
struct CallerIdFields {
    QByteArray date;   ///< Month and day, two digits each, as far as found.
    QByteArray time;   ///< Hour and minutes, two digits each, as far as found.
    QByteArray number; ///< Digits, or "O" (out of area) or "P" (private).
    QString name;
    bool dateValid = true;
    bool timeValid = true;
    bool numberValid = true;
    bool nameValid = true;
};

/// The pattern matcher of caller-ID messages. A pattern is a row of tokens, each between '<' and '>',
/// applied left to right, each taking what it used from the front of the text:
///
///     <DATE = ><%MM%DD><TIME = ><%hh%mm><NMBR = ><%NUMB><NAME = ><%NAME>
///
/// %MARKER, %MM, %DD, %MM%DD, %hh, %mm, %hh%mm, %NUMB, %NAME, %+1 and %ASCII find their fields; &RING
/// drops ring lines; any other text is looked for as it stands, letters of either case alike. In a text
/// message %NUMB and %NAME look only in the line where they start: a number of 3 to 20 digits, written
/// with blanks, dashes, dots or brackets or without, and a name of two characters or more, digits and
/// Windows-1252 letters included. After %MARKER, or %ASCII which decodes the hex pairs of one line, the
/// text is a network message, in which lines mean nothing. Nothing read can make it read past the text,
/// loop without end or fail otherwise than by not matching.
class CCallerIdModem {
public:
    /// True when `pattern` matches `text`; the fields then hold what it found.
    bool ParseCallerIdTemplate(QByteArray text, const QByteArray& pattern);

    /// Tries the patterns of [BlockNN] for `format` in their order, then those of the block numbered by
    /// [CidEnable] count. A missing or empty pattern matches nothing.
    bool MatchCallerIdBlock(const CProfileFile& cid, int format, const QByteArray& text);

    [[nodiscard]] const CallerIdFields& Fields() const { return m_fields; }

    /// The first pattern that had an empty token ("<>", or a '<' at its end), since the matcher was made.
    [[nodiscard]] const QByteArray& BrokenPattern() const { return m_brokenPattern; }

private:
    bool NextTemplateToken(QByteArray& pattern);
    bool MatchCallerIdToken(const QByteArray& text);
    bool MatchDate(const QByteArray& text);
    bool MatchTime(const QByteArray& text);
    bool MatchNumber(const QByteArray& text);
    bool MatchName(const QByteArray& text);
    /// Where a number or a name may be looked for: its line of a text message, or all of a network message.
    [[nodiscard]] std::pair<qsizetype, qsizetype> FieldRange(const QByteArray& text) const;

    CallerIdFields m_fields;
    QByteArray m_token;
    qsizetype m_used = 0;
    bool m_frame = false; ///< The text is now the bytes of a network message (after %MARKER or %ASCII).
    QByteArray m_brokenPattern;
};

} // namespace zeb
