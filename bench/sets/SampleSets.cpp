#include "sets/SampleSets.h"

#include "platform/Folders.h"
#include "support/FakePlatform.h"
#include "tablelayer/MeroDoc.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>

namespace zeb {
namespace {

constexpr const char* WholeMark = "WHOLE";

/// What the mark's first line says of the set that the folder holds.
QByteArray Describe(const SampleSize& size) {
    return QString("%1 contacts, %2 calls, %3 appointments, %4 to-dos, ending %5, seed 1, generation %6")
        .arg(size.contacts)
        .arg(size.calls)
        .arg(size.appointments)
        .arg(size.toDos)
        .arg(SampleDay.Text())
        .arg(SampleGeneration)
        .toLatin1();
}

QStringList TableFiles(const QDir& folder) {
    return folder.entryList({"*.DBF", "*.DBT", "*.MDX"}, QDir::Files, QDir::Name);
}

/// True when the folder holds what its mark lists, each file at its size. The mark is written last.
bool IsWhole(const QDir& folder) {
    QFile mark(folder.filePath(WholeMark));
    if (!mark.open(QFile::ReadOnly) || mark.readLine().trimmed() != Describe(HugeSet))
        return false;
    int files = 0;
    while (!mark.atEnd()) {
        const QList<QByteArray> line = mark.readLine().trimmed().split(' ');
        if (line.size() != 2 || QFileInfo(folder.filePath(line[0])).size() != line[1].toLongLong())
            return false;
        ++files;
    }
    return files > 0 && files == TableFiles(folder).size();
}

/// The sample is made through a machine of doubles whose data folder is `folder`. The doubles move
/// $HOME to a home of their own, so it is put back afterwards.
bool Make(const QDir& folder) {
    const QByteArray home = qgetenv("HOME");
    bool made = false;
    {
        FakePlatform machine;
        machine.settings.Set(setting::Path, folder.absolutePath());
        CMeroDoc document(machine.platform);
        made = document.OpenDatabase() && FillWithSampleData(document, HugeSet, SampleDay);
    }
    qputenv("HOME", home);
    if (!made)
        return false;
    QFile mark(folder.filePath(WholeMark));
    if (!mark.open(QFile::WriteOnly | QFile::Truncate))
        return false;
    mark.write(Describe(HugeSet) + '\n');
    for (const QString& file : TableFiles(folder))
        mark.write(QString("%1 %2\n").arg(file).arg(QFileInfo(folder.filePath(file)).size()).toLatin1());
    return mark.flush();
}

QString KeptFolder() {
    const QString named = qEnvironmentVariable("ZEB_HUGE_SET");
    if (!named.isEmpty())
        return QDir(named).absolutePath();
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../huge-set");
}

/// Copied through ordinary reads and writes, the copy sits in the page cache as a file that the organiser
/// wrote or read does. A copy made inside the kernel leaves it in small pages, which are much slower to
/// read again, and every pass over the tables would then take longer than on a user's machine.
bool CopyByWriting(const std::filesystem::path& from, const std::filesystem::path& to) {
    QFile source(QFile::decodeName(from.c_str()));
    QFile target(QFile::decodeName(to.c_str()));
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray chunk(4 << 20, Qt::Uninitialized);
    for (qint64 read = 0; (read = source.read(chunk.data(), chunk.size())) != 0;) {
        if (read < 0 || target.write(chunk.constData(), read) != read)
            return false;
    }
    return target.flush();
}

} // namespace

SampleSize SizeOf(BenchSet set) {
    return set == BenchSet::Huge ? HugeSet : LargeSet;
}

QString KeptHugeSet() {
    static const QString kept = [] {
        QDir folder(KeptFolder());
        if (IsWhole(folder))
            return folder.absolutePath();
        std::fprintf(stderr, "Making the huge set in %s\n", qPrintable(folder.absolutePath()));
        QElapsedTimer timer;
        timer.start();
        if (folder.exists())
            folder.removeRecursively();
        if (!QDir().mkpath(folder.absolutePath()) || !Make(folder)) {
            std::fprintf(stderr, "The huge set could not be made\n");
            return QString();
        }
        std::fprintf(stderr, "Made the huge set in %.1f s\n", static_cast<double>(timer.elapsed()) / 1000);
        return folder.absolutePath();
    }();
    return kept;
}

bool CopyTables(const QString& from, const QString& to, bool withIndexes) {
    const std::filesystem::path target = QFile::encodeName(to).toStdString();
    for (const QString& file : TableFiles(QDir(from))) {
        if (!withIndexes && file.endsWith(".MDX"))
            continue;
        // The index's stamp holds the time of its table's last change, so the copy keeps it.
        const std::filesystem::path source = QFile::encodeName(QDir(from).filePath(file)).toStdString();
        if (!CopyByWriting(source, target / file.toStdString()))
            return false;
        std::error_code failed;
        std::filesystem::last_write_time(target / file.toStdString(),
                                         std::filesystem::last_write_time(source), failed);
        if (failed)
            return false;
    }
    return true;
}

bool CopyHugeSet(const CSettings& settings, bool withIndexes) {
    const QString kept = KeptHugeSet();
    return !kept.isEmpty() && CopyTables(kept, DataFolder(settings), withIndexes);
}

SampleOrganiser::SampleOrganiser(BenchSet set) {
    if (!StoreSampleSet(platform, set) || !document.OpenDatabase())
        throw std::runtime_error("The sample set could not be made");
}

SampleOrganiser& Organiser(BenchSet set) {
    static std::map<BenchSet, std::unique_ptr<SampleOrganiser>> organisers;
    std::unique_ptr<SampleOrganiser>& organiser = organisers[set];
    if (!organiser)
        organiser = std::make_unique<SampleOrganiser>(set);
    return *organiser;
}

bool StoreSampleSet(Platform& platform, BenchSet set) {
    if (set == BenchSet::Huge)
        return CopyHugeSet(platform.settings);
    CMeroDoc document(platform);
    return document.OpenDatabase() && FillWithSampleData(document, LargeSet, SampleDay);
}

} // namespace zeb
