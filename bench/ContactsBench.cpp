// The contacts' operations on the large set, against a start with empty tables: opening a profile,
// renaming a contact with 4000 calls, deleting 4000 calls, deleting 10,000 entries with their calls,
// and a global search over everything.

#include "contacts/ContactRules.h"
#include "contacts/Contacts.h"
#include "contacts/Deletion.h"
#include "contacts/GlobalSearch.h"
#include "contacts/Profile.h"
#include "contacts/Propagation.h"
#include "lists/DetailPane.h"
#include "lists/ListButtons.h"
#include "lists/ListFrame.h"
#include "lists/ListsController.h"
#include "lists/PhoneBook.h"
#include "support/FakePlatform.h"
#include "support/SampleData.h"
#include "tablelayer/MeroDoc.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace zeb {
namespace {

/// The large set with one more contact who has 4000 calls, made once for all these benchmarks.
struct LargeContacts : FakePlatform {
    LargeContacts() {
        if (!document.OpenDatabase() || !FillWithSampleData(document, LargeSet, today))
            throw std::runtime_error("The large set could not be made");
        busy.firstName = "Bea";
        busy.lastName = "Busy";
        busy.business = "Calls Unlimited";
        entry = document.AppendPhoneRecord(busy).value_or(NoRecord);
        CBulkScope bulk(document);
        for (int i = 0; i < MaxRecordsPerRun; ++i)
            AppendCall(busy, i);
    }

    void AppendCall(const ContactName& name, int i) {
        CallRecord call;
        static_cast<ContactName&>(call) = name;
        call.callDate = CDateStr(today.MinusDays(i % 365)).Text();
        call.callTime = "10:00";
        call.duration = "00:02:00";
        call.inCall = "I";
        call.answer = "A";
        (void)document.AppendCallRecord(call);
    }

    static LargeContacts& Get() {
        static LargeContacts contacts;
        return contacts;
    }

    CDateStr today = CDateStr::Today(clock);
    CMeroDoc document{platform};
    PhoneRecord busy;
    RecordNumber entry = NoRecord;
    CColorScheme colors{0};
};

void ContactsStartWithEmptyTables(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto machine = std::make_unique<FakePlatform>();
        state.ResumeTiming();
        CMeroDoc document(machine->platform);
        benchmark::DoNotOptimize(document.OpenDatabase());
    }
}

void OpenProfile(benchmark::State& state) {
    LargeContacts& large = LargeContacts::Get();
    CListsController lists(large.document, large.platform, large.colors);
    CContacts contacts(large.document, large.platform, lists, {});
    // An ordinary contact of the set, with its few calls, to-do items and appointments.
    const RecordNumber entry = RecordNumber(LargeSet.contacts / 2);
    int lines = 0;
    for (auto _ : state) {
        CContactProfileDlg profile(large.platform, large.document, contacts, {}, entry);
        lines = int(profile.Lines(0).size());
    }
    state.counters["calls"] = lines;
}

void RenameContactWith4000Calls(benchmark::State& state) {
    LargeContacts& large = LargeContacts::Get();
    int changed = 0;
    for (auto _ : state) {
        const QString oldKey = ContactKey(large.busy);
        large.busy.lastName = large.busy.lastName == u"Busy" ? "Busier" : "Busy";
        // As the entry editor stores it: the entry and its records in one change.
        changed = StoreContactChange(large.document, large.platform, large.entry, large.busy, oldKey).calls;
    }
    state.counters["calls"] = changed;
}

void Delete4000Calls(benchmark::State& state) {
    LargeContacts& large = LargeContacts::Get();
    const ContactName doomed{"Dee", "Doomed", ""};
    int deleted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            CBulkScope bulk(large.document);
            for (int i = 0; i < MaxRecordsPerRun; ++i)
                large.AppendCall(doomed, i);
        }
        const RecordNumbers numbers = large.document.RecordsOfContact<CallRecord>(ContactKey(doomed));
        state.ResumeTiming();
        // As the Delete command does: the first question answered Yes to All.
        deleted = DeleteEach(
            numbers, [](RecordNumber) { return QString("Delete?"); },
            [](const QString&) { return DeleteAnswer::YesToAll; },
            [&](RecordNumber number) { return large.document.DeleteCallRecord(number); },
            OneChangeOf(large.document));
    }
    state.counters["calls"] = deleted;
}

void Delete10000EntriesWithTheirCalls(benchmark::State& state) {
    LargeContacts& large = LargeContacts::Get();
    CListsController lists(large.document, large.platform, large.colors);
    lists.Start(true, false);
    constexpr int Entries = 10'000;
    int deleted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        RecordNumbers numbers;
        {
            CBulkScope bulk(large.document);
            for (int i = 0; i < Entries; ++i) {
                PhoneRecord entry;
                entry.firstName = QString("Gone%1").arg(i);
                entry.lastName = "Leaving";
                entry.homePhone = QString("555%1").arg(i, 4, 10, QChar('0'));
                numbers.push_back(large.document.AppendPhoneRecord(entry).value_or(NoRecord));
                large.AppendCall(entry, i);
            }
        }
        lists.PhoneBook().Fill();
        lists.CallLog().Fill();
        state.ResumeTiming();
        // As the Delete command does with the listed entries: the first question answered Yes to All,
        // then the two lists filled anew.
        {
            const CRemovalsHeld entries(lists.PhoneBook());
            const CRemovalsHeld calls(lists.CallLog());
            CContactDeletion deletion(large.document);
            deleted = DeleteEach(
                numbers, [](RecordNumber) { return QString("Delete?"); },
                [](const QString&) { return DeleteAnswer::YesToAll; },
                [&](RecordNumber number) { return deletion.Erase(number); }, deletion.Together());
        }
        lists.PhoneBook().RefillAndSelect(NoRecord);
        lists.CallLog().RefillAndSelect(NoRecord);
    }
    state.counters["entries"] = deleted;
}

void GlobalSearchOverEverything(benchmark::State& state) {
    LargeContacts& large = LargeContacts::Get();
    GlobalSearchRequest request;
    request.text = "SPRING";
    request.from = CDateStr(1900, 1, 1);
    request.to = CDateStr(2099, 12, 31);
    std::size_t hits = 0;
    for (auto _ : state) {
        const FoundRecords found = RunGlobalSearch(large.document, request, 14);
        hits = found[0].size() + found[1].size() + found[2].size() + found[3].size();
    }
    state.counters["hits"] = double(hits);
}

BENCHMARK(ContactsStartWithEmptyTables)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenProfile)->Unit(benchmark::kMillisecond);
BENCHMARK(RenameContactWith4000Calls)->Unit(benchmark::kMillisecond);
BENCHMARK(Delete4000Calls)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Delete10000EntriesWithTheirCalls)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(GlobalSearchOverEverything)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zeb
