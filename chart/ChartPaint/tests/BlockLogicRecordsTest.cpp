// The property dialogs' records applied to the selected object of a block: what each sets,
// when the object waits for a new calculation, and the records that do not fit the object.
#include "PaneFixture.h"

#include "RecordingWindow.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

namespace {

// Applies dialog records to chart objects built in a PaneFixture and checks three things: the
// fields the values land in, the returned number and whether calculated data survives.
// IndicatorBlock gives several tests a common start, an object and a record that agree in value,
// so that a test can alter one thing and see what it causes. Emptied data is the sign of a
// recalculation, and the answer is then the calculation's own; otherwise an applied record answers
// 1 and a refused one 0. State carries on from step to step within a test, so the order of the
// applies matters.
tagFuctionParam Param(const char* name, double value)
{
    tagFuctionParam param;
    param.strName = QString::fromUtf8(name);
    param.dValue = value;
    return param;
}

// An indicator in block 0 with data in its first element, selected.
struct IndicatorBlock {
    // The new object is the first in block 0, so position 0 selects it. Its elements are named 선0,
    // 선1 and so on, and its record is filled to match, which makes an unmodified Apply() a case of
    // no change.
    explicit IndicatorBlock(const QString& name, int elements = 1)
    {
        object = f.Add(0, OBJECT_KIND_INDICATOR, 2, name);
        for (int i = 0; i < elements; ++i)
            object->AddObjElement(QStringLiteral("선%1").arg(i), PST_CLOSE);
        object->SetLogicVarCount(2);
        object->SetLogicFuncParam(0, Param("기간", 14));
        object->SetLogicFuncParam(1, Param("신호", 9));
        Fill();
        f.Block(0).m_nSelObject = 0;
        record.strName = name;
        // With a visible style the first apply would add a signal line and empty the object, and
        // tests that expect the data to stay would fail for that reason instead of their own.
        record.nSettings[LIS_SIGNAL_STYLE] = LINE_STYLE_HIDDEN;
        record.nParamCount = 2;
        // The values 14 and 9 repeat the object's while the names differ, since the comparison
        // goes by value alone.
        record.params[0] = Param("Period", 14);
        record.params[1] = Param("Signal", 9);
        record.nLineCount = elements;
    }

    // Fills element 0, the one Kept() looks at. A recalculation empties the object, so call this
    // again before a step that has to tell kept data from emptied data.
    void Fill() { object->AddObjLogicData(0, 42.0); }
    // Whether the object still holds its calculated data (it was not emptied).
    bool Kept() const { return object->GetObjPacketCount(0, PDT_CLOSE) > 0; }
    // Index -1 stands for the block's selected object, so the answer follows m_nSelObject.
    int Apply() { return f.Block(0).ChangeLogicIndicaDB(&record, -1); }
    // A changed object is emptied and calculated again, and the record's result is the
    // calculation's: applied, the object is empty and the result is what the pane's
    // calculation answers for it.
    void ExpectRecalculated(const char* what)
    {
        // Kept in a variable so that the apply is finished, and its effect on the data checked,
        // before the pane's calculation is asked for again.
        const int applied = Apply();
        EXPECT_FALSE(Kept()) << what;
        // No fixed number is expected: the same object and the same -1 go to the calculation a
        // second time, and the two answers must agree.
        EXPECT_EQ(applied, f.pane.CalcFMObjectPrepare(object, -1)) << what;
    }

    // One block, index 0. The pointer below refers to an object added through this fixture, and
    // nothing here deletes it.
    PaneFixture f{1};
    CObjectIndex* object = nullptr;
    tagLogicIndicaDB record;
};

// One indicator goes through equal values, a changed value, a new signal line, the same signal,
// another period and then refused records. Each recalculation leaves it empty, hence the repeated
// Fill() calls.
TEST(BlockLogicRecords, IndicatorRecordSetsTheObjectAndRecalculatesOnlyOnChange)
{
    IndicatorBlock b(QStringLiteral("RSI"));
    b.record.nSettings[LIS_DECIMALS] = 3;
    b.record.nSettings[LIS_TITLE_MODE] = 2;
    b.record.nSettings[LIS_UP_CLOUD] = 0x112233;
    b.record.lines[0].crColor = 0x00FF00;
    b.record.lines[0].nStyle = 2;
    // Five sub values, of which the last is read back through GetSubInfo5, so a copy that stopped
    // early would show.
    b.record.lines[0].nSubValues = {1, 2, 3, 4, 5};
    b.record.nBaseCount = 2;
    b.record.bases[1].dValue = 70;

    // Names that differ with equal values: the parameters and the data stay.
    ASSERT_EQ(b.Apply(), 1);
    EXPECT_TRUE(b.Kept());
    EXPECT_EQ(b.object->GetLogicFuncParam(0).strName, QStringLiteral("기간"));
    EXPECT_EQ(b.object->GetObjFloatingPoint(), 3);
    EXPECT_EQ(b.object->GetTitleObjDspType(), 2);
    EXPECT_EQ(b.object->GetIChimokuUpCloud(), 0x112233u);
    EXPECT_EQ(b.object->GetObjElement(0)->GetLineColor(), 0x00FF00u);
    EXPECT_EQ(b.object->GetObjElement(0)->GetSubInfo5(), 5);
    EXPECT_EQ(b.object->GetLogicBaseCount(), 2);
    EXPECT_EQ(b.object->GetLogicBaseParam(1).dValue, 70.0);
    EXPECT_EQ(b.object->GetObjSigElement(), nullptr) << "a hidden signal line adds none";

    // A changed value takes the record's whole parameter and empties the object.
    b.record.params[1] = Param("Signal", 12);
    b.ExpectRecalculated("a changed parameter value");
    EXPECT_EQ(b.object->GetLogicFuncParam(1).strName, QStringLiteral("Signal"));
    EXPECT_EQ(b.object->GetLogicFuncParam(1).dValue, 12.0);

    // A signal line shown for the first time is added and calculated.
    b.Fill();
    b.record.nSettings[LIS_SIGNAL_STYLE] = 0;
    b.record.nSettings[LIS_SIGNAL_PERIOD] = 7;
    b.ExpectRecalculated("a new signal line");
    ASSERT_NE(b.object->GetObjSigElement(), nullptr);
    EXPECT_EQ(b.object->GetObjSigElement()->GetSignalPeriod(), 7);
    b.Fill();
    // Style 0 and period 7 are already on the object from the step before, so this apply finds no
    // difference; going from 7 to 8 below is one.
    ASSERT_EQ(b.Apply(), 1);
    EXPECT_TRUE(b.Kept()) << "the same signal again";
    b.record.nSettings[LIS_SIGNAL_PERIOD] = 8;
    b.ExpectRecalculated("another signal period");

    // Another name, or nothing selected: nothing changes.
    b.Fill();
    b.record.strName = QStringLiteral("MACD");
    // A marker value: the object still holds 3 decimals from the first apply, so a refused record
    // that wrote its settings anyway would show as 5.
    b.record.nSettings[LIS_DECIMALS] = 5;
    EXPECT_EQ(b.Apply(), 0);
    EXPECT_EQ(b.object->GetObjFloatingPoint(), 3);
    // The name fits again, so each 0 that follows comes from the position or the null record and
    // not from the name.
    b.record.strName = QStringLiteral("RSI");
    b.f.Block(0).m_nSelObject = -1;
    EXPECT_EQ(b.Apply(), 0);
    EXPECT_EQ(b.f.Block(0).ChangeLogicIndicaDB(&b.record, 5), 0) << "past the list";
    EXPECT_EQ(b.f.Block(0).ChangeLogicIndicaDB(nullptr, 0), 0);
    EXPECT_EQ(b.object->GetObjFloatingPoint(), 3);
}

// First a record with more lines than the object has elements, then an object with no elements at
// all that is given six types of record in turn.
TEST(BlockLogicRecords, RecordsThatDoNotFitTheObjectAreSkippedWhereTheyDoNot)
{
    // Three record lines for a two-line indicator: the third has no element.
    IndicatorBlock lines(QStringLiteral("Stochastic"), 2);
    lines.record.nLineCount = 3;
    lines.record.lines[2].crColor = 0xABCDEF;
    // Index 1 is the last element that exists; it must still be written although the line after it
    // has nowhere to go.
    lines.record.lines[1].crColor = 0x010203;
    EXPECT_EQ(lines.Apply(), 1);
    EXPECT_EQ(lines.object->GetObjElementCount(), 2);
    EXPECT_EQ(lines.object->GetObjElement(1)->GetLineColor(), 0x010203u);

    // Objects without elements take the object settings of every record.
    PaneFixture f(1);
    // The object is a signal, yet the pattern, region, news and strategy records below also answer
    // 1: another kind is no ground for refusal in these calls.
    CObjectIndex* bare = f.Add(0, OBJECT_KIND_SIGNAL, 2, QStringLiteral("빈 신호"));
    f.Block(0).m_nSelObject = 0;
    tagSignalInfo signal;
    signal.bShowTitle = 0;
    EXPECT_EQ(f.Block(0).ChangeLogicSignalDB(&signal, -1), 1);
    EXPECT_EQ(bare->IsShowTitleName(), 0);
    tagPatternInfo pattern;
    EXPECT_EQ(f.Block(0).ChangeLogicPatternDB(&pattern, -1), 1);
    tagRegionInfo region;
    EXPECT_EQ(f.Block(0).ChangeLogicRegionDB(&region, -1), 1);
    tagNewsNoticeInfo news;
    EXPECT_EQ(f.Block(0).ChangeLogicNewsDB(&news, -1), 1);
    tagOptimizeLogic strategy;
    EXPECT_EQ(f.Block(0).ChangeLogicOptimizeDB(&strategy, -1), 1);
    tagLogicIndicaDB indicator;
    // The indicator record is refused when its name differs, so it takes the object's own.
    indicator.strName = bare->GetObjLogicName();
    // 25 lines and a visible signal style meet an object with no elements. The count checked at
    // the end is still 0, so the record creates none for its lines.
    indicator.nLineCount = 25;
    indicator.nSettings[LIS_SIGNAL_STYLE] = 0;
    EXPECT_EQ(f.Block(0).ChangeLogicIndicaDB(&indicator, -1), f.pane.CalcFMObjectPrepare(bare, -1))
        << "its parameters changed: calculated again";
    EXPECT_EQ(bare->GetObjElementCount(), 0);
}

// For an indicator of this name the record decides the element list: four elements become six,
// where the Stochastic record above had its surplus line skipped.
TEST(BlockLogicRecords, MovingAverageRibbonRebuildsItsLines)
{
    IndicatorBlock b(QStringLiteral("이평그물지표"), 4);
    b.record.nLineCount = 6;
    // The names run 5, 10, 15, 20, 25, 30; the last comes from i = 5 as 5 + 5 * 5.
    for (int i = 0; i < 6; ++i)
        b.record.lines[size_t(i)].strName = QString::number(5 + 5 * i);
    b.ExpectRecalculated("rebuilt lines");
    ASSERT_EQ(b.object->GetObjElementCount(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(b.object->GetObjElement(i)->GetElmLogicName(), QString::number(5 + 5 * i));
    // The count of 2 and the value 14 date from the constructor, so the rebuild replaces elements
    // and leaves the parameters as they were.
    EXPECT_EQ(b.object->GetLogicVarCount(), 2) << "the parameters stay";
    EXPECT_EQ(b.object->GetLogicFuncParam(0).dValue, 14.0);
    EXPECT_EQ(b.object->GetObjSigElement(), nullptr);

    // The same lines again: nothing to calculate; a renamed line is.
    b.Fill();
    // The data was put into element 0 of the rebuilt list, so it would be lost if equal line names
    // led to another rebuild.
    ASSERT_EQ(b.Apply(), 1);
    EXPECT_TRUE(b.Kept());
    // Index 3 held 20 (5 + 5 * 3). Its new name alone, with the line count still 6, calls for a
    // calculation.
    b.record.lines[3].strName = QStringLiteral("120");
    b.ExpectRecalculated("a renamed line");
    EXPECT_EQ(b.object->GetObjElement(3)->GetElmLogicName(), QStringLiteral("120"));
}

// One record variable serves two objects of one block, the cycle at position 0 and the spread at
// position 1; its name and the selection are switched together between them.
TEST(BlockLogicRecords, MarketRecordTellsTheChartWindowOfANewCyclePeriod)
{
    RecordingWindow chartWindow;
    PaneFixture f(1);
    // Set before the first apply, so that a message for the unchanged period would be counted as
    // well.
    f.pane.SetParentWnd(chartWindow.hwnd);
    CObjectIndex* cycle = f.Add(0, OBJECT_KIND_CYCLE, 0, QStringLiteral("주기"));
    cycle->AddObjElement(QStringLiteral("주기"), PST_CLOSE);
    // Equal to the first nMarketOption below, which makes the first apply a case without change;
    // the second, from 20 to 60, is the one that posts.
    cycle->SetCalcObjI_Info(20);
    CObjectIndex* spread = f.Add(0, OBJECT_KIND_COMPARE_ANALYSIS, 9, QStringLiteral("스프레드"));
    spread->AddObjElement(QStringLiteral("스프레드"), PST_CLOSE);
    CDrawBlock& block = f.Block(0);

    tagLogicIndicaMarketDB record;
    record.strName = QStringLiteral("주기");
    record.nDecimal = 2;
    record.nMarketOption = 20;
    record.nLineCount = 1;
    record.lines[0].crColor = 0x0000FF;
    block.m_nSelObject = 0;
    ASSERT_EQ(block.ChangeLogicMarketDB(&record, -1), 1);
    record.nMarketOption = 60;
    ASSERT_EQ(block.ChangeLogicMarketDB(&record, -1), 1);
    EXPECT_EQ(cycle->GetCalcObjI_Info(), 60);
    EXPECT_EQ(cycle->GetObjFloatingPoint(), 2);
    EXPECT_EQ(cycle->GetObjElement(0)->GetLineColor(), 0x0000FFu);
    // A posted message arrives once events are processed, so the loop handles them for up to 50 ms
    // at a time. After 30 seconds it gives up, and the assertion fails instead of the test
    // hanging.
    const QDeadlineTimer deadline(30000);
    while (chartWindow.Count(WM_CHART_DATATIP_EVENT) < 1 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_EQ(chartWindow.Count(WM_CHART_DATATIP_EVENT), 1) << "posted once, for the changed period only";
    EXPECT_EQ(chartWindow.Last(WM_CHART_DATATIP_EVENT)->wParam, WPARAM(3));
    EXPECT_EQ(chartWindow.Last(WM_CHART_DATATIP_EVENT)->lParam, LPARAM(0));

    record.strName = QStringLiteral("스프레드");
    record.dSpread1 = 2.0;
    record.nMarketOption = 3;
    record.dSpread2 = 0.5;
    block.m_nSelObject = 1;
    ASSERT_EQ(block.ChangeLogicMarketDB(&record, -1), 1);
    EXPECT_EQ(spread->GetCalcObjD_Info(), 2.0);
    EXPECT_EQ(spread->GetCalcObjI_Info(), 3);
    EXPECT_EQ(spread->GetCalcObj_Value(), 0.5);
    // The spread object is still selected, so the 0 is a refusal of the name.
    record.strName = QStringLiteral("다른");
    EXPECT_EQ(block.ChangeLogicMarketDB(&record, -1), 0);
}

// The parts share one block whose list keeps growing: the region is at position 0, the strategies
// at 1 and 2, the user indicators at 3 and 4. The positions passed below rely on this order of Add
// calls.
TEST(BlockLogicRecords, MarkRecordsUserObjectsAndTheSystemTradingReset)
{
    PaneFixture f(1);
    CDrawBlock& block = f.Block(0);
    CObjectIndex* region = f.Add(0, OBJECT_KIND_REGION, 2, QStringLiteral("구간"));
    region->AddObjElement(QStringLiteral("구간"), PST_CLOSE);
    // The same value as the record's, 20, so the first apply leaves the data in place.
    region->SetLogicFuncParam(0, Param("기간", 20));
    region->AddObjLogicData(0, 1.0);
    tagRegionInfo record;
    record.bShowTitle = 0;
    record.crColor = 0x00FFFF;
    record.nDrawType = 2;
    record.nRectStyle = 1;
    record.nLineStyle = 3;
    record.nLineWidth = 2;
    record.bShowName = 1;
    record.nVarCount = 1;
    record.Vars[0] = Param("기간", 20);
    // The position is passed outright; this test never sets a selection.
    ASSERT_EQ(block.ChangeLogicRegionDB(&record, 0), 1);
    const CObjectElement* line = region->GetObjElement(0);
    EXPECT_EQ(region->IsShowTitleName(), 0);
    // The record's bShowName is read back through this getter, and its draw type and rectangle
    // style through sub infos 1 and 2, so the names on the two sides do not match.
    EXPECT_EQ(region->IsIchimokuFiilBand(), 1);
    EXPECT_EQ(line->GetLineColor(), 0x00FFFFu);
    EXPECT_EQ(line->GetSubInfo1(), 2);
    EXPECT_EQ(line->GetSubInfo2(), 1);
    EXPECT_EQ(line->GetLineStyle(), 3);
    EXPECT_EQ(line->GetLineWeight(), 2);
    EXPECT_EQ(region->GetObjPacketCount(0, PDT_CLOSE), 1) << "equal parameter values";
    // Going from 20 to 30 empties the one stored value, which is why the packet count falls from 1
    // to 0.
    record.Vars[0].dValue = 30;
    const int applied = block.ChangeLogicRegionDB(&record, 0);
    EXPECT_EQ(region->GetObjPacketCount(0, PDT_CLOSE), 0);
    EXPECT_EQ(applied, f.pane.CalcFMObjectPrepare(region, -1)) << "calculated again";

    CObjectIndex* strategy1 = f.Add(0, OBJECT_KIND_STRATEGY, 0, QStringLiteral("전략1"));
    CObjectIndex* strategy2 = f.Add(0, OBJECT_KIND_STRATEGY, 0, QStringLiteral("전략2"));
    // Four elements give Formula[3] a place to land.
    for (int k = 0; k < 4; ++k)
        strategy2->AddObjElement(QStringLiteral("신호%1").arg(k), PST_CLOSE);
    tagOptimizeLogic logic;
    logic.nShowTitle = 0;
    // The numbering shifts by one on the way: nSubInfo1 becomes the line colour, nSubInfo2 the
    // element's sub info 1 and nSubInfo3 its sub info 2.
    logic.Formula[3].nSubInfo1 = 0x123456;
    logic.Formula[3].nSubInfo2 = 7;
    logic.Formula[3].nSubInfo3 = 2;
    // Position 2 is 전략2, after the region and 전략1.
    ASSERT_EQ(block.ChangeLogicOptimizeDB(&logic, 2), 1);
    EXPECT_EQ(strategy2->IsShowTitleName(), 0);
    EXPECT_EQ(strategy2->GetObjElement(3)->GetLineColor(), 0x123456u);
    EXPECT_EQ(strategy2->GetObjElement(3)->GetSubInfo1(), 7);
    EXPECT_EQ(strategy2->GetObjElement(3)->GetSubInfo2(), 2);

    // The reset clears both links and says so once.
    RecordingWindow chartWindow;
    f.pane.SetParentWnd(chartWindow.hwnd);
    // Two links are set, with different values, and still a single message is expected.
    strategy1->SetSPIndicaObject(3);
    strategy2->SetSPIndicaObject(1);
    block.InitSystemTrading();
    EXPECT_EQ(strategy1->GetSPIndicaObject(), 0);
    EXPECT_EQ(strategy2->GetSPIndicaObject(), 0);
    // Counted right after the call, with no events processed in between, so this message has to
    // arrive during the call, unlike the posted one in the market test.
    EXPECT_EQ(chartWindow.Count(WM_CHART_USER_MESSAGE), 1);
    block.InitSystemTrading();
    EXPECT_EQ(chartWindow.Count(WM_CHART_USER_MESSAGE), 1) << "nothing left to reset";

    // The second user object takes the record; a third does not exist.
    CObjectIndex* user1 = f.Add(0, OBJECT_KIND_INDICATOR, 2, QStringLiteral("사용자1"));
    CObjectIndex* user2 = f.Add(0, OBJECT_KIND_INDICATOR, 2, QStringLiteral("사용자2"));
    user2->AddObjElement(QStringLiteral("값"), PST_CLOSE);
    // An old binding that the record must replace: the count of 1 checked below would be 2 if the
    // new one were appended.
    user2->AddDataBinding(9, 9, QStringLiteral("old"), QString(), 9);
    tagUserIndicaDB user;
    user.strName = QStringLiteral("외부지표");
    user.nSettings[UIS_YSCALE_TYPE] = 6;
    user.nSettings[UIS_DECIMALS] = 2;
    user.nSettings[UIS_COLOR] = 0xFF00FF;
    // The sub info settings follow one another from UIS_SUB_INFO1, so + 4 is the fifth, read back
    // through GetSubInfo5.
    user.nSettings[UIS_SUB_INFO1 + 4] = 9;
    user.arrBinding.append(tagDataBindingInfo{1, 2, QStringLiteral("a"), QStringLiteral("b"), 3});
    user.arrBase.append(tagBaseParam{});
    // The position counts objects of the given kind from 0: 사용자2 is the second indicator, so 1
    // finds it although its place in the list is 4.
    EXPECT_EQ(block.SetUserChartObj(OBJECT_KIND_INDICATOR, 1, user), 1);
    // In this record the name is no condition to be matched but a value to be set: the object is
    // renamed by it.
    EXPECT_EQ(user2->GetObjLogicName(), QStringLiteral("외부지표"));
    EXPECT_EQ(int(user2->GetObjYScaleType()), 6);
    EXPECT_EQ(user2->GetObjFloatingPoint(), 2);
    EXPECT_EQ(user2->GetObjElement(0)->GetLineColor(), 0xFF00FFu);
    EXPECT_EQ(user2->GetObjElement(0)->GetSubInfo5(), 9);
    ASSERT_EQ(user2->GetDataBindingCount(), 1);
    EXPECT_EQ(user2->GetDataBindingInfo(0).strSecond, QStringLiteral("b"));
    EXPECT_EQ(user2->GetLogicBaseCount(), 1);
    EXPECT_EQ(user1->GetObjLogicName(), QStringLiteral("사용자1"));
    EXPECT_EQ(block.SetUserChartObj(OBJECT_KIND_INDICATOR, 2, user), 0);
    EXPECT_EQ(block.SetUserChartObj(OBJECT_KIND_INDICATOR, -1, user), 0);
}

// The pane hands each record to the first block with a selected object, with index -1.
TEST(BlockLogicRecords, ThePaneAppliesARecordToTheBlockWithTheSelection)
{
    // Three blocks hold objects with the same name, so the name cannot decide which block takes a
    // record; the selection must.
    PaneFixture f(3);
    for (int block = 0; block < 3; ++block) {
        CObjectIndex* object = f.Add(block, OBJECT_KIND_SIGNAL, 2, QStringLiteral("신호"));
        object->AddObjElement(QStringLiteral("신호"), PST_CLOSE);
        for (int k = 1; k < 4; ++k)
            object->AddObjElement(QStringLiteral("신호%1").arg(k), PST_CLOSE);
    }
    tagLogicIndicaDB indicator;
    indicator.strName = QStringLiteral("신호");
    // Hidden, so that no new signal line calls for a calculation and the answer can be the plain
    // 1.
    indicator.nSettings[LIS_SIGNAL_STYLE] = LINE_STYLE_HIDDEN;
    indicator.nSettings[LIS_DECIMALS] = 4;
    tagLogicIndicaMarketDB market;
    market.strName = QStringLiteral("신호");
    market.nDecimal = 4;
    tagNewsNoticeInfo news;
    tagPatternInfo pattern;
    tagSignalInfo signal;
    tagRegionInfo region;
    tagOptimizeLogic strategy;
    // The lambdas capture by reference, so both loops below apply the same records, and a later
    // change to a record is seen by the calls.
    const std::function<int()> forwards[] = {
        [&] { return f.pane.ChangeLogicIndicaDB(&indicator); }, [&] { return f.pane.ChangeLogicMarketDB(&market); },
        [&] { return f.pane.ChangeLogicNewsDB(&news); },         [&] { return f.pane.ChangeLogicPatternDB(&pattern); },
        [&] { return f.pane.ChangeLogicSignalDB(&signal); },     [&] { return f.pane.ChangeLogicRegionDB(&region); },
        [&] { return f.pane.ChangeLogicOptimizeDB(&strategy); },
    };
    for (size_t i = 0; i < std::size(forwards); ++i)
        EXPECT_EQ(forwards[i](), 0) << "nothing selected: record " << i;
    // Block 2 is selected before block 1, yet block 1 takes the records: the order of the blocks
    // counts, not the order of selecting.
    f.Block(2).m_nSelObject = 0;
    f.Block(1).m_nSelObject = 0;
    for (size_t i = 0; i < std::size(forwards); ++i)
        EXPECT_EQ(forwards[i](), 1) << "record " << i;
    EXPECT_EQ(f.Block(1).GetIndexObject(0)->GetObjFloatingPoint(), 4) << "the first block with a selection";
    EXPECT_NE(f.Block(2).GetIndexObject(0)->GetObjFloatingPoint(), 4);
    EXPECT_NE(f.Block(0).GetIndexObject(0)->GetObjFloatingPoint(), 4);
    // Blocks 1 and 2 still have a selection, so this 0 is the refusal of the name, passed on by
    // the pane.
    indicator.strName = QStringLiteral("다른");
    EXPECT_EQ(f.pane.ChangeLogicIndicaDB(&indicator), 0) << "the block's answer";
}

} // namespace
