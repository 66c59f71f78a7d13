#include "printing/LayoutFile.h"
#include "reports/LayoutForms.h"
#include "support/FakePlatform.h"
#include "tablelayer/MeroDoc.h"

#include <gtest/gtest.h>

namespace zeb {
namespace {

struct ShippedLayoutsTest : testing::Test, FakePlatform {
    ShippedLayoutsTest() { EXPECT_TRUE(document.OpenDatabase()); }

    [[nodiscard]] Result<Report> Read(const QString& name) {
        return ReadLayout(DataFolder(settings), name,
                          {&document.DataFile().Table(), &document.Calls().Table(),
                           &document.Appointments().Table(), &document.ToDos().Table()},
                          LayoutForms(platform));
    }

    CMeroDoc document{platform};
};

QColor TitleColor(const Report& report) {
    return std::get<TextContent>(report.pageHeader.at(1).objects.at(0).content).style.color;
}

TEST_F(ShippedLayoutsTest, EveryNameReadsItsLayoutInItsStyling) {
    for (const char* layout : {"CALL1", "CALL2", "CALL3", "PHONE1", "PHONE2", "PHONE3", "TODO1", "TODO2",
                               "APPTM1", "APPTM2", "PRCALL", "PRTODO", "PRAPPT"}) {
        for (const char* styling : {"V", "PC", "PB"}) {
            const QString name = QString(layout) + styling + ".REP";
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
    EXPECT_EQ(read.error().message.substr(0, 18), "PHONE1.REP, line 3");
    EXPECT_FALSE(Read("PHONE1.REP"));
    WriteFile(DataFolder(settings) + "/TODO1.REP", "include TODO1.REP\n");
    EXPECT_FALSE(Read("TODO1V.REP"));
}

} // namespace
} // namespace zeb
