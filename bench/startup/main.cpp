#include "widgets/Look.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

namespace {

/// Prints the results as they come, and at the end the starts with the large and the huge set against that
/// with empty tables in time and memory, a start with a damaged settings file of a megabyte against one with
/// the usual file, the share of a core that an idle program takes, and how the starts grow from the large set
/// to the huge one, beside what they should be.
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
        const double empty = Time("StartUp/EmptyTables");
        Line("StartUp/LargeSet time", "StartUp/EmptyTables", Time("StartUp/LargeSet") / empty, 1.5);
        Line("StartUp/HugeSet time", "StartUp/EmptyTables", Time("StartUp/HugeSet") / empty, 1.5);
        Line("StartUpWithSettingsOf/OneMegabyte", "StartUp/EmptyTables",
             Time("StartUpWithSettingsOf/OneMegabyte") / empty, 1.2);
        const double emptyMemory = Counter("StartUp/EmptyTables resident_MB");
        Line("StartUp/LargeSet resident_MB", "- EmptyTables",
             Counter("StartUp/LargeSet resident_MB") - emptyMemory, 40);
        Line("StartUp/HugeSet resident_MB", "- EmptyTables",
             Counter("StartUp/HugeSet resident_MB") - emptyMemory, 100);
        Line("Idle core_percent", "", Counter("Idle core_percent"), 1);

        // Each figure as starts on empty tables, on both sets; the huge set's over the large set's at most
        // twice, or ten times (as the set grows) where every record must be read.
        struct Growth {
            const char* name;
            double most;
        };
        constexpr Growth Growths[]{{"StartUp", 2}, {"FirstOpenWithoutIndexes", 10}, {"StartUpPack", 10}};
        std::printf("\n%-34s %10s %10s %10s %8s\n", "starts on empty tables", "large set", "huge set",
                    "huge/large", "at most");
        for (const Growth& growth : Growths) {
            const double large = Time(std::string(growth.name) + "/LargeSet") / empty;
            const double huge = Time(std::string(growth.name) + "/HugeSet") / empty;
            if (!(large > 0) || !(huge > 0))
                continue;
            std::printf("%-34s %10.2f %10.2f %10.2f %8.1f %s\n", growth.name, large, huge, huge / large,
                        growth.most, huge / large <= growth.most ? "" : "MISSED");
        }
    }

private:
    [[nodiscard]] double Time(const std::string& name) const {
        const auto found = m_times.find(name);
        return found == m_times.end() ? std::nan("") : found->second;
    }
    [[nodiscard]] double Counter(const std::string& name) const {
        const auto found = m_counters.find(name);
        return found == m_counters.end() ? std::nan("") : found->second;
    }

    /// A figure that was not measured is left out.
    static void Line(const char* figure, const char* over, double measured, double most) {
        if (std::isnan(measured))
            return;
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
