/*
 * Clears a caller-ID text of ring lines and of the bytes after a network message. The functions
 * change the text they are given, except the two that only ask.
 */
#include "telephony/CallerIdText.h"

namespace zeb {
namespace {

bool IsLineBreak(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

bool IsRingLine(QByteArray line) {
    line = line.trimmed();
    if (line == "RING" || line == "CID RING")
        return true;
    // "RING A" is a ring line, "RING A B" is not.
    return line.startsWith("RING ") && !line.mid(5).trimmed().contains(' ');
}

bool RemoveRingLines(QByteArray& text) {
    QByteArray kept;
    bool found = false;
    qsizetype start = 0;
    // The equal sign lets the empty line after a final break count, so that break is kept. Each
    // kept line brings the break before it: "RING\r\nNMBR" becomes "\r\nNMBR".
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && !IsLineBreak(text[end]))
            ++end;
        const bool ring = IsRingLine(text.mid(start, end - start));
        found = found || ring;
        if (!ring)
            kept += text.mid(start > 0 ? start - 1 : 0, end - (start > 0 ? start - 1 : 0));
        start = end + 1;
    }
    text = kept;
    return found;
}

bool HasRingLine(const QByteArray& text) {
    QByteArray copy = text;
    return RemoveRingLines(copy);
}

void CutNetworkFrame(QByteArray& text) {
    const qsizetype run = text.indexOf("UUUUUUUUU");
    if (run < 0)
        return;
    qsizetype end = run;
    while (end < text.size() && text[end] == 'U')
        ++end;
    for (qsizetype type = end; type < end + 3 && type + 1 < text.size(); ++type) {
        const auto kind = static_cast<unsigned char>(text[type]);
        if (kind != 0x04 && kind != 0x80)
            continue;
        // A length byte of 26 ends the body 28 bytes after the type. An incomplete body leaves the
        // text uncut.
        const qsizetype bodyEnd = type + 2 + static_cast<unsigned char>(text[type + 1]);
        if (bodyEnd <= text.size())
            text.truncate(bodyEnd);
        return;
    }
}

} // namespace zeb
