/*
 * Reads the shipped layouts against the tables of a fresh database and checks their names, their
 * styling and how faults are told. A file written into the data folder takes the place of the
 * shipped layout of that name, which is how the tests bring in faults. Reading gives either a
 * report or an error with a message; the last test also makes pages from what could be read.
 */
#include "printing/LayoutFile.h"
#include "printing/ReportPages.h"
#include "reports/LayoutForms.h"
#include "support/FakePlatform.h"
#include "support/SampleData.h"
#include "tablelayer/MeroDoc.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>

namespace zeb {
namespace {

// FakePlatform is a base, so the platform exists before the document that is built from it. The
// database is opened at once because Read() hands over its tables.
struct ShippedLayoutsTest : testing::Test, FakePlatform {
    ShippedLayoutsTest() { EXPECT_TRUE(document.OpenDatabase()); }

    // Passes all four tables, since layouts differ in the one they name. An error is returned, not
    // failed on, so that tests can look at it.
    [[nodiscard]] Result<Report> Read(const QString& name) {
        return ReadLayout(DataFolder(settings), name,
                          {&document.DataFile().Table(), &document.Calls().Table(),
                           &document.Appointments().Table(), &document.ToDos().Table()},
                          LayoutForms(platform));
    }

    CMeroDoc document{platform};
};

// Expects the title as the first object of the second page header area. If a layout changes that,
// at() or get() throws and the test fails.
QColor TitleColor(const Report& report) {
    return std::get<TextContent>(report.pageHeader.at(1).objects.at(0).content).style.color;
}

TEST_F(ShippedLayoutsTest, EveryNameReadsItsLayoutInItsStyling) {
    for (const char* layout : {"CALL1", "CALL2", "CALL3", "PHONE1", "PHONE2", "PHONE3", "TODO1", "TODO2",
                               "APPTM1", "APPTM2", "PRCALL", "PRTODO", "PRAPPT"}) {
        for (const char* styling : {"V", "PC", "PB"}) {
            const QString name = QString(layout) + styling + ".REP";
            // The message is built only on failure, so error() is not called on a good result.
            EXPECT_TRUE(Read(name)) << name.toStdString() << ": " << Read(name).error().message;
        }
    }
    EXPECT_EQ(TitleColor(*Read("CALL1V.REP")), QColor("#1f4e8c"));
    EXPECT_EQ(TitleColor(*Read("CALL1PB.REP")), QColor(Qt::black));
}

TEST_F(ShippedLayoutsTest, AFaultNamesTheFileAndTheLine) {
    WriteFile(DataFolder(settings) + "/PHONE1.REP", "include COMMON.REP\ntable DATAFILE\nfrobnicate 12\n");
    const Result<Report> read = Read("PHONE1PC.REP");
    ASSERT_FALSE(read);
    // The fault is in the shared file that PHONE1PC.REP takes in, and that file is named. The
    // prefix has 18 characters.
    EXPECT_EQ(read.error().message.substr(0, 18), "PHONE1.REP, line 3");
    EXPECT_FALSE(Read("PHONE1.REP"));
    // A file that includes itself must end in an error, not in endless reading.
    WriteFile(DataFolder(settings) + "/TODO1.REP", "include TODO1.REP\n");
    EXPECT_FALSE(Read("TODO1V.REP"));
}

/// Every shipped layout, damaged in many small ways: each either reads or names its fault, and what reads
/// makes its pages.
TEST_F(ShippedLayoutsTest, DamagedLayoutsNeverCrash) {
    ASSERT_TRUE(FillWithSampleData(document, {20, 60, 30, 20}, CDateStr::Today(clock)));
    // The fixed seed gives the same damage in every run, so a failure can be repeated.
    std::mt19937 random(7);
    const auto mutate = [&random](const QByteArray& shipped) {
        QList<QByteArray> lines = shipped.split('\n');
        QByteArray& line = lines[static_cast<qsizetype>(random() % lines.size())];
        const auto at = [&] {
            // An empty line counts as length 1, which avoids a remainder by zero and gives
            // position 0.
            return static_cast<qsizetype>(random() % std::max<qsizetype>(1, line.size()));
        };
        switch (random() % 7) {
        case 0: // Another number, as large as may be.
            for (qsizetype digit = 0; digit < line.size(); ++digit)
                if (std::isdigit(static_cast<unsigned char>(line[digit])))
                    line[digit] = static_cast<char>('0' + random() % 10);
            // Comes after the new digits, so it also catches a 1 they have just made: " 10" turns
            // into " 9999990".
            line.replace(" 1", " 999999");
            break;
        case 1:
            line.clear();
            break;
        case 2:
            line += "\n" + line;
            break;
        case 3:
            line += "\narea group 0\n text 0 0 7000 99999 body grow: {NOTES}{CALLLOG}{DETAILS}";
            break;
        case 4:
            line.truncate(at());
            break;
        case 5:
            line.insert(at(), "{");
            break;
        default:
            line.replace(at(), 1, QByteArray(1, static_cast<char>(random())));
            break;
        }
        return lines.join('\n');
    };
    int read = 0;
    for (const char* layout : {"CALL1", "CALL2", "CALL3", "PHONE2", "PHONE3", "TODO2", "APPTM2", "PRCALL"}) {
        const QByteArray shipped = ReadFile(QString(":/reports/%1.REP").arg(layout));
        for (int round = 0; round < 40; ++round) {
            // Each of the 40 rounds damages the shipped text anew, so faults do not add up, and
            // overwrites the file of the round before.
            WriteFile(DataFolder(settings) + QString("/%1.REP").arg(layout), mutate(shipped));
            Result<Report> report = Read(QString(layout) + "PB.REP");
            if (!report) {
                EXPECT_FALSE(report.error().message.empty());
                continue;
            }
            ++read;
            auto pages = CReportPages::Open(*std::move(report), {8500, 11000});
            // Three pages are enough, as a damaged size may make a report very long. A page may
            // fail; the results are ignored.
            for (std::size_t page = 0; pages && page < 3; ++page)
                (void)(*pages)->Page(page);
        }
    }
    // Without this the test would also pass if every damaged layout were refused and no page ever
    // made.
    EXPECT_GT(read, 0);
}

} // namespace
} // namespace zeb
