// The sample's special-chart screen, end to end: screen 0502 opened from the menu against
// the double, its pane switched to the chart kind of the screen's saved chart status (a
// Renko chart, the chart-record writer's bytes for a default record of price kind 13; the
// box's first frame starts from the defaults, an added frame from that status) as the
// chart-type page switches it; the special-chart block holds the bricks built from the
// double's day bars of VIC, and a paint of the pane runs the block's drawing pass: its
// divider lines, red and blue bricks, title line and right axis labels show on the picture.
#include "SpecialChartRenkoSupport.h"

#include "axes/YLayer.h"

#include "ChartKernel/GlobalMemDC.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

constexpr int kRenko = kRenkoKind;
const QString& kStatus = kRenkoScreenStatus;

// The saved status of screen 0502: the defaults of a chart record with the Renko kind.
QByteArray RenkoStatusBytes()
{
    CProperty_BASE record;
    record.m_price.m_priceOption1 = kRenko;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("LastChartStatus.lcs"));
    QString error;
    if (!StoreChartFile(path, record, &error)) {
        ADD_FAILURE() << error.toStdString();
        return {};
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SpecialChart, RenkoScreen)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    SampleServer& sample = terminal.sample;

    // The sample ships the writer's own bytes (a changed record format shows here first;
    // the fresh file is left beside the test's output to copy into sample/).
    QFile shipped(sample.install.path(kStatus));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << kStatus.toStdString();
    const QByteArray written = RenkoStatusBytes();
    if (shipped.readAll() != written) {
        QFile fresh(QDir::temp().filePath(QStringLiteral("LastChartStatus.lcs")));
        if (fresh.open(QIODevice::WriteOnly))
            fresh.write(written);
        FAIL() << "sample/" << kStatus.toStdString() << " is not what the writer writes now: see "
               << fresh.fileName().toStdString();
    }

    SpecialScreen screen;
    OpenRenkoScreen(terminal, screen);
    if (HasFatalFailure())
        return;
    CBasicBlock* pane = screen.pane;
    CCalcBlock* block = screen.block;
    EXPECT_EQ(pane->GetObjPriceType(), kRenko);
    EXPECT_EQ(block->m_nPriceKind, kRenko);

    // A paint of the pane runs the block's pass: the renderer of the kind, and the axes.
    QStringList steps;
    block->m_fnDrawTrace = [&](const QString& step) { steps << step; };
    pane->DrawBasicBlock(ENDataParsingType(0));
    block->m_fnDrawTrace = nullptr;
    for (const char* step : {"CalcBlockScale()", "DrawYLayer(right,0)", "DrawRenkoChart(#0,0)", "DrawHorzVertBaseLine()"})
        EXPECT_TRUE(steps.contains(QString::fromLatin1(step))) << step << ": " << steps.join(u' ').toStdString();
    EXPECT_NE(block->m_dYMax, CHART_UNSET_MAXIMUM) << "the pass measured the bricks";

    // The block's divider lines under it: 0x7F7F7F on its bottom row, 0xD3D3D3 below.
    CGlobalMemDC* surface = pane->GetMemDC();
    ASSERT_TRUE(surface && surface->GetMemDCHBitmap());
    const QImage& image = *surface->GetMemDCHBitmap();
    const CRect& r = block->m_rcBlock;
    const auto grey = [&](int y, int level) {
        const QColor c = image.pixelColor((r.left + r.right) / 2, y);
        return std::abs(c.red() - level) <= 12 && std::abs(c.green() - level) <= 12 && std::abs(c.blue() - level) <= 12;
    };
    EXPECT_TRUE(grey(r.bottom, 0x7F)) << image.pixelColor((r.left + r.right) / 2, r.bottom).name().toStdString();
    EXPECT_TRUE(grey(r.bottom + 1, 0xD3)) << image.pixelColor((r.left + r.right) / 2, r.bottom + 1).name().toStdString();

    // Pixel probes of what a trader sees: red rising and blue falling bricks inside the
    // block, the title line's text along its top, and the value labels of the right axis.
    const auto count = [&](const QRect& area, const auto& wanted) { return CountPixels(image, area, wanted); };
    const QRect data(r.left, r.top + 16, r.Width() - 8, r.Height() - 32);
    const int rising = count(data, [](const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; });
    const int falling = count(data, [](const QColor& c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; });
    EXPECT_GT(rising, 200) << "red bricks";
    EXPECT_GT(falling, 200) << "blue bricks";
    const auto dark = [](const QColor& c) { return c.red() < 110 && c.green() < 110 && c.blue() < 110; };
    EXPECT_GT(count(QRect(r.left + 8, r.top + 1, 200, 14), dark), 40) << "the title line's text";
    const CRect& right = pane->GetCalcBlock(0)->m_pRightYLayer ? pane->GetCalcBlock(0)->m_pRightYLayer->m_rcLayer
                                                               : CRect();
    ASSERT_FALSE(right.IsRectEmpty()) << "the block has a right value axis";
    EXPECT_GT(count(QRect(right.left + 2, right.top, right.Width() - 2, right.Height()), dark), 100)
        << "the right axis' value labels";
}

} // namespace
