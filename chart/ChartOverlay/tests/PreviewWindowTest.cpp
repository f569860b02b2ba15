// The preview window: its chart area, set-up, settings, price kinds, starting objects and
// window events, on a real offscreen window with the sample data.
#include "PreviewTestSupport.h"

#include "ChartOverlay/ChartOverlay.h"

#include "platform/WinMessages.h"
#include "platform/Window.h"

#include <QTest>

#include "TestMain/QtTry.h"

namespace {

using PreviewWindow = PreviewFixture;

TEST_F(PreviewWindow, CreateBlockChainIsOneShot)
{
    Start({4});
    CBlockChain* chain = preview.GetBlockChain();
    // The stores the owners fill, with their columns; store 3 is not made.
    const struct {
        int store;
        ENPacketStructType columns;
    } stores[] = {{0, PST_OHLCV}, {7, PST_OHLCV_EXTRA}, {6, PST_OHLC}, {4, PST_OHLC},
                  {5, PST_DATETIME_CLOSE_VOLUME}, {1, PST_CLOSE}, {2, PST_CLOSE}};
    for (const auto& s : stores) {
        ASSERT_TRUE(Pane().GetPacket(s.store)) << "store " << s.store;
        EXPECT_EQ(Pane().GetPacket(s.store)->GetPacketStructType(), s.columns) << "store " << s.store;
    }
    for (int absent : {3, 8, 9})
        EXPECT_FALSE(Pane().GetPacket(absent)) << "store " << absent;
    EXPECT_EQ(Pane().GetChartFrameType(), 0);
    // The chart area is the window's, over its client area.
    EXPECT_EQ(Chain().GetParentWnd(), preview.GetSafeHwnd());
    EXPECT_EQ(Chain().GetBlockChain(), CRect(0, 0, kWidth, kHeight));

    EXPECT_EQ(preview.CreateBlockChain(3), 0);
    EXPECT_EQ(preview.GetBlockChain(), chain);
    EXPECT_EQ(StoreSize(0), 40) << "the second call leaves the data";
    EXPECT_EQ(Pane().GetChartFrameType(), 0) << "and the frame type";
}

TEST_F(PreviewWindow, MakerGivesARealPreview)
{
    InstallChartOverlay();
    std::unique_ptr<IPreviewChart> made(CreatePreviewChart());
    ASSERT_TRUE(made);
    EXPECT_TRUE(dynamic_cast<CPreviewWnd*>(made.get()));
    EXPECT_FALSE(made->GetWindow()) << "no window before Create";
    EXPECT_EQ(made->LoadTempData(40), 0) << "no chart area yet";
    EXPECT_FALSE(made->Create(WS_CHILD | WS_VISIBLE, QRect(0, 0, 1, 1), nullptr, 1000)) << "a child needs a parent";
    ASSERT_TRUE(made->Create(WS_CHILD | WS_VISIBLE, QRect(0, 0, 1, 1), &parent, 1000));
    EXPECT_EQ(made->GetWindow()->parentWidget(), &parent);
    EXPECT_FALSE(made->Create(WS_CHILD | WS_VISIBLE, QRect(0, 0, 1, 1), &parent, 1000)) << "one window only";
}

// The settings InitPreviewWnd hands to the pane: the sample's previous close, and today's
// high and low of an intraday sample or of a daily one.
TEST_F(PreviewWindow, InitPreviewWndGivesTheSampleDayRange)
{
    const struct {
        const char* name;
        int period;
        double highest;
        double lowest;
    } cases[] = {
        {"tick", 0, 26850.0, 2400.0},
        {"minute", 2, 26850.0, 2400.0},
        {"hour", 3, 26850.0, 2400.0},
        {"day", 4, 1725.0, 1275.0},
        {"month", 6, 1725.0, 1275.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fresh = MakePreview({.period = c.period, .rows = 0, .market = 1193, .fxBuySell = 1, .init = false});
        fresh->SetPacketFloatingPoint(2);
        fresh->InitPreviewWnd();
        CBasicBlock& pane = *fresh->GetBasicBlock();
        EXPECT_EQ(pane.GetTodayHighest(), c.highest);
        EXPECT_EQ(pane.GetTodayLowest(), c.lowest);
        EXPECT_EQ(pane.GetPrevClose(), 26600.0);
        EXPECT_EQ(pane.GetPacketPeriodType(), c.period);
        EXPECT_EQ(pane.GetPacketFloatingPoint(), 2);
        EXPECT_EQ(pane.GetFXBuySellType(), FXBS_BUY);
        EXPECT_EQ(pane.GetBaseCodeMarket(), QStringLiteral("1193"));
        EXPECT_EQ(pane.GetBaseCodeName(), QStringLiteral("종합"));
        EXPECT_EQ(fresh->GetBlockChain()->GetParentWnd(), fresh->GetSafeHwnd());
    }
}

TEST_F(PreviewWindow, ChangePriceKindTypeToTheShownKindDrawsNothing)
{
    StartChart();
    ASSERT_EQ(preview.GetObjPriceType(), 0);
    const int* draws = CountDraws();
    EXPECT_EQ(preview.ChangePriceKindType(-1), 0);
    EXPECT_EQ(preview.ChangePriceKindType(0), 0);
    EXPECT_EQ(*draws, 0);
    EXPECT_EQ(preview.ChangePriceKindType(2), 0) << "the kind shown before";
    EXPECT_EQ(preview.GetObjPriceType(), 2);
    EXPECT_EQ(*draws, 1);
    EXPECT_EQ(preview.SetObjPriceType(1), 2);
    EXPECT_EQ(preview.GetObjPriceType(), 1);
    EXPECT_EQ(*draws, 1) << "SetObjPriceType draws nothing";
}

TEST_F(PreviewWindow, GraphModeChangeShowsTheGraphSampleAndAnswersTheNewKind)
{
    StartChart({.graphBinding = 1});
    const int* draws = CountDraws();
    EXPECT_EQ(preview.ChangePriceKindType(27), 27);
    EXPECT_EQ(preview.GetObjPriceType(), 27);
    EXPECT_EQ(Pane().GetBaseCodeName(), QStringLiteral("GroupBar"));
    EXPECT_EQ(Pane().GetUserXDTCount(), 6);
    EXPECT_EQ(StoreSize(0), 5);
    EXPECT_EQ(*draws, 1);
    EXPECT_EQ(preview.ChangePriceKindType(7), 7);
    EXPECT_EQ(StoreSize(0), 10);

    // A record in graph mode reaches the chart area alone: no market text, no view.
    CProperty_BASE graph;
    graph.m_data.m_itemText3 = QStringLiteral("77");
    graph.m_price.m_priceOption1 = 7;
    preview.SetChartGlobalProperty(&graph, 0, 1);
    EXPECT_NE(Pane().GetBaseCodeMarket(), QStringLiteral("77"));
    EXPECT_EQ(Pane().GetPacketViewSize(), 10) << "the graph sample shows everything";
}

// A special chart draws from its own bars (store 7) after its calculation; the scatter (15)
// and the market profile (18) draw over the price data (store 0), the scatter without a
// calculation of its own, the market profile with one.
TEST_F(PreviewWindow, SpecialKindsDrawFromTheirStore)
{
    // Hidden, so that no draw touches the stores (the scatter's draw keeps its points in
    // store 7): what changes there is the calculation's.
    preview.GetWindow()->hide();
    Start({4, 170});
    preview.InitFMChartProperty(0);
    ASSERT_EQ(StoreSize(0), 112);
    ASSERT_EQ(StoreSize(7), 0);

    EXPECT_EQ(preview.ChangePriceKindType(11), 0);
    ASSERT_EQ(Pane().IsAnalysisChart(), 1);
    const int columns = StoreSize(7);
    EXPECT_GT(columns, 0) << "point and figure calculated";
    EXPECT_NE(columns, 112);
    EXPECT_EQ(Pane().GetPacketViewSize(), columns);
    EXPECT_EQ(Pane().GetPacketTotSize(), columns);

    EXPECT_EQ(preview.ChangePriceKindType(15), 11);
    EXPECT_EQ(StoreSize(7), columns) << "the scatter calculates nothing: the columns stay";
    EXPECT_EQ(Pane().GetPacketViewSize(), 112);
    EXPECT_EQ(Pane().GetPacketTotSize(), 112);

    EXPECT_EQ(preview.ChangePriceKindType(18), 15);
    EXPECT_EQ(StoreSize(7), 0) << "the market profile's calculation replaced the columns";
    EXPECT_EQ(Pane().GetPacketViewSize(), 112);

    EXPECT_EQ(preview.ChangePriceKindType(0), 18);
    EXPECT_EQ(Pane().IsAnalysisChart(), 0);
    EXPECT_EQ(Pane().GetPacketViewSize(), 112);
}

// A record applied by a page: a special chart is calculated and shown over its own bars,
// an ordinary one over the price data; the record's market becomes the pane's.
TEST_F(PreviewWindow, SetChartGlobalPropertyShowsTheKindsStore)
{
    Start({4, 170});
    CProperty_BASE special;
    special.m_price.m_priceOption1 = 11;
    special.m_data.m_itemText3 = QStringLiteral("5");
    const int* draws = CountDraws();
    preview.SetChartGlobalProperty(&special, 0, 1);
    EXPECT_EQ(preview.GetObjPriceType(), 11);
    EXPECT_EQ(Pane().GetBaseCodeMarket(), QStringLiteral("5"));
    ASSERT_GT(StoreSize(7), 0) << "calculated";
    EXPECT_EQ(Pane().GetPacketTotSize(), StoreSize(7));
    EXPECT_EQ(*draws, 1);

    CProperty_BASE candles;
    candles.m_data.m_itemText3 = QStringLiteral("1193");
    preview.SetChartGlobalProperty(&candles, 0, 1);
    EXPECT_EQ(Pane().IsAnalysisChart(), 0);
    EXPECT_EQ(Pane().GetBaseCodeMarket(), QStringLiteral("1193"));
    EXPECT_EQ(Pane().GetPacketTotSize(), 112);
    EXPECT_EQ(Pane().GetPacketViewSize(), 112);
    EXPECT_NE(Pane().GetEquiXWidthSize(), -1.0) << "the bar width follows the view";
    EXPECT_EQ(*draws, 2);
}

// The starting objects: the price with its moving average, and the volume in a block of its
// own, except on the FX market, whose charts have no volume.
TEST_F(PreviewWindow, InitFMChartPropertyMakesTheStartingObjects)
{
    const QString price = QStringLiteral("0 가격차트");
    const QString average = QStringLiteral("2 가격이동평균");
    Start({4, 40, 5});
    preview.InitFMChartProperty(0);
    ASSERT_EQ(Pane().GetBlockCount(), 2);
    EXPECT_EQ(Objects(0), QStringList({price, average}));
    EXPECT_EQ(Objects(1), QStringList({QStringLiteral("1 거래량")}));
    EXPECT_EQ(preview.IsVolumeShow(), 1);

    const auto fx = MakePreview({.market = 1193});
    fx->InitFMChartProperty(0);
    ASSERT_EQ(fx->GetBasicBlock()->GetBlockCount(), 1) << "no volume block on the FX market";
    EXPECT_EQ(fx->GetBasicBlock()->GetBlockObjectCount(0, -1), 2);
}

TEST_F(PreviewWindow, DelUserChartObjectAllRemovesEveryIndicator)
{
    for (const char* all : {"All", "ALL", "all", "aLL"}) {
        SCOPED_TRACE(all);
        const auto fresh = MakePreview({});
        fresh->InitFMChartProperty(0);
        // A second indicator in the volume block.
        fresh->AddFMChartObj(OBJECT_KIND_INDICATOR, YSCALE_VOLUME, QStringLiteral("거래량이동평균"), 1, 0);
        CBasicBlock& pane = *fresh->GetBasicBlock();
        ASSERT_EQ(pane.GetBlockCount(), 2);
        // And a block of its own holding nothing but an indicator.
        fresh->AddFMChartObj(OBJECT_KIND_INDICATOR, 4, QStringLiteral("거래량이동평균"), -1, 0);
        ASSERT_EQ(pane.GetBlockCount(), 3);
        ASSERT_EQ(pane.GetBlockTypeSize(0, OBJECT_KIND_INDICATOR), 1);
        ASSERT_EQ(pane.GetBlockTypeSize(1, OBJECT_KIND_INDICATOR), 1);
        ASSERT_EQ(pane.GetBlockTypeSize(2, OBJECT_KIND_INDICATOR), 1);
        fresh->DelUserChartObject(QString::fromLatin1(all), OBJECT_KIND_INDICATOR, 1);
        ASSERT_EQ(pane.GetBlockCount(), 2) << "the indicator's own block went with it";
        EXPECT_EQ(pane.GetBlockTypeSize(0, OBJECT_KIND_INDICATOR), 0);
        EXPECT_EQ(pane.GetBlockTypeSize(1, OBJECT_KIND_INDICATOR), 0);
        EXPECT_EQ(pane.GetBlockTypeSize(0, OBJECT_KIND_PRICE), 1) << "the price stays";
        EXPECT_EQ(pane.GetBlockTypeSize(1, OBJECT_KIND_VOLUME), 1) << "the volume stays";
    }
}

TEST_F(PreviewWindow, DelUserChartObjectByNameRemovesThatObject)
{
    Start({4});
    preview.InitFMChartProperty(0);
    preview.AddFMChartObj(OBJECT_KIND_INDICATOR, YSCALE_VOLUME, QStringLiteral("거래량이동평균"), 1, 0);
    const int* draws = CountDraws();
    preview.DelUserChartObject(QStringLiteral("가격이동평균"), OBJECT_KIND_INDICATOR, 1);
    EXPECT_EQ(Objects(0), QStringList({QStringLiteral("0 가격차트")}));
    EXPECT_EQ(Objects(1), QStringList({QStringLiteral("1 거래량"), QStringLiteral("2 거래량이동평균")}));
    EXPECT_EQ(*draws, 0) << "a single object is removed without a redraw";
}

TEST_F(PreviewWindow, DeleteFMChartObjOnAOneObjectBlockRemovesTheBlock)
{
    Start({4});
    preview.InitFMChartProperty(0);
    ASSERT_EQ(Pane().GetBlockCount(), 2);
    // An object of a block with two goes alone.
    EXPECT_EQ(preview.DeleteFMChartObj(0, 1), 1);
    ASSERT_EQ(Pane().GetBlockCount(), 2);
    EXPECT_EQ(Objects(0), QStringList({QStringLiteral("0 가격차트")}));
    // The volume block's only object takes the block with it; the price block then fills
    // the pane, down to where the volume was.
    const CPoint low(kWidth / 2, kHeight - 40);
    ASSERT_EQ(Pane().GetChtBlockOfPos(low, 0), Pane().GetDrawBlock(1));
    EXPECT_EQ(preview.DeleteFMChartObj(1, 0), 1);
    EXPECT_EQ(Pane().GetBlockCount(), 1);
    EXPECT_EQ(Objects(0), QStringList({QStringLiteral("0 가격차트")}));
    EXPECT_EQ(Pane().GetChtBlockOfPos(low, 0), Pane().GetDrawBlock(0)) << "the chain was laid out again";
}

TEST_F(PreviewWindow, SizeChangesResizeTheChartAreaOnlyWhenPositive)
{
    StartChart();
    QWidget* window = preview.GetWindow();
    const CRect& picture = Chain().GetMemDC()->m_rcRegion;
    window->resize(360, 240);
    EXPECT_EQ(picture, CRect(0, 0, 360, 240));
    EXPECT_EQ(Chain().GetBlockChain(), CRect(0, 0, 360, 240));
    for (const QSize empty : {QSize(0, 240), QSize(360, 0), QSize(0, 0)}) {
        window->resize(empty);
        EXPECT_EQ(picture, CRect(0, 0, 360, 240)) << empty.width() << "x" << empty.height();
    }
    // The window's own size messages follow the same rule.
    SendMessage(preview.GetSafeHwnd(), WM_SIZE, 0, MAKELPARAM(0, 100));
    EXPECT_EQ(picture, CRect(0, 0, 360, 240));
    SendMessage(preview.GetSafeHwnd(), WM_SIZE, 0, MAKELPARAM(200, 100));
    EXPECT_EQ(picture, CRect(0, 0, 200, 100));
}

TEST_F(PreviewWindow, PaintsTheChartAndTakesTheDialogsMouse)
{
    StartChart();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    // The chart area paints the whole client area: a candle chart on white.
    const QImage shown = preview.GetWindow()->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(kWidth, kHeight));
    int coloured = 0;
    for (int y = 0; y < shown.height(); y += 2)
        for (int x = 0; x < shown.width(); x += 2) {
            const QColor c = shown.pixelColor(x, y);
            coloured += c.red() != c.green() || c.green() != c.blue();
        }
    EXPECT_GT(coloured, 50) << "the candles' colours";

    // The configuration dialog forwards its mouse as the window's messages.
    SendMessage(preview.GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(120, 80));
    EXPECT_EQ(Chain().GetLastMousePoint(), CPoint(120, 80));
    QTest::mouseMove(preview.GetWindow(), QPoint(60, 40));
    QTRY_COMPARE(Chain().GetLastMousePoint(), CPoint(60, 40));
}

// A dialog that deletes its widgets first leaves a preview without window, which the
// dialog deletes afterwards.
TEST_F(PreviewWindow, ParentDeletedFirstLeavesThePreviewWithoutWindow)
{
    auto* dialog = new QWidget;
    auto* owned = new CPreviewWnd;
    ASSERT_TRUE(owned->Create(WS_CHILD | WS_VISIBLE, QRect(0, 0, 100, 100), dialog, 1000));
    ASSERT_EQ(owned->CreateBlockChain(0), 1);
    ASSERT_EQ(owned->LoadTempData(40), 1);
    owned->InitPreviewWnd();
    const HWND handle = owned->GetSafeHwnd();
    delete dialog;
    EXPECT_FALSE(owned->GetWindow());
    EXPECT_FALSE(IsWindow(handle));
    owned->RedrawChart();
    delete owned;
}

} // namespace
