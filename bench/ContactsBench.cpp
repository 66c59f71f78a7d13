// The contacts' operations on the large and the huge set, against a start with empty tables: opening a
// profile, renaming a contact with 4000 calls, deleting 4000 calls, deleting 10,000 entries with their
// calls (on the large set), and a global search over everything.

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
#include "sets/SampleSets.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace zeb {
namespace {

/// The set with one more contact who has 4000 calls, made once for each set for all these benchmarks.
struct BusyContacts {
    explicit BusyContacts(BenchSet set) : organiser(Organiser(set)), document(organiser.document) {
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

    static BusyContacts& Get(BenchSet set) {
        static std::map<BenchSet, std::unique_ptr<BusyContacts>> contacts;
        std::unique_ptr<BusyContacts>& made = contacts[set];
        if (!made)
            made = std::make_unique<BusyContacts>(set);
        return *made;
    }

    SampleOrganiser& organiser;
    Platform& platform = organiser.platform;
    CMeroDoc& document;
    CDateStr today = CDateStr::Today(organiser.clock);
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

void OpenProfile(benchmark::State& state, BenchSet set) {
    BusyContacts& sample = BusyContacts::Get(set);
    CListsController lists(sample.document, sample.platform, sample.colors);
    CContacts contacts(sample.document, sample.platform, lists, {});
    // An ordinary contact of the set, with its few calls, to-do items and appointments.
    const RecordNumber entry = RecordNumber(SizeOf(set).contacts / 2);
    int lines = 0;
    for (auto _ : state) {
        CContactProfileDlg profile(sample.platform, sample.document, contacts, {}, entry);
        lines = int(profile.Lines(0).size());
    }
    state.counters["calls"] = lines;
}

void RenameContactWith4000Calls(benchmark::State& state, BenchSet set) {
    BusyContacts& sample = BusyContacts::Get(set);
    int changed = 0;
    for (auto _ : state) {
        const QString oldKey = ContactKey(sample.busy);
        sample.busy.lastName = sample.busy.lastName == u"Busy" ? "Busier" : "Busy";
        // As the entry editor stores it: the entry and its records in one change.
        changed =
            StoreContactChange(sample.document, sample.platform, sample.entry, sample.busy, oldKey).calls;
    }
    state.counters["calls"] = changed;
}

void Delete4000Calls(benchmark::State& state, BenchSet set) {
    BusyContacts& sample = BusyContacts::Get(set);
    const ContactName doomed{"Dee", "Doomed", ""};
    int deleted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            CBulkScope bulk(sample.document);
            for (int i = 0; i < MaxRecordsPerRun; ++i)
                sample.AppendCall(doomed, i);
        }
        const RecordNumbers numbers = sample.document.RecordsOfContact<CallRecord>(ContactKey(doomed));
        state.ResumeTiming();
        // As the Delete command does: the first question answered Yes to All.
        deleted = DeleteEach(
            numbers, [](RecordNumber) { return QString("Delete?"); },
            [](const QString&) { return DeleteAnswer::YesToAll; },
            [&](RecordNumber number) { return sample.document.DeleteCallRecord(number); },
            OneChangeOf(sample.document));
    }
    state.counters["calls"] = deleted;
}

void Delete10000EntriesWithTheirCalls(benchmark::State& state) {
    // A large set of its own: the entries and calls that this leaves are not for the others to read.
    SampleOrganiser sample(BenchSet::Large);
    CMeroDoc& document = sample.document;
    const CDateStr today = CDateStr::Today(sample.clock);
    const CColorScheme colors{0};
    CListsController lists(document, sample.platform, colors);
    lists.Start(true, false);
    constexpr int Entries = 10'000;
    int deleted = 0;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        RecordNumbers numbers;
        {
            CBulkScope bulk(document);
            // Names of each round's own: the calls of the entries deleted before stay, marked, and are
            // not those of the new entries.
            ++round;
            for (int i = 0; i < Entries; ++i) {
                PhoneRecord entry;
                entry.firstName = QString("Gone%1").arg(i);
                entry.lastName = QString("Leaving%1").arg(round);
                entry.homePhone = QString("555%1").arg(i, 4, 10, QChar('0'));
                numbers.push_back(document.AppendPhoneRecord(entry).value_or(NoRecord));
                CallRecord call;
                static_cast<Contact&>(call) = entry;
                call.callDate = CDateStr(today.MinusDays(i % 365)).Text();
                call.callTime = "10:00";
                call.newNumber = "N";
                // Stored with the rest when the scope ends, not synced one by one as a logged call is.
                (void)document.Append(call);
            }
        }
        lists.PhoneBook().Fill();
        lists.CallLog().Fill();
        // As between two commands of the program, the lists finish laying out their rows.
        QCoreApplication::processEvents();
        state.ResumeTiming();
        // As the Delete command does with the listed entries: the first question answered Yes to All,
        // then the two lists filled anew.
        {
            const CRemovalsHeld entries(lists.PhoneBook());
            const CRemovalsHeld calls(lists.CallLog());
            CContactDeletion deletion(document);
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

void GlobalSearchOverEverything(benchmark::State& state, BenchSet set) {
    BusyContacts& sample = BusyContacts::Get(set);
    GlobalSearchRequest request;
    request.text = "SPRING";
    request.from = CDateStr(1900, 1, 1);
    request.to = CDateStr(2099, 12, 31);
    // The files of the huge set were copied just before, and under memory pressure part of them is
    // no longer cached; the large set's, written a moment ago, are. One search first reads them in
    // alike, so that both figures are of the search and not of the disk.
    QElapsedTimer first;
    first.start();
    (void)RunGlobalSearch(sample.document, request, 14);
    state.counters["first ms"] = static_cast<double>(first.nsecsElapsed()) / 1e6;
    std::size_t hits = 0;
    for (auto _ : state) {
        const FoundRecords found = RunGlobalSearch(sample.document, request, 14);
        hits = found[0].size() + found[1].size() + found[2].size() + found[3].size();
    }
    state.counters["hits"] = double(hits);
}

BENCHMARK(ContactsStartWithEmptyTables)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenProfile, LargeSet, BenchSet::Large)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenProfile, HugeSet, BenchSet::Huge)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenameContactWith4000Calls, LargeSet, BenchSet::Large)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenameContactWith4000Calls, HugeSet, BenchSet::Huge)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Delete4000Calls, LargeSet, BenchSet::Large)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Delete4000Calls, HugeSet, BenchSet::Huge)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(GlobalSearchOverEverything, LargeSet, BenchSet::Large)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GlobalSearchOverEverything, HugeSet, BenchSet::Huge)->Unit(benchmark::kMillisecond);
BENCHMARK(Delete10000EntriesWithTheirCalls)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace zeb
