/*
 * Turns a number and the dialling rules into the text to dial, and such a text into a modem
 * command or pulse codes. AutomaticDialString decides the call type from the number; the Local,
 * LongDistance, International and Rebuilt functions build for a type the caller has chosen. The
 * results are framed by the optional prefix and suffix, with dashes that CompactDialString takes
 * out again. The functions keep no state.
 */
#include "telephony/DialRules.h"

#include "platform/CodePage.h"

namespace zeb {
namespace {

QString PrefixPart(const DialRules& rules) {
    return rules.usePrefix ? rules.prefix + '-' : QString();
}

QString SuffixPart(const DialRules& rules) {
    return rules.useSuffix ? '-' + rules.suffix : QString();
}

/// An eleven-digit number of our own country loses its leading 1 after the long-distance code.
QString WithoutTrunkOne(const QString& number) {
    return number.size() == 11 && number.startsWith('1') ? number.mid(1) : number;
}

bool IsAsciiDigit(QChar character) {
    return character >= u'0' && character <= u'9';
}

DialChoice Chosen(const DialRules& rules, const QString& number, CallType type) {
    return {PrefixPart(rules) + number + SuffixPart(rules), type};
}

} // namespace

QString NumberPart(const QString& choice) {
    const qsizetype colon = choice.indexOf(": ");
    return colon < 0 ? choice : choice.mid(colon + 2);
}

QString CountryCodeOf(const QString& entry) {
    const qsizetype comma = entry.indexOf(", ");
    return comma < 0 ? entry : entry.mid(comma + 2);
}

// The first matching rule wins, so the order of the tests is part of the result. With area code
// 212, "Home Phone: 212-555-0123" has the digits 2125550123 and becomes the local 5550123.
DialChoice AutomaticDialString(const DialRules& rules, const QString& choice) {
    const bool typed = !choice.contains(": ");
    const QString number = NumberPart(choice);
    const QString digits = CompactDialString(number).remove('.');
    const QString longDistance = rules.longDistance + '-';
    const bool ownArea =
        !rules.areaCode.isEmpty() && digits.size() == 10 && digits.startsWith(rules.areaCode);
    // A number written to be dialled from anywhere, or typed with its access code, gets no second code.
    if (digits.startsWith('+'))
        return Chosen(rules, rules.overseas + '-' + digits.mid(1), CallType::International);
    // At least seven digits must follow the code. With code 011, a typed 0115550 is too short for
    // this and goes on to the seven-digit rule as a local number.
    if (typed && !rules.overseas.isEmpty() && digits.startsWith(rules.overseas) &&
        digits.size() > rules.overseas.size() + 6) {
        return Chosen(rules, number, CallType::International);
    }
    if (digits.size() == 7)
        return Chosen(rules, number, CallType::Local);
    if (ownArea)
        return Chosen(rules, digits.right(7), CallType::Local);
    // With code 1, a typed 12125550123 becomes 1-2125550123: the code is set off by a dash, not
    // put in front twice.
    if (typed && !rules.longDistance.isEmpty() && digits.startsWith(rules.longDistance) &&
        digits.size() == 10 + rules.longDistance.size()) {
        return Chosen(rules, longDistance + digits.mid(rules.longDistance.size()), CallType::LongDistance);
    }
    if (typed)
        return Chosen(rules, longDistance + number, CallType::LongDistance);
    // For a listed number a leading 1 gives way to the long-distance code, so 12125550123 does not
    // get a second 1 when that code is 1.
    if (number.size() == 8 || number.size() == 11)
        return Chosen(rules, longDistance + (number.startsWith('1') ? number.mid(1) : number),
                      CallType::LongDistance);
    return Chosen(rules, longDistance + number, CallType::LongDistance);
}

// With area code 212, both 2125550123 and 12125550123 give 5550123. With another area code the
// first stays whole and the second loses only its 1.
QString LocalDialString(const DialRules& rules, const QString& number) {
    QString local = number;
    if (number.size() == 10 && number.left(3) == rules.areaCode) {
        local = number.right(7);
    } else if (number.size() == 11 && number.startsWith('1')) {
        local = number.mid(1, 3) == rules.areaCode ? number.right(7) : number.mid(1);
    }
    return PrefixPart(rules) + local + SuffixPart(rules);
}

QString LongDistanceDialString(const DialRules& rules, const QString& number) {
    return PrefixPart(rules) + rules.longDistance + '-' + WithoutTrunkOne(number) + SuffixPart(rules);
}

QString InternationalDialString(const DialRules& rules, const QString& number) {
    const QString country = rules.addCountryCode ? rules.countryCode + '-' : QString();
    return PrefixPart(rules) + rules.overseas + '-' + country + number + SuffixPart(rules);
}

// Puts the number in unchanged. An empty one leaves just the codes around it, which
// CDialDlg::HasNumber compares with.
QString RebuiltDialString(const DialRules& rules, CallType type, const QString& number) {
    QString access;
    if (type == CallType::LongDistance) {
        access = rules.longDistance;
    } else if (type == CallType::International) {
        access = rules.overseas + (rules.addCountryCode ? rules.countryCode + '-' : QString());
    }
    return PrefixPart(rules) + access + number + SuffixPart(rules);
}

// Keeps '+', ',', '*' and '#', which still have a meaning when dialling.
QString CompactDialString(QString text) {
    return text.remove(' ').remove('(').remove(')').remove('-').remove('.');
}

bool HasOnlyDialCharacters(const QString& text) {
    static const QString marks = QStringLiteral("*#,+ .-()");
    return std::ranges::all_of(
        text, [](QChar character) { return IsAsciiDigit(character) || marks.contains(character); });
}

// The digit is asked for separately because an empty text or "+-" passes the character test.
bool IsDiallable(const QString& text) {
    return HasOnlyDialCharacters(text) && std::ranges::any_of(text, IsAsciiDigit);
}

QString WithAccessCode(const QString& text, const QString& overseas) {
    return QString(text).replace('+', overseas);
}

QByteArray ModemDialCommand(const QString& text) {
    // The limit includes "ATDT", which leaves 196 characters of the text; the line end is added
    // afterwards and cannot be cut off.
    const QString command = ("ATDT" + text).left(200);
    return QByteArray::fromStdString(ToWindows1252(command).value_or(command.toStdString())) + "\r\n";
}

// The code is the position in the row plus one: '1' to '9' give 1 to 9, '0' gives 10, '*' 11 and
// '#' 12. "10,2" becomes 1, 10, PulsePause, 2. Other characters are skipped, but still count
// towards the 50 that are looked at.
QList<int> PulseCodes(const QString& text) {
    static const QString digits = "1234567890*#";
    QList<int> codes;
    for (const QChar character : text.left(50)) {
        if (character == ',') {
            codes << PulsePause;
        } else if (const qsizetype at = digits.indexOf(character); at >= 0) {
            codes << int(at) + 1;
        }
    }
    return codes;
}

} // namespace zeb
