#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>

namespace {

/// Prints the results as they come, and at the end our time over SQLite's beside what it should be.
class CRatioReporter final : public benchmark::ConsoleReporter {
public:
    CRatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
    }

    void Summarise() const {
        struct Goal {
            const char* ours;
            const char* other;
            double most;
        };
        constexpr Goal Goals[]{
            {"SeekAndRead/Ours", "SeekAndRead/SQLite", 1.0},
            {"WalkTag/Ours", "WalkTag/SQLite", 0.5},
            {"BuildAllTags/Ours", "BuildAllTags/SQLite", 0.5},
            {"SyncedAppend/Ours", "SyncedAppend/SQLite", 1.0},
            {"SeekAndRead/OursTenTimesTheRows", "SeekAndRead/Ours", 2.0},
            {"Import/Ours", "Import/SQLite", 1.0},
            {"Import/OursTenTimesTheRows", "Import/Ours", 15.0},
            {"OpenProfile", "ContactsStartWithEmptyTables", 1.0},
            {"RenameContactWith4000Calls", "ContactsStartWithEmptyTables", 5.0},
            {"Delete4000Calls", "ContactsStartWithEmptyTables", 5.0},
            {"Delete10000EntriesWithTheirCalls", "ContactsStartWithEmptyTables", 5.0},
            {"GlobalSearchOverEverything", "ContactsStartWithEmptyTables", 5.0},
            {"CallerMessageToWindow", "ContactsStartWithEmptyTables", 1.0},
        };
        std::printf("\n%-34s %-22s %8s %8s\n", "ratio", "over", "measured", "at most");
        for (const Goal& goal : Goals) {
            const auto ours = m_times.find(goal.ours);
            const auto other = m_times.find(goal.other);
            if (ours == m_times.end() || other == m_times.end())
                continue;
            const double ratio = ours->second / other->second;
            std::printf("%-34s %-22s %8.2f %8.2f %s\n", goal.ours, goal.other, ratio, goal.most,
                        ratio <= goal.most ? "" : "MISSED");
        }
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char** argv) {
    // The benchmarks of windows need a GUI application; none of them needs a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    const QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Summarise();
    benchmark::Shutdown();
    return 0;
}
