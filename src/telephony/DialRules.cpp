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

bool IsControl(QChar character) {
    const char16_t code = character.unicode();
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || character.category() == QChar::Other_Format ||
           character == QChar::LineSeparator || character == QChar::ParagraphSeparator;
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

DialChoice AutomaticDialString(const DialRules& rules, const QString& choice) {
    const QString number = NumberPart(choice);
    const QString longDistance = rules.longDistance + '-';
    DialChoice result{PrefixPart(rules), CallType::LongDistance};
    if (!choice.contains(": ")) {
        if (choice.size() == 7) {
            result.type = CallType::Local;
        } else {
            result.dialString += longDistance;
        }
        result.dialString += choice;
    } else if (number.size() == 7) {
        result = {result.dialString + number, CallType::Local};
    } else if (number.size() == 10 && number.left(3) == rules.areaCode) {
        result = {result.dialString + number.right(7), CallType::Local};
    } else if (number.size() == 8 || number.size() == 11) {
        result.dialString += longDistance + (number.startsWith('1') ? number.mid(1) : number);
    } else {
        result.dialString += longDistance + number;
    }
    result.dialString += SuffixPart(rules);
    return result;
}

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

QString RebuiltDialString(const DialRules& rules, CallType type, const QString& number) {
    QString access;
    if (type == CallType::LongDistance) {
        access = rules.longDistance;
    } else if (type == CallType::International) {
        access = rules.overseas + (rules.addCountryCode ? rules.countryCode + '-' : QString());
    }
    return PrefixPart(rules) + access + number + SuffixPart(rules);
}

QString CompactDialString(QString text) {
    return text.remove(' ').remove('(').remove(')').remove('-');
}

bool IsDiallable(const QString& text) {
    return !text.isEmpty() && std::ranges::none_of(text, [](QChar character) {
        return character == ';' || IsControl(character);
    });
}

QByteArray ModemDialCommand(const QString& text) {
    const QString command = ("ATDT" + text).left(200);
    return QByteArray::fromStdString(ToWindows1252(command).value_or(command.toStdString())) + "\r\n";
}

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
