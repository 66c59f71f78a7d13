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

} // namespace zeb
