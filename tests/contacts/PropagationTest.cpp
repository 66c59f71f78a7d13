/*
 * Checks that a change to a phone book entry is carried over to the calls, to-do items and
 * appointments of that contact. The records are found by the key the contact had before the
 * change, so a test takes the old key first, then stores the entry, then propagates. Calls under a
 * placeholder name are matched by phone number instead. The last tests make the file system fail
 * at one call after another and require that the records are all changed or all left alone, also
 * after the database is opened again.
 */
#include "contacts/ContactRules.h"
#include "contacts/ContactsFixture.h"
#include "contacts/Propagation.h"

#include <gmock/gmock.h>

namespace zeb {
namespace {

using testing::ElementsAre;
using PropagationTest = ContactsFixture;

TEST_F(PropagationTest, ARenameReachesEveryCallToDoAndAppointmentAndKeepsTheCallsOwnFields) {
    PhoneRecord ann = Entry("Ann", "Lee", "Acme");
    const RecordNumber entry = Add(ann);
    const RecordNumber call = Add(CallOf(ann));
    const RecordNumber stranger = Add(CallOf(Entry("Bob", "Roe")));
    ToDoRecord item;
    // The cast assigns just the name part that the two record types share and leaves the other
    // fields of the item alone.
    static_cast<ContactName&>(item) = ann;
    item.description = "Send the offer";
    item.phone = "5550101";
    const RecordNumber toDo = Add(item);
    AppointmentRecord meeting;
    static_cast<ContactName&>(meeting) = ann;
    const RecordNumber appointment = Add(meeting);

    // Must be taken before the name changes: the other records still carry "Lee" and are looked up
    // by this key.
    const QString oldKey = ContactKey(ann);
    ann.lastName = "Park";
    ann.homePhone = "5550101";
    ann.notes = "";
    // The entry is stored first, because the propagation gets its number and not the changed
    // record.
    ASSERT_TRUE(document->UpdatePhoneRecord(entry, ann));
    const PropagationResult result = PropagateContactChange(*document, platform, entry, oldKey);
    EXPECT_EQ(result.calls, 1);
    EXPECT_EQ(result.toDos, 1);
    EXPECT_EQ(result.appointments, 1);

    const CallRecord renamed = *document->ReadCallRecord(call);
    EXPECT_EQ(renamed.lastName, "Park");
    EXPECT_EQ(renamed.homePhone, "5550101");
    // The fixture creates calls with "Y" here. Taking over the entry's data marks the number as no
    // longer new, while the log and date of the call stay.
    EXPECT_EQ(renamed.newNumber, "N");
    EXPECT_EQ(renamed.callLog, "about the order");
    EXPECT_EQ(renamed.callDate, "20261201");
    EXPECT_EQ(document->ReadCallRecord(stranger)->lastName, "Roe");
    EXPECT_EQ(document->ReadToDo(toDo)->lastName, "Park");
    EXPECT_EQ(document->ReadToDo(toDo)->phone, "5550101");
    EXPECT_EQ(document->ReadAppointment(appointment)->lastName, "Park");

    // The records now carry the new key, so that a second rename finds them again.
    ann.firstName = "Anne";
    ASSERT_TRUE(document->UpdatePhoneRecord(entry, ann));
    // The old key is now that of Ann Park, the name written by the first rename. Had the call kept
    // "Lee", the count would be 0.
    EXPECT_EQ(
        PropagateContactChange(*document, platform, entry, ContactKey(Entry("Ann", "Park", "Acme"))).calls,
        1);
    EXPECT_EQ(document->ReadCallRecord(call)->firstName, "Anne");
    EXPECT_TRUE(messages.Take().isEmpty());
}

TEST_F(PropagationTest, NotesClearedInTheEntryAreClearedInItsCalls) {
    PhoneRecord ann = Entry("Ann", "Lee");
    ann.notes = "Prefers mornings";
    const RecordNumber entry = Add(ann);
    CallRecord logged = CallOf(ann);
    logged.notes = ann.notes;
    const RecordNumber call = Add(logged);
    ann.notes.clear();
    ASSERT_TRUE(document->UpdatePhoneRecord(entry, ann));
    // The name is unchanged, so old and new key are equal and the call is found by it. Empty notes
    // must be copied like any other value and not be taken for nothing to do.
    PropagateContactChange(*document, platform, entry, ContactKey(ann));
    EXPECT_EQ(document->ReadCallRecord(call)->notes, "");
    EXPECT_EQ(document->ReadCallRecord(call)->callLog, "about the order");
}

TEST_F(PropagationTest, PlaceholderCallsAreTakenOnlyWhenTheyCameFromOneOfTheEntrysNumbers) {
    PhoneRecord ann = Entry("Ann", "Lee");
    ann.mobile = "2025550101";
    ann.fax = "555010";
    const RecordNumber entry = Add(ann);
    const ContactName unknown{"(Unknown Caller)", "", ""};
    const RecordNumber fromMobile = Add(CallOf(unknown, "20261201", "2025550101"));
    const RecordNumber fromOther = Add(CallOf(unknown, "20261201", "2025559999"));
    // This number equals the entry's fax and is still not taken: six digits are too few to
    // identify a caller. The mobile number with ten digits is enough.
    const RecordNumber shortNumber = Add(CallOf(unknown, "20261201", "555010"));

    EXPECT_TRUE(IsPlaceholderKey(ContactKey(unknown)));
    EXPECT_EQ(PropagateContactChange(*document, platform, entry, ContactKey(unknown)).calls, 1);
    EXPECT_EQ(document->ReadCallRecord(fromMobile)->lastName, "Lee");
    EXPECT_EQ(document->ReadCallRecord(fromMobile)->newNumber, "N");
    EXPECT_EQ(document->ReadCallRecord(fromOther)->firstName, "(Unknown Caller)");
    EXPECT_EQ(document->ReadCallRecord(shortNumber)->firstName, "(Unknown Caller)");
}

TEST_F(PropagationTest, AnEntryWithoutNamesChangesNothing) {
    const RecordNumber entry = Add(Entry("", ""));
    const RecordNumber call = Add(CallOf(Entry("", "")));
    // Without a name there is no key to search by. Treating the empty key as a match would hand
    // all nameless calls to this entry.
    EXPECT_EQ(PropagateContactChange(*document, platform, entry, NoContactKey).calls, 0);
    EXPECT_EQ(document->ReadCallRecord(call)->newNumber, "Y");
}

TEST_F(PropagationTest, AtMost4000CallsAreChangedAfterTheMessage) {
    PhoneRecord ann = Entry("Ann", "Lee");
    const RecordNumber entry = Add(ann);
    {
        // The block ends the bulk scope, so the calls are complete before the rename begins.
        CBulkScope bulk(*document);
        for (int i = 0; i < MaxRecordsPerRun + 1; ++i)
            Add(CallOf(ann));
    }
    const QString oldKey = ContactKey(ann);
    ann.lastName = "Park";
    ASSERT_TRUE(document->UpdatePhoneRecord(entry, ann));
    EXPECT_EQ(PropagateContactChange(*document, platform, entry, oldKey).calls, MaxRecordsPerRun);
    EXPECT_THAT(
        messages.Take(),
        ElementsAre("Too many Call Transactions to update, Only update the first 4000 Call Transactions"));
    // Calls are changed in the order of their numbers up to the limit: number 4000 has the new
    // name and number 4001 keeps the old one.
    EXPECT_EQ(document->ReadCallRecord(MaxRecordsPerRun)->lastName, "Park");
    EXPECT_EQ(document->ReadCallRecord(MaxRecordsPerRun + 1)->lastName, "Lee");
}

TEST_F(PropagationTest, OnlyThePlaceholderCallsOfTheEntrysNumbersCountTowardsThe4000) {
    const ContactName unknown{"(Unknown Name)", "", ""};
    const struct {
        const char* what;
        int ofOthers;
        int ofTheEntry;
        int changed;
        bool told;
    } cases[]{
        {"a few of its own behind more than 4000 of others", MaxRecordsPerRun + 1, 2, 2, false},
        {"more than 4000 of its own", 0, MaxRecordsPerRun + 1, MaxRecordsPerRun, true},
    };
    for (const auto& [what, ofOthers, ofTheEntry, changed, told] : cases) {
        SCOPED_TRACE(what);
        // A new disk for each case lets the record numbers start at 1 again, which the checks at
        // the end rely on.
        CMemoryFileSystem disk;
        CMeroDoc tables(platform, disk);
        ASSERT_TRUE(tables.OpenDatabase());
        PhoneRecord ann = Entry("Ann", "Lee");
        ann.homePhone = "2025550101";
        const RecordNumber entry = *tables.Append(ann);
        {
            CBulkScope bulk(tables);
            for (int i = 0; i < ofOthers; ++i)
                ASSERT_TRUE(tables.Append(CallOf(unknown, "20261201", "2025559999")));
            for (int i = 0; i < ofTheEntry; ++i)
                ASSERT_TRUE(tables.Append(CallOf(unknown, "20261202", "2025550101")));
        }
        // Discards what the preparation may have shown, so that the count below covers the
        // propagation alone.
        messages.Take();
        EXPECT_EQ(PropagateContactChange(tables, platform, entry, ContactKey(unknown)).calls, changed);
        EXPECT_EQ(messages.Take().size(), told ? 1 : 0);
        EXPECT_EQ(tables.ReadCallRecord(RecordNumber(ofOthers + 1))->lastName, "Lee");
        // Call 1 belongs to a stranger in the first case and keeps its empty last name; in the
        // second it is the entry's own and becomes "Lee".
        EXPECT_EQ(tables.ReadCallRecord(1)->lastName, ofOthers > 0 ? "" : "Lee");
    }
}

TEST_F(PropagationTest, AFailedWriteIsReportedAndLeavesEveryRecordAsItWas) {
    // Each call of the file system during the propagation fails in turn, until one run needs no failure.
    for (std::uint64_t failAt = 1;; ++failAt) {
        CMemoryFileSystem disk;
        auto tables = std::make_unique<CMeroDoc>(platform, disk);
        ASSERT_TRUE(tables->OpenDatabase());
        PhoneRecord ann = Entry("Ann", "Lee");
        const RecordNumber entry = *tables->Append(ann);
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(tables->Append(CallOf(ann)));
        const QString oldKey = ContactKey(ann);
        ann.lastName = "Park";
        ASSERT_TRUE(tables->UpdatePhoneRecord(entry, ann));
        messages.Take();

        // The failure is armed after the preparation, so the count starts with the propagation.
        // Whether it struck is read before failures are switched off for the checks.
        disk.FailAt(failAt);
        const bool stored = PropagateContactChange(*tables, platform, entry, oldKey).stored;
        const bool failed = disk.HasFailed();
        disk.StopFailing();
        const QStringList shown = messages.Take();
        // The document is opened anew, so the names below come from what is on the disk and not
        // from memory.
        tables = std::make_unique<CMeroDoc>(platform, disk);
        ASSERT_TRUE(tables->OpenDatabase());
        QStringList names;
        // A call that cannot be read yields an empty name, which then fails the comparison instead
        // of ending the test run.
        for (RecordNumber call = 1; call <= 3; ++call)
            names << tables->ReadCallRecord(call).value_or(CallRecord{}).lastName;
        if (!failed) {
            EXPECT_TRUE(stored);
            EXPECT_EQ(names, QStringList({"Park", "Park", "Park"}));
            break;
        }
        if (!stored) {
            EXPECT_TRUE(shown.filter("were left as they were").size() == 1) << failAt;
            EXPECT_EQ(names, QStringList({"Lee", "Lee", "Lee"})) << failAt;
        } else {
            // A failure that the tables recovered from, or a search that found nothing: all or none changed.
            EXPECT_EQ(names.count(names.front()), 3) << failAt;
        }
        // Bounds the loop in case each run should keep meeting a failure.
        ASSERT_LT(failAt, 500U);
    }
}

struct FailedRename {
    // Also serves as the end of the test's name, where GoogleTest accepts letters, digits and
    // underscores.
    const char* what;
    CMemoryFileSystem::Failure failure;
    bool crash;
};

// GoogleTest finds this function through the namespace of the type and uses it to describe the
// parameter; otherwise it would print the raw bytes.
void PrintTo(const FailedRename& param, std::ostream* out) {
    *out << param.what;
}

class PropagationFailures : public ContactsFixture, public testing::WithParamInterface<FailedRename> {};

/// Each call of the file system during a rename fails in turn, until one run needs no failure. The entry,
/// its calls and its to-do item are renamed together or not at all, as the program and a restart see them.
TEST_P(PropagationFailures, LeaveTheEntryAndEveryRecordAllOldOrAllNew) {
    for (std::uint64_t failAt = 1;; ++failAt) {
        SCOPED_TRACE(testing::Message() << "failing at " << failAt);
        CMemoryFileSystem disk;
        auto tables = std::make_unique<CMeroDoc>(platform, disk);
        ASSERT_TRUE(tables->OpenDatabase());
        PhoneRecord ann = Entry("Ann", "Lee");
        const RecordNumber entry = *tables->Append(ann);
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(tables->Append(CallOf(ann)));
        ToDoRecord item;
        static_cast<ContactName&>(item) = ann;
        ASSERT_TRUE(tables->Append(item));
        const QString oldKey = ContactKey(ann);
        ann.lastName = "Park";
        messages.Take();

        disk.FailAt(failAt, GetParam().failure);
        // Unlike the tests above, the entry is not stored beforehand: this call stores it together
        // with the records that follow it, so both share one outcome.
        const bool stored = StoreContactChange(*tables, platform, entry, ann, oldKey).stored;
        const bool failed = disk.HasFailed();
        // Collects five names: the entry, its three calls and the to-do item. It refers to the
        // variable tables, so after the restart it reads from the newly opened document.
        const auto names = [&] {
            QStringList found{tables->ReadPhoneRecord(entry).value_or(PhoneRecord{}).lastName};
            for (RecordNumber call = 1; call <= 3; ++call)
                found << tables->ReadCallRecord(call).value_or(CallRecord{}).lastName;
            return found << tables->ReadToDo(1).value_or(ToDoRecord{}).lastName;
        };
        const QString expected = stored ? "Park" : "Lee";
        if (GetParam().crash) {
            // The seed is the number of the failing call, so a run that fails can be repeated
            // exactly.
            std::mt19937 random(static_cast<std::uint32_t>(failAt));
            disk.PowerCut(random);
        } else {
            disk.StopFailing();
            EXPECT_EQ(names(), QStringList(5, expected));
        }
        const QStringList shown = messages.Take();
        tables = std::make_unique<CMeroDoc>(platform, disk);
        ASSERT_TRUE(tables->OpenDatabase());
        const QStringList now = names();
        // A rename reported as stored must survive the power cut. One that was cut off unreported
        // may turn out old or new, but all five names must agree.
        if (stored || !GetParam().crash)
            EXPECT_EQ(now, QStringList(5, expected));
        else
            EXPECT_EQ(now.count(now.front()), 5) << now.join(' ').toStdString();
        if (!failed) {
            EXPECT_TRUE(stored);
            break;
        }
        if (!stored && !GetParam().crash) {
            EXPECT_EQ(shown.filter("were left as they were").size(), 1);
        }
        ASSERT_LT(failAt, 500U);
        // Stops at the first failing position, since later ones would mostly repeat the same
        // messages.
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PropagationFailures,
                         testing::Values(FailedRename{"a_full_disk", CMemoryFileSystem::Failure::Once, false},
                                         FailedRename{"a_crash", CMemoryFileSystem::Failure::PowerCut, true},
                                         FailedRename{"a_crash_that_tears_a_write",
                                                      CMemoryFileSystem::Failure::HalfWrite, true}),
                         [](const auto& param) { return std::string(param.param.what); });

} // namespace
} // namespace zeb
