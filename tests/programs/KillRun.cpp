/*
 * Runs a program on a copy of known tables, kills it at a random moment and judges the tables it
 * leaves. A first run is watched by polling the data folder, which gives the times of the first
 * and last write; each later run is killed at a moment drawn from around that span. A kill's
 * result is read through a new document and compared, table by table, with the states before and
 * after a full run. The order matters: the snapshot must exist before a restore, and the timed run
 * must come before the kills. Counters gather where the kills fell, and the teardown prints them.
 */
#include "programs/KillRun.h"

#include "platform/Folders.h"
#include "support/OutsideReaders.h"
#include "tablelayer/MeroDoc.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <gmock/gmock.h>

namespace zeb {
namespace {

using namespace std::chrono_literals;

// The fallback serves both for a variable that is not set and for one that is not a number.
int FromEnvironment(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

/// `RecordLines` less the memo's block number, which a rewrite may place elsewhere with the same text.
QList<QByteArray> Contents(const CRecordTable& table) {
    const auto& fields = table.GetSchema().fields;
    const auto memo = std::ranges::find(fields, FieldType::Memo, &FieldInfo::type);
    QList<QByteArray> lines = RecordLines(table.Table());
    if (memo == fields.end())
        return lines;
    for (QByteArray& line : lines) {
        QList<QByteArray> parts = line.split(' ');
        // The part before the fields starts with the mark that `Sorted` looks for, so each field
        // sits one place further on: a memo that is field 2 is part 3.
        parts.removeAt(1 + (memo - fields.begin()));
        line = parts.join(' ');
    }
    return lines;
}

// Keeps the lines with one mark, 'L' for live and 'D' for deleted records, and sorts them. Lists
// from before and after a renumbering can then be compared without regard to record numbers.
QList<QByteArray> Sorted(QList<QByteArray> lines, char mark) {
    lines.removeIf([mark](const QByteArray& line) { return !line.startsWith(mark); });
    std::ranges::sort(lines);
    return lines;
}

} // namespace

void KillRun::SetUp() {
    desktop = CVirtualDesktop::Start();
    if (!desktop)
        GTEST_SKIP() << "Needs Xvfb";
    // The default seed is fixed, so two runs without the variable draw the same sequence of
    // delays.
    random.seed(static_cast<std::uint32_t>(FromEnvironment("ZEB_KILL_SEED", 1)));
    // The short form asks the outside readers after every other kill; the long form after each.
    readerEvery = qEnvironmentVariableIsSet("ZEB_KILLS") ? 1 : 2;
    settings.Set(setting::FirstRun, false);
    program.setProcessEnvironment(desktop->Environment(home.Path()));
    program.setProcessChannelMode(QProcess::MergedChannels);
}

void KillRun::TearDown() {
    // A timed run that failed leaves its program running; it must end before the screen and the
    // folder are removed.
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished();
    }
    const int kills = counts.before + counts.during + counts.after;
    if (kills > 0) {
        std::printf(
            "%d kills: %d before the first write, %d during the writes, %d after them (%d reported)\n", kills,
            counts.before, counts.during, counts.after, counts.reported);
        std::printf("%d left an all-or-none change partly made. Tables left (DATAFILE CALLS APPOINTM TODO):",
                    counts.partlyMade);
        for (const auto& [pattern, times] : counts.patterns)
            std::printf(" %s %d", pattern.c_str(), times);
        std::printf("\n");
    }
}

int KillRun::Kills(int shortForm) {
    return FromEnvironment("ZEB_KILLS", shortForm);
}

QString KillRun::DataPath() const {
    return DataFolder(settings);
}

// One line for each file with its name, size and time of last change in milliseconds. Two lists
// that differ mean that something was written, created or removed between them.
QStringList KillRun::FolderState() const {
    QStringList state;
    for (const QFileInfo& file : QDir(DataPath()).entryInfoList(QDir::Files, QDir::Name)) {
        state << file.fileName() + ' ' + QString::number(file.size()) + ' ' +
                     QString::number(file.lastModified().toMSecsSinceEpoch());
    }
    return state;
}

void KillRun::Snapshot() {
    // `QFile::copy` does not overwrite, so the old copy is removed first, which also drops files
    // that are no longer in the data folder.
    QDir(m_snapshot.path()).removeRecursively();
    QDir().mkpath(m_snapshot.path());
    for (const QString& name : QDir(DataPath()).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(DataPath() + '/' + name, m_snapshot.path() + '/' + name))
            << name.toStdString();
}

void KillRun::Restore() {
    // The whole folder goes, so a file that the killed run had created does not reach the next
    // run.
    QDir(DataPath()).removeRecursively();
    QDir().mkpath(DataPath());
    for (const QString& name : QDir(m_snapshot.path()).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(m_snapshot.path() + '/' + name, DataPath() + '/' + name))
            << name.toStdString();
    settings.Set(setting::Rebuild, false);
}

TableLines KillRun::Open() {
    // The document lives only as long as this call: the files are closed again before the next
    // `Restore` replaces them.
    CMeroDoc document(platform);
    EXPECT_TRUE(document.OpenDatabase()) << "The tables do not open after a kill";
    EXPECT_THAT(messages.Take(), testing::IsEmpty());
    TableLines lines{Contents(document.DataFile()), Contents(document.Calls()),
                     Contents(document.Appointments()), Contents(document.ToDos())};
    // With `readerEvery` at 2 the calls 0, 2, 4 and so on ask the readers. When two calls come
    // before the kills, for the states before and after, the first kill is call 2 and is checked.
    if (m_opens++ % readerEvery == 0) {
        for (const CRecordTable* table : {static_cast<const CRecordTable*>(&document.DataFile()),
                                          static_cast<const CRecordTable*>(&document.Calls()),
                                          static_cast<const CRecordTable*>(&document.Appointments()),
                                          static_cast<const CRecordTable*>(&document.ToDos())}) {
            if (!ExpectOutsideReadersAgree(*table, DataPath()))
                ADD_FAILURE() << "Needs python3-dbfread and libdbd-xbase-perl";
        }
    }
    return lines;
}

void KillRun::Time(const QString& name, const std::function<bool()>& done, std::chrono::seconds limit) {
    std::optional<std::chrono::milliseconds> first;
    QElapsedTimer clock;
    program.start(BuiltProgram(name));
    ASSERT_TRUE(program.waitForStarted(10000));
    if (prelude)
        prelude();
    // Taken after the prelude, so that files touched during start-up and in the dialogs do not
    // count as the run's writes.
    QStringList state = FolderState();
    clock.start();
    while (!done()) {
        ASSERT_LT(clock.elapsed(), std::chrono::milliseconds(limit).count())
            << "The run did not end; it said: " << program.readAll().toStdString();
        ASSERT_EQ(program.state(), QProcess::Running) << program.readAll().toStdString();
        if (QStringList now = FolderState(); now != state) {
            // The last time is overwritten at each change, while `value_or` keeps the first one.
            // Both are as fine as the 2 ms of the poll.
            m_lastWrite = std::chrono::milliseconds(clock.elapsed());
            first = first.value_or(m_lastWrite);
            state = std::move(now);
        }
        QThread::msleep(2);
    }
    ASSERT_TRUE(first) << "The run wrote nothing";
    m_firstWrite = *first;
    std::printf("The writes ran from %lld ms to %lld ms after the start\n",
                static_cast<long long>(m_firstWrite.count()), static_cast<long long>(m_lastWrite.count()));
}

void KillRun::StartAndKill(const QString& name) {
    // Around the writes, a little before and after them, where the start-up's own time varies.
    const auto span = m_lastWrite - m_firstWrite;
    // Writes seen from 400 ms to 1200 ms have a span of 800, so the kill falls between 400 - 200 -
    // 30 = 170 ms and 1200 + 200 + 30 = 1430 ms. `max` keeps the lower end from going below zero.
    const auto from = std::max(0ms, m_firstWrite - span / 4 - 30ms);
    const auto to = m_lastWrite + span / 4 + 30ms;
    std::uniform_int_distribution<long long> delay(from.count(), to.count());
    const auto wait = std::chrono::milliseconds(delay(random));
    program.start(BuiltProgram(name));
    ASSERT_TRUE(program.waitForStarted(10000));
    if (prelude)
        prelude();
    QThread::msleep(static_cast<unsigned long>(wait.count()));
    // Asked before the kill, while the program's windows still exist; without a hook the answer is
    // false.
    reported = beforeKill && beforeKill();
    program.kill();
    ASSERT_TRUE(program.waitForFinished(10000));
}

void KillRun::ExpectWhole(const TableLines& before, const TableLines& after, const TableLines& now,
                          const std::array<Change, 4>& changes) {
    const bool same = now == before;
    const bool done = now == after;
    // Each kill is counted once. Tables equal to `before` are looked at first, so a run that
    // changes nothing counts as killed before its writes.
    ++(same ? counts.before : done ? counts.after : counts.during);
    counts.reported += reported;
    if (reported) {
        EXPECT_TRUE(done) << "A kill after the program said that it was done lost some of its work";
    }
    bool allBefore = true;
    bool allAfter = true;
    std::string states;
    for (std::size_t table = 0; table < now.size(); ++table) {
        // A table that the run does not change equals both states: it gets the letter B and rules
        // out neither `allBefore` nor `allAfter`.
        const bool was = now[table] == before[table];
        const bool will = now[table] == after[table];
        states += was ? 'B' : will ? 'A' : 'M';
        if (changes[table] == Change::AllOrNone) {
            allBefore = allBefore && was;
            allAfter = allAfter && will;
        }
    }
    ++counts.patterns[states];
    // Without a table marked `AllOrNone` both flags stay true, and nothing is counted or expected
    // here.
    counts.partlyMade += !allBefore && !allAfter;
    EXPECT_TRUE(allBefore || allAfter)
        << "A kill left a change that must be all or none partly made: " << states;
    for (std::size_t table = 0; table < now.size(); ++table) {
        SCOPED_TRACE(testing::Message() << "table " << table);
        const QList<QByteArray>& was = before[table];
        const QList<QByteArray>& will = after[table];
        const QList<QByteArray>& is = now[table];
        if (changes[table] == Change::Packed) {
            // A pack may drop deleted records at any point but no live one, so the live lines must
            // match in full, while the deleted ones need only come from the old table.
            EXPECT_EQ(Sorted(is, 'L'), Sorted(was, 'L')) << "A kill in a pack lost or changed live records";
            const QList<QByteArray> deleted = Sorted(was, 'D');
            for (const QByteArray& line : Sorted(is, 'D')) {
                EXPECT_TRUE(deleted.contains(line))
                    << "A deleted record that never was: " << line.toStdString();
            }
            continue;
        }
        EXPECT_GE(is.size(), std::min(was.size(), will.size()));
        EXPECT_LE(is.size(), std::max(was.size(), will.size()));
        for (qsizetype number = 0; number < is.size(); ++number) {
            // `value` gives an empty line past the end of a list. For a record that the run
            // appended only `will` has a line, so the record must be whole as the full run wrote
            // it.
            EXPECT_TRUE(is[number] == was.value(number) || is[number] == will.value(number))
                << "Record " << number + 1
                << " is neither as it was nor as it became: " << is[number].toStdString();
        }
    }
}

void KillRun::KillRepeatedly(int shortForm, const QString& name, const TableLines& before,
                             const TableLines& after, const std::array<Change, 4>& changes) {
    const int kills = Kills(shortForm);
    // Stops after the first kill that fails, which leaves that kill's tables in the folder and its
    // number in the trace.
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        SCOPED_TRACE(testing::Message() << "kill " << kill + 1);
        Restore();
        StartAndKill(name);
        ExpectWhole(before, after, Open(), changes);
    }
}

} // namespace zeb
