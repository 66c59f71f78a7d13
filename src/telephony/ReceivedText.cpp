#include "telephony/ReceivedText.h"

#include "telephony/CallerIdText.h"

#include <QSet>

namespace zeb {
namespace {

constexpr qsizetype MarkerLength = 9;

bool IsLineBreak(char c) {
    return c == '\r' || c == '\n';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

/// The upper-cased words before the first '=' or ':' of a line, such as "DATE" or "CALLER NUMBER".
QByteArray LineLabel(const QByteArray& line) {
    qsizetype end = 0;
    while (end < line.size() && line[end] != '=' && line[end] != ':')
        ++end;
    if (end >= line.size())
        return {};
    const QByteArray label = line.left(end).trimmed().toUpper();
    return label.size() <= 20 ? label : QByteArray();
}

/// Where each frame of the network's signal starts: a run of at least nine 'U' after something else.
QList<qsizetype> FrameStarts(const QByteArray& text) {
    QList<qsizetype> starts;
    for (qsizetype at = text.indexOf(QByteArray(MarkerLength, 'U')); at >= 0;) {
        starts << at;
        qsizetype end = at;
        while (end < text.size() && text[end] == 'U')
            ++end;
        at = text.indexOf(QByteArray(MarkerLength, 'U'), end + 1);
    }
    return starts;
}

/// Whether the frame that starts at `at` still waits for bytes that its length promises.
bool FrameIncomplete(const QByteArray& text, qsizetype at) {
    qsizetype end = at;
    while (end < text.size() && text[end] == 'U')
        ++end;
    for (qsizetype type = end; type < end + 3; ++type) {
        if (type + 1 >= text.size())
            return true;
        const auto kind = static_cast<unsigned char>(text[type]);
        if (kind == 0x04 || kind == 0x80)
            return type + 3 + static_cast<unsigned char>(text[type + 1]) > text.size();
    }
    return false;
}

} // namespace

QList<QByteArray> TakeModemPieces(QByteArray& pending, LineQuiet quiet, qsizetype limit) {
    QList<QByteArray> pieces;
    qsizetype start = 0; // of the message being gathered
    QSet<QByteArray> labels;
    const auto endMessage = [&](qsizetype end) {
        const QByteArray message = pending.mid(start, end - start);
        if (!message.trimmed().isEmpty())
            pieces << message;
        start = end;
        labels.clear();
    };
    qsizetype at = 0;
    while (at < pending.size()) {
        qsizetype end = at;
        while (end < pending.size() && !IsLineBreak(pending[end]))
            ++end;
        if (end == pending.size())
            break; // a line still arriving
        qsizetype next = end;
        while (next < pending.size() && IsLineBreak(pending[next]))
            ++next;
        const QByteArray line = pending.mid(at, end - at);
        if (IsRingLine(line)) {
            endMessage(at);
            pieces << line.trimmed();
            start = next;
        } else if (const QByteArray label = LineLabel(line); !label.isEmpty()) {
            if (labels.contains(label))
                endMessage(at);
            labels.insert(label);
        }
        at = next;
        if (at - start > limit)
            endMessage(at);
    }
    if ((quiet.quiet && (at == pending.size() || quiet.silent)) || pending.size() - start > limit)
        endMessage(pending.size());
    pending.remove(0, start);
    return pieces;
}

QList<QByteArray> TakeUnitBlocks(QByteArray& pending, LineQuiet quiet) {
    if (!quiet.quiet || pending.isEmpty())
        return {};
    QList<qsizetype> starts = FrameStarts(pending);
    if (!quiet.silent && !starts.isEmpty() && FrameIncomplete(pending, starts.back()))
        return {};
    if (starts.isEmpty() || starts.front() > 0)
        starts.prepend(0);
    QList<QByteArray> blocks;
    for (qsizetype k = 0; k < starts.size(); ++k) {
        const qsizetype end = k + 1 < starts.size() ? starts[k + 1] : pending.size();
        blocks << pending.mid(starts[k], end - starts[k]);
    }
    pending.clear();
    return blocks;
}

QByteArray ReadableNumber(const QByteArray& text) {
    for (const QByteArray& line : text.split('\n')) {
        const QByteArray label = LineLabel(line);
        // The modem's echo of a command, such as the dialling of a call, is no caller, and the hex pairs
        // of a network message are no number.
        if (label.contains("DATE") || label.contains("TIME") || label == "MESG" ||
            line.trimmed().toUpper().startsWith("AT"))
            continue;
        for (qsizetype at = 0; at < line.size(); ++at) {
            if (!IsDigit(line[at]))
                continue;
            QByteArray digits;
            qsizetype end = at;
            qsizetype last = at; // the last digit
            for (; end < line.size(); ++end) {
                const char c = line[end];
                if (IsDigit(c)) {
                    digits += c;
                    last = end;
                } else if (!QByteArray(" -.()").contains(c)) {
                    break;
                }
            }
            // A number that a person reads stands apart from the letters around it.
            const bool apart = (at == 0 || !IsLetter(line[at - 1])) &&
                               (last + 1 == line.size() || !IsLetter(line[last + 1]));
            if (apart && digits.size() >= 7 && digits.size() <= 20)
                return digits;
            at = end;
        }
    }
    return {};
}

} // namespace zeb
