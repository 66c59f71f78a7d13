#pragma once

#include "support/FakePlatform.h"
#include "support/SampleData.h"
#include "tablelayer/MeroDoc.h"

#include <QString>

namespace zeb {

/// The two sets that the organiser's figures are measured on. The large one is made anew in each home
/// that needs it, in about a second; the huge one, ten times larger and 2.3 GB with its indexes, is made
/// once into the folder that $ZEB_HUGE_SET names (build/huge-set beside the programs by default) and
/// copied from there.
enum class BenchSet { Large, Huge };

[[nodiscard]] SampleSize SizeOf(BenchSet set);

/// The day on which both sets end: the fake clock's.
inline const CDateStr SampleDay{2027, 3, 15};

/// The folder of the kept huge set, made when it is missing or not whole. Empty when it cannot be made.
[[nodiscard]] QString KeptHugeSet();

/// Copies the table, memo and index files of folder `from` into folder `to`, keeping their times, and
/// leaving out the indexes when asked to.
[[nodiscard]] bool CopyTables(const QString& from, const QString& to, bool withIndexes = true);

/// Copies the kept huge set into the data folder of `settings`, leaving out the indexes when asked to, as
/// if another program had written the tables.
[[nodiscard]] bool CopyHugeSet(const CSettings& settings, bool withIndexes = true);

/// Fills the empty tables of `settings`' data folder with the set, and leaves them closed.
[[nodiscard]] bool StoreSampleSet(Platform& platform, BenchSet set);

/// A machine of doubles whose document is open on the set.
struct SampleOrganiser : FakePlatform {
    explicit SampleOrganiser(BenchSet set);

    CMeroDoc document{platform};
};

/// One for each set, made on first use and shared by the benchmarks that read it or that take back what
/// they change.
[[nodiscard]] SampleOrganiser& Organiser(BenchSet set);

} // namespace zeb
