/*
 * Checks how imported text is made fit for a phone book field, first one value at a time and then
 * for a whole record. An empty optional means that the text cannot be stored, which differs from
 * an empty value, and one such value rejects the record.
 */
#include "import/ImportValues.h"

#include <gtest/gtest.h>

namespace zeb {
namespace {

// Positions in the record's field list, which CleanImportedValue takes as an int. They have to
// follow that list if its order changes.
enum Field { BusPhone = 0, Fax = 2, Extension = 4, FirstName = 6, Business = 14, Notes = 28 };

// Cleaning comes before cutting: cut to 20 characters first, the long number would keep just
// "+440207946". Blanks at the end are removed after the cut, as "1234 6789" cut to 5 ends in one.
TEST(ImportValues, EachValueIsCleanedAndCutForItsField) {
    const struct {
        const char* what;
        int field;
        QString value;
        std::optional<QString> stored;
    } cases[]{
        {"blanks at both ends", FirstName, "  Ann  ", "Ann"},
        {"blanks only", FirstName, "   ", ""},
        {"a line break becomes a blank", Business, "Acme\r\nLtd\nUK", "Acme Ltd UK"},
        {"a TAB becomes a blank", Business, "Acme\tLtd", "Acme Ltd"},
        {"notes keep line breaks, as CR LF", Notes, "one\ntwo\r\nthree\r", "one\r\ntwo\r\nthree"},
        {"notes keep blanks in front and TABs", Notes, "  a\tb  ", "  a\tb"},
        {"a phone number loses blanks, parentheses and hyphens", BusPhone, "(555) 123-4567", "5551234567"},
        {"letters in a phone number stay", Fax, "1-800-FLOWERS", "1800FLOWERS"},
        {"a phone number is cleaned before it is cut", BusPhone, "+44 (0) 20 - 7946 - 0958 - 1234 - 5678",
         "+4402079460958123456"},
        {"a value is cut to its field", Extension, "123456789", "12345"},
        {"a cut leaves no blank at the end", Extension, "1234 6789", "1234"},
        {"notes keep 5000 characters", Notes, QString(6000, 'n'), QString(5000, 'n')},
        {"an accent the tables lack is dropped", FirstName, "Łucja", "Lucja"},
        {"a letter without an unaccented form", FirstName, "Мария", std::nullopt},
        {"a NUL is a blank", FirstName, QString("A") + QChar(0) + "B", "A B"},
    };
    for (const auto& [what, field, value, stored] : cases)
        EXPECT_EQ(CleanImportedValue(value, field), stored) << what;
}

TEST(ImportValues, ARecordFailsWhenOneOfItsValuesCannotBeStored) {
    // Makes one empty string per field; fields left empty do not reject the record.
    QStringList values(ImportFieldCount);
    values[FirstName] = "Ann";
    values[BusPhone] = "555 1234";
    const std::optional<PhoneRecord> record = BuildImportedRecord(values);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->firstName, "Ann");
    EXPECT_EQ(record->busPhone, "5551234");
    values[Notes] = "Привет";
    EXPECT_EQ(BuildImportedRecord(values), std::nullopt);
    // Captions, values and record members share one index, so their counts must agree.
    EXPECT_EQ(ImportFieldCaptions().size(), ImportFieldCount);
    EXPECT_EQ(FieldsOf<PhoneRecord>().size(), ImportFieldCount);
}

} // namespace
} // namespace zeb
