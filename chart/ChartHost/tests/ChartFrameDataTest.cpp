// The host's direct data operations through a real chart control down to the frame's chart
// window, its main pane and its chart area.
#include "ChartManager.h"
#include "ChartTitleBar.h"
#include "ChartWnd.h"
#include "ControlFixture.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "ChartKernel/PacketMemory.h"

#include "ChartDialogs/ItemLibrary.h"

#include "platform/Paths.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace frame_data_tests {

// A chart control with its first frame (id 100) made by the library: a real frame with
// its chart window, laid out at a size the chart area draws in.
class ChartFrameData : public ::testing::Test {
protected:
    ChartFrameData()
    {
        host.resize(640, 400);
        host.show();
        ctrl = MakeChartCtrl(&host);
        static_cast<CChartCtrl*>(ctrl)->InitChartCtrl(0);
        static_cast<CChartCtrl*>(ctrl)->resize(640, 400);
        auto* manager = dynamic_cast<CChartManager*>(static_cast<CChartCtrl*>(ctrl)->GetChartManger(kFrame));
        EXPECT_NE(manager, nullptr);
        if (manager) {
            manager->resize(640, 400);
            wnd = manager->GetChartWindow();
            pane = wnd->GetBasicBlock();
        }
    }
    ~ChartFrameData() override { DeleteChartCtrl(ctrl); }

    static tagPacketCoreData Bar(double dateTime, double close)
    {
        tagPacketCoreData bar;
        bar.dDateTime = dateTime;
        bar.dOpen = close;
        bar.dHigh = close + 1.0;
        bar.dLow = close - 1.0;
        bar.dClose = close;
        bar.dVolume = 10.0;
        return bar;
    }
    // count daily bars from 2025-01-01 (closes 1, 2, ...) in that packet kind.
    void AddBars(int count, int kind = 0)
    {
        for (int i = 0; i < count; ++i)
            pane->GetPacket(ENPacketMemoryType(kind))->AddBasic(Bar(20250101.0 + i, 1.0 + i));
    }
    QList<double> Closes(int kind) const
    {
        QList<double> closes;
        const CPacketMemory* packet = pane->GetPacket(ENPacketMemoryType(kind));
        for (int i = 0; i < packet->GetPacketSize(); ++i)
            closes.append(packet->GetValue(PDT_CLOSE, i));
        return closes;
    }

    static constexpr int kFrame = 100;
    HostWindow host;
    IChartCtrl* ctrl = nullptr;
    CChartWnd* wnd = nullptr;
    CBasicBlock* pane = nullptr;
};

TEST_F(ChartFrameData, ValuesTheHostSetsReachTheFrameAndItsPane)
{
    ASSERT_NE(wnd, nullptr);
    ctrl->SetBaseMarketStartDT(kFrame, 80000);
    ctrl->SetBaseMarketEndDT(kFrame, 160000);
    ctrl->SetBaseMarketDSHogaDT(kFrame, 152000);
    EXPECT_EQ(wnd->GetBaseMarketStartDT(), 80000);
    EXPECT_EQ(wnd->GetBaseMarketEndDT(), 160000);
    EXPECT_EQ(wnd->GetBaseMarketDSHogaDT(), 152000);
    ctrl->SetMaxDataSize(kFrame, 500);
    EXPECT_EQ(ctrl->GetMaxDataSize(kFrame), 500);
    ctrl->SetCurrentPriceIndex(kFrame, 3);
    EXPECT_EQ(pane->GetCurrentPriceIndex(), 3);
    ctrl->SetEmptyChartKind(kFrame, 1);
    EXPECT_EQ(pane->IsEmptyFillChart(), 1);
    EXPECT_EQ(ctrl->SetBaseMarketStatus(0, 2), 1);
    EXPECT_EQ(wnd->GetBaseMarketStatus(), 2);
    // The period value is the window's and the pane's.
    ctrl->DoCurrentChartFocus(kFrame);
    ctrl->SetDataPeriodValue(2, 5);
    EXPECT_EQ(ctrl->GetDataPeriodValue(2), 5);
    EXPECT_EQ(pane->GetPacketFreqValues(2), 5);
    // The view size before the change comes back.
    AddBars(300);
    wnd->InitCalcChart(0, 120, 120, 0);
    EXPECT_EQ(ctrl->SetPacketViewSize(kFrame, 200), 120);
    EXPECT_EQ(ctrl->GetPacketViewSize(kFrame), 200);
}

// A warning for a frame shows on its title bar (its own text beside the title); another id
// changes no frame.
TEST_F(ChartFrameData, AWarningGoesOntoTheTitleBarOfItsFrameOnly)
{
    auto* manager = dynamic_cast<CChartManager*>(static_cast<CChartCtrl*>(ctrl)->GetChartManger(kFrame));
    ASSERT_TRUE(manager && manager->GetTitleBar());
    CChartTitleBar* bar = manager->GetTitleBar();
    auto* chart = static_cast<CChartCtrl*>(ctrl);
    const QString warning = QStringLiteral("시세지연");
    chart->SetWarningStatusOnTitlebar(kFrame + 7, warning);
    EXPECT_TRUE(bar->GetWarningText().isEmpty());
    chart->SetWarningStatusOnTitlebar(kFrame, warning);
    EXPECT_EQ(bar->GetWarningText(), warning);
    chart->SetWarningStatusOnTitlebar(kFrame, QString());
    EXPECT_TRUE(bar->GetWarningText().isEmpty());
}

// The bar the pane names under the pointer (its request 10) is what the host reads back as
// the tool tip's bar, exact or one before; a frame id no frame has gives the no-frame values.
TEST_F(ChartFrameData, TheToolTipsBarAndItsDateComeFromTheFramesWindow)
{
    ASSERT_NE(wnd, nullptr);
    AddBars(10);
    EXPECT_EQ(ctrl->GetTooltipIndex(kFrame, 1), -1);
    EXPECT_EQ(ctrl->GetTooltipDate(kFrame, 1), DBL_MAX);
    wnd->OnChartPaneRequest(10, 4);
    EXPECT_EQ(ctrl->GetTooltipIndex(kFrame, 1), 4);
    EXPECT_EQ(ctrl->GetTooltipIndex(kFrame, 0), 3);
    EXPECT_EQ(ctrl->GetTooltipDate(kFrame, 1), 20250105.0);
    EXPECT_EQ(ctrl->GetTooltipDate(kFrame, 0), 20250104.0);
    EXPECT_EQ(ctrl->SetForceTextTooltip(kFrame), 1);
    // The pointer left the bars.
    wnd->OnChartPaneRequest(10, -1);
    EXPECT_EQ(ctrl->GetTooltipIndex(kFrame, 1), -1);
    for (const int other : {kFrame + 5, -1}) {
        EXPECT_EQ(ctrl->GetTooltipIndex(other, 1), -1);
        EXPECT_EQ(ctrl->GetTooltipDate(other, 1), DBL_MAX);
        EXPECT_EQ(ctrl->SetForceTextTooltip(other), 0);
    }
}

// What a drop asks the frame's window of a dropped signal: 1 when its logic file is the
// user's own, so that the pane loads it from the user's folder.
TEST_F(ChartFrameData, TheFramesWindowSaysWhetherADroppedObjectIsTheUsers)
{
    ASSERT_NE(wnd, nullptr);
    QTemporaryDir sys, user;
    ASSERT_TRUE(sys.isValid() && user.isValid());
    pane->SetPathChtSys(sys.path() + QLatin1Char('/'));
    pane->SetPathChtUser(user.path() + QLatin1Char('/'));
    constexpr int kSignal = 9;
    const QString file = ResolvePath(CItemLibrary(pane->GetPathChtSys(), pane->GetPathChtUser())
                                         .ItemFile(kSignal, QStringLiteral("MySignal"), 1));
    ASSERT_FALSE(file.isEmpty());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    QFile logic(file);
    ASSERT_TRUE(logic.open(QIODevice::WriteOnly));
    logic.write("logic");
    logic.close();
    ChartFrameWindow* frameWindow = wnd;
    EXPECT_EQ(frameWindow->GetSystemChartObj(kSignal, QStringLiteral("MySignal")), 1);
    EXPECT_EQ(frameWindow->GetSystemChartObj(kSignal, QStringLiteral("Other")), 0);
}

TEST_F(ChartFrameData, APeriodTypeOutsideTheNineIsIgnoredAndLogged)
{
    ASSERT_NE(wnd, nullptr);
    ctrl->DoCurrentChartFocus(kFrame);
    for (int period : {-1, 9, 1000}) {
        SCOPED_TRACE(period);
        WarningCapture warnings;
        ctrl->SetDataPeriodValue(period, 7);
        EXPECT_EQ(ctrl->GetDataPeriodValue(period), -1);
        EXPECT_FALSE(warnings.texts.isEmpty());
    }
    for (int period = 0; period < 9; ++period)
        EXPECT_NE(ctrl->GetDataPeriodValue(period), 7) << period;
}

TEST_F(ChartFrameData, TheRecordCountOfASpecialChartIsTheMainSeriesOne)
{
    ASSERT_NE(wnd, nullptr);
    AddBars(150);
    AddBars(30, 7); // a series the calculation replaces
    struct Case {
        int priceKind;
        int paneCount;
        int count;
    };
    // Closes 1 to 150: Renko bricks of 2 make 74 records (up to 3, then to 5, 7, ... 149).
    for (const Case& c : {Case{0, 150, 150}, Case{13, 74, 150}}) {
        SCOPED_TRACE(c.priceKind);
        pane->ChangePriceKindType(ENPriceKindType(c.priceKind));
        pane->SetCalcObj_Type(12); // the user's own brick
        pane->SetCalcObjI_Info(0);
        pane->SetCalcObjD_Value(2.0);
        wnd->InitCalcChart(0, 100, 100, 0);
        EXPECT_EQ(pane->GetPacketTotSize(), c.paneCount);
        EXPECT_EQ(ctrl->GetPacketTotSize(kFrame), c.count);
    }
}

TEST_F(ChartFrameData, DateRangesComeFromTheSeriesOrTheView)
{
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(ctrl->GetStartDateTime(kFrame, -1, 0), DBL_MAX);
    EXPECT_EQ(ctrl->GetEndDateTime(kFrame, -1, 1), DBL_MAX);
    AddBars(100);
    for (int i = 0; i < 10; ++i)
        pane->GetPacket(ENPacketMemoryType(7))->AddBasic(Bar(20240101.0 + i, 5.0));
    wnd->InitCalcChart(0, 20, 20, 0);
    struct Case {
        int priceKind;
        int kind;
        int inView;
        double start, end;
    };
    const Case cases[] = {
        {0, -1, 0, 20250101, 20250101 + 99},
        {0, 0, 1, 20250101 + 80, 20250101 + 99},
        {0, 7, 0, 20240101, 20240110},
        {11, -1, 0, 20240101, 20240110}, // a special chart's own series
        {24, -1, 0, 20250101, 20250101 + 99},
        {0, 5, 0, DBL_MAX, DBL_MAX}, // an empty packet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.priceKind << " " << c.kind << " " << c.inView);
        pane->ChangePriceKindType(ENPriceKindType(c.priceKind));
        EXPECT_EQ(ctrl->GetStartDateTime(kFrame, c.kind, c.inView), c.start);
        EXPECT_EQ(ctrl->GetEndDateTime(kFrame, c.kind, c.inView), c.end);
    }
}

TEST_F(ChartFrameData, TheLastViewSizeSwitchesShowAllOnlyForAChartWithRecords)
{
    ASSERT_NE(wnd, nullptr);
    struct Case {
        int records;
        int showAllBefore;
        int size;
        int stored;
        int showAll;
    };
    const Case cases[] = {
        {0, 0, -1, -1, 0},     // no records: stored, show-all untouched
        {50, 0, -1, -1, 1},    // all records
        {50, 1, 20, 20, 0},    // fewer than the records
        {50, 1, 50, 50, 1},    // as many as the records: untouched
        {50, 0, 50, 50, 0},
        {50, 1, -5, -1, 1},    // below -1 is stored as -1
        {50, 0, 99999, 7, 0},  // ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.records << " " << c.size);
        pane->GetPacket(0)->ClearPacket();
        AddBars(c.records);
        wnd->GetBlockChain()->InitPacketSize(c.records, 0);
        wnd->SetLastViewSize(7);
        wnd->GetBlockChain()->SetShowAllStatus(c.showAllBefore);
        pane->SetFullSizeStatus(c.showAllBefore);
        ctrl->SetLastViewSize(kFrame, c.size);
        EXPECT_EQ(wnd->GetLastViewSizeValue(), c.stored);
        EXPECT_EQ(ctrl->IsDataShowAll(kFrame), c.showAll);
        EXPECT_EQ(pane->IsFullSizeStatus(), c.showAll);
    }
}

TEST_F(ChartFrameData, AFullSeriesShiftsItsOldestRecordOutOrDropsAReverseAdd)
{
    ASSERT_NE(wnd, nullptr);
    struct Case {
        int kind;
        int reverse;
        QList<double> closes;
    };
    // Three records fed into a series that holds at most two (a reverse feed names the
    // places 1, 2, 3).
    const Case cases[] = {
        {2, 0, {2, 3}},
        {2, 1, {1, 2}}, // the derived series drops the reverse add when full
        {0, 0, {2, 3}},
        {0, 1, {2, 3}}, // the price series always takes the record: shifted in
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.reverse);
        pane->GetPacket(ENPacketMemoryType(c.kind))->ClearPacket();
        ctrl->SetMaxDataSize(kFrame, 2);
        for (int i = 1; i <= 3; ++i) {
            const tagPacketCoreData bar = Bar(20250101.0 + i, i);
            const int result = c.kind == 2 ? ctrl->AddDeriveDataBasic(kFrame, bar, c.reverse, i, 0)
                                           : ctrl->AddUserDataPrcBasic(kFrame, bar, c.reverse, i, 0, 0);
            EXPECT_EQ(result, 1);
        }
        EXPECT_EQ(Closes(c.kind), c.closes);
    }
}

TEST_F(ChartFrameData, PriceRecordsAreInsertedChangedAndReadBack)
{
    ASSERT_NE(wnd, nullptr);
    AddBars(5);
    EXPECT_EQ(ctrl->InsertUserPrcBasic(kFrame, 0, Bar(20241231, 50.0), 0, 0), 1);
    EXPECT_EQ(ctrl->InsertDeriveDataBasic(kFrame, 0, Bar(20241231, 60.0), 0, 0), 1);
    EXPECT_EQ(Closes(0), (QList<double>{50, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Closes(2), (QList<double>{60}));
    ctrl->UpdateUserPrcBasic(kFrame, Bar(20250102, 70.0), 2);
    ctrl->UpdateUserPrcValue(kFrame, 80.0, PDT_CLOSE, -1);
    EXPECT_EQ(Closes(0), (QList<double>{50, 1, 70, 3, 4, 80}));
    EXPECT_EQ(ctrl->GetUserPrcValue(kFrame, PDT_CLOSE, 2, 0), 70.0);
    EXPECT_EQ(ctrl->GetUserPrcBasic(kFrame, 0, 0).dClose, 50.0);
    // The last value the column holds; the last record that holds a date.
    ctrl->UpdateUserPrcValue(kFrame, DBL_MAX, PDT_CLOSE, -1);
    EXPECT_EQ(ctrl->GetUserPrcValue(kFrame, PDT_CLOSE, 0, 1), 4.0);
    EXPECT_EQ(ctrl->GetUserPrcBasic(kFrame, 0, 1).dDateTime, 20250105.0);
    // Positions outside the series read nothing and change nothing.
    EXPECT_EQ(ctrl->GetUserPrcValue(kFrame, PDT_CLOSE, 99, 0), DBL_MAX);
    ctrl->UpdateUserPrcBasic(kFrame, Bar(20250109, 1.0), 99);
    EXPECT_EQ(Closes(0).size(), 6);
    // A copy of the last record goes on the end.
    EXPECT_EQ(ctrl->AddUserSameDataPrcBasic(kFrame, 0, 0, 0, 0), 1);
    EXPECT_EQ(pane->GetPacket(0)->GetPacketSize(), 7);
    EXPECT_EQ(pane->GetPacket(0)->GetValue(PDT_DATETIME, 6), pane->GetPacket(0)->GetValue(PDT_DATETIME, 5));
}

TEST_F(ChartFrameData, PriceRecordsFedNewestFirstMarkWhereAnOlderDayBegins)
{
    ASSERT_NE(wnd, nullptr);
    struct Case {
        int period;
        int reverse;
        QList<double> keys; // in the order fed
        QList<int> rows;    // the day changes recorded
    };
    const Case cases[] = {
        // A minute chart across midnight, newest first (the places 1, 2, ...): the older day
        // begins at the third.
        {2, 1, {20250103000100.0, 20250103000000.0, 20250102235900.0, 20250102235800.0}, {3}},
        // Oldest first nothing is recorded.
        {2, 0, {20250102235800.0, 20250102235900.0, 20250103000000.0}, {}},
        // A weekly chart changes only with the year.
        {5, 1, {20250110.0, 20250103.0, 20241227.0, 20241220.0}, {3}},
        {5, 1, {20250124.0, 20250117.0, 20250110.0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.period << " " << c.reverse);
        ctrl->ClearAllChartData(kFrame, 0);
        pane->ClearDateChange();
        wnd->SetPeriodTypeValue(c.period, 1);
        for (int i = 0; i < c.keys.size(); ++i)
            ctrl->AddUserDataPrcBasic(kFrame, Bar(c.keys.at(i), 5.0), c.reverse, c.reverse ? i + 1 : 0, 0, 0);
        QList<int> rows;
        for (int i = 0; i < pane->GetDateChangeSize(); ++i)
            rows.append(pane->GetDateChangeIndex(i));
        EXPECT_EQ(rows, c.rows);
    }
    // A record of an older year inserted in front moves the change found so far one row on
    // and begins a change of its own at row 0.
    ctrl->ClearAllChartData(kFrame, 0);
    pane->ClearDateChange();
    ctrl->AddUserDataPrcBasic(kFrame, Bar(20250110.0, 5.0), 1, 1, 0, 0);
    ctrl->AddUserDataPrcBasic(kFrame, Bar(20241227.0, 5.0), 1, 2, 0, 0);
    ctrl->InsertUserPrcBasic(kFrame, 0, Bar(20231229.0, 5.0), 0, 0);
    ASSERT_EQ(pane->GetDateChangeSize(), 2);
    EXPECT_EQ(pane->GetDateChangeIndex(0), 3);
    EXPECT_EQ(pane->GetDateChangeIndex(1), 0);
    EXPECT_EQ(pane->GetPacket(0)->GetValue(PDT_DATETIME, 0), 20231229.0);
}

TEST_F(ChartFrameData, SideRecordsGoInFrontOfTheDailyReferenceStampedWithTheLastDayFed)
{
    ASSERT_NE(wnd, nullptr);
    wnd->SetTodayDate(20250105);
    const CPacketMemory* daily = pane->GetPacket(ENPacketMemoryType(6));
    struct Case {
        int query;
        double lastDay;  // the price record's day fed before, DBL_MAX for none
        double stamped;  // the front record of the daily reference afterwards, DBL_MAX for none
    };
    const Case cases[] = {
        {9, DBL_MAX, 20250105},  // nothing fed yet: today
        {9, 20250103, 20250103},
        {21, 20250102, 20250102},
        {5, 20250102, DBL_MAX},  // other types leave the series alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.query << " " << c.lastDay);
        ctrl->ClearAllChartData(kFrame, 0);
        wnd->SetPeriodTypeValue(4, 1);
        pane->GetPacket(ENPacketMemoryType(6))->ClearPacket();
        if (c.lastDay != DBL_MAX) {
            wnd->SetPeriodTypeValue(2, 1);
            ctrl->AddUserDataPrcBasic(kFrame, Bar(c.lastDay * 1000000 + 93000, 5.0), 0, 0, 0, 0);
        }
        EXPECT_EQ(wnd->AddUserDataRQType(c.query, Bar(19990101, 7.0), 0, 0, 0), 1);
        EXPECT_EQ(daily->GetPacketSize() > 0 ? daily->GetValue(PDT_DATETIME, 0) : DBL_MAX, c.stamped);
        // The record's date is the last one fed from now on.
        EXPECT_EQ(wnd->GetLastDateKey(), c.stamped != DBL_MAX ? c.stamped : 19990101);
    }
}

TEST_F(ChartFrameData, TheFinishValueOfAPriceRecordRecalculatesTheChart)
{
    ASSERT_NE(wnd, nullptr);
    AddBars(40);
    wnd->InitCalcChart(0, 20, 20, 0);
    struct Case {
        int finish;
        int total;
    };
    // 100 recalculates as a real-time bar does; other values only store the record.
    for (const Case& c : {Case{0, 40}, Case{100, 42}, Case{7, 42}}) {
        SCOPED_TRACE(c.finish);
        ctrl->AddUserDataPrcBasic(kFrame, Bar(20250301, 9.0), 0, 0, 0, c.finish);
        EXPECT_EQ(pane->GetPacketTotSize(), c.total);
    }
    ctrl->InsertUserPrcBasic(kFrame, 0, Bar(20241201, 9.0), 0, 100);
    EXPECT_EQ(pane->GetPacketTotSize(), 44);
}

TEST_F(ChartFrameData, EmptyBarsFollowTheStartOnePeriodApart)
{
    ASSERT_NE(wnd, nullptr);
    struct Case {
        int period;
        int value;
        double start;
        int count;
        QList<double> dates;
    };
    const Case cases[] = {
        {2, 5, 20250102090000.0, 3, {20250102090000.0, 20250102090500.0, 20250102091000.0}},
        {2, 5, 20250102235500.0, 2, {20250102235500.0, 20250103000000.0}},
        {1, 30, 20250102090000.0, 2, {20250102090000.0, 20250102090030.0}},
        {3, 1, 20250102090000.0, 2, {20250102090000.0, 20250102100000.0}},
        {4, 1, 20250102.0, 2, {20250102.0, 20250102.0}},
        {2, 5, 20250102090000.0, 0, {}},
        {2, 5, DBL_MAX, 3, {}}, // no start set: nothing to count from
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.period << " " << c.count);
        pane->GetPacket(0)->ClearPacket();
        wnd->SetPeriodTypeValue(c.period, c.value);
        ctrl->SetEmptyDateTime(kFrame, c.start, DBL_MAX);
        ctrl->SetEmptyFillCount(kFrame, c.count, 99);
        const CPacketMemory* main = pane->GetPacket(0);
        ASSERT_EQ(main->GetPacketSize(), c.dates.size());
        for (int i = 0; i < c.dates.size(); ++i) {
            const tagPacketCoreData bar = main->GetBasic(i);
            EXPECT_EQ(bar.dDateTime, c.dates.at(i)) << i;
            EXPECT_EQ(bar.dClose, DBL_MAX);
            EXPECT_EQ(bar.dVolume, 0.0);
        }
    }
}

TEST_F(ChartFrameData, ClearingEmptiesTheChartsData)
{
    ASSERT_NE(wnd, nullptr);
    for (int redraw : {0, 1}) {
        SCOPED_TRACE(redraw);
        AddBars(30);
        AddBars(30, 2);
        wnd->InitCalcChart(0, 20, 20, 0);
        ctrl->ClearAllChartData(kFrame, redraw);
        EXPECT_EQ(pane->GetPacket(0)->GetPacketSize(), 0);
        EXPECT_EQ(pane->GetPacket(ENPacketMemoryType(2))->GetPacketSize(), 0);
        EXPECT_EQ(ctrl->GetPacketTotSize(kFrame), 0);
        EXPECT_EQ(ctrl->GetStartDateTime(kFrame, -1, 0), DBL_MAX);
    }
}

TEST_F(ChartFrameData, TheControlsRedrawAndRecalculationDrawEveryFrame)
{
    ASSERT_NE(wnd, nullptr);
    AddBars(30);
    wnd->InitCalcChart(0, 20, 20, 0);
    const ChartWindowSurface& surface = wnd->GetBlockChain()->GetWindowSurface();
    qint64 before = surface.Image().cacheKey();
    ctrl->RedrawChart();
    EXPECT_NE(surface.Image().cacheKey(), before);
    before = surface.Image().cacheKey();
    ctrl->CalculateChart();
    EXPECT_NE(surface.Image().cacheKey(), before);
}

TEST_F(ChartFrameData, TheShowAllStateIsTheChartAreasAndThePanes)
{
    ASSERT_NE(wnd, nullptr);
    for (int showAll : {1, 0}) {
        ctrl->SetShowAllStatus(kFrame, showAll);
        EXPECT_EQ(ctrl->IsDataShowAll(kFrame), showAll);
        EXPECT_EQ(pane->IsFullSizeStatus(), showAll);
    }
}

// A host plays a frame's own bars back as ticks through the control: only the frame named
// moves.
TEST_F(ChartFrameData, TheControlPlaysTheNamedFramesOwnBarsBackAsTicks)
{
    ASSERT_NE(wnd, nullptr);
    AddBars(3);
    wnd->InitCalcChart(0, -1, -1, 0);
    auto* control = static_cast<CChartCtrl*>(ctrl);
    control->AddTickDatas(kFrame + 1, ENDataParsingType(2), 1);
    EXPECT_EQ(pane->GetPacket(0)->GetPacketSize(), 3) << "no such frame";
    // Appends take the bars in turn from the oldest; an update puts the next of its own turn
    // in place of the newest.
    control->AddTickDatas(kFrame, ENDataParsingType(2), 1);
    control->AddTickDatas(kFrame, ENDataParsingType(2), 1);
    EXPECT_EQ(Closes(0), (QList<double>{1, 2, 3, 1, 2}));
    control->AddTickDatas(kFrame, ENDataParsingType(1), 0);
    EXPECT_EQ(Closes(0), (QList<double>{1, 2, 3, 1, 1}));
}

// The frame's window picks drawing tools for its menu and its scroll bar's tool buttons too:
// the control's button tip goes first, as with the control's own tool choice.
TEST_F(ChartFrameData, ChoosingADrawingToolInTheFramesWindowHidesTheControlsTip)
{
    ASSERT_NE(wnd, nullptr);
    CTitleTipEx& tip = static_cast<CChartCtrl*>(ctrl)->GetTitleTip();
    // The tip shows only while the pointer is over the control.
    auto* control = static_cast<QWidget*>(static_cast<CChartCtrl*>(ctrl));
    control->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(control->window()));
    // The tip's owner is the control: the pointer rests on a part of it its frame leaves free.
    auto* frame = dynamic_cast<QWidget*>(static_cast<CChartCtrl*>(ctrl)->GetChartManger(kFrame));
    ASSERT_TRUE(frame);
    frame->resize(320, 200);
    QCursor::setPos(control->mapToGlobal(QPoint(500, 350)));
    ASSERT_TRUE(control->visibleRegion().contains(control->mapFromGlobal(QCursor::pos())))
        << "the cursor cannot be placed";
    for (const int tool : {4, 1, -1}) {
        SCOPED_TRACE(tool);
        tip.Show(CRect(10, 10, 60, 30), QStringLiteral("확대"), 1);
        ASSERT_TRUE(tip.IsShown());
        wnd->ChangeANALToolType(ENANALToolType(tool), 1);
        EXPECT_FALSE(tip.IsShown());
    }
}

} // namespace frame_data_tests
