#pragma once

#include <QByteArray>
#include <QString>

namespace zeb {

/// The trace of the port's traffic, 1500 bytes, as "trace.dat" holds it: "(" mark ")" at 0, the modem
/// probe's dialogue from 3 on, then from 512 each received chunk as upper-case hexadecimal pairs with one
/// '*' between chunks. Unused bytes are '*'. Once full, it keeps what it has.
class CCommTrace {
public:
    CCommTrace();

    /// The mark of the last probe: '0' plus `cidFormat`, or '?' when no modem answered.
    void SetMark(int cidFormat);
    /// At most 495 bytes of it are kept.
    void SetDialogue(const QByteArray& dialogue);
    /// A chunk of fewer than 5 bytes is not traced.
    void Add(const QByteArray& received);

    [[nodiscard]] const QByteArray& Bytes() const { return m_bytes; }
    [[nodiscard]] qsizetype Length() const { return m_length; }
    /// True once a chunk was traced or the trace is full.
    [[nodiscard]] bool HasChunks() const { return m_length >= ChunkStart; }

    /// Writes the 1500 bytes, the last one NUL, in a file for the user alone. False when the file could
    /// not be replaced, which then stays as it was.
    [[nodiscard]] bool Write(const QString& path) const;

    static constexpr qsizetype Size = 1500;
    static constexpr qsizetype ChunkStart = 512;

private:
    QByteArray m_bytes;
    qsizetype m_length = ChunkStart;
};

} // namespace zeb
