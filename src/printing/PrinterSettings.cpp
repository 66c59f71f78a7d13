#include "printing/PrinterSettings.h"

#include <QPageLayout>

#include <algorithm>

namespace zeb {
namespace {

enum class PaperUse { Sheet, Envelope, Both };
using enum PaperUse;

struct Paper {
    int code;
    QSize size;
    PaperUse use;
};

constexpr Paper Papers[] = {
    {1, {8500, 11000}, Sheet},     // Letter
    {2, {8500, 11000}, Sheet},     // Letter Small
    {3, {11000, 17000}, Sheet},    // Tabloid
    {4, {17000, 11000}, Sheet},    // Ledger
    {5, {8500, 14000}, Sheet},     // Legal
    {6, {5500, 8500}, Sheet},      // Statement
    {7, {7250, 10250}, Sheet},     // Executive
    {8, {11000, 11600}, Sheet},    // A3
    {9, {8000, 11000}, Sheet},     // A4
    {10, {8000, 11000}, Sheet},    // A4 Small
    {11, {5500, 8000}, Sheet},     // A5
    {12, {9500, 13000}, Sheet},    // B4
    {13, {7000, 10000}, Sheet},    // B5
    {14, {8500, 13000}, Sheet},    // Folio
    {16, {10000, 14000}, Sheet},   // 10 x 14
    {17, {11000, 17000}, Sheet},   // 11 x 17
    {18, {8500, 11000}, Sheet},    // Note
    {19, {3500, 8000}, Envelope},  // No. 9
    {20, {3750, 8500}, Envelope},  // No. 10
    {21, {4000, 9000}, Envelope},  // No. 11
    {22, {4000, 10000}, Envelope}, // No. 12
    {23, {4500, 11000}, Envelope}, // No. 14
    {27, {4000, 8000}, Envelope},  // DL
    {28, {6000, 8000}, Both},      // C5
    {29, {12000, 17000}, Both},    // C3
    {30, {8000, 12000}, Both},     // C4
    {31, {4000, 6000}, Envelope},  // C6
    {32, {4000, 8500}, Envelope},  // C65
    {33, {9000, 13000}, Both},     // B4 envelope
    {34, {6000, 9000}, Both},      // B5 envelope
    {35, {6000, 4500}, Envelope},  // B6 envelope
    {36, {4000, 9500}, Envelope},  // Italian
    {37, {3500, 7000}, Envelope},  // Monarch
    {38, {3500, 6000}, Envelope},  // Personal
    {39, {14800, 11000}, Sheet},   // US fanfold
    {40, {8500, 12000}, Sheet},    // German fanfold
    {41, {8500, 13000}, Sheet},    // German legal fanfold
};

// In tenths of a millimetre.
constexpr int ShortestSheetSide = 1500;
constexpr int ShortestEnvelopeSide = 500;
constexpr int TenthOfAnInch = 26; // Rounded up, which leaves a margin.

} // namespace

void PrinterSettings::TakeFrom(const QPageLayout& layout) {
    portrait = layout.orientation() == QPageLayout::Portrait;
    const QPageSize size = layout.pageSize();
    if (size.id() == QPageSize::Custom) {
        const QSize tenths = (size.size(QPageSize::Millimeter) * 10).toSize();
        const int shortSide = std::min(tenths.width(), tenths.height());
        paper = QSize(tenths.width() / TenthOfAnInch, tenths.height() / TenthOfAnInch) * 100;
        sheet = shortSide >= ShortestSheetSide;
        envelope = shortSide >= ShortestEnvelopeSide;
        return;
    }
    const Paper* found = std::ranges::find(Papers, QPageSize::windowsId(size.id()), &Paper::code);
    const bool known = found != std::end(Papers);
    sheet = known && found->use != Envelope;
    envelope = known && found->use != Sheet;
    if (known)
        paper = found->size;
}

} // namespace zeb
