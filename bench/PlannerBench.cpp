// The planner's daily work on the large set; each is to take less time than StartUp/EmptyTables.

#include "gui/GuiTest.h"
#include "planner/AppointmentEntryDlg.h"
#include "planner/DailyPane.h"
#include "planner/Planner.h"
#include "planner/Reminders.h"
#include "support/SampleData.h"
#include "tablelayer/MeroDoc.h"
#include "widgets/DateField.h"
#include "widgets/Look.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace zeb {
namespace {

/// The look of the program, once, for the windows that are measured.
void NeedApplication() {
    // The initialiser of a local static runs on the first call alone, so later calls leave the
    // look as it is.
    static const bool looked = [] {
        ApplyLook();
        return true;
    }();
    benchmark::DoNotOptimize(looked);
}

/// The large set in a home of its own, made once for all the planner benchmarks.
struct LargePlanner : FakePlatform {
    LargePlanner() {
        if (!document.OpenDatabase() || !FillWithSampleData(document, LargeSet, today))
            throw std::runtime_error("The large set could not be made");
    }

    static LargePlanner& Get() {
        // Comes before the planner is made, so that no window of these benchmarks is built without
        // the look.
        NeedApplication();
        static LargePlanner planner;
        return planner;
    }

    CDateStr today = CDateStr::Today(clock);
    // The order of these members matters: `planner` is given `document`, so it must be made after
    // it and destroyed before it.
    CMeroDoc document{platform};
    CPlanner planner{document, platform};
};

void StepADay(benchmark::State& state) {
    LargePlanner& large = LargePlanner::Get();
    CDailyPane pane(large.document, large.platform, large.planner);
    // The sign turns after each step, so the planner goes one day on and one day back. However
    // many rounds are run, it stays on the same two days.
    int step = 1;
    for (auto _ : state) {
        large.planner.SetCurrentDay(CDateStr(large.planner.CurrentDay().PlusDays(step)));
        step = -step;
    }
}

void OpenAnEditorWithAllContacts(benchmark::State& state) {
    LargePlanner& large = LargePlanner::Get();
    AppointmentForm form;
    form.entry.date = large.today;
    form.link = LargeSet.contacts / 2;
    for (auto _ : state) {
        CAppointmentEntryDlg editor(large.platform, large.planner.Contacts(), EditorMode::Edit, form);
        editor.show();
        // Showing a window leaves events waiting. Handling them here puts the work of the first
        // display into the time, before the editor is destroyed.
        QApplication::processEvents();
    }
    state.counters["contacts"] = LargeSet.contacts;
}

void AddADailyRepeatForAYear(benchmark::State& state) {
    LargePlanner& large = LargePlanner::Get();
    CDialogScripts dialogs;
    std::size_t added = 0;
    for (auto _ : state) {
        // The script has to be waiting before NewAppointmentAt opens the editor. Each round sets
        // up one more, for the one editor it opens.
        dialogs.Expect([](QDialog& editor) {
            Type(editor, "Description", "Late check of the backups");
            Click(editor, "Repeat");
            Choose(editor, "At", "Every n Day(s)");
            Click(editor, "OK");
        });
        const RecordNumber before = large.document.Appointments().RecordCount();
        // Puts 400 fresh answers in place of those left from the last round, more than the 366
        // days of the longest year.
        large.messages.answers.assign(400, true);
        // The times are minutes of the day: 23 * 60 + 58 = 1438 is 23:58, and 1439 is 23:59.
        large.planner.NewAppointmentAt(large.today, 23 * 60 + 58, 23 * 60 + 59);
        // The added appointments stay in the table, so the count is taken anew in each round and
        // only the difference is reported.
        added = large.document.Appointments().RecordCount() - before;
    }
    state.counters["added"] = static_cast<double>(added);
}

/// Every check reads only what lies after the last one.
void CheckTheMinute(benchmark::State& state) {
    LargePlanner& large = LargePlanner::Get();
    CReminders reminders(large.document, large.platform, large.planner);
    // Done once outside the time, so that the loop measures the checks by the minute and not the
    // first showing.
    reminders.ShowStartupReminders();
    for (auto _ : state) {
        // The clock belongs to the shared planner and is not set back: 1440 rounds move it on by a
        // whole day, and later benchmarks find it there. `today` keeps the date it was made with.
        large.clock.SetNow(large.clock.Now().addSecs(60));
        reminders.OnCheckReminders();
    }
}

void ShowTheStartupReminders(benchmark::State& state) {
    LargePlanner& large = LargePlanner::Get();
    CReminders reminders(large.document, large.platform, large.planner);
    for (auto _ : state)
        reminders.ShowStartupReminders();
}

BENCHMARK(StepADay)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenAnEditorWithAllContacts)->Unit(benchmark::kMillisecond);
BENCHMARK(AddADailyRepeatForAYear)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(CheckTheMinute)->Unit(benchmark::kMicrosecond);
BENCHMARK(ShowTheStartupReminders)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zeb
