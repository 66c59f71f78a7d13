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
        for (const Run& run : runs) {
            m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
            for (const auto& [name, counter] : run.counters)
                m_counters[run.run_name.function_name + ' ' + name] = counter.value;
        }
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
            {"OpenProfile/LargeSet", "ContactsStartWithEmptyTables", 1.0},
            {"RenameContactWith4000Calls/LargeSet", "ContactsStartWithEmptyTables", 5.0},
            {"Delete4000Calls/LargeSet", "ContactsStartWithEmptyTables", 5.0},
            {"Delete10000EntriesWithTheirCalls", "ContactsStartWithEmptyTables", 5.0},
            {"GlobalSearchOverEverything/LargeSet", "ContactsStartWithEmptyTables", 5.0},
            {"CallerMessageToWindow", "ContactsStartWithEmptyTables", 1.0},
        };
        std::printf("\n%-36s %-28s %8s %8s\n", "ratio", "over", "measured", "at most");
        for (const Goal& goal : Goals) {
            const auto ours = m_times.find(goal.ours);
            const auto other = m_times.find(goal.other);
            if (ours == m_times.end() || other == m_times.end())
                continue;
            const double ratio = ours->second / other->second;
            std::printf("%-36s %-28s %8.2f %8.2f %s\n", goal.ours, goal.other, ratio, goal.most,
                        ratio <= goal.most ? "" : "MISSED");
        }
        SummariseGrowth();
    }

    /// Each figure on the large and the huge set as starts on empty tables measured in this run, and the
    /// huge set's over the large set's: at most twice, or ten times (as the set grows) where every record
    /// must be read. The caller's message must also reach its window within one start on the huge set.
    void SummariseGrowth() const {
        struct Growth {
            const char* name;
            const char* start;
            double most;
        };
        constexpr const char* Tables = "ContactsStartWithEmptyTables";
        constexpr Growth Growths[]{
            {"ListsResortCalls", Tables, 2},    {"ListsFilterCalls", Tables, 10},
            {"ListsFindAllFields", Tables, 10}, {"GlobalSearchOverEverything", Tables, 10},
            {"OpenProfile", Tables, 2},         {"RenameContactWith4000Calls", Tables, 2},
            {"Delete4000Calls", Tables, 2},     {"BM_FirstPageOfTheCallSummary", "BM_StartOnEmptyTables", 2},
        };
        std::printf("\n%-30s %-28s %9s %9s %10s %7s\n", "starts on empty tables", "start", "large set",
                    "huge set", "huge/large", "at most");
        for (const Growth& growth : Growths) {
            const auto start = m_times.find(growth.start);
            const auto large = m_times.find(std::string(growth.name) + "/LargeSet");
            const auto huge = m_times.find(std::string(growth.name) + "/HugeSet");
            if (start == m_times.end() || large == m_times.end() || huge == m_times.end())
                continue;
            Growing(growth.name, growth.start, large->second / start->second, huge->second / start->second,
                    growth.most);
        }
        // This one is timed against the organiser's own start on empty tables, measured beside it.
        const auto large = m_counters.find("CallerMessageToWindow/LargeSet of_empty_start");
        const auto huge = m_counters.find("CallerMessageToWindow/HugeSet of_empty_start");
        if (large != m_counters.end() && huge != m_counters.end()) {
            Growing("CallerMessageToWindow", "the organiser's", large->second, huge->second, 2);
            std::printf("%-30s %-28s %9s %9.2f %10s %7.1f %s\n", "CallerMessageToWindow", "the organiser's",
                        "", huge->second, "", 1.0, huge->second < 1 ? "" : "MISSED");
        }
    }

    static void Growing(const char* name, const char* start, double large, double huge, double most) {
        std::printf("%-30s %-28s %9.3f %9.3f %10.2f %7.1f %s\n", name, start, large, huge, huge / large, most,
                    huge / large <= most ? "" : "MISSED");
    }

private:
    std::map<std::string, double> m_times;
    std::map<std::string, double> m_counters;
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
