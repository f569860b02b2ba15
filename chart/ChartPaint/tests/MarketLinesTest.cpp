// A market item added by name takes its lines from its settings file beside the market list,
// and a market record feeds one sub-series a line: the six lines stand in the item's block.
#include "ChartSeamsSupport.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"
#include "ChartPaint/PaneRecords.h"

#include "pane/DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/Paths.h"
#include "platform/Profile.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kItem = QStringLiteral("투자자_외국인");
const QString kSection = QStringLiteral("FINANCIAL_YSCALE");
constexpr int kMarketScale = 6;
// The six lines' colours (COLORREF), far apart from each other and from the candles.
constexpr COLORREF kLineColours[6] = {0x00A000, 0xA000A0, 0x00A0A0, 0x404040, 0xA0A000, 0x0060C0};

// A chart area of 20 daily bars over a system folder holding the item's settings file.
struct MarketFolder {
    MarketFolder()
    {
        QDir().mkpath(sys.path() + QStringLiteral("/Logic/Market"));
        const QString file = GetPath_Logic_Market(sys.path()) + kItem + QStringLiteral(".ind");
        WritePrivateProfileString(kSection, QStringLiteral("SUBDB_CNT"), QStringLiteral("6"), file);
        WritePrivateProfileString(kSection, QStringLiteral("FloatPoint"), QStringLiteral("0"), file);
        for (int n = 1; n <= 6; ++n) {
            WritePrivateProfileString(kSection, QStringLiteral("SUBDB_Name%1").arg(n), QStringLiteral("선%1").arg(n), file);
            WritePrivateProfileString(kSection, QStringLiteral("SUBDB_Color%1").arg(n),
                                      QString::number(kLineColours[n - 1]), file);
            WritePrivateProfileString(kSection, QStringLiteral("SUBDB_Weight%1").arg(n), QStringLiteral("2"), file);
        }
    }
    QTemporaryDir sys;
};

struct MarketChart : MarketFolder, chart_seams::DailyChart {
    MarketChart() : DailyChart(20, sys.path()) {}
};

bool HasColour(const QImage& image, const CRect& area, COLORREF colour)
{
    const QRgb wanted = qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF))
                return true;
    return false;
}

TEST(MarketLines, SixLinesFromTheItemsFileAndOneSubSeriesEachFromTheRecords)
{
    MarketChart chart;
    CBasicBlock& pane = chart.Pane();
    const int blocks = pane.GetBlockCount();
    ASSERT_EQ(pane.AddMarketChartObj(ENObjectYScaleType(kMarketScale), kItem, 100, 0), 1);
    ASSERT_EQ(pane.GetBlockCount(), blocks + 1) << "the item gets a block of its own";
    int block = -1, object = -1;
    ASSERT_EQ(pane.FindFmChartObj(kItem, block, object), OBJECT_KIND_MARKET);
    CObjectIndex* item = pane.GetDrawBlock(block)->GetIndexObject(object);
    ASSERT_EQ(item->GetObjElementCount(), 6);
    for (int e = 0; e < 6; ++e) {
        EXPECT_EQ(item->GetObjElement(e)->GetElmLogicName(), QStringLiteral("선%1").arg(e + 1));
        EXPECT_EQ(item->GetObjElement(e)->GetLineColor(), kLineColours[e]);
    }
    // The chart window asks for the item's data with the whole record now.
    const tagMarketObjInfo info = pane.GetMarketObjInfo(0);
    EXPECT_EQ(info.strName, kItem);
    EXPECT_EQ(info.nKind, kMarketScale);

    // The records as the chart window files a market object's answer: six columns a row.
    for (int i = 0; i < 20; ++i) {
        tagPacketCoreData row;
        row.dDateTime = chart_seams::DailyChart::Day(i);
        row.dOpen = 10 + i;
        row.dHigh = 30 - i;
        row.dLow = 15 + (i % 4) * 3;
        row.dClose = 25 + (i % 3) * 2;
        row.dVolume = 5 + i / 2;
        row.dExtra = 35 - i / 3;
        pane.AddObjPacketData(block, object, row);
    }
    for (int e = 0; e < 6; ++e)
        EXPECT_EQ(item->GetObjPacketCount(e, PDT_CLOSE), 20) << "line " << e;
    EXPECT_EQ(item->GetObjLogicData(0, PDT_CLOSE, 4), 14.0);
    EXPECT_EQ(item->GetObjLogicData(1, PDT_CLOSE, 4), 26.0);
    EXPECT_EQ(item->GetObjLogicData(5, PDT_CLOSE, 9), 32.0);

    pane.Calculate();
    chart.host.Chain().DrawBlockChain(ENDataParsingType(0));
    const QImage& picture = chart.host.Chain().GetWindowSurface().Image();
    const CRect area = pane.GetDrawBlock(block)->m_rcBlock;
    for (int e = 0; e < 6; ++e)
        EXPECT_TRUE(HasColour(picture, area, kLineColours[e])) << "line " << e << " is not drawn";
    picture.save(QDir::tempPath() + QStringLiteral("/market-lines.png"));
}

// Without a settings file the item is one line, which takes the record's close.
TEST(MarketLines, AnItemWithoutItsFileIsOneLineOfTheClose)
{
    MarketChart chart;
    CBasicBlock& pane = chart.Pane();
    const QString other = QStringLiteral("투자자_기관");
    ASSERT_EQ(pane.AddMarketChartObj(ENObjectYScaleType(kMarketScale), other, 100, 1), 1);
    int block = -1, object = -1;
    ASSERT_EQ(pane.FindFmChartObj(other, block, object), OBJECT_KIND_MARKET);
    CObjectIndex* item = pane.GetDrawBlock(block)->GetIndexObject(object);
    ASSERT_EQ(item->GetObjElementCount(), 1);
    tagPacketCoreData row;
    row.dDateTime = 20240102;
    row.dOpen = 1;
    row.dClose = 7;
    pane.AddObjPacketData(block, object, row);
    EXPECT_EQ(item->GetObjLogicData(0, PDT_CLOSE, 0), 7.0);
    // Not admitted (no definition): the record names the item only.
    EXPECT_EQ(pane.GetMarketObjInfo(0).nKind, -1);
}

} // namespace
