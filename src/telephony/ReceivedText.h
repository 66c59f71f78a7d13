#pragma once

#include <QByteArray>
#include <QList>

// Cutting what the line has received into what can be acted on: rings, and messages that are whole.
// A message has no end mark, may come in pieces, and may share a read with the next one.

namespace zeb {

/// How long the line has been quiet, as the monitor saw it at this tick.
struct LineQuiet {
    bool quiet = false;  ///< Nothing arrived since the last tick.
    bool silent = false; ///< Nothing arrived for long enough that a pause within a line is over too.
};

/// Takes from the front of a modem's `pending` text the ring lines, each on its own, and the messages
/// that are complete, in their order. A message ends at a ring line, at a line that starts the next
/// message (a label that the message has already had, such as a second "DATE"), and at the end of the
/// text once the line is quiet: at once when the text ends with a line break, else once it is silent.
/// What is left waits for more. A message longer than `limit` is taken as it is, so noise cannot pile up.
[[nodiscard]] QList<QByteArray> TakeModemPieces(QByteArray& pending, LineQuiet quiet, qsizetype limit = 2000);

/// Takes a caller-ID unit's text once the line is quiet and its last frame of the network's signal has
/// all the bytes that its length promises (or, failing that, once it is silent), cut into one text per
/// frame. Nothing is taken before.
[[nodiscard]] QList<QByteArray> TakeUnitBlocks(QByteArray& pending, LineQuiet quiet);

/// The first number that a person would read in `text`: 7 to 20 digits, perhaps written with blanks,
/// dashes, dots or parentheses, apart from the letters around it, on a line that is not a date, a time,
/// a network message in hex pairs or the echo of an "AT" command. Empty when there is none.
[[nodiscard]] QByteArray ReadableNumber(const QByteArray& text);

} // namespace zeb
