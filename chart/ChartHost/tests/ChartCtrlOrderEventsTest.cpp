// Order notices and trade marks through the control: which frames' panes receive them, and
// the order password kept out of every file the chart writes and out of the log.
#include "ChartCommandFixture.h"
#include "SecretScan.h"

#include "ChartDialogs/ToolKinds.h"
#include "ChartPaint/PaneRecords.h"


namespace {

// Two real frames of one control: 100 on 005930, 101 on 000660, both with bars.
class ChartCtrlOrderFrames : public ChartCommandFixture {
protected:
    void SetUp() override
    {
        ChartCommandFixture::SetUp();
        control.SetPathChtSys(folders.path() + QStringLiteral("/Sys"));
        control.SetPathChtUser(user);
        control.SetChartTRNumber(QStringLiteral("0501"));
        second = std::make_unique<CChartManager>();
        ASSERT_TRUE(second->Create(WS_CHILD | WS_VISIBLE, CRect(0, 200, 300, 300), &control, 101,
                                   ChartFrameOwner::Chart));
        second->CreateDlgBars(&control, 0);
        second->InitChartManager(folders.path() + QStringLiteral("/Sys"), user, QStringLiteral("0501"), -1);
        Fill(*wnd, QStringLiteral("005930"));
        Fill(*second->GetChartWindow(), QStringLiteral("000660"));
        control.m_arChartManager = {frame.get(), second.get()};
    }
    void TearDown() override { control.m_arChartManager.clear(); }
    static void Fill(CChartWnd& window, const QString& code)
    {
        window.SetRealItem(code, QStringLiteral("AB CD"), QStringLiteral("1"), QStringLiteral("0"));
        for (int i = 0; i < 20; ++i) {
            tagPacketCoreData bar;
            bar.dDateTime = 20250102 + i;
            bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 100.0 + i;
            bar.dVolume = 10;
            window.AddPacket(ENPacketMemoryType(0), bar);
        }
    }
    static tagOrderLinkInfo Notice(const QString& code, const QString& key)
    {
        tagOrderLinkInfo notice;
        notice.strItemCode = code;
        notice.strOrderKey = key;
        notice.nSide = 1;
        notice.nFillKind = 0;
        notice.dPrice = 105;
        notice.nQuantity = 3;
        return notice;
    }
    static int OrderLines(CChartWnd& window)
    {
        return window.GetBasicBlock()->GetANALTypeCount(0, ANAL_TOOL_ORDER_LINE);
    }

    std::unique_ptr<CChartManager> second;
};

using ChartCtrlOrderEvents = ChartCtrlOrderFrames;
using ChartCtrlOrderFiles = ChartCtrlOrderFrames;

} // namespace

TEST_F(ChartCtrlOrderEvents, NoticesReachTheFramesOfTheirCodeOrId)
{
    IChartCtrl& host = control;
    CChartWnd& other = *second->GetChartWindow();
    // By code: only the frame that shows the item takes the line; the answer is always 1.
    EXPECT_EQ(host.DoOrderAddEvent(QStringLiteral("005930"), Notice(QStringLiteral("005930"), QStringLiteral("K1"))), 1);
    EXPECT_EQ(host.DoOrderAddEvent(QStringLiteral("999999"), Notice(QStringLiteral("999999"), QStringLiteral("K2"))), 1);
    EXPECT_EQ(OrderLines(*wnd), 1);
    EXPECT_EQ(OrderLines(other), 0);
    host.DoOrderAddEvent(QStringLiteral("000660"), Notice(QStringLiteral("000660"), QStringLiteral("K3")));
    EXPECT_EQ(OrderLines(other), 1);
    // A frame id no frame has changes nothing; a negative one deletes on every frame.
    host.DoOrderDeleteEvent(555, 1);
    EXPECT_EQ(OrderLines(*wnd) + OrderLines(other), 2);
    host.DoOrderDeleteEvent(101, 1);
    EXPECT_EQ(OrderLines(other), 0);
    EXPECT_EQ(OrderLines(*wnd), 1);
    host.DoOrderAddEvent(QStringLiteral("000660"), Notice(QStringLiteral("000660"), QStringLiteral("K3")));
    host.DoOrderDeleteEvent(-1, 1);
    EXPECT_EQ(OrderLines(*wnd) + OrderLines(other), 0);
    // Notices for unknown frames are dropped without harm.
    host.DoOrderErrorEvent(555, 7);
    host.DoOrderAcceptEvent(555, 1, QStringLiteral("K1"));
    host.SetHogaOrderPrice(555, 1, 100, 0.5);
    // The value of one price point stays with the frame of the id.
    host.SetAmount1PointValue(101, 250000);
    host.SetAmount1PointValue(555, 1);
    EXPECT_EQ(other.GetAmount1PointValue(), 250000);
    EXPECT_EQ(wnd->GetAmount1PointValue(), DBL_MAX);
}

// A notice of the trading side reaches every frame that shows its item: two frames of one
// code each add the order's line, follow its fill and drop it when nothing is left; a
// notice that matches no line and leaves nothing open adds none.
TEST_F(ChartCtrlOrderEvents, AcceptRealNoticesReachEveryFrameOfTheirCode)
{
    IChartCtrl& host = control;
    CChartWnd& other = *second->GetChartWindow();
    Fill(other, QStringLiteral("005930"));
    ASSERT_EQ(other.GetBaseCode(), QStringLiteral("005930"));
    tagOrderLinkInfo accepted = Notice(QStringLiteral("005930"), QStringLiteral("K1"));
    accepted.nQuantity = 0;
    host.DoOrderAcceptReal(accepted);
    EXPECT_EQ(OrderLines(*wnd) + OrderLines(other), 0) << "nothing open: no line";
    accepted.nQuantity = 10;
    host.DoOrderAcceptReal(accepted);
    host.DoOrderAcceptReal(Notice(QStringLiteral("000660"), QStringLiteral("K2")));
    EXPECT_EQ(OrderLines(*wnd), 1);
    EXPECT_EQ(OrderLines(other), 1);

    tagOrderLinkInfo fill = Notice(QStringLiteral("005930"), QStringLiteral("K1"));
    fill.nSide = 4;
    fill.nQuantity = 6;
    fill.dPrice = 104;
    host.DoOrderAcceptReal(fill);
    for (CChartWnd* window : {wnd, &other}) {
        const tagANALOrderInfo line = window->GetBasicBlock()->GetANALOrderInfo(0, 0);
        EXPECT_EQ(line.nVolume, 6) << "each frame's line shows what is left";
        EXPECT_EQ(line.dPrice, 104);
    }
    fill.nQuantity = 0;
    host.DoOrderAcceptReal(fill);
    EXPECT_EQ(OrderLines(*wnd) + OrderLines(other), 0) << "filled whole: the lines go";
}

TEST_F(ChartCtrlOrderEvents, TradeMarksGoToTheFrameOfTheIdAndTheFiguresStayWithTheControl)
{
    IChartCtrl& host = control;
    CTradeItem buy;
    buy.nSide = 1;
    buy.dDateTime = 20250105;
    buy.dAmount = 103;
    host.AddTradeItem(100, buy, 0);
    host.AddTradeItem(555, buy, 0);
    QList<CTradeItem> marks;
    EXPECT_EQ(host.GetTradeArray(100, 0, marks), 1);
    ASSERT_EQ(marks.size(), 1);
    EXPECT_EQ(marks[0].dAmount, 103);
    QList<CTradeItem> none;
    EXPECT_EQ(host.GetTradeArray(101, 0, none), 1);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(host.GetTradeArray(555, 0, none), 0);

    QList<CTradeItem> sells{buy, buy};
    QList<CTradeItem> empty;
    host.SetTradeArray(101, empty, sells);
    EXPECT_EQ(host.GetTradeArray(101, 1, none), 1);
    EXPECT_EQ(none.size(), 2);
    host.InitTradeListInfo(100, 0, 1);
    marks.clear();
    host.GetTradeArray(100, 0, marks);
    EXPECT_TRUE(marks.isEmpty());

    host.SetTradeBuySelInfo(1, 2, 3, 4, 5, 6.5);
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    EXPECT_EQ(host.GetTradeBuySelInfo(a, b, c, d, e, f), 1);
    EXPECT_EQ(QList<double>({a, b, c, d, e, f}), QList<double>({1, 2, 3, 4, 5, 6.5}));
}

// The order password reaches the pane twice (the host's setting and a notice's order line)
// and then every writer of the chart runs: drawings, the period settings, the workspace,
// the initial chart. No file and no log line holds it, in UTF-8 or UTF-16.
TEST_F(ChartCtrlOrderFiles, ThePasswordReachesNoDrawingPeriodOrWorkspaceFileNorTheLog)
{
    const QString password = QStringLiteral("Pw9!x7Q");
    LogCapture log;

    IChartCtrl& host = control;
    host.SetOrderAccount(100, QStringLiteral("111-22-333"));
    host.SetOrderPassword(100, password);
    tagOrderLinkInfo notice = Notice(QStringLiteral("005930"), QStringLiteral("K1"));
    notice.strPassword = password;
    notice.strAccount = QStringLiteral("111-22-333");
    host.DoOrderAddEvent(QStringLiteral("005930"), notice);
    ASSERT_EQ(OrderLines(*wnd), 1);
    tagANALNPointInfo line;
    line.nBlock = 0;
    line.nKind = ANAL_TOOL_TREND_LINE;
    pane->AddANALToolNPointInfo(line, 1);

    wnd->SaveANALToolsOfCode(-1);
    ASSERT_TRUE(wnd->SaveChartPropertyFile(control.PeriodPropertyFile(4)));
    ASSERT_EQ(host.SerializeChart(u"", 0, -1, 0), 1);
    wnd->SaveCommProperty();
    wnd->OnCmdMsg(32848, 0);

    const QStringList suffixes = ExpectSecretNowhere(password, folders.path(), log.Stop());
    for (const char* written : {"sap", "lcp", "lcw"})
        EXPECT_TRUE(suffixes.contains(QString::fromLatin1(written))) << written << " was not written";
}
