// Removing a block's objects, tools and axes, and whom it tells.
#include "PaneFixture.h"

#include "PaneHostWindows.h"
#include "TextRecordingWindow.h"

#include "platform/DlgCtrlId.h"

#include <QString>

#include <algorithm>

#include <gtest/gtest.h>

namespace {


TEST(BlockRemoval, ObjectsByPositionKindAndCount)
{
    PaneFixture f(2);
    CDrawBlock& block = f.Block(0);
    CObjectIndex* price = f.Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
    f.Add(0, OBJECT_KIND_INDICATOR, 0, QStringLiteral("이동평균"));
    f.Add(0, OBJECT_KIND_INDICATOR, 2, QStringLiteral("MACD"));
    CObjectIndex* news = f.Add(0, OBJECT_KIND_INDICATOR, YSCALE_NEWS_NOTICE, QStringLiteral("뉴스"));
    f.pane.SetExistNews(1);

    // The price object is never destroyed here; detached (moved by the pane) it goes.
    EXPECT_EQ(block.DeleteChartObj(0, 1, 0, 0), 0);
    EXPECT_EQ(block.m_arrObject.first(), price);
    EXPECT_EQ(block.DeleteChartObj(9, 1, 0, 0), 0);
    EXPECT_EQ(block.DeleteChartObj(3, 1, 0, 0), 1); // the news object
    EXPECT_EQ(f.pane.IsExistNews(), 0);
    EXPECT_EQ(block.DeleteChartObj(0, 0, 0, 0), 1);
    EXPECT_EQ(block.GetPriceObjIndex(), -1);
    block.AddChartObject(price);
    (void)news;

    // The n-th indicator by kind, then everything but the price object.
    EXPECT_EQ(block.DelFMKindObj(OBJECT_KIND_INDICATOR, 1, 1, 0), 1);
    EXPECT_EQ(block.m_arrObject.at(0)->GetObjLogicName(), QStringLiteral("이동평균"));
    f.Add(0, OBJECT_KIND_SIGNAL, 0, QStringLiteral("신호"));
    EXPECT_EQ(block.DelFMKindObj(OBJECT_KIND_INDICATOR, -1, 1, 0), 1);
    ASSERT_EQ(block.m_arrObject.size(), 1);
    EXPECT_EQ(block.m_arrObject.first(), price);

    // The swing and issue marks sit at 1000 and 2000 in every block, even an empty one.
    EXPECT_EQ(f.Block(1).GetIndexObject(SWING_OBJECT_POSITION)->GetObjectKindType(), OBJECT_KIND_SWING);
    EXPECT_EQ(f.Block(1).GetIndexObject(ISSUE_OBJECT_POSITION)->GetObjectKindType(), OBJECT_KIND_ISSUE);
    EXPECT_EQ(f.Block(1).GetIndexObject(0), nullptr);
    f.Block(1).m_SwingObject.AddObjElement(QStringLiteral("swing"), PST_CLOSE);
    f.Block(1).DeleteKindObj(OBJECT_KIND_SWING, YSCALE_ANY); // an empty list: the marks go too
    EXPECT_EQ(f.Block(1).m_SwingObject.GetObjElementCount(), 0);

    // A selected element is hidden, not removed.
    CObjectIndex* macd = f.Add(0, OBJECT_KIND_INDICATOR, 2, QStringLiteral("MACD"));
    macd->AddObjElement(QStringLiteral("MACD"), PST_CLOSE);
    macd->SetElmSelectedIndex(0);
    block.m_nSelObject = 1;
    EXPECT_EQ(block.DeleteSelElement(), 0);
    EXPECT_EQ(macd->GetObjElement(0)->GetLineStyle(), LINE_STYLE_HIDDEN);
    EXPECT_EQ(block.DeleteSelElement(), -1);
    macd->AddObjSigElement(0xFF);
    EXPECT_EQ(block.DeleteChartObj(1, 1, 0, 1), 1);
    EXPECT_EQ(block.DeleteChartObj(1, 1, 0, 1), 0); // already hidden
    EXPECT_EQ(block.m_arrObject.size(), 2);
}

TEST(BlockRemoval, DeletingAllObjectsTellsTheHostAndTheChartWindow)
{
    const QStringList announced = {
        QStringLiteral("파생분석_이론가괴리율"), QStringLiteral("파생분석_베이시스"),   QStringLiteral("파생분석_내재변동성"),
        QStringLiteral("파생분석_시장베이시스"), QStringLiteral("파생분석_이론베이시스"), QStringLiteral("파생분석_델타"),
        QStringLiteral("파생분석_감마"),         QStringLiteral("파생분석_베가"),         QStringLiteral("파생분석_쎄타"),
        QStringLiteral("파생분석_로우"),         QStringLiteral("파생분석_이론가"),       QStringLiteral("프로그램_차익"),
        QStringLiteral("프로그램_비차익"),       QStringLiteral("프로그램_전체"),
    };
    HostWindows windows;
    PaneFixture f(1);
    f.pane.SetParentCtrl(windows.control.hwnd);
    f.pane.SetParentMger(windows.manager.hwnd);
    f.Block(0).m_pParentWnd = windows.chartWindow.hwnd;
    for (const QString& name : announced)
        f.Add(0, OBJECT_KIND_MARKET, 5, name);
    f.Add(0, OBJECT_KIND_MARKET, 5, QStringLiteral("다른시장"));
    f.Add(0, OBJECT_KIND_INDICATOR, 2, QStringLiteral("매매_내역"));
    f.Add(0, OBJECT_KIND_MARKET, 5, QStringLiteral("매매_내역"));
    f.Add(0, OBJECT_KIND_COMPARE, 4, QStringLiteral("비교"));
    f.pane.AddTradeItem(1, CTradeItem());
    f.pane.AddTradeItem(0, CTradeItem());

    f.Block(0).DeleteAllChartObj(1, 1, 0);
    for (const RecordingWindow::Message& m : windows.host.messages) {
        EXPECT_EQ(m.message, WM_CHART_HOST_EVENT);
        EXPECT_EQ(m.wParam, (WPARAM(0x1234) << 16) | 52);
    }
    // Announced from the last object to the first.
    QStringList expected = announced;
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(windows.host.texts, expected);
    EXPECT_TRUE(f.Block(0).m_arrObject.isEmpty());
    EXPECT_EQ(f.pane.GetTradeItemCount(1), 0); // the trade history's market object reset it
    EXPECT_EQ(f.pane.GetTradeItemCount(0), 1);
    ASSERT_EQ(windows.chartWindow.Count(WM_CHART_DATATIP_EVENT), 1);
    const RecordingWindow::Message* notice = windows.chartWindow.Last(WM_CHART_DATATIP_EVENT);
    EXPECT_EQ(notice->wParam, WPARAM(11));
    EXPECT_EQ(WideText(notice->lParam), QStringLiteral("ALL")); // a static text

    // Quietly, or without notices, nobody is told; the trade history name still resets.
    PaneFixture quiet(1);
    quiet.Block(0).m_pParentWnd = windows.chartWindow.hwnd;
    quiet.pane.SetParentCtrl(windows.control.hwnd);
    quiet.Add(0, OBJECT_KIND_COMPARE, 4, QStringLiteral("비교"));
    quiet.Add(0, OBJECT_KIND_MARKET, 5, announced.first());
    quiet.Add(0, OBJECT_KIND_INDICATOR, 2, QStringLiteral("매매_내역"));
    quiet.pane.AddTradeItem(1, CTradeItem());
    quiet.Block(0).DeleteAllChartObj(1, 0, 0);
    EXPECT_EQ(windows.chartWindow.Count(WM_CHART_DATATIP_EVENT), 1);
    EXPECT_EQ(windows.host.Count(WM_CHART_HOST_EVENT), int(announced.size()));
    EXPECT_EQ(quiet.pane.GetTradeItemCount(1), 0);
}

TEST(BlockRemoval, ToolsOrderLinesAndTheirHistory)
{
    PaneFixture f(2);
    CDrawBlock& price = f.Block(0);
    f.Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
    const auto tool = [&](ENANALToolType kind) {
        auto* t = new CANALDraw();
        t->m_eANALToolType = kind;
        return t;
    };
    price.AddANALTool(tool(ANAL_TOOL_ORDER_LINE));
    price.AddANALTool(tool(ANAL_TOOL_VERT_LINE));
    price.AddANALTool(tool(ANAL_TOOL_ORDER_LINE));
    price.DeleteAllANAL(1);
    ASSERT_EQ(price.m_arrTool.size(), 2);
    for (const CANALDraw* kept : price.m_arrTool)
        EXPECT_EQ(kept->m_eANALToolType, ANAL_TOOL_ORDER_LINE);

    // Copying a selected order line is refused; deleting one records nothing.
    price.m_nSelTool = 0;
    EXPECT_EQ(price.CopyANALSELTool(), 0);
    price.m_nSelTool = 5;
    EXPECT_EQ(price.CopyANALSELTool(), 0);
    EXPECT_EQ(price.DeleteANALTool(0, 0), 1);
    EXPECT_EQ(f.pane.GetANALHistoryCount(0), 0);
    EXPECT_EQ(price.DeleteANALTool(7, 0), 0);

    // A block without the price object loses every tool, order lines too.
    CDrawBlock& other = f.Block(1);
    other.AddANALTool(tool(ANAL_TOOL_ORDER_LINE));
    other.AddANALTool(tool(ANAL_TOOL_VERT_LINE));
    other.DeleteAllANAL(1);
    EXPECT_TRUE(other.m_arrTool.isEmpty());

    // A deleted line goes to the pane's history, quietly the selection follows the end.
    other.AddANALTool(tool(ANAL_TOOL_VERT_LINE));
    other.AddANALTool(tool(ANAL_TOOL_VERT_LINE));
    EXPECT_EQ(other.DeleteANALTool(0, 0), 1);
    EXPECT_EQ(f.pane.GetANALHistoryCount(0), 1);
    other.m_nSelTool = 3;
    EXPECT_EQ(other.DeleteLastANALTool(1), 1);
    EXPECT_EQ(other.m_nSelTool, -1);

    // The axes go and come back with the axis type.
    other.DeleteYLayer();
    EXPECT_EQ(other.m_pLeftYLayer, nullptr);
    other.CreateYLayer(3);
    EXPECT_EQ(other.m_nYLayerExist, 3);
    EXPECT_NE(other.m_pRightYLayer, nullptr);
}

} // namespace
