// Formula objects added by the name of their logic: where the logic file is looked for, the
// market admission of indicators, the block each value scale chooses, the refresh notices
// after a successful add, and the objects the event system observes.
#include "LogicFolderFixture.h"

#include "ChartKernel/DBSubINDICA.h"

#include <QCoreApplication>

namespace {

// Tests write logic files into the system and user folders, add objects by name, and read the
// outcome from the pane's blocks and from the messages the recording window received.
class FormulaObjectsAddedByName : public LogicFolderFixture {
protected:
    // An indicator of one line, the close, asking for that value scale.
    void DefineClose(const QString& path, int yScale = 4)
    {
        CDBSubINDICA definition;
        // The value scale is stored in the definition as its category. The default 4 is the scale
        // that gets a block of its own.
        definition.m_category = yScale;
        CDBSubINDICA_ELM line;
        line.m_lineName = QStringLiteral("line");
        line.m_formula = QStringLiteral("C");
        definition.m_lines.append(line);
        WriteDefinition(path, definition);
    }
    // A pane over the fixture's folders and window.
    void Bind(PaneFixture& p)
    {
        // A pane made inside a test needs the folders to find logic files and the window to report
        // to, so this comes before anything is added by name.
        p.pane.SetPathChtSys(sys.path());
        p.pane.SetPathChtUser(user.path());
        p.pane.SetParentWnd(window.hwnd);
    }
    // A price block (and a volume block) with three bars.
    static void PriceAndBars(PaneFixture& p, bool volumeBlock)
    {
        // The price block comes first and the volume block second, so the tests can name them by
        // the indexes 0 and 1.
        p.Block(0).AddBasicChartObj(OBJECT_KIND_PRICE);
        if (volumeBlock) {
            p.pane.CreateDrawBlock(1, 0);
            p.Block(1).AddBasicChartObj(OBJECT_KIND_VOLUME);
        }
        p.Candles({{1, 3, 0, 2}, {2, 4, 1, 3}, {3, 5, 2, 4}});
    }
    // The refresh notices the add posted, in the order they came.
    QList<UINT> Notices()
    {
        // The notices are posted, not delivered at once. Without emptying the queue here the
        // window would not have them yet, and a test expecting none would pass for the wrong
        // reason.
        QCoreApplication::sendPostedEvents();
        QList<UINT> notices;
        for (const RecordingWindow::Message& m : window.messages) {
            // Other messages, such as a refusal shown to the user, are passed over. Each notice
            // that is kept must carry 1 in both parameters.
            if (m.message == WM_CHART_DATAGRID_UPDATE || m.message == WM_CHART_DATATRACE_UPDATE
                || m.message == WM_CHART_DATAWATCH_UPDATE) {
                EXPECT_EQ(m.wParam, WPARAM(1));
                EXPECT_EQ(m.lParam, LPARAM(1));
                notices.append(m.message);
            }
        }
        return notices;
    }
    static int Indicators(PaneFixture& p, int block)
    {
        return p.Block(block).GetKindObjCount(OBJECT_KIND_INDICATOR, YSCALE_ANY);
    }
    // The order matters, since the lists are compared element by element: grid, trace, watch.
    const QList<UINT> kAllNotices{WM_CHART_DATAGRID_UPDATE, WM_CHART_DATATRACE_UPDATE, WM_CHART_DATAWATCH_UPDATE};
};

TEST_F(FormulaObjectsAddedByName, IndicatorsAreAdmittedByMarketAndPlacedByScale)
{
    // The first text says that the indicator is supported on an industry market only, the second
    // that it needs a futures or options market.
    const QString industry = QStringLiteral("현재 시장이 업종일때만 지원 가능합니다");
    const QString futures = QStringLiteral("현재 시장이 선물/옵션일때만 지원 가능합니다");
    struct Case {
        const char* name;
        int yScale;
        int block;
        const char* market;
        int designMode;
        bool volumeBlock;
        int target;      // the block holding the new indicator, -1 none
        int blocks;      // the pane's blocks afterwards
        QString refusal; // the message shown, empty none
    };
    const Case cases[] = {
        {"own scale: a new block at the bottom", 4, -1, "1001", 0, true, 2, 3, {}},
        {"price scale: the price block", 0, -1, "1001", 0, true, 0, 2, {}},
        {"volume scale: the volume block", 1, -1, "1001", 0, true, 1, 2, {}},
        {"volume scale without a volume block: a new one", 1, -1, "1001", 0, false, 1, 2, {}},
        {"an existing block by index", 4, 1, "1001", 0, true, 1, 2, {}},
        {"an index without a block", 4, 7, "1001", 0, true, -1, 2, {}},
        {"no such scale", 5, -1, "1001", 0, true, -1, 2, {}},
        {"industry scale on a stock", 2, -1, "1001", 0, true, -1, 2, industry},
        {"industry scale in design mode", 2, -1, "1001", 1, true, 2, 3, {}},
        {"industry scale on an industry market", 2, -1, "1003", 0, true, 2, 3, {}},
        {"futures scale on a stock", 3, -1, "1001", 0, true, -1, 2, futures},
        {"futures scale on futures", 3, -1, "14", 0, true, 2, 3, {}},
        {"futures scale on market 1014", 3, -1, "1014", 0, true, 2, 3, {}},
        {"futures scale in design mode", 3, -1, "1003", 1, true, 2, 3, {}},
    };
    // The file itself asks for scale 4 throughout, while the add asks for the scale of the case.
    // The new object must carry the latter, so the caller's choice wins over the file's.
    DefineClose(SysIndica() + "Close.ind");
    for (const Case& c : cases) {
        PaneFixture p(1);
        Bind(p);
        p.pane.SetBaseCodeMarket(QString::fromLatin1(c.market));
        p.pane.SetChartDesignMode(c.designMode);
        PriceAndBars(p, c.volumeBlock);
        const int before = p.pane.GetBlockCount();
        // Cleared after the setup, so what is counted below comes from the add alone.
        window.messages.clear();
        window.texts.clear();

        p.pane.AddFMChartObj(OBJECT_KIND_INDICATOR, c.yScale, QStringLiteral("Close"), c.block, 0, nullptr, 1);

        ASSERT_EQ(p.pane.GetBlockCount(), c.blocks) << c.name;
        int added = 0;
        // All blocks are counted, not just the target, so an indicator placed in the wrong block
        // or added twice is caught by the sum.
        for (int b = 0; b < p.pane.GetBlockCount(); ++b) {
            added += Indicators(p, b);
            if (b == c.target) {
                ASSERT_EQ(Indicators(p, b), 1) << c.name;
                CObjectIndex* object = p.Block(b).GetLastKindObject(OBJECT_KIND_INDICATOR, 0);
                EXPECT_EQ(object->GetObjYScaleType(), c.yScale) << c.name;
                EXPECT_GT(object->GetObjElementCount(), 0) << c.name;
            }
        }
        EXPECT_EQ(added, c.target >= 0 ? 1 : 0) << c.name;
        // An add creates at most one block. A refused one leaves the count as it was, without an
        // empty block behind.
        EXPECT_EQ(before + (c.blocks > before ? 1 : 0), c.blocks) << c.name;
        // An admitted indicator brings the three notices once each, a refused one none at all.
        EXPECT_EQ(Notices(), c.target >= 0 ? kAllNotices : QList<UINT>()) << c.name;
        EXPECT_EQ(window.Count(WM_CHART_USER_MESSAGE), c.refusal.isEmpty() ? 0 : 1) << c.name;
        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(window.texts.first(), c.refusal) << c.name;
        }
    }
}

TEST_F(FormulaObjectsAddedByName, TheLogicFileIsTheUsersCopyOrTheFlagsFolder)
{
    // The prefix New_ marks the user's edited copy of a logic. There is no plain Edited.ind in
    // either folder, so a hit on Edited can only come from the copy.
    WriteIni(UserIndica() + "New_Edited.ind", {});
    WriteIni(SysIndica() + "System.ind", {});
    WriteIni(UserIndica() + "Own.ind", {});
    // An edited copy exists for this pattern too, so the miss expected below shows that the prefix
    // is not tried for patterns.
    WriteIni(user.path() + "/Logic/Pattern/New_Edited.ptn", {});
    WriteIni(sys.path() + "/Logic/Pattern/Hammer.ptn", {});
    struct Case {
        ENObjectKindType kind;
        const char* name;
        int user;
        int found;
    };
    // Joined to the system folder, the last name would lead to the existing System.ind. It still
    // counts as not found, so a name is not followed as a path.
    const Case cases[] = {
        {OBJECT_KIND_INDICATOR, "Edited", 0, 1}, // the user's copy whatever the flag
        {OBJECT_KIND_INDICATOR, "Edited", 1, 1},
        {OBJECT_KIND_INDICATOR, "System", 0, 1},
        {OBJECT_KIND_INDICATOR, "System", 1, 0}, // the user's logic is not the system's
        {OBJECT_KIND_INDICATOR, "Own", 1, 1},
        {OBJECT_KIND_INDICATOR, "Own", 0, 0},
        {OBJECT_KIND_PATTERN, "Hammer", 0, 1},
        {OBJECT_KIND_PATTERN, "Edited", 0, 0},   // a pattern has no edited copy
        {OBJECT_KIND_INDICATOR, "../Indica/System", 0, 0},
    };
    // The window's messages are not cleared between cases, so the count grows by one with each
    // miss and stays put on a hit.
    int misses = 0;
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(f.pane.CheckNamedLogicFile(c.kind, name, c.user), c.found) << c.name << " user " << c.user;
        misses += 1 - c.found;
        ASSERT_EQ(window.Count(WM_CHART_USER_MESSAGE), misses) << c.name;
        if (!c.found) {
            EXPECT_EQ(window.texts.last(), QStringLiteral("%1의 DB를 찾을수 없습니다!").arg(name));
        }
    }
}

TEST_F(FormulaObjectsAddedByName, OnlyAnAddOfResultOneIsNoticed)
{
    DefineClose(SysIndica() + "Close.ind");
    // These files exist but define no element. That is enough for the name to be found and for the
    // object to be made.
    WriteIni(sys.path() + "/Logic/Signal/Cross.sgl", {});
    WriteIni(sys.path() + "/Logic/Region/Band.rgn", {});
    WriteIni(sys.path() + "/Logic/Fill/Cloud.fll", {});
    f.Block(0).AddBasicChartObj(OBJECT_KIND_PRICE);

    // Without bars the objects stay, empty: the indicator gives 0, the others -1.
    EXPECT_EQ(f.pane.AddFMIndicaObj(ENObjectYScaleType(0), QStringLiteral("Close"), -1, 0, 0, 0), 0);
    EXPECT_EQ(f.pane.AddFMSignalObj(QStringLiteral("Cross"), 0, 0), -1);
    EXPECT_EQ(f.pane.AddFMRegionObj(QStringLiteral("Band"), 0, 0), -1);
    EXPECT_EQ(f.pane.AddFMFillObj(ENObjectYScaleType(0), QStringLiteral("Cloud"), -1, 0, 0), -1);
    // The price object and the four just added. A result of 0 or -1 therefore does not mean that
    // the object was taken away again.
    EXPECT_EQ(f.Block(0).m_arrObject.size(), 5);

    f.Candles({{1, 3, 0, 2}, {2, 4, 1, 3}, {3, 5, 2, 4}});
    // Drops what the adds without bars left behind, so the checks below see only the calls that
    // follow.
    window.messages.clear();
    // A signal whose logic cannot be read has no element: -1, and nothing is posted.
    f.pane.AddFMChartObj(OBJECT_KIND_SIGNAL, 0, QStringLiteral("Cross"), -1, 0, nullptr, 0);
    // Kinds added otherwise than by name are ignored.
    f.pane.AddFMChartObj(OBJECT_KIND_COMPARE, 0, QStringLiteral("Close"), -1, 0, nullptr, 0);
    f.pane.AddFMChartObj(OBJECT_KIND_MARKET, 0, QStringLiteral("Close"), -1, 0, nullptr, 0);
    // A missing logic is told through the chart window's message.
    f.pane.AddFMChartObj(OBJECT_KIND_REGION, 0, QStringLiteral("Gone"), -1, 0, nullptr, 0);
    EXPECT_EQ(Notices(), QList<UINT>());
    EXPECT_EQ(window.Count(WM_CHART_USER_MESSAGE), 1);
    // One more than before: the signal Cross is kept despite its result -1, while the two ignored
    // kinds and the missing region add nothing.
    EXPECT_EQ(f.Block(0).m_arrObject.size(), 6);

    f.pane.AddFMChartObj(OBJECT_KIND_INDICATOR, 0, QStringLiteral("Close"), -1, 0, nullptr, 0);
    EXPECT_EQ(Notices(), kAllNotices);
}

TEST_F(FormulaObjectsAddedByName, ObservedObjectsGoToTheObservationList)
{
    DefineClose(SysIndica() + "Close.ind", 4);
    // Scale 2 on market 1001 is refused with a message when added as a normal indicator, so this
    // one shows that observed objects skip the admission.
    DefineClose(UserIndica() + "Mine.ind", 2); // a user's logic, industry scale on a stock
    PriceAndBars(f, true);
    f.pane.SetBaseCodeMarket(QStringLiteral("1001"));

    f.pane.AddFMEventObj(OBJECT_KIND_INDICATOR, QStringLiteral("Close"), 0);
    f.pane.AddFMEventObj(OBJECT_KIND_INDICATOR, QStringLiteral("Mine"), 0);
    f.pane.AddFMEventObj(OBJECT_KIND_STRATEGY, QStringLiteral("Close"), 0);
    // Delivers anything still waiting in the queue, so that the empty message list really means
    // that nothing was posted.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(window.messages.size(), 0) << "no admission refusal and no notice";
    // A reference to the block's own list, so the later size checks see what the following adds do
    // to it.
    const QList<CObjectIndex*>& observed = f.Block(0).m_arrObserveObject;
    // Three adds but two objects: the strategy is not taken for observation.
    ASSERT_EQ(observed.size(), 2);
    EXPECT_EQ(observed.at(0)->GetObjLogicName(), QStringLiteral("Close"));
    EXPECT_EQ(observed.at(1)->GetObjYScaleType(), 2);
    EXPECT_NE(observed.at(1)->IsObserveIndex(), 0);
    EXPECT_GT(observed.at(1)->GetObjElementCount(), 0) << "the user's logic was loaded";
    EXPECT_EQ(f.pane.GetBlockCount(), 2);
    // The two observed indicators do not appear among the block's normal ones, and scale 4 has not
    // opened a new block for Close either.
    EXPECT_EQ(Indicators(f, 0), 0);

    // The same name added by the user is a second object, on the main list.
    f.pane.AddFMChartObj(OBJECT_KIND_INDICATOR, 0, QStringLiteral("Close"), -1, 0, nullptr, 0);
    EXPECT_EQ(Indicators(f, 0), 1);
    EXPECT_EQ(observed.size(), 2);

    // A special-chart pane observes no indicator.
    f.pane.SetAnalysisChart(1);
    // The price block and the logic file are still there, so the result 0 and the unchanged list
    // come from the switch to a special chart.
    EXPECT_EQ(f.pane.AddFMIndicaObj(ENObjectYScaleType(0), QStringLiteral("Close"), 0, 0, 1, 0), 0);
    EXPECT_EQ(observed.size(), 2);
}

TEST_F(FormulaObjectsAddedByName, ASpecialChartPaneTakesOnlyPriceScaleIndicators)
{
    DefineClose(SysIndica() + "Close.ind");
    f.pane.SetAnalysisChart(1);
    // Scale 1 is the volume scale. The logic exists, so the refusal concerns the scale and not a
    // missing file.
    EXPECT_EQ(f.pane.AddFMIndicaObj(ENObjectYScaleType(1), QStringLiteral("Close"), -1, 0, 0, 0), 0);
    ASSERT_EQ(window.Count(WM_CHART_USER_MESSAGE), 1);
    EXPECT_EQ(window.texts.last(), QStringLiteral("분석차트는 가격지표만 지원 가능합니다"));
    // The result 0 can also belong to an indicator that stays without bars, so the empty object
    // list is what proves the refusal.
    EXPECT_EQ(f.Block(0).m_arrObject.size(), 0);
}

TEST_F(FormulaObjectsAddedByName, AStrategyTakesTheTradeSettings)
{
    WriteIni(sys.path() + "/Logic/Optimize/Cross.opt", {});
    f.Block(0).AddBasicChartObj(OBJECT_KIND_PRICE);
    tagOptimizeTradeInfo trade;
    // A value other than the default 0, so that the check further down can tell whether the
    // settings reached the object.
    trade.setup.TradePosition = 2;
    trade.logic.strLogicName = QStringLiteral("Cross");
    // Without bars the strategy stays, empty and without the settings.
    EXPECT_EQ(f.pane.AddFMOptimiObj(QStringLiteral("Cross"), 0, &trade, 0), -1);
    CObjectIndex* strategy = f.Block(0).GetLastKindObject(OBJECT_KIND_STRATEGY, 0);
    ASSERT_NE(strategy, nullptr);
    // The settings are taken over only when the add gets past the calculation. Without bars it
    // does not, and the strategy keeps its default 0.
    EXPECT_EQ(strategy->GetOptimizeConfig().TradePosition, 0);
    // A missing logic gives 0 and makes no object, unlike the -1 above where the object stays, so
    // the block still holds one strategy.
    EXPECT_EQ(f.pane.AddFMOptimiObj(QStringLiteral("Gone"), 0, &trade, 0), 0);
    EXPECT_EQ(f.Block(0).GetKindObjCount(OBJECT_KIND_STRATEGY, YSCALE_ANY), 1);
}

} // namespace
