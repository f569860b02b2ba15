// Market data, news and the pane's small lists: admission by the series' definition file,
// the refusals a user sees (and hears), the blocks market objects go to, news counted on
// their bars, price adjustments, trades and the data bindings.
#include "LogicFolderFixture.h"

#include "ChartKernel/PacketMemory.h"
#include "platform/Sound.h"
#include "platform/Window.h"

#include <QWidget>

namespace {

// A shown chart manager: a widget with a handle and a client area.
struct ManagerWindow : IWindowProc {
    // The handle is created in the body, when the widget it wraps and the members it writes to all
    // exist. The handle is declared after the widget, so it is destroyed first and never outlives
    // what it wraps.
    ManagerWindow()
    {
        widget.resize(200, 100);
        hwnd = handle.Create(&widget, this);
    }
    // Every message is answered with 0: the window only has to exist as the pane's parent, and
    // nothing here depends on a reply.
    LRESULT WindowProc(UINT, WPARAM, LPARAM) override { return 0; }
    QWidget widget;
    CWindowHandle handle;
    HWND hwnd = 0;
};

// Derivative data (scale 5) whose section names the request code for each period.
class MarketData : public LogicFolderFixture {
protected:
    // Codes and periods are '@'-separated lists paired by position: with "367023@400006@367023"
    // and "0@4@5", a chart of period 4 uses the second code, 400006. A user definition goes to the
    // user folder under the New_ prefix, yet is still asked for by its plain name.
    void Define(const QString& name, const QString& trCodes, const QString& periods, bool user = false)
    {
        const QString folder = (user ? user_path() : sys.path()) + "/Logic/Market/";
        WriteIni(folder + (user ? "New_" : "") + name + ".ind",
                 {"[DERIVE_YSCALE]", "Market=1", "Period=" + periods, "TRCode=" + trCodes, "UseGubun=0"});
    }
    QString user_path() const { return user.path(); }
    // The check takes just the scale and the name; it reads period and market from the pane, so
    // both are set first and stay set afterwards. The tests expect 1 for admitted, 0 for a refused
    // period, and -1 for a missing definition or a market the code does not serve.
    int Admit(const QString& name, int period, const char* market = "1001")
    {
        f.pane.SetPacketPeriodType(period);
        f.pane.SetBaseCodeMarket(QString::fromLatin1(market));
        return f.pane.CheckEnableAddObject(ENObjectYScaleType(5), name);
    }
};

TEST_F(MarketData, TheDefinitionNamesTheRequestOfThePeriod)
{
    // 367023 serves seconds and minutes only, 400006 days only (and stock markets).
    Define("Flow", "367023@400006@367023", "0@4@5");
    EXPECT_EQ(Admit("Flow", 4), 1) << "the second code on a daily chart";
    EXPECT_EQ(Admit("Flow", 5), 0) << "the third code does not serve weeks";
    EXPECT_EQ(Admit("Flow", 4, "1003"), -1) << "400006 serves stock markets only";

    Define("프로그램_전체", "400006", "4");
    EXPECT_EQ(Admit("프로그램_전체", 2), 1) << "program trading skips the period test below a day";
    EXPECT_EQ(Admit("프로그램_전체", 4), 0);

    Define("파생분석_내재변동성", "1", "4");
    EXPECT_EQ(Admit("파생분석_내재변동성", 4, "34"), 1);
    // Period 2 is not in the list "4", and the market is accepted, so the answer is 0 and not -1.
    EXPECT_EQ(Admit("파생분석_내재변동성", 2, "34"), 0);
    EXPECT_EQ(Admit("파생분석_내재변동성", 4, "4"), 1);
    EXPECT_EQ(Admit("파생분석_내재변동성", 4, "1"), -1) << "only on markets 34 and 4";

    EXPECT_EQ(Admit("Missing", 4), -1) << "no definition file";
    Define("Mine", "1", "4", true);
    EXPECT_EQ(Admit("Mine", 4), 1) << "the user's New_ copy alone is read";
    EXPECT_EQ(f.pane.CheckEnableAddObject(ENObjectYScaleType(3), QStringLiteral("Mine")), 1)
        << "a section without keys reads as empty texts";
    EXPECT_TRUE(Messages().isEmpty()) << "the check itself shows nothing";
}

// A name that becomes a path may not leave the market folder.
TEST_F(MarketData, ANameThatWouldLeaveTheMarketFolderHasNoDefinition)
{
    // This file would be admitted if it were reached: its section, code and period fit a daily
    // chart. A -1 for the names that climb out of the folder therefore comes from refusing the
    // name, not from a file that is absent or unsuitable.
    WriteIni(sys.path() + "/Logic/Outside.ind", {"[DERIVE_YSCALE]", "TRCode=1", "Period=4"});
    // The same code and period inside the folder give 1, which leaves the name as the difference
    // between this case and the refused ones.
    Define("Inside", "1", "4");
    EXPECT_EQ(Admit("Inside", 4), 1);
    for (const char* name : {"..\\Outside", "../Outside", "Sub/..\\..\\Outside", "C:Outside"})
        EXPECT_EQ(Admit(QString::fromLatin1(name), 4), -1) << name;
}

TEST_F(MarketData, RefusalsAreShownAfterTheBeepUnlessQuiet)
{
    f.Block(0).AddBasicChartObj(OBJECT_KIND_PRICE);
    struct Case {
        const char* what;
        int special;
        bool manager;
        bool settings; // the eight-argument add
        int beeps;
        QString message;
    } cases[] = {
        {"a special-chart pane", 1, true, false, 1, QStringLiteral("Weekly 데이터는 현재 차트에서 지원되지 않습니다!")},
        {"period refusal without a manager window", 0, false, false, 0, {}},
        {"period refusal with a manager window", 0, true, false, 1, QStringLiteral("Weekly 데이터는 현재 주기에서 지원되지 않습니다!")},
        {"the drawing-settings add always tells", 0, false, true, 1, QStringLiteral("Weekly 데이터는 현재 주기에서 지원되지 않습니다!")},
    };
    // The definition exists and lists period 4, but its code serves seconds and minutes only. The
    // check thus ends in a period refusal (0), the kind whose message depends on the manager
    // window.
    Define("Weekly", "367023", "4");
    for (const Case& c : cases) {
        ManagerWindow manager;
        f.pane.SetParentMger(c.manager ? manager.hwnd : HWND(0));
        f.pane.SetAnalysisChart(c.special);
        f.pane.SetPacketPeriodType(4);
        // The window's texts outlast a pass of the loop, so they are emptied to compare one case's
        // message alone; the sound recorder is new in each pass.
        window.texts.clear();
        CSoundRecorder sounds;
        const int added = c.settings ? f.pane.AddMarketChartObj(ENObjectYScaleType(5), QStringLiteral("Weekly"), -1, 0,
                                                                0xFF, 0, 1, 0)
                                     : f.pane.AddMarketChartObj(ENObjectYScaleType(5), QStringLiteral("Weekly"), -1, 0);
        EXPECT_EQ(added, 0) << c.what;
        EXPECT_EQ(sounds.BeepCount(), c.beeps) << c.what;
        EXPECT_EQ(Messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.what;
        // A refused add must leave no trace: neither an empty second block nor, on the next line,
        // an object in the price block. Both are checked because index -1 means a new block to the
        // four-argument add and the price block to the eight-argument one.
        EXPECT_EQ(f.pane.GetDrawBlock(1), nullptr) << c.what;
        EXPECT_EQ(f.Block(0).GetKindObjCount(OBJECT_KIND_MARKET, YSCALE_ANY), 0) << c.what;
    }
}

TEST_F(MarketData, MarketObjectsGoToTheBlockTheirIndexNames)
{
    f.Block(0).AddBasicChartObj(OBJECT_KIND_PRICE);
    Define("Data", "1", "4");
    const auto count = [&](int b) { return f.Block(b).GetKindObjCount(OBJECT_KIND_MARKET, YSCALE_ANY); };
    EXPECT_EQ(f.pane.AddMarketChartObj(ENObjectYScaleType(5), QStringLiteral("Data"), -1, 0), 1);
    EXPECT_EQ(f.pane.GetBlockCount(), 2) << "a negative index asks for a new block";
    EXPECT_EQ(f.pane.AddMarketChartObj(ENObjectYScaleType(5), QStringLiteral("Data"), 0, 0), 1);
    EXPECT_EQ(count(0), 1);
    // No definition was written for this name, so the check alone would refuse it; the last
    // argument, 1, admits it anyway. It is the second market object in block 0.
    EXPECT_EQ(f.pane.AddMarketChartObj(ENObjectYScaleType(5), QStringLiteral("Unknown"), 0, 1), 1) << "forced";
    f.pane.CreateDrawBlock(2, 0);
    // With three blocks, index 50 names none of them and does not ask for a new one either: the
    // add fails and the count stays 3. Index 150 below does append a block, which becomes number
    // 3.
    EXPECT_EQ(f.pane.AddMarketChartObj(ENObjectYScaleType(5), QStringLiteral("Data"), 50, 0, 0xFF, 0, 1, 0), 0);
    EXPECT_EQ(f.pane.GetBlockCount(), 3);
    EXPECT_EQ(f.pane.AddMarketChartObj(ENObjectYScaleType(5), QStringLiteral("Data"), 150, 0, 0xFF, 0, 1, 0), 1);
    ASSERT_EQ(f.pane.GetBlockCount(), 4);
    EXPECT_EQ(f.Block(3).GetIndexObject(0)->GetObjElement(0)->GetLineColor(), COLORREF(0xFF));
    EXPECT_EQ(f.pane.AddMarketChartObj(ENObjectYScaleType(5), QStringLiteral("Data"), -1, 0, 0xFF, 0, 1, 0), 1);
    // The three are the first "Data" at index 0, the forced "Unknown" and this last one.
    EXPECT_EQ(count(0), 3) << "with drawing settings a negative index is the price block";
}

TEST_F(MarketData, AMarketPriceFrameGetsItsPriceBlockFirst)
{
    // This pane is separate from the fixture's, so it must be given the system folder before the
    // definition can be found.
    PaneFixture p(0);
    p.pane.SetPathChtSys(sys.path());
    p.pane.SetChartFrameType(2);
    Define("Basis", "1", "4");
    EXPECT_EQ(p.pane.ChangeMarketPriceObj(ENObjectYScaleType(5), QStringLiteral("Basis"), -1, 1, 0xAB, 0, 2, 0), 1);
    ASSERT_EQ(p.pane.GetBlockCount(), 1);
    const CObjectIndex* price = p.Block(0).GetIndexObject(0);
    EXPECT_EQ(price->GetObjectKindType(), OBJECT_KIND_PRICE);
    // The price object itself takes the item's name and colour; with one block in the pane, no
    // second block was made for the item.
    EXPECT_EQ(price->GetObjLogicName(), QStringLiteral("Basis"));
    EXPECT_EQ(price->GetObjElement(0)->GetLineColor(), COLORREF(0xAB));
    EXPECT_EQ(p.pane.GetPriceBlockIndex(), 0);
}

TEST_F(MarketData, NewsIsCountedOnTheBarOfItsDate)
{
    f.Block(0).AddBasicChartObj(OBJECT_KIND_PRICE);
    f.Bars({20240102, 20240103, 20240104});
    Define("뉴스", "1", "4");
    EXPECT_EQ(f.pane.AddNewsChartObj(ENObjectYScaleType(5), QStringLiteral("뉴스")), 1);
    EXPECT_EQ(f.pane.IsExistNews(), 1);
    ASSERT_EQ(f.pane.GetBlockCount(), 2);
    CObjectIndex* news = f.Block(1).GetIndexObject(0);
    EXPECT_EQ(news->GetObjPacketCount(0, PDT_CLOSE), 3) << "one 0.0 per bar";
    // The scale is set and the zeros from the add are cleared before any text arrives, so the
    // values read below come from the news calls.
    news->SetObjYScaleType(YSCALE_NEWS_NOTICE);
    news->ClearAllObjPacket();
    // The result is the text's zero-based position on its bar: 0 for the first, 1 for the second,
    // while the bar's value counts them, 2.0. A date without a bar gives -1 and is not moved to
    // the nearest bar, unlike a late trade.
    EXPECT_EQ(f.pane.AddNewsContentData(20240103, QStringLiteral("first")), 0);
    EXPECT_EQ(f.pane.AddNewsContentData(20240103, QStringLiteral("second")), 1);
    EXPECT_EQ(news->GetObjLogicData(0, PDT_CLOSE, 1), 2.0);
    EXPECT_EQ(news->GetObjLogicData(0, PDT_CLOSE, 0), 0.0);
    EXPECT_EQ(f.pane.AddNewsContentData(20240110, QStringLiteral("no bar")), -1);
}

TEST_F(MarketData, AdjustmentsTradesAndBindings)
{
    f.Block(0).AddBasicChartObj(OBJECT_KIND_PRICE);
    // Bars 0 and 1 share a day and bar 2 opens the next, which is what the one-a-day rule needs to
    // be seen.
    f.Bars({20240102090000.0, 20240102100000.0, 20240103090000.0});
    f.pane.SetPacketPeriodType(2);
    // The result is the number of adjustments held after the call, so a repeated 1 means the
    // second was not added as a new entry.
    EXPECT_EQ(f.pane.AddAdjustPriceContent(0, QStringLiteral("a"), 1.0, 0, 0, 1.0), 1);
    EXPECT_EQ(f.pane.AddAdjustPriceContent(1, QStringLiteral("same day"), 1.0, 0, 0, 1.0), 1)
        << "intraday: one adjustment a day";
    EXPECT_EQ(f.pane.AddAdjustPriceContent(2, QStringLiteral("next day"), 1.0, 0, 0, 1.0), 2);
    f.pane.SetPacketPeriodType(4);
    // Bar 2 already has an adjustment, yet the count grows: the limit of one a day does not apply
    // at period 4.
    EXPECT_EQ(f.pane.AddAdjustPriceContent(2, QStringLiteral("daily"), 1.0, 0, 0, 1.0), 3);
    EXPECT_EQ(f.pane.AddAdjustPriceContent(-1, QStringLiteral("unplaced"), 1.0, 0, 0, 1.0), 4);
    EXPECT_EQ(f.pane.AddContinueAdjustProceContent(0), -1);
    // The shift is added to every stored row: 0 becomes 10 and -1 becomes 9. A shift of 0 is
    // refused with -1.
    EXPECT_EQ(f.pane.AddContinueAdjustProceContent(10), 1);
    EXPECT_EQ(f.pane.GetAdjustPriceContent(0).nIndex, 10);
    EXPECT_EQ(f.pane.GetAdjustPriceContent(3).nIndex, 9) << "a row of -1 moves too";

    CTradeItem late;
    late.dDateTime = 20240105090000.0;
    f.pane.AddTradeItem(late, 0);
    CTradeItem early;
    early.dDateTime = 20231229090000.0;
    // This trade lies before the first bar, and its row stays negative instead of being moved to
    // bar 0.
    f.pane.AddTradeItem(early, 1);
    QList<CTradeItem> trades;
    f.pane.GetTradeArray(0, trades);
    ASSERT_EQ(trades.size(), 1);
    EXPECT_EQ(trades.first().nIndex, 2) << "a trade after the last bar lands on the last bar";
    // The same list is passed again without clearing it; a size of 1 shows that the call replaces
    // its contents.
    f.pane.GetTradeArray(1, trades);
    ASSERT_EQ(trades.size(), 1);
    EXPECT_LT(trades.first().nIndex, 0);

    // The result counts the bindings of that kind alone, so volume starts at 1 again after two for
    // price, and clearing price leaves volume's in place.
    EXPECT_EQ(f.pane.AddDataBinding(OBJECT_KIND_PRICE, 1, 2, {}, {}, 3, -1, -1), 1);
    EXPECT_EQ(f.pane.AddDataBinding(OBJECT_KIND_PRICE, 1, 2, {}, {}, 3, -1, -1), 2);
    EXPECT_EQ(f.pane.AddDataBinding(OBJECT_KIND_VOLUME, 1, 2, {}, {}, 3, -1, -1), 1);
    f.pane.ClearDataBindingInfo(OBJECT_KIND_PRICE, -1, -1);
    EXPECT_EQ(f.pane.GetDataBindingCount(OBJECT_KIND_PRICE, -1, -1), 0);
    EXPECT_EQ(f.pane.GetDataBindingCount(OBJECT_KIND_VOLUME, -1, -1), 1);
    // With the price object first, these two become objects 1 and 2 of block 0, so index 2 exists
    // and 5 does not.
    f.Add(0, OBJECT_KIND_INDICATOR, 4, QStringLiteral("b"));
    f.Add(0, OBJECT_KIND_INDICATOR, 4, QStringLiteral("c"));
    EXPECT_EQ(f.pane.AddDataBinding(OBJECT_KIND_INDICATOR, 1, 2, {}, {}, 3, 0, 5), -1) << "no object at 5";
    EXPECT_EQ(f.pane.AddDataBinding(OBJECT_KIND_INDICATOR, 1, 2, {}, {}, 3, 0, 2), 1);
    // An indicator binding needs its block named: object 2 is refused with block -1, although
    // price and volume accept -1 for both.
    EXPECT_EQ(f.pane.AddDataBinding(OBJECT_KIND_INDICATOR, 1, 2, {}, {}, 3, -1, 2), -1);
}

} // namespace
