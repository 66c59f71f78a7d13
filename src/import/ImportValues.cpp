/*
 * Turns the text values of a source record into a PhoneRecord that the phone book can store.
 * BuildImportedRecord takes the values in table order and passes each through CleanImportedValue,
 * which tidies it by the sort of field, folds it to storable characters and cuts it to the field's
 * width. The field number ties everything together: it indexes the captions, the values and
 * FieldsOf<PhoneRecord> alike, so the three must keep the same order.
 */
#include "import/ImportValues.h"

#include "import/SourceText.h"

#include <QRegularExpression>

#include <algorithm>

namespace zeb {
namespace {

const RecordField<PhoneRecord>& FieldAt(int field) {
    // The index is not checked: field must lie from 0 to ImportFieldCount - 1.
    return FieldsOf<PhoneRecord>()[static_cast<std::size_t>(field)];
}

bool IsPhone(int field) {
    // Comparing the member pointer, not the number, keeps this right if the fields are reordered.
    const QString PhoneRecord::*member = FieldAt(field).member;
    return member == &Contact::busPhone || member == &Contact::homePhone || member == &Contact::fax ||
           member == &Contact::mobile;
}

/// The C0 and C1 control characters, TAB and the line breaks among them.
bool IsControl(QChar c) {
    return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0);
}

bool IsNotes(int field) {
    return FieldAt(field).member == &Contact::notes;
}

/// Any line break as CR LF, the form in which the notes keep them; other control characters as blanks.
QString AsNotes(QString text) {
    // CR LF stands first in the pattern so that it matches as one break; otherwise it would become
    // two.
    static const QRegularExpression lineBreak("\r\n|\r|\n");
    if (text.contains(u'\r') || text.contains(u'\n'))
        text.replace(lineBreak, "\r\n");
    for (QChar& c : text) {
        if (IsControl(c) && c != u'\r' && c != u'\n' && c != u'\t')
            c = u' ';
    }
    // Blanks at the start stay, so an indented first line keeps its indent.
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

QString AsOneLine(QString text) {
    if (std::ranges::none_of(text, IsControl))
        return text.trimmed();
    // A CR LF pair becomes one blank here, before the loop would make two of it: "Main St\r\nApt
    // 4" gives "Main St Apt 4".
    text.replace("\r\n", " ");
    for (QChar& c : text) {
        if (IsControl(c))
            c = u' ';
    }
    // Trimming comes last because a break at either end has just become a blank.
    return text.trimmed();
}

QString AsPhone(QString text) {
    // The no-break space counts as a blank too. "(555) 010-4477" becomes "5550104477"; other
    // characters, such as a leading plus, stay.
    static const QRegularExpression punctuation(QStringLiteral("[ ()\\-\u00A0]"));
    text.remove(punctuation);
    return text;
}

} // namespace

const QStringList& ImportFieldCaptions() {
    // The position of a caption is its field number, so the list needs ImportFieldCount entries in
    // the order of the record's fields.
    static const QStringList captions{"Business Phone",
                                      "Home Phone",
                                      "Fax",
                                      "Mobile Phone",
                                      "Business Extension",
                                      "Category",
                                      "First Name",
                                      "Last Name",
                                      "Home Address Line 1",
                                      "Home Address Line 2",
                                      "Home Address City",
                                      "Home Address State/Prov.",
                                      "Home Address Zip/Postal Code",
                                      "Home Address Country",
                                      "Business Name",
                                      "Business Address Line 1",
                                      "Business Address Line 2",
                                      "Business Address City",
                                      "Business Address State/Prov.",
                                      "Business Address Zip/Postal Code",
                                      "Business Address Country",
                                      "Position",
                                      "Email Address",
                                      "CallerID Name",
                                      "Sound File Name (Wave File)",
                                      "User Defined Field 1",
                                      "User Defined Field 2",
                                      "User Defined Field 3",
                                      "Notes"};
    return captions;
}

std::optional<QString> CleanImportedValue(const QString& value, int field) {
    QString text = IsNotes(field) ? AsNotes(value) : AsOneLine(value);
    if (IsPhone(field))
        text = AsPhone(std::move(text));
    std::optional<QString> stored = FoldToStorable(text);
    if (!stored)
        return std::nullopt;
    // The width applies to the folded text, which is what gets stored.
    stored->truncate(FieldAt(field).width);
    // The cut may fall just after a blank: at width 5, "Anna Maria" becomes "Anna " and then
    // "Anna".
    while (!stored->isEmpty() && stored->back() == u' ')
        stored->chop(1);
    return stored;
}

std::optional<PhoneRecord> BuildImportedRecord(const QStringList& values) {
    PhoneRecord record;
    for (int field = 0; field < ImportFieldCount; ++field) {
        // A list that is too short yields empty strings here. One value that cannot be stored
        // gives up the whole record, so no partly filled one is returned.
        std::optional<QString> value = CleanImportedValue(values.value(field), field);
        if (!value)
            return std::nullopt;
        record.*FieldAt(field).member = *std::move(value);
    }
    return record;
}

} // namespace zeb
