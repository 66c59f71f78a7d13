#include "telephony/IncomingCall.h"

namespace zeb {

CallRecord BlankIncomingRecord() {
    CallRecord record;
    record.duration = UnsetDuration;
    record.inCall = QStringLiteral("I");
    record.answer = QStringLiteral("U");
    record.callBack = QStringLiteral("N");
    record.read = QStringLiteral("N");
    record.newNumber = QStringLiteral("Y");
    return record;
}

QString DurationText(qint64 seconds) {
    seconds = std::max<qint64>(seconds, 0);
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QChar('0'))
        .arg(seconds / 60 % 60, 2, 10, QChar('0'))
        .arg(seconds % 60, 2, 10, QChar('0'));
}

} // namespace zeb
