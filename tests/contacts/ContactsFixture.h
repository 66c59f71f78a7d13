/*
 * Gives each test an opened database on a file system in memory, and builds entries and calls with
 * default values, so that a test names just the fields it is about. Add stores a record and hands
 * back the number by which the test reads, edits or deletes it later.
 */
#pragma once

#include "gui/GuiTest.h"
#include "support/MemoryFileSystem.h"
#include "tablelayer/MeroDoc.h"

#include <memory>

namespace zeb {

/// The four tables in memory, with a few helpers to fill them.
struct ContactsFixture : GuiTest {
    ContactsFixture() {
        document = std::make_unique<CMeroDoc>(platform, files);
        EXPECT_TRUE(document->OpenDatabase());
    }

    static PhoneRecord Entry(const char* first, const char* last, const char* business = "") {
        PhoneRecord entry;
        entry.firstName = first;
        entry.lastName = last;
        entry.business = business;
        return entry;
    }

    static CallRecord CallOf(const ContactName& name, const char* date = "20261201", const char* phone = "") {
        CallRecord call;
        static_cast<ContactName&>(call) = name;
        call.callDate = date;
        call.callTime = "10:00";
        call.duration = "00:01:00";
        call.inCall = "I";
        call.answer = "A";
        call.phoneUse = phone;
        call.newNumber = "Y";
        call.callLog = "about the order";
        return call;
    }

    template <class Record>
    RecordNumber Add(const Record& record) {
        const std::optional<RecordNumber> number = document->Append(record);
        EXPECT_TRUE(number);
        // A failed append is reported, and the test goes on with NoRecord.
        return number.value_or(NoRecord);
    }

    // Declared before the document, which works on it and so has to be destroyed first.
    CMemoryFileSystem files;
    std::unique_ptr<CMeroDoc> document;
};

} // namespace zeb
