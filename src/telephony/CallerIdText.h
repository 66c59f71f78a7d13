#pragma once

#include <QByteArray>

// What is done to a caller-ID text before its patterns are tried.

namespace zeb {

/// Whether one line (without its line break) reads "RING", "RING" and one word, or "CID RING".
[[nodiscard]] bool IsRingLine(QByteArray line);

/// Removes every ring line: a line that reads "RING", "RING" and one word, or "CID RING", with the line
/// break before it. The letters RING inside other text stay. True when there was one.
bool RemoveRingLines(QByteArray& text);

/// Whether `text` holds a ring line.
[[nodiscard]] bool HasRingLine(const QByteArray& text);

/// When `text` holds a frame of the network's own signal (nine or more 'U', a stray byte or two, type
/// 0x04 or 0x80, length, body), what follows the body, its checksum first, is cut off, so that a checksum
/// that happens to be a digit or a letter does not join the number or the name.
void CutNetworkFrame(QByteArray& text);

} // namespace zeb
