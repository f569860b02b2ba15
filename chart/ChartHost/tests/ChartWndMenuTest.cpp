// The chart window's context menus, inspected as action lists after repeated presses.
#include "ChartCommandFixture.h"

#include "ChartWndCommands.h"

#include <QFile>

class ChartWndContextMenu : public ChartCommandFixture {
protected:
    QMenu* Press() { return wnd->OnContextMenuPress(QPoint(50, 50), 0); }
    void WriteFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(ChartWndContextMenu, TheGeneralMenuIsEditedForTheScreenOnEveryPress)
{
    QMenu* menu = Press();
    ASSERT_NE(menu, nullptr);
    const QStringList texts = Texts(menu);
    EXPECT_EQ(texts.mid(0, 7), QStringList({"기본차트", "초기차트", "초기차트지정", "-", "환경설정", "지표설정", "차트템플릿"}));
    EXPECT_FALSE(texts.contains("리얼엑셀"));
    EXPECT_FALSE(texts.contains("최적화전략")) << "screen 0501 does not keep the optimizer";
    // With an initial chart file two presses leave one relabelled item.
    WriteFile(UserFile("Local0501/Save/NewChartStatus.lcs"), "x");
    Press();
    menu = Press();
    EXPECT_EQ(CountId(menu, 32848), 1);
    EXPECT_EQ(chart_host::FindMenuCommand(menu, 32848)->text(), QStringLiteral("초기차트해제"));
    EXPECT_EQ(Texts(menu), Texts(Press())) << "a further press changes nothing";
}

TEST_F(ChartWndContextMenu, OrderItemsFollowTheOrderModeBesideTheInitialChartItem)
{
    wnd->SetFX_Order_Chart(1);
    control.ChangeOrderStatus(1);
    for (int press = 0; press < 2; ++press) {
        QMenu* menu = Press();
        const QStringList texts = Texts(menu);
        EXPECT_EQ(texts.mid(2, 3), QStringList({"매수주문", "매도주문", "초기차트지정"})) << press;
        EXPECT_EQ(CountId(menu, 32829), 1);
    }
    control.ChangeOrderStatus(0);
    QMenu* menu = Press();
    EXPECT_EQ(CountId(menu, 32829) + CountId(menu, 32830), 0);
    // Not an order chart: never offered.
    wnd->SetFX_Order_Chart(0);
    control.ChangeOrderStatus(1);
    EXPECT_EQ(CountId(Press(), 32829), 0);
}

TEST_F(ChartWndContextMenu, TheHostAddsLinksAndFavouritesAreRefilledFromTheFile)
{
    control.SetLinkFormMenu(1);
    int calls = 0;
    host.addToMenu = [&calls](QMenu* menu) {
        ++calls;
        // A screen adds its favourites popup and its link once; the menu keeps them.
        if (!chart_host::FindMenuCommand(menu, 32400)) {
            menu->addAction(QStringLiteral("현재가"))->setData(32400);
            menu->addMenu(QStringLiteral("즐겨찾기표"));
        }
    };
    WriteFile(UserFile("ConcernIndica.inf"), "MACD\r\nRSI\r\nOBV\r\n");
    Press();
    QMenu* menu = Press();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(CountId(menu, 32400), 1);
    QMenu* favourites = nullptr;
    for (QAction* action : menu->actions())
        if (action->menu() && action->text() == QStringLiteral("즐겨찾기표"))
            favourites = action->menu();
    ASSERT_NE(favourites, nullptr);
    EXPECT_EQ(Texts(favourites), QStringList({"MACD", "RSI", "OBV"}));
    EXPECT_EQ(favourites->actions().at(2)->data().toInt(), 32932);
    // Without the link switch the host is not asked.
    control.SetLinkFormMenu(0);
    Press();
    EXPECT_EQ(calls, 2);
}

TEST_F(ChartWndContextMenu, MiniChartsBuildTheTrendPopupOnceAndApplyTheHostsRemovals)
{
    wnd->SetChartFrameType(1);
    // The save item is offered when the screen form does not save the chart itself.
    control.SetForm_NeedSaveLoad(0);
    wnd->DelFormMenuItem(QStringLiteral("환경설정"));
    Press();
    QMenu* menu = Press();
    const QStringList texts = Texts(menu);
    EXPECT_EQ(texts.count("추세선"), 1);
    EXPECT_EQ(texts.count("현재차트저장"), 1);
    EXPECT_FALSE(texts.contains("환경설정"));
    QMenu* trend = wnd->GetMenu(3);
    EXPECT_EQ(Texts(trend).size(), 14);
    EXPECT_EQ(trend->actions().at(3)->data().toInt(), 10005) << "straight trend line is tool 4";
    // An ordinary frame keeps the item the host removes from mini charts.
    wnd->SetChartFrameType(0);
    EXPECT_TRUE(Texts(Press()).contains("환경설정"));
}

TEST_F(ChartWndContextMenu, ScreenWithItsOwnMenuAndDesignModeShowNoWindowMenu)
{
    wnd->SetChartDesignMode(1);
    EXPECT_EQ(Press(), nullptr);
    wnd->SetChartDesignMode(0);
    MakeFrame(QStringLiteral("5122"));
    EXPECT_EQ(Press(), nullptr);
}

TEST_F(ChartWndContextMenu, TheOrderModeReachesThePaneBeforeAndAfterTheFrameIsMade)
{
    // As the control makes its frames: the mode first, then the chart manager.
    frame.reset();
    frame = std::make_unique<CChartManager>();
    ASSERT_TRUE(frame->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &control, 100, ChartFrameOwner::Chart));
    frame->CreateDlgBars(&control, 0);
    frame->GetChartWindow()->SetFX_Order_Chart(1);
    frame->InitChartManager(folders.path() + QStringLiteral("/Sys"), user, QStringLiteral("0501"), -1);
    wnd = frame->GetChartWindow();
    pane = wnd->GetBasicBlock();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->GetFX_Order_Chart(), 1);
    wnd->SetFX_Order_Chart(-1);
    EXPECT_EQ(pane->GetFX_Order_Chart(), -1);
}

TEST_F(ChartWndContextMenu, TheMarksShowTheStateTheRowsLeft)
{
    // The rows as the user picks them, the menu as the next press shows it.
    const struct {
        UINT picked;
        std::vector<int> on, off;
    } cases[] = {
        {32813, {32813}, {32812, 32814}},
        {32814, {32814}, {32812, 32813}},
        {32908, {32908}, {32906, 32907, 32909}},
        {32906, {32906}, {32907, 32908, 32909}},
        {32818, {32818}, {}},
        {32818, {}, {32818}},
        {32905, {32905}, {}},
        {32905, {}, {32905}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picked);
        SendMessage(WindowFromObject(wnd), WM_COMMAND, c.picked, 0);
        QMenu* menu = Press();
        for (const int id : c.on) {
            QAction* row = chart_host::FindMenuCommand(menu, id);
            ASSERT_TRUE(row) << id;
            EXPECT_TRUE(row->isChecked()) << id;
        }
        for (const int id : c.off) {
            QAction* row = chart_host::FindMenuCommand(menu, id);
            ASSERT_TRUE(row) << id;
            EXPECT_FALSE(row->isChecked()) << id;
        }
    }
}
