/*
 * Gives the report tests an open document, ready-made contacts and calls, and plain text of what
 * was printed or said. The constructor opens the document, which the filling methods then write
 * to. The reading methods take pages and messages away, so a second call returns only newer ones.
 */
#include "reports/ReportFixture.h"

#include "support/SampleData.h"

namespace zeb {

// A constructor can't hold a fatal assertion, so a failed opening is recorded and the test goes
// on.
ReportFixture::ReportFixture() {
    EXPECT_TRUE(document.OpenDatabase());
}

void ReportFixture::FillWithSamples() {
    ASSERT_TRUE(FillWithSampleData(document, SmallSet, Today()));
}

// Returns NoRecord if the append fails.
RecordNumber ReportFixture::AddContact(const QString& first, const QString& last) {
    PhoneRecord contact;
    contact.firstName = first;
    contact.lastName = last;
    contact.homePhone = "2025550101";
    return document.AppendPhoneRecord(contact).value_or(NoRecord);
}

void ReportFixture::AddCall(const PhoneRecord& contact, const QString& date, const QString& time) {
    CallRecord call;
    // Copies just the part that calls and phone records share.
    static_cast<Contact&>(call) = contact;
    call.callDate = date;
    call.callTime = time;
    call.duration = "00:01:00";
    call.inCall = "I";
    call.answer = "A";
    call.read = "N";
    call.phoneUse = contact.homePhone;
    EXPECT_TRUE(document.AppendCallRecord(call));
}

std::vector<std::string> ReportFixture::Printed() {
    std::vector<std::string> pages;
    for (const QString& page : printer.TakePages())
        pages.push_back(page.toStdString());
    return pages;
}

// Pages are joined with nothing between them.
std::string ReportFixture::PrintedText() {
    return printer.TakePages().join("").toStdString();
}

} // namespace zeb

namespace zeb {

std::vector<std::string> ReportFixture::Messages() {
    std::vector<std::string> texts;
    for (const QString& text : messages.Take())
        texts.push_back(text.toStdString());
    return texts;
}

} // namespace zeb
