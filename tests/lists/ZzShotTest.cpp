#include "gui/GuiTest.h"
#include "platform/Folders.h"
#include "support/SampleData.h"
#include "tablelayer/MeroDoc.h"

#include <QDir>

namespace zeb {
namespace {

struct ShotTest : GuiTest {};

TEST_F(ShotTest, DISABLED_Fill) {
    {
        CMeroDoc document{platform};
        ASSERT_TRUE(document.OpenDatabase());
        ASSERT_TRUE(FillWithSampleData(document, {400, 3000, 120, 60}, CDateStr::Today(clock)));
    }
    const QString from = DataFolder(settings);
    const QString to = qEnvironmentVariable("SHOT_DIR");
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList(QDir::Files))
        QFile::copy(from + "/" + name, to + "/" + name);
}

} // namespace
} // namespace zeb
