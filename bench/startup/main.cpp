#include "widgets/Look.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

/// Prints the results as they come, and at the end the start with the large set against that with empty
/// tables in time and memory, a start with a settings file of a megabyte against one with the usual file,
/// and the share of a core that an idle program takes, beside what they should be.
class CStartReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (!run.aggregate_name.empty() && run.aggregate_name != "mean")
                continue;
            m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
            for (const auto& [name, counter] : run.counters)
                m_counters[run.run_name.function_name + ' ' + name] = counter.value;
        }
    }

    void Summarise() const {
        std::printf("\n%-34s %-22s %8s %8s\n", "figure", "over", "measured", "at most");
        const auto large = m_times.find("StartUp/LargeSet");
        const auto empty = m_times.find("StartUp/EmptyTables");
        if (large != m_times.end() && empty != m_times.end())
            Line("StartUp/LargeSet time", "StartUp/EmptyTables", large->second / empty->second, 1.5);
        const auto huge = m_times.find("StartUp/HugeSettings");
        if (huge != m_times.end() && empty != m_times.end())
            Line("StartUp/HugeSettings time", "StartUp/EmptyTables", huge->second / empty->second, 1.2);
        const auto largeMemory = m_counters.find("StartUp/LargeSet resident_MB");
        const auto emptyMemory = m_counters.find("StartUp/EmptyTables resident_MB");
        if (largeMemory != m_counters.end() && emptyMemory != m_counters.end())
            Line("StartUp/LargeSet resident_MB", "- EmptyTables", largeMemory->second - emptyMemory->second,
                 40);
        if (const auto idle = m_counters.find("Idle core_percent"); idle != m_counters.end())
            Line("Idle core_percent", "", idle->second, 1);
    }

private:
    static void Line(const char* figure, const char* over, double measured, double most) {
        std::printf("%-34s %-22s %8.2f %8.2f %s\n", figure, over, measured, most,
                    measured <= most ? "" : "MISSED");
    }

    std::map<std::string, double> m_times;
    std::map<std::string, double> m_counters;
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    const QApplication application(argc, argv);
    zeb::ApplyLook();
    benchmark::Initialize(&argc, argv);
    CStartReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Summarise();
    benchmark::Shutdown();
    return 0;
}
