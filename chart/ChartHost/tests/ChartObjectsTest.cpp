// Chart objects added to and removed from a real chart window's main pane: the rules that
// refuse an indicator and what the user sees and hears then, the objects added once, the
// host told of new market objects, and compared items found by code and market.
#include "ChartWindowFixture.h"

#include "platform/Sound.h"

#include "ChartDialogs/OptimizeMainDlg.h"

#include <QApplication>
#include <QTimer>

#include <functional>

namespace {

using ChartObjects = ChartWindowFixture;

// These texts are compared in full with the message on screen, so they must match it to the
// letter.
const QString kReplay = QStringLiteral("차트 복기중에 지표 추가는 허용되지 않습니다");
const QString kNoIndicators = QStringLiteral("현재차트에서는 지표를 추가할수 없습니다");
const QString kCompareOnly = QStringLiteral("중복 차트에서만 추가할수 있습니다");
const QString kCompareItemsOnly = QStringLiteral("중복된 차트가 있을때만 추가할수 있습니다");
const QString kVolume = QStringLiteral("거래량");

// The order of the rules shows where two of them apply. Frame type 2 wins over a running replay
// and stays silent, and a replay refuses volume before the volume pane is considered.
TEST_F(ChartObjects, AnIndicatorAddStopsAtTheFirstRuleThatApplies)
{
    DefineIndicator(QStringLiteral("Close"), 4);
    // The temporary closes the file at the end of the statement and leaves an empty Trend.opt on
    // disk for the strategy case.
    QFile(sys.path() + "/Logic/Optimize/Trend.opt").open(QIODevice::WriteOnly);
    struct Case {
        const char* what;
        std::function<void()> setup;
        ENObjectKindType kind;
        int yScale;
        QString name;
        int beeps;
        QString message;
        int indicators;       // indicator objects afterwards
        int volumeShown;      // the chart area's volume pane
        int compareAnalyses;  // compare analyses afterwards
    };
    // The helpers return functions that run later, inside the case loop. They capture this and so
    // read window and pane at that moment, after MakeFrame has set up the case's own frame.
    const auto replay = [this](int running, int paused) {
        return [=, this] { window->SetDataRepeatState(running, paused); };
    };
    const auto priceKind = [this](int kind) {
        return [=, this] { pane->ChangePriceKindType(kind); };
    };
    // Makes a comparison chart first and then adds the given number of items, with codes 000660,
    // 000661 and so on. Zero items gives a comparison chart with nothing to compare.
    const auto compared = [this](int items) {
        return [=, this] {
            pane->ChangePriceKindType(3);
            for (int i = 0; i < items; ++i)
                window->AddChartCompareObject(QStringLiteral("00066%1").arg(i), QStringLiteral("Item%1").arg(i),
                                                QStringLiteral("1"), {}, {}, 0, -1);
        };
    };
    const auto none = [] {};
    // The strategy's settings open in the optimizer, which the user cancels.
    const auto cancelOptimizer = [] {
        // Static because the timer calls it after the set-up has returned, and because the lambda
        // has to reach itself to try again.
        static std::function<void()> poll;
        poll = [] {
            // The add does not return while the modal dialog is open, so the cancel must come from
            // a timer run by the dialog's own event loop. Until the optimizer is the active modal
            // window, the check repeats every 10 ms.
            if (auto* dialog = dynamic_cast<COptimizeMainDlg*>(QApplication::activeModalWidget()))
                static_cast<QDialog*>(dialog)->reject();
            else
                QTimer::singleShot(10, poll);
        };
        QTimer::singleShot(0, poll);
    };
    // Refusals by a replay or by the price kind beep once. The two about comparison charts show
    // their message without a sound. The last three numbers are the state afterwards, which a
    // refused add must leave at zero.
    const Case cases[] = {
        {"an ordinary indicator is added", none, OBJECT_KIND_INDICATOR, 4, "Close", 0, {}, 1, 0, 0},
        {"frame type 2 adds nothing and says nothing, even in a replay",
         [this] {
             window->SetChartFrameType(2);
             window->SetDataRepeatState(1, 0);
         },
         OBJECT_KIND_INDICATOR, 4, "Close", 0, {}, 0, 0, 0},
        {"a running replay", replay(1, 0), OBJECT_KIND_INDICATOR, 4, "Close", 1, kReplay, 0, 0, 0},
        {"a paused replay", replay(0, 1), OBJECT_KIND_INDICATOR, 4, "Close", 1, kReplay, 0, 0, 0},
        {"volume during a replay is refused like any indicator", replay(1, 0), OBJECT_KIND_INDICATOR, 1, kVolume, 1,
         kReplay, 0, 0, 0},
        {"counter-clockwise curve", priceKind(12), OBJECT_KIND_INDICATOR, 4, "Close", 1, kNoIndicators, 0, 0, 0},
        {"scatter", priceKind(15), OBJECT_KIND_INDICATOR, 4, "Close", 1, kNoIndicators, 0, 0, 0},
        {"cycle chart", priceKind(17), OBJECT_KIND_INDICATOR, 4, "Close", 1, kNoIndicators, 0, 0, 0},
        {"market profile", priceKind(18), OBJECT_KIND_INDICATOR, 4, "Close", 1, kNoIndicators, 0, 0, 0},
        {"the general graph", priceKind(36), OBJECT_KIND_INDICATOR, 4, "Close", 1, kNoIndicators, 0, 0, 0},
        {"volume shows the volume pane instead of an indicator", none, OBJECT_KIND_INDICATOR, 1, kVolume, 0, {}, 0,
         1, 0},
        {"a compare analysis without a comparison chart", none, OBJECT_KIND_INDICATOR, 9, "Spread", 0, kCompareOnly,
         0, 0, 0},
        {"a compare analysis on a comparison chart without items", compared(0), OBJECT_KIND_INDICATOR, 9, "Spread",
         0, kCompareItemsOnly, 0, 0, 0},
        {"a compare analysis with one compared item", compared(1), OBJECT_KIND_INDICATOR, 9, "Spread", 0, {}, 0, 0,
         1},
        {"a strategy whose optimizer is not confirmed", cancelOptimizer, OBJECT_KIND_STRATEGY, 0, "Trend", 0, {}, 0,
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The new frame must come before the set-up, which works on its window and pane. It also
        // keeps objects and messages of one case out of the next.
        MakeFrame();
        c.setup();
        // Made after the set-up, so only sounds of the add itself are counted.
        CSoundRecorder sounds;

        window->AddFMChartObject(c.kind, c.yScale, c.name, 0);

        EXPECT_EQ(sounds.BeepCount(), c.beeps);
        EXPECT_EQ(Shown(), c.message);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(Message()->GetDisplayTime(), 1500);
        }
        EXPECT_EQ(Objects(OBJECT_KIND_INDICATOR), c.indicators);
        EXPECT_EQ(pane->IsExistVolumeChart(), c.volumeShown);
        EXPECT_EQ(Objects(OBJECT_KIND_COMPARE_ANALYSIS), c.compareAnalyses);
        // No case may leave a strategy object, including the one that asks for a strategy and has
        // its optimizer cancelled.
        EXPECT_EQ(Objects(OBJECT_KIND_STRATEGY), 0);
    }
}

TEST_F(ChartObjects, OpenInterestAndNewsAreAddedOnce)
{
    const QString openInterest = QStringLiteral("미결제약정");
    DefineIndicator(openInterest, 3);
    DefineMarketData(QStringLiteral("뉴스"), QStringLiteral("NEWSNOTICE_YSCALE"));
    // Open interest is drawn for futures.
    pane->SetBaseCodeMarket(QStringLiteral("14"));
    window->AddFMChartObject(OBJECT_KIND_INDICATOR, 3, openInterest, 0);
    // A fatal check, because the second add proves nothing about duplicates unless the first one
    // worked.
    ASSERT_EQ(Objects(OBJECT_KIND_INDICATOR), 1);
    window->AddFMChartObject(OBJECT_KIND_INDICATOR, 3, openInterest, 0);
    EXPECT_EQ(Objects(OBJECT_KIND_INDICATOR), 1);

    // News through the indicator add and directly: one news object.
    const auto news = [&] { return pane->GetYScaleTypeObjCount(OBJECT_KIND_MARKET, YSCALE_NEWS_NOTICE); };
    // The call asks for an indicator, but the news scale makes it a market object, which is why
    // the count is taken under OBJECT_KIND_MARKET.
    window->AddFMChartObject(OBJECT_KIND_INDICATOR, YSCALE_NEWS_NOTICE, QStringLiteral("뉴스"), 0);
    ASSERT_EQ(news(), 1);
    window->AddFMChartObject(OBJECT_KIND_INDICATOR, YSCALE_NEWS_NOTICE, QStringLiteral("뉴스"), 0);
    window->AddNewsObject(QStringLiteral("뉴스"), 1);
    EXPECT_EQ(news(), 1);
    EXPECT_EQ(host.marketObjects.size(), 1) << "the host hears of the news object once";
    // Repeated adds by these ways are dropped without a message, while AddMKChartObj answers a
    // duplicate with one.
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(ChartObjects, TheHostHearsOfNewMarketObjectsAndADuplicateIsRefused)
{
    DefineMarketData(QStringLiteral("외국인"), QStringLiteral("FINANCIAL_YSCALE"));
    DefineMarketData(QStringLiteral("기관"), QStringLiteral("FINANCIAL_YSCALE"));
    DefineMarketData(QStringLiteral("뉴스"), QStringLiteral("NEWSNOTICE_YSCALE"));
    const ENObjectYScaleType market = ENObjectYScaleType(6);
    struct Step {
        const char* what;
        std::function<void()> add;
        QString told;     // the object the host was told of, empty none
        QString message;  // the message shown, empty none
    };
    // The steps share one window and build on each other, so their order matters. The two
    // duplicate steps need the 외국인 object that the first one adds, while 기관 is new when its turn
    // comes.
    const Step steps[] = {
        {"a market-data indicator through the indicator add tells the host",
         [&] { window->AddFMChartObject(OBJECT_KIND_INDICATOR, 6, QStringLiteral("외국인"), 0); },
         QStringLiteral("외국인"), {}},
        {"the same name again is refused with a confirmation",
         [&] { window->AddMKChartObj(market, QStringLiteral("외국인"), 1, 0); }, {},
         QStringLiteral("[확인]이미 존재하는 지표입니다")},
        {"the drawing-settings add of a present name says nothing",
         [&] { window->AddMarketChartObject(market, QStringLiteral("외국인"), -1, 0, 0xFF, 0, 1, 1, 0); }, {}, {}},
        {"without notify the host hears nothing",
         [&] { window->AddMarketChartObject(market, QStringLiteral("기관"), -1, 0, 0xFF, 0, 1, 0, 0); }, {}, {}},
        {"news is told on daily charts", [&] { window->AddNewsObject(QStringLiteral("뉴스"), 1); },
         QStringLiteral("뉴스"), {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        host.marketObjects.clear();
        // A message still up would cause the next one to be dropped, so the refusal of an earlier
        // step has to be ended before the next add.
        EndMessage();

        s.add();

        if (s.told.isEmpty()) {
            EXPECT_TRUE(host.marketObjects.isEmpty());
        } else {
            // Fatal, since the lines after it read the first entry.
            ASSERT_EQ(host.marketObjects.size(), 1);
            EXPECT_EQ(host.marketObjects[0].frameId, 100);
            EXPECT_EQ(host.marketObjects[0].info.strName, s.told);
        }
        EXPECT_EQ(Shown(), s.message);
        if (!s.message.isEmpty()) {
            EXPECT_EQ(Message()->GetDisplayTime(), 1000);
        }
    }
    // Five steps leave three objects: the two adds of a name already present changed nothing, and
    // the one without notify still added its object.
    EXPECT_EQ(Objects(OBJECT_KIND_MARKET), 3) << "외국인, 기관 and the news";

    // On an intraday chart the news object is added but the host is not told.
    MakeFrame();
    // This makes the chart intraday, the only difference from the last step above, where the same
    // call with the same arguments did tell the host.
    window->SetPeriodTypeValue(2, 1);
    window->AddNewsObject(QStringLiteral("뉴스"), 1);
    EXPECT_EQ(Objects(OBJECT_KIND_MARKET), 1);
    EXPECT_TRUE(host.marketObjects.isEmpty());
}

TEST_F(ChartObjects, ComparedItemsAreFoundAndRemovedByCodeAndMarket)
{
    // The main item of a chart before its first request: no code, market "-1".
    pane->ChangePriceKindType(3);
    ASSERT_EQ(window->AddChartCompareObject(QStringLiteral("000660"), QStringLiteral("SK"), QStringLiteral("1"), {}, {},
                                            0, -1),
              1);
    // An item matches only if code and market both do. "000660  " loses its trailing blanks and is
    // found, while market 2 is not. Blanks alone shrink to the empty code, which is the main
    // item's, so they match with market -1 but not with 0.
    struct Case {
        const char* code;
        int market;
        int overlap;
    } cases[] = {
        {"000660", 1, 1}, {"000660  ", 1, 1}, {"000660", 2, 0}, {"035420", 1, 0},
        {" 000660", 1, 0}, // only trailing blanks are trimmed
        {"", -1, 1},       {"   ", -1, 1},     {"", 0, 0},       // the main item's market "-1" is -1
    };
    for (const Case& c : cases)
        EXPECT_EQ(window->CheckOverlapCode(QString::fromLatin1(c.code), c.market), c.overlap) << c.code << c.market;

    EXPECT_EQ(window->DelChartCompareObject(QStringLiteral("000660"), 2), 0) << "another market's item";
    EXPECT_EQ(window->DelChartCompareObject(QStringLiteral("035420"), 1), 0) << "not on the chart";
    // The two refused removals must have left the item in place, or the removal that follows would
    // have nothing to find.
    EXPECT_EQ(pane->GetCompareObjCount(0), 1);
    // Only a result other than zero is required for success, while a refusal is exactly 0.
    EXPECT_NE(window->DelChartCompareObject(QStringLiteral("000660"), 1), 0);
    EXPECT_EQ(pane->GetCompareObjCount(0), 0);
    EXPECT_EQ(window->CheckOverlapCode(QStringLiteral("000660"), 1), 0);
}

TEST_F(ChartObjects, AllInAnyCaseRemovesEveryObjectOfItsKindAndANameOnlyItsObject)
{
    DefineMarketData(QStringLiteral("외국인"), QStringLiteral("FINANCIAL_YSCALE"));
    DefineMarketData(QStringLiteral("기관"), QStringLiteral("FINANCIAL_YSCALE"));
    DefineIndicator(QStringLiteral("Close"), 4);
    DefineIndicator(QStringLiteral("Open"), 0);
    const ENObjectYScaleType market = ENObjectYScaleType(6);
    // Rebuilds the same four objects on a new frame before every case, because each removal
    // changes the chart.
    const auto fill = [&] {
        MakeFrame();
        // One market object in a block of its own, one beside an indicator in the price block.
        window->AddMKChartObj(market, QStringLiteral("외국인"), 0, 0);
        window->AddMarketChartObject(market, QStringLiteral("기관"), -1, 0, 0xFF, 0, 1, 0, 0);
        window->AddFMChartObject(OBJECT_KIND_INDICATOR, 4, QStringLiteral("Close"), 0);
        window->AddFMChartObject(OBJECT_KIND_INDICATOR, 0, QStringLiteral("Open"), 0);
        // Inside a lambda a fatal check leaves only the lambda. The case would still go on to its
        // removal, so a failure here explains those that follow.
        ASSERT_EQ(Objects(OBJECT_KIND_MARKET), 2);
        ASSERT_EQ(Objects(OBJECT_KIND_INDICATOR), 2);
    };
    struct Case {
        const char* what;
        std::function<void()> remove;
        int markets;
        int indicators;
    };
    // The first three cases differ in the spelling of "All" and in the last argument, and the
    // outcome is the same. Removing by name takes one of the two market objects, and an unknown
    // name takes none.
    const Case cases[] = {
        {"All", [&] { window->DelMarKetChartObject(market, QStringLiteral("All"), 1); }, 0, 2},
        {"all", [&] { window->DelMarKetChartObject(market, QStringLiteral("all"), 0); }, 0, 2},
        {"ALL", [&] { window->DelMarKetChartObject(market, QStringLiteral("ALL"), 1); }, 0, 2},
        {"one market object by name", [&] { window->DelMarKetChartObject(market, QStringLiteral("기관"), 1); }, 1, 2},
        {"a name not on the chart", [&] { window->DelMarKetChartObject(market, QStringLiteral("Gone"), 1); }, 2, 2},
        {"every user indicator", [&] { window->DelUserChartObject(QStringLiteral("aLL"), OBJECT_KIND_INDICATOR, 1); },
         2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill();
        c.remove();
        // Both kinds are counted in every case, so a removal that reached into the other kind
        // would be noticed: clearing the indicators has to leave both market objects, and the
        // other way round.
        EXPECT_EQ(Objects(OBJECT_KIND_MARKET), c.markets);
        EXPECT_EQ(Objects(OBJECT_KIND_INDICATOR), c.indicators);
        EXPECT_EQ(Objects(OBJECT_KIND_PRICE), 1) << "the price stays";
    }
}

} // namespace
