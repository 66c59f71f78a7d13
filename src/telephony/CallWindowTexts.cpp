/*
 * Supplies the texts in which the incoming and the outgoing call window differ, and the rows of
 * contact details both show. The functions keep no state: the direction picks the wording and the
 * separators, and the captions and values of the rows belong together by position alone.
 */
#include "telephony/CallWindowTexts.h"

#include "telephony/CallWindow.h"
#include "widgets/DisplayForms.h"

namespace zeb {
namespace {

// Widths passed to DDX_PhoneNumber; the business number has its own, and is the one formatted
// together with an extension.
constexpr int PhoneWidth = 22;
constexpr int BusinessPhoneWidth = 16;

} // namespace

QString TitleOf(CallDirection direction) {
    return direction == CallDirection::Incoming ? "Incoming Call" : "Outgoing Call";
}

HelpTopic HelpOf(CallDirection direction) {
    return direction == CallDirection::Incoming ? HelpTopic::IncomingCall : HelpTopic::OutgoingCall;
}

QString ExpandText(CallDirection direction, bool expanded) {
    if (expanded) {
        return direction == CallDirection::Incoming ? "Shri&nk" : "Shrin&k";
    }
    return direction == CallDirection::Incoming ? "Expa&nd" : "E&xpand";
}

QString CallTimeText(const QDateTime& now) {
    // No blank is added before the date, so CallWindowTime has to end with one. ClockLineText adds
    // its own, which gives the two blanks there.
    return "Call Time: " + CallWindowTime(now) + now.date().toString("MM/dd/yyyy");
}

QString ClockLineText(const QDateTime& now) {
    // The names are fixed, so the line reads the same in every locale. March is month 3 and takes
    // index 2; the date must be valid, since QDate gives month 0 for an invalid one.
    static const char* const months[]{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDate day = now.date();
    return CallWindowTime(now) + ' ' +
           QString::asprintf("%s %02d,%04d", months[day.month() - 1], day.day(), day.year());
}

const QStringList& DetailCaptions() {
    // An empty caption continues the row above it or, in the last three places, waits for the
    // user's own caption. A row moved here must move in DetailTexts as well.
    static const QStringList captions{"Address", "", "", "Position", "Home",   "Mobil", "Fax", "Company",
                                      "Address", "", "", "Category", "E-Mail", "",      "",    ""};
    return captions;
}

std::array<QString, 16> DetailTexts(const Contact& call, CallDirection direction) {
    const QString pair = direction == CallDirection::Incoming ? " " : ", ";
    const auto phone = [](const QString& number) { return DDX_PhoneNumber(number, {}, PhoneWidth); };
    return {Join(call.homeAddr1, pair, call.homeAddr2),
            Join(call.homeCity, ", ", call.homeState),
            Join(call.homeZip, pair, call.homeCountry),
            call.position,
            phone(call.homePhone),
            phone(call.mobile),
            phone(call.fax),
            DDX_PhoneNumber(call.busPhone, call.extension, BusinessPhoneWidth),
            Join(call.busAddr1, pair, call.busAddr2),
            Join(call.busCity, ", ", call.busState),
            Join(call.busZip, pair, call.busCountry),
            call.category,
            call.email,
            call.userDef1,
            call.userDef2,
            call.userDef3};
}

} // namespace zeb
