// The chart window's context menus, inspected as action lists after repeated presses.
#include "ChartCommandFixture.h"

#include "ChartWndCommands.h"

#include <QFile>

// The tests read the returned menu directly and never delete it. Several press twice, because the
// menu must not gather duplicate items from one press to the next.
class ChartWndContextMenu : public ChartCommandFixture {
protected:
    // The point has to lie inside a pane, since a press outside the panes gives null. Null means
    // that no menu is shown.
    QMenu* Press() { return wnd->OnContextMenuPress(QPoint(50, 50), 0); }
    // The file is closed when this returns, so the next press can read it. A failed open ends only
    // this helper, not the test that called it.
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
    // The item is looked up by its command id because its text changes once the file exists; a
    // count of 1 rules out a second copy beside the relabelled one.
    EXPECT_EQ(CountId(menu, 32848), 1);
    EXPECT_EQ(chart_host::FindMenuCommand(menu, 32848)->text(), QStringLiteral("초기차트해제"));
    EXPECT_EQ(Texts(menu), Texts(Press())) << "a further press changes nothing";
}

TEST_F(ChartWndContextMenu, OrderItemsFollowTheOrderModeBesideTheInitialChartItem)
{
    // Two switches must both be on for the order items: the window's order chart flag and the
    // control's order status. The test takes 1/1, then 1/0, then 0/1, and only the first offers
    // them.
    wnd->SetFX_Order_Chart(1);
    control.ChangeOrderStatus(1);
    for (int press = 0; press < 2; ++press) {
        QMenu* menu = Press();
        const QStringList texts = Texts(menu);
        // The two order items take places 2 and 3, which moves the initial chart item from place
        // 2, where the general menu has it, to place 4.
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
    // The host is asked on each press, as the count of 2 shows, so it is this callback's own
    // lookup that keeps the link from being added twice.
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
    // Stays null when no popup of that name is found, and the assertion after the loop then stops
    // the test before it is used.
    QMenu* favourites = nullptr;
    for (QAction* action : menu->actions())
        if (action->menu() && action->text() == QStringLiteral("즐겨찾기표"))
            favourites = action->menu();
    ASSERT_NE(favourites, nullptr);
    EXPECT_EQ(Texts(favourites), QStringList({"MACD", "RSI", "OBV"}));
    // The id is checked beside the text because it is what identifies the command when a row is
    // picked.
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
    // The removal is registered by the item's text and takes effect on the presses that follow.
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
    // The removal registered above was not withdrawn, so the item is back because of the frame
    // type alone.
    EXPECT_TRUE(Texts(Press()).contains("환경설정"));
}

TEST_F(ChartWndContextMenu, ScreenWithItsOwnMenuAndDesignModeShowNoWindowMenu)
{
    wnd->SetChartDesignMode(1);
    EXPECT_EQ(Press(), nullptr);
    // Design mode is switched off again so that the second null comes from the screen number and
    // not from the mode.
    wnd->SetChartDesignMode(0);
    MakeFrame(QStringLiteral("5122"));
    EXPECT_EQ(Press(), nullptr);
}

TEST_F(ChartWndContextMenu, TheOrderModeReachesThePaneBeforeAndAfterTheFrameIsMade)
{
    // As the control makes its frames: the mode first, then the chart manager.
    frame.reset();
    // The old frame is destroyed before the new one is built, so the two never exist together.
    // Until they are fetched again below, wnd and pane point into the destroyed frame.
    frame = std::make_unique<CChartManager>();
    ASSERT_TRUE(frame->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &control, 100, ChartFrameOwner::Chart));
    frame->CreateDlgBars(&control, 0);
    // Set before InitChartManager, so the window has to remember the mode and give it to the pane
    // during initialisation. The later call with -1 covers the other path, where the pane already
    // exists.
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
        // The rows run in sequence on one window and build on each other, so their order matters:
        // the first pick of 32818 turns its mark on and the second turns it off. In the groups of
        // three and four, a pick must also clear the marks of the others.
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
        // SendMessage returns only after the window has handled the command, so the press that
        // follows sees the new state.
        SendMessage(WindowFromObject(wnd), WM_COMMAND, c.picked, 0);
        QMenu* menu = Press();
        for (const int id : c.on) {
            QAction* row = chart_host::FindMenuCommand(menu, id);
            // A missing row must stop the test here, as it would otherwise be dereferenced on the
            // next line.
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

TEST_F(ChartWndContextMenu, ARightPressEndsContinuousDrawingOrOffersItsEnd)
{
    const struct {
        const char* what;
        int continueDraw; // the chart's event setting: 1 a right click ends it at once
        int tool;
        bool menu;        // a menu follows
        int toolAfter;
    } cases[] = {
        {"ended at once", 1, 4, false, -1},
        {"the continuous straight line ends whatever the setting", 0, 55, false, -1},
        {"offered in a one-item popup", 0, 4, true, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Setting, continuous state and tool are all set anew for each row, because the row before
        // may have ended the drawing and left the tool at -1.
        SendMessage(WindowFromObject(wnd), WM_USER + 1005, WPARAM(c.continueDraw), 0);
        pane->SetANALContinue(1);
        pane->SetANALToolType(c.tool);
        QMenu* menu = Press();
        EXPECT_EQ(menu != nullptr, c.menu);
        // In the popup case the tool is still 4 at this point: offering the end does not end
        // anything until the item is picked.
        EXPECT_EQ(pane->GetANALToolType(), c.toolAfter);
        if (!menu)
            continue;
        EXPECT_EQ(Texts(menu), QStringList({"연속그리기해제"}));
        // The popup's one item ends it.
        wnd->OnCmdMsg(UINT(menu->actions().first()->data().toInt()), 0);
        // Picking the item must lead to the same tool value, -1, that the first two rows reach
        // without a menu.
        EXPECT_EQ(pane->GetANALToolType(), -1);
        EXPECT_EQ(pane->IsANALContinue(), 0);
    }
}

TEST_F(ChartWndContextMenu, NoMenuOutsideThePanesOrInDesignMode)
{
    EXPECT_EQ(wnd->OnContextMenuPress(QPoint(-5, -5), 0), nullptr);
    // The same frame does give a menu inside the pane, so the nulls around this line come from the
    // position and the mode.
    EXPECT_NE(Press(), nullptr);
    wnd->SetChartDesignMode(1);
    EXPECT_EQ(Press(), nullptr);
}

TEST_F(ChartWndContextMenu, ComparisonAndGraphFramesShowTheirOwnMenus)
{
    const struct {
        const char* what;
        int frameType;
        int priceKind;
        int disabled; // -1 none
        QStringList texts;
    } cases[] = {
        {"a comparison frame over a comparison chart", 2, 3, -1,
         {"상단바보기", "-", "환경설정", "-", "수치조회창", "차트인쇄", "-", "이미지저장", "데이터저장", "-", "자동전환"}},
        {"a comparison frame over anything else shows none", 2, 0, -1, {}},
        {"a graph frame", 6, 0, -1, {"수치조회창", "차트인쇄", "-", "이미지저장", "데이터저장", "-", "환경설정"}},
        {"a graph frame without settings", 6, 0, 17, {"수치조회창", "차트인쇄", "-", "이미지저장", "데이터저장", "-"}},
        {"a graph frame over a market map", 6, 42, -1,
         {"환경설정", "차트인쇄", "-", "데이터저장", "이미지저장", "-", "화면연결"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets a new frame, since a disabled event or a price kind set by one row would
        // otherwise carry over into the next.
        MakeFrame(QStringLiteral("0501"));
        wnd->SetChartFrameType(ENChartFrameType(c.frameType));
        pane->ChangePriceKindType(ENPriceKindType(c.priceKind));
        // Makes sure the price kind was really taken, or the texts would be compared for a
        // different chart.
        ASSERT_EQ(int(pane->GetPriceKind()), c.priceKind);
        if (c.disabled >= 0)
            pane->AddDisableChartEvent(c.disabled);
        QMenu* menu = Press();
        // No menu is compared as an empty list, which is what the row with {} expects. With event
        // 17 disabled the graph frame loses its last item but keeps the separator before it, hence
        // the trailing "-".
        EXPECT_EQ(menu ? Texts(menu) : QStringList(), c.texts);
    }
    // The comparison frame's marks: the data watch and the item rotation as they stand.
    MakeFrame(QStringLiteral("0501"));
    wnd->SetChartFrameType(ENChartFrameType(2));
    pane->ChangePriceKindType(ENPriceKindType(3));
    // On the new frame 32905 starts unmarked, so one pick turns it on. 32824 is not picked and has
    // to stay unmarked.
    wnd->OnCmdMsg(32905, 0);
    QMenu* menu = Press();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(chart_host::FindMenuCommand(menu, 32905)->isChecked());
    EXPECT_FALSE(chart_host::FindMenuCommand(menu, 32824)->isChecked());
}

TEST_F(ChartWndContextMenu, AMiniChartDropsTheItemsOfTheReactionsSwitchedOff)
{
    const struct {
        int disabled;
        std::vector<const char*> gone;
    } cases[] = {
        {18, {"기본차트"}},
        {17, {"환경설정"}},
        {-1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.disabled);
        MakeFrame(QStringLiteral("0501"));
        wnd->SetChartFrameType(ENChartFrameType(1));
        if (c.disabled >= 0)
            pane->AddDisableChartEvent(c.disabled);
        const QStringList texts = Texts(Press());
        // Present in all three rows. It proves that a filled menu came back, without which the
        // checks for absent items would mean nothing.
        EXPECT_TRUE(texts.contains("지표추가")) << texts.join(u' ').toStdString();
        for (const char* text : {"기본차트", "환경설정"}) {
            // Both texts are checked in every row, so a switch that removes too much is noticed
            // too: with 18 the first must be gone and the second must remain. The strings are
            // converted because comparing two char pointers would compare addresses, not text.
            const bool gone = std::find_if(c.gone.begin(), c.gone.end(), [&](const char* g) { return QString::fromUtf8(g) == QString::fromUtf8(text); }) != c.gone.end();
            EXPECT_EQ(texts.contains(QString::fromUtf8(text)), !gone) << text;
        }
    }
}
