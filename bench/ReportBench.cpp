// How the reports keep up with a large log: the first page of the call-log summary of 90,000 and of 900,000
// calls against a start on empty tables, and printing ten times the pages.

#include "printing/PrintJob.h"
#include "printing/PrinterChooser.h"
#include "printing/ReportEngine.h"
#include "printing/ReportPages.h"
#include "reports/LayoutForms.h"
#include "sets/SampleSets.h"
#include "tablelayer/Queries.h"

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <memory>
#include <unistd.h>

namespace zeb {
namespace {

/// The resident memory of this process, in bytes.
double ResidentBytes() {
    // The first two numbers in statm are the total and the resident size, counted in pages. With
    // pages of 4096 bytes, 25,000 resident pages give 102,400,000 bytes. If the file cannot be
    // read, the result is 0.
    std::ifstream statm("/proc/self/statm");
    double size = 0;
    double resident = 0;
    statm >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

/// The one that `main` made.
QApplication& Application() {
    // Holds only once `main` has made a QApplication, since the pointer is used without a test.
    return *qobject_cast<QApplication*>(QCoreApplication::instance());
}

/// Every print goes to one PDF file.
struct CPdfFile final : CPrinterChooser {
    // Sets the file and accepts at once. Ask gives the same answer, so no dialog holds up a run.
    bool ChooseDefault(QPrinter& printer) override {
        printer.setOutputFileName(file);
        return true;
    }
    bool Ask(QPrinter& printer, QWidget*) override { return ChooseDefault(printer); }

    // Must stand above `file`, whose initialiser asks it for the path. The folder and the print in
    // it are removed with this object.
    QTemporaryDir folder;
    QString file = folder.filePath("print.pdf");
};

/// The report engine on a set's tables.
struct ReportOrganiser {
    // The comma has Application() evaluated first and its result dropped, then takes the organiser
    // of the set.
    explicit ReportOrganiser(BenchSet set) : organiser((Application(), Organiser(set))) {}

    // Loads the layout anew on each call and hands the report over to the caller. Both benchmarks
    // call it inside their loops, so the loading is part of their time.
    [[nodiscard]] Report CallSummary(const std::string& query) {
        const std::vector<const CDbTable*> tables{&document.Calls().Table()};
        std::optional<Report> report = engine.Load("CALL1PB.REP", tables, LayoutForms(machine.platform));
        if (!report)
            throw std::runtime_error("CALL1PB.REP cannot be read.");
        report->query = query;
        report->sort = std::string(CallSortKeys[CallOrder::LastName]);
        return *std::move(report);
    }

    SampleOrganiser& organiser;
    FakePlatform& machine = organiser;
    CMeroDoc& document = organiser.document;
    // Declared before `engine`, which is given it on construction.
    CPdfFile printer;
    CReportEngine engine{machine.platform, printer};
};

// Makes the organiser of a set on first use and keeps it to the end of the program, so the
// references handed out stay valid.
ReportOrganiser& Large(BenchSet set = BenchSet::Large) {
    static std::map<BenchSet, std::unique_ptr<ReportOrganiser>> organisers;
    std::unique_ptr<ReportOrganiser>& organiser = organisers[set];
    if (!organiser)
        organiser = std::make_unique<ReportOrganiser>(set);
    return *organiser;
}

void BM_StartOnEmptyTables(benchmark::State& state) {
    Application();
    for (auto _ : state) {
        // Making the platform counts in the time here, as nothing is paused.
        FakePlatform machine;
        CMeroDoc document(machine.platform);
        benchmark::DoNotOptimize(document.OpenDatabase());
    }
}
BENCHMARK(BM_StartOnEmptyTables)->Unit(benchmark::kMillisecond);

void BM_FirstPageOfTheCallSummary(benchmark::State& state, BenchSet set) {
    ReportOrganiser& large = Large(set);
    double grown = 0;
    for (auto _ : state) {
        const double before = ResidentBytes();
        QWidget* preview = large.engine.View(large.CallSummary(std::string(NotDeleted)), nullptr);
        if (!preview)
            state.SkipWithError("The preview did not open.");
        // Measured while the preview still exists. The largest growth is kept, because memory
        // freed by one round can serve the next: growths of 40, 2 and 0 MB are reported as 40.
        grown = std::max(grown, ResidentBytes() - before);
        delete preview;
    }
    state.counters["MB more"] = grown / 1e6;
}
BENCHMARK_CAPTURE(BM_FirstPageOfTheCallSummary, LargeSet, BenchSet::Large)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstPageOfTheCallSummary, HugeSet, BenchSet::Huge)->Unit(benchmark::kMillisecond);

/// Prints the summary of the first `range(0)` calls.
void BM_PrintTheCallSummary(benchmark::State& state) {
    ReportOrganiser& large = Large();
    // For an argument of 3000 the added condition is RECNO()<=3000, so one set serves both sizes.
    const std::string query = And(NotDeleted, "RECNO()<=" + std::to_string(state.range(0)));
    std::size_t pages = 0;
    for (auto _ : state) {
        auto opened = CReportPages::Open(large.CallSummary(query), {8500, 11000});
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(large.printer.file);
        // The test for `opened` comes first, so an empty result is never followed. A print that
        // gives no value counts as failed, just like one that gives false.
        if (!opened || !PrintPages(**opened, printer, printer.pageLayout(), large.machine.clock, nullptr)
                            .value_or(false))
            state.SkipWithError("The print failed.");
        else
            pages = (*opened)->KnownCount();
    }
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_PrintTheCallSummary)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zeb
