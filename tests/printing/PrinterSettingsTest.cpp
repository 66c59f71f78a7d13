/*
 * Feeds page layouts to TakeFrom and checks which sizes count as sheets, as envelopes, as both or
 * as neither, and what paper size is stored. The last test covers the defaults and the
 * orientation.
 */
#include "printing/PrinterSettings.h"

#include <QPageLayout>

#include <gtest/gtest.h>

namespace zeb {
namespace {

PrinterSettings After(const QPageSize& size, QPageLayout::Orientation orientation = QPageLayout::Portrait) {
    PrinterSettings settings;
    // An unlikely size set beforehand shows whether TakeFrom changed it: Quarto, which sets
    // neither flag, must leave 1234 by 5678.
    settings.paper = {1234, 5678};
    settings.TakeFrom(QPageLayout(size, orientation, {}));
    return settings;
}

TEST(PrinterSettings, ThePaperTableGivesSizeAndUse) {
    const struct {
        QPageSize size;
        bool sheet;
        bool envelope;
        // In thousandths of an inch, so Letter is 8500 by 11000. Sizes given in millimetres come
        // out somewhat smaller than the paper: 200 mm is about 7874, and 7600 is expected.
        QSize paper;
    } cases[]{
        {QPageSize(QPageSize::Letter), true, false, {8500, 11000}},
        {QPageSize(QPageSize::Envelope10), false, true, {3750, 8500}},
        {QPageSize(QPageSize::EnvelopeC3), true, true, {12000, 17000}},
        {QPageSize(QPageSize::EnvelopeC5), true, true, {6000, 8000}},
        {QPageSize(QPageSize::A4), true, false, {8000, 11000}},
        {QPageSize(QPageSize::Quarto), false, false, {1234, 5678}},
        {QPageSize(QSizeF(200, 290), QPageSize::Millimeter, {}, QPageSize::ExactMatch),
         true,
         true,
         {7600, 11100}},
        {QPageSize(QSizeF(100, 220), QPageSize::Millimeter, {}, QPageSize::ExactMatch),
         false,
         true,
         {3800, 8400}},
    };
    for (const auto& [size, sheet, envelope, paper] : cases) {
        SCOPED_TRACE(size.name().toStdString());
        const PrinterSettings settings = After(size);
        EXPECT_EQ(settings.sheet, sheet);
        EXPECT_EQ(settings.envelope, envelope);
        EXPECT_EQ(settings.paper, paper);
    }
}

TEST(PrinterSettings, BeforeAnySetUpThePaperIsALetterSheet) {
    EXPECT_EQ(PrinterSettings(), (PrinterSettings{true, true, true, {8500, 11000}}));
    EXPECT_FALSE(After(QPageSize(QPageSize::Letter), QPageLayout::Landscape).portrait);
}

} // namespace
} // namespace zeb
