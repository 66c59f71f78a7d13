#pragma once

#include "support/FakePlatform.h"
#include "support/VirtualDesktop.h"

#include <QByteArray>
#include <QList>
#include <QProcess>

#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <random>

namespace zeb {

/// Every record of the four tables by number, each line as `RecordLines` gives it less the memo's block
/// number (the memo's text stays): DATAFILE, CALLS, APPOINTM, TODO.
using TableLines = std::array<QList<QByteArray>, 4>;

/// How a run may change a table.
enum class Change {
    InPlace, ///< Records are overwritten or appended: each is as it was before, or as after the run.
    Packed,  ///< Renumbered by a pack: the live records stay, and no record appears that was not there.
    /// `InPlace`, and with the other tables so marked wholly as before or wholly as after.
    AllOrNone,
};

/// Where the kills of one kind of run fell, for the long form's summary.
struct KillCounts {
    int before = 0; ///< The files were still as they were.
    int during = 0;
    int after = 0;      ///< Everything was written.
    int reported = 0;   ///< After the program said that it was done.
    int partlyMade = 0; ///< Left the `AllOrNone` tables some as before and some as after: a fault.
    /// How often each pattern of tables was left: a letter a table, B(efore), A(fter) or M(ixed).
    std::map<std::string, int> patterns;
};

/// Kills a built program at seeded random moments while it writes to a data folder, and checks the folder
/// after each kill. The fixtures of the kill tests derive from it; the home folder is this process's too.
///
/// ZEB_KILLS sets the number of kills of each kind of run (the long form), ZEB_KILL_SEED their seed.
struct KillRun : testing::Test, FakePlatform {
    void SetUp() override;
    void TearDown() override;

    /// The number of kills for each kind of run: `shortForm` unless ZEB_KILLS says otherwise.
    [[nodiscard]] static int Kills(int shortForm);

    /// Keeps the data folder as it is now; `Restore` puts it back, with no index rebuild asked.
    void Snapshot();
    void Restore();

    /// Opens the tables in this process, as a restart does, and reads them. Fails the test when they do
    /// not open, when a box was shown, or, every `readerEvery`th call, when an outside reader disagrees.
    [[nodiscard]] TableLines Open();

    /// What a user does after the start, up to the command that writes; the times count from its end.
    std::function<void()> prelude;
    /// Runs just before each kill: what it returns is kept in `reported`.
    std::function<bool()> beforeKill;

    /// Starts the program and the `prelude`, and times the first and the last change to the data folder
    /// until `done` holds. The caller then ends the program as a user would.
    void Time(const QString& program, const std::function<bool()>& done, std::chrono::seconds limit);

    /// Starts the program on the restored folder and the `prelude`, and kills the program after a random
    /// delay around the writes that `Time` saw.
    void StartAndKill(const QString& program);

    /// Expects each table of `now` to be one that a kill between `before` and `after` may leave.
    void ExpectWhole(const TableLines& before, const TableLines& after, const TableLines& now,
                     const std::array<Change, 4>& changes);

    /// Kills until `Kills(shortForm)`; each: `Restore`, `StartAndKill`, `Open`, `ExpectWhole`. After a
    /// kill for which `reported` was set, everything must be as `after`.
    void KillRepeatedly(int shortForm, const QString& program, const TableLines& before,
                        const TableLines& after, const std::array<Change, 4>& changes);

    std::unique_ptr<CVirtualDesktop> desktop;
    QProcess program;
    std::mt19937 random;
    bool reported = false;
    KillCounts counts;
    int readerEvery = 1; ///< `Open` asks the outside readers every this many calls.

private:
    [[nodiscard]] QString DataPath() const;
    [[nodiscard]] QStringList FolderState() const;

    QTemporaryDir m_snapshot;
    std::chrono::milliseconds m_firstWrite{0};
    std::chrono::milliseconds m_lastWrite{0};
    int m_opens = 0;
};

} // namespace zeb
