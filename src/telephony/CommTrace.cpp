/*
 * Records port traffic in one buffer whose size stays fixed: the methods overwrite bytes in place,
 * and m_length is where the next chunk goes.
 */
#include "telephony/CommTrace.h"

#include <QSaveFile>

namespace zeb {
namespace {

constexpr qsizetype DialogueStart = 3;
constexpr qsizetype DialogueLimit = 495;
constexpr qsizetype MinimumChunk = 5;

} // namespace

CCommTrace::CCommTrace() : m_bytes(Size, '*') {}

void CCommTrace::SetMark(int cidFormat) {
    m_bytes[0] = '(';
    // Formats above 9 run on through the character table: 12 gives '<'.
    m_bytes[1] = cidFormat < 0 ? '?' : static_cast<char>('0' + std::min(cidFormat, 99));
    m_bytes[2] = ')';
}

void CCommTrace::SetDialogue(const QByteArray& dialogue) {
    // From 3 on, 495 bytes end at 497, clear of the chunks.
    const QByteArray kept = dialogue.left(DialogueLimit);
    m_bytes.replace(DialogueStart, kept.size(), kept);
}

void CCommTrace::Add(const QByteArray& received) {
    if (received.size() < MinimumChunk || m_length >= Size - 1)
        return;
    if (m_length + 2 * received.size() >= Size) {
        // Marks the trace full, so later, shorter chunks are refused too. From 512, 493 bytes
        // still fit and 494 do not.
        m_length = Size - 1;
        return;
    }
    const QByteArray hex = received.toHex().toUpper();
    m_bytes.replace(m_length, hex.size(), hex);
    // Steps over one untouched '*' as the separator.
    m_length += hex.size() + 1;
}

bool CCommTrace::Write(const QString& path) const {
    QByteArray contents = m_bytes;
    contents[Size - 1] = '\0';
    // Replaced whole or not at all, so that a full disk leaves the last trace as it was.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
           file.write(contents) == contents.size() && file.commit();
}

} // namespace zeb
