// Renko bricks, three-line-break lines and volume bars of the special-chart block against
// their golden pictures.
#include "SpecialBoxesFixture.h"

#include "BuildPaths.h"
#include "GoldenImage.h"

#include <gtest/gtest.h>

namespace {

using GoldenRec = SpecialBoxesBlock::Rec;

QString GoldenPath(const char* name)
{
    return SourceFile(QStringLiteral("golden/%1.png").arg(QLatin1String(name)));
}

// Twelve bricks of 10 up, down and up again in 7-pixel columns, gradients on, the falling
// bricks hollow.
TEST(SpecialBoxesGolden, RenkoBricksWithGradients)
{
    SpecialBoxesBlock f;
    std::vector<GoldenRec> bricks;
    const double opens[] = {20, 30, 40, 50, 60, 50, 40, 30, 40, 50, 60, 70};
    const double closes[] = {30, 40, 50, 60, 70, 40, 30, 20, 50, 60, 70, 80};
    for (int i = 0; i < 12; ++i)
        bricks.push_back({opens[i], closes[i], 0});
    f.Records(bricks, 7);
    f.element->SetShowGradient(1);
    f.element->SetDnInSideFill(0);
    const QImage picture = f.Painted([&] { f.block->DrawRenkoChart(f.price, 0); });
    EXPECT_EQ(GoldenMismatch(picture, GoldenPath("SpecialRenko"), 8), QString());
}

// Three-line-break lines of different heights, one a single row, on a black background.
TEST(SpecialBoxesGolden, ThreeLineBreakOnBlack)
{
    SpecialBoxesBlock f;
    f.block->m_nPriceKind = 10;
    f.pane.SetBlockBGColor(0x000000);
    f.Records({{20, 35, 0}, {35, 50, 0}, {50, 51, 0}, {51, 30, 0}, {30, 15, 0}, {15, 60, 0}, {60, 85, 0}, {85, 70, 0}},
              10);
    f.element->SetShowGradient(1);
    const QImage picture = f.Painted([&] { f.block->DrawThreeLineBreakChart(f.price, 0); }, 0x000000);
    EXPECT_EQ(GoldenMismatch(picture, GoldenPath("SpecialThreeLineBreak"), 8), QString());
}

// Volume bars with the green-to-grey gradient, one volume missing, and the volume line over
// them.
TEST(SpecialBoxesGolden, VolumeBarsAndLine)
{
    SpecialBoxesBlock f;
    const double volumes[] = {30, 55, 80, 45, DBL_MAX, 65, 20, 90, 40, 70};
    std::vector<GoldenRec> records;
    for (double v : volumes)
        records.push_back({0, 0, v});
    f.Records(records, 8);
    f.volumeElement->SetShowGradient(1);
    f.volumeElement->SetLineColor(0x000080);
    const QImage picture = f.Painted([&] {
        f.block->DrawVolumeBarChart(f.volume, 0);
        f.block->DrawVolumeLineChart(f.volume, 0);
    });
    EXPECT_EQ(GoldenMismatch(picture, GoldenPath("SpecialVolume"), 8), QString());
}

} // namespace
