#include "widgets/Look.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

/// Prints the results as they come, and at the end the start with the large set over that with empty
/// tables, beside what it should be.
class CStartReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.aggregate_name.empty() || run.aggregate_name == "mean")
                m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    void Summarise() const {
        const auto large = m_times.find("StartUp/LargeSet");
        const auto empty = m_times.find("StartUp/EmptyTables");
        if (large == m_times.end() || empty == m_times.end())
            return;
        const double ratio = large->second / empty->second;
        std::printf("\n%-34s %-22s %8s %8s\n", "ratio", "over", "measured", "at most");
        std::printf("%-34s %-22s %8.2f %8.2f %s\n", "StartUp/LargeSet", "StartUp/EmptyTables", ratio, 1.5,
                    ratio <= 1.5 ? "" : "MISSED");
    }

private:
    std::map<std::string, double> m_times;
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
