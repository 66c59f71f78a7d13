// Fills the user's tables with believable records, for trying the organiser and for screenshots:
//
//     build/release/bin/sample_data [small|large|huge]
//
// The records go into the data folder of the settings of $HOME, as the organiser would find them.

#include "platform/Platform.h"
#include "support/SampleData.h"
#include "tablelayer/MeroDoc.h"

#include <QCoreApplication>

#include <cstdio>
#include <map>

namespace {

/// Every message goes to the terminal; the one question that the tables may ask is answered No.
class CTerminalMessages final : public zeb::CMessageBoxes {
public:
    bool Show(const zeb::Message& message) override {
        std::fprintf(stderr, "%s\n", qPrintable(message.text));
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString name = arguments.size() > 1 ? arguments[1] : "small";
    const std::map<QString, zeb::SampleSize> sizes{
        {"small", zeb::SmallSet}, {"large", zeb::LargeSet}, {"huge", zeb::HugeSet}};
    if (arguments.size() > 2 || !sizes.contains(name)) {
        std::fprintf(stderr, "Usage: sample_data [small|large|huge]\n");
        return 2;
    }
    CTerminalMessages messages;
    zeb::CSystemPlatform machine(messages);
    zeb::CMeroDoc document(machine.Get());
    if (!document.OpenDatabase())
        return 1;
    return zeb::FillWithSampleData(document, sizes.at(name), zeb::CDateStr::Today(machine.Get().clock)) ? 0
                                                                                                        : 1;
}
