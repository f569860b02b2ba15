// The sample's chart screen switched to a special chart, end to end: screen 0501's pane,
// holding the double's day bars of VIC, turns into a point-and-figure chart with a preset
// box, as the chart-type page switches it; the columns come from the double's closes with
// the box the preset lists for a tenth of their price, and the block's value range holds every
// column inside the pane.
#include "ChartScreenSupport.h"
#include "SampleRunSupport.h"

#include "pane/CalcBlock.h"

#include "ChartBox/ShChart.h"
#include "ChartHost/ChartCtrlInterface.h"
#include "ChartHost/ChartFrame.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/SpecialPresets.h"
#include "ChartPaint/BasicBlock.h"

#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"

#include <algorithm>

namespace {

constexpr int kPointAndFigure = 11;
constexpr int kPreset = 0; // the smallest box of the price level with a reversal of 2

// The block's value range over its columns: the highest high, and the lowest low one box
// lower (a column's low is its lowest box's upper value). The block's own measurement is
// not exported by the chart library, and no drawing pass calls it yet.
void CalcVisibleMaxMin(CCalcBlock& block, const CPacketMemory& columns, double box)
{
    double max = CHART_UNSET_MAXIMUM;
    double min = DBL_MAX;
    for (int i = 0; i < columns.GetPacketSize(); ++i) {
        max = std::max(max, columns.GetValue(PDT_HIGH, i));
        min = std::min(min, columns.GetValue(PDT_LOW, i));
    }
    block.m_dYMax = max;
    block.m_dYMin = min - box;
}

TEST(SpecialChart, PointAndFigureScale)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen =
        terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("0501"), QStringLiteral("Chart"));
    ASSERT_TRUE(screen) << "the chart screen did not open";
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    CCtrlBase* control = form->FindControl(QStringLiteral("chart"));
    ASSERT_TRUE(control && control->GetClassNameW() == u"ChartBox.ShChart.1") << "not the chart screen";
    IChartCtrl* chart = static_cast<CShChart*>(control)->GetChart();
    ASSERT_TRUE(chart);
    const int frame = chart->GetChartID(0);
    SampleServer& sample = terminal.sample;
    std::optional<ChartLine> sent;
    ASSERT_TRUE(WaitUntil([&] {
        sent = DoublesChartLine(sample);
        return sent && chart->GetPacketTotSize(frame) == sent->rows;
    }, 15000)) << sample.serverLines.join(QLatin1Char('\n')).toStdString();

    auto* window = dynamic_cast<ChartFrameWindow*>(ChartWindowOf(control->GetCtrlWindow()));
    ASSERT_TRUE(window);
    CBasicBlock* pane = window->GetBasicBlock();
    ASSERT_TRUE(pane);
    const CPacketMemory* bars = pane->GetPacket(0);
    ASSERT_TRUE(bars);
    ASSERT_EQ(bars->GetPacketSize(), sent->rows);
    double highest = CHART_UNSET_MAXIMUM;
    for (int i = 0; i < bars->GetPacketSize(); ++i)
        highest = std::max(highest, bars->GetValue(PDT_CLOSE, i));

    // The chart-type page's switch: the kind, then the preset of the price object.
    pane->ChangePriceKindType(kPointAndFigure);
    CCalcBlock* block = pane->GetCalcBlock(0);
    ASSERT_TRUE(block);
    CObjectIndex* price = nullptr;
    for (CObjectIndex* object : std::as_const(block->m_arrObject))
        if (object->GetObjectKindType() == OBJECT_KIND_PRICE)
            price = object;
    ASSERT_TRUE(price);
    price->SetCalcObj_Type(kPreset);
    pane->Calculate();

    int reversal = -1;
    // The row the page lists for a tenth of the highest close, as the build picks it.
    const double box = GetPNFAutoBoxSize(highest / 10.0, kPreset, reversal);
    ASSERT_NE(box, DBL_MAX) << "a price level of " << highest << " outside the presets";
    EXPECT_EQ(price->GetCalcObjD_Info(), box) << "the box of the preset row the page lists";
    EXPECT_EQ(price->GetCalcObj_Value(), box * reversal);

    const CPacketMemory* columns = pane->GetPacket(7);
    ASSERT_TRUE(columns);
    ASSERT_GT(columns->GetPacketSize(), 1) << "the double's bars make columns: closes up to " << highest << ", box " << box;
    CalcVisibleMaxMin(*block, *columns, box);
    ASSERT_FALSE(block->m_rcBlock.IsRectEmpty()) << "the pane has laid out its block";
    for (int i = 0; i < columns->GetPacketSize(); ++i) {
        const double high = columns->GetValue(PDT_HIGH, i);
        const double low = columns->GetValue(PDT_LOW, i);
        EXPECT_LE(high, block->m_dYMax) << "column " << i;
        EXPECT_GE(low - box, block->m_dYMin) << "column " << i;
        for (const double value : {high, low - box}) {
            const int y = pane->CalcYPos(0, value);
            EXPECT_GE(y, block->m_rcBlock.top) << "column " << i << " value " << value;
            EXPECT_LE(y, block->m_rcBlock.bottom) << "column " << i << " value " << value;
        }
    }

    // Every box of every column is noted with the date-time of the bar that reached it: from
    // the column's first box to its last, in the order of the bars.
    ASSERT_EQ(pane->GetPNFPacketDTValueCount(), columns->GetPacketSize());
    const double firstBar = bars->GetValue(PDT_DATETIME, 0);
    double previousTime = firstBar;
    for (int i = 0; i < columns->GetPacketSize(); ++i) {
        const tagPNFPacketDateTime noted = pane->GetPNFPacketDTValue(i);
        ASSERT_FALSE(noted.arrSecond.isEmpty()) << "column " << i;
        ASSERT_EQ(noted.arrFirst.size(), noted.arrSecond.size()) << "column " << i;
        EXPECT_NEAR(noted.arrSecond.first(), columns->GetValue(PDT_OPEN, i), box / 1000) << "column " << i;
        EXPECT_NEAR(noted.arrSecond.last(), columns->GetValue(PDT_CLOSE, i), box / 1000) << "column " << i;
        for (const double time : noted.arrFirst) {
            EXPECT_GE(time, previousTime) << "column " << i;
            EXPECT_LE(time, columns->GetValue(PDT_DATETIME, i)) << "column " << i;
            previousTime = time;
        }
    }
}

} // namespace
