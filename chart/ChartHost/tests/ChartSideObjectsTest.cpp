// Market-data objects and program-trading series fed in real time, the host's changes to
// objects on the chart, the FX price side and the host's record feed within capacity.
#include "ChartWndIntakeFixture.h"

#include "ChartHost/ChartHostTypes.h"
#include "ChartHost/RealRecord.h"
#include "ChartPaint/PaneRecords.h"

#include <cstring>

namespace side_object_tests {

using namespace intake_fixture;

constexpr double kD1 = 20240103, kD2 = 20240104;

tagRealRecvData_NUM ProgramRecord(double arbitrage, double other, double total)
{
    tagRealRecvData_NUM record;
    std::memcpy(record.szDate, u"20240104", sizeof(char16_t) * 8);
    std::memcpy(record.szTime, u"100500", sizeof(char16_t) * 6);
    record.dOpen = arbitrage;
    record.dHigh = other;
    record.dLow = total;
    return record;
}

class MarketObjectSeries : public ChartWndIntake {
protected:
    // A user series of that name on the main pane with its records' closes.
    void UserSeries(const QString& name, const std::vector<double>& closes)
    {
        pane->AddUserChartObj(name, OBJECT_KIND_INDICATOR, YSCALE_LOGIC, 0, ENObjectIndicaType(0), 0, 0, 1, 0);
        int b = -1, o = -1;
        ASSERT_NE(pane->GetUserDataPacket(name, b, o), ENObjectKindType(-1)) << name.toStdString();
        for (std::size_t i = 0; i < closes.size(); ++i)
            wnd->AddUserDataBasic(name, 0, Bar(At(kD2, 100000 + int(i)), closes[i]), 0, 0, 0);
    }
    std::vector<double> Closes(const QString& name) const
    {
        std::vector<double> closes;
        int b = -1, o = -1;
        pane->GetUserDataPacket(name, b, o);
        for (int i = 0; i < pane->GetObjPacketTotSize(b, o, 0, PDT_CLOSE); ++i)
            closes.push_back(wnd->GetUserDataValue(b, o, 0, PDT_CLOSE, i, 0));
        return closes;
    }
};

TEST_F(MarketObjectSeries, ProgramTradingSeriesFollowTheMainSeriesOnAOneTickChart)
{
    Period(PPT_TICK, 1);
    Receive({Bar(At(kD2, 100002), 11), Bar(At(kD2, 100001), 10)}, 0);
    const QString arbitrage = QStringLiteral("프로그램_차익");
    const QString other = QStringLiteral("프로그램_비차익");
    UserSeries(arbitrage, {1});
    UserSeries(other, {2, 3});
    const tagRealRecvData_NUM record = ProgramRecord(7, 8, 9);
    for (int index = 0; index < 3; ++index)
        wnd->ProcessRealProgramTrade(index, &record, 0);
    // The lagging series gets a record, the one that matches the main series its close.
    EXPECT_EQ(Closes(arbitrage), (std::vector<double>{1, 7}));
    EXPECT_EQ(Closes(other), (std::vector<double>{2, 8}));
    // No series of the third name, and no index 3.
    EXPECT_EQ(wnd->ProcessRealProgramTrade(2, &record, 0), -1);
    EXPECT_EQ(wnd->ProcessRealProgramTrade(3, &record, 0), -1);
    // Real time off: refused, nothing changes.
    ChartWndIntakeProbe::RealCommStatus(*wnd) = 0;
    EXPECT_EQ(wnd->ProcessRealProgramTrade(0, &record, 0), -1);
    EXPECT_EQ(Closes(arbitrage), (std::vector<double>{1, 7}));
}

TEST_F(MarketObjectSeries, OnAMinuteChartTheNewestCloseIsUpdated)
{
    Period(PPT_MINUTE, 1);
    Receive({Bar(At(kD2, 100100), 11), Bar(At(kD2, 100000), 10)}, 0);
    const QString arbitrage = QStringLiteral("프로그램_차익");
    UserSeries(arbitrage, {1, 2});
    const tagRealRecvData_NUM record = ProgramRecord(7, 8, 9);
    EXPECT_EQ(wnd->ProcessRealProgramTrade(0, &record, 0), 0);
    EXPECT_EQ(Closes(arbitrage), (std::vector<double>{1, 7}));
}

TEST_F(MarketObjectSeries, AMarketRecordFindsItsObjectByNameAndKind)
{
    Period(PPT_MINUTE, 1);
    Receive({Bar(At(kD2, 100100), 11), Bar(At(kD2, 100000), 10)}, 0);
    const QString name = QStringLiteral("KOSPI200");
    wnd->AddMKChartObj(ENObjectYScaleType(6), name, 0, 1);
    int b = -1, o = -1;
    ASSERT_NE(pane->FindFmChartObj(name, b, o), ENObjectKindType(-1));
    const int kind = pane->GetMarketObjInfo(b, o).nSettings[1];
    pane->AddObjPacketData(b, o, Bar(At(kD2, 100000), 5));
    const tagRealRecvData_NUM record = ProgramRecord(1, 2, 3);
    EXPECT_EQ(wnd->ProcessRealMarket(name, &record, kind + 1, 0), -1);
    EXPECT_EQ(wnd->ProcessRealMarket(QStringLiteral("other"), &record, kind, 0), -1);
    EXPECT_EQ(wnd->ProcessRealMarket(name, &record, kind, 0), 0);
    // A minute chart keeps the object's count; its newest close becomes empty.
    EXPECT_EQ(pane->GetObjPacketTotSize(b, o, 0, PDT_CLOSE), 1);
    EXPECT_EQ(wnd->GetUserDataValue(b, o, 0, PDT_CLOSE, 0, 0), DBL_MAX);
}

class ObjectProperties : public ChartWndIntake {};

TEST_F(ObjectProperties, RenamingAndRecodingTheItemUpdateTheWindowAndItsRequest)
{
    // A pane index past the last pane still renames the window's item.
    wnd->ChangeTitleName(0, 99, 0, QStringLiteral("New name"));
    EXPECT_EQ(wnd->GetItemName(), QStringLiteral("New name"));
    EXPECT_EQ(wnd->CommRequest().strName, QStringLiteral("New name"));
    wnd->ChangeObjectCode(0, -1, -1, QStringLiteral("000660"), QStringLiteral("Hynix"), 1001, 0);
    EXPECT_EQ(wnd->GetItemCode(), QStringLiteral("000660"));
    EXPECT_EQ(wnd->CommRequest().strCode, QStringLiteral("000660"));
    // Other modes leave the window's item alone.
    wnd->ChangeTitleName(1, 0, 0, QStringLiteral("object"));
    EXPECT_EQ(wnd->GetItemName(), QStringLiteral("New name"));
}

TEST_F(ObjectProperties, AMarketObjectThatIsNotShownIsNotChangedOrReported)
{
    host.notices.clear();
    wnd->ChangeMarketChartObject(QStringLiteral("nothing"), QStringLiteral("X"), 3, 1);
    EXPECT_TRUE(host.Of(37).isEmpty());
    const QString name = QStringLiteral("KOSPI200");
    wnd->AddMKChartObj(ENObjectYScaleType(6), name, 0, 1);
    wnd->ChangeMarketChartObject(name, QStringLiteral("X"), 3, 1);
    ASSERT_EQ(host.Of(37).size(), 1);
    EXPECT_EQ(host.Of(37).front().frameId, 101);
    int b = -1, o = -1;
    pane->FindFmChartObj(name, b, o);
    EXPECT_EQ(pane->GetMarketObjInfo(b, o).strText3, QStringLiteral("X"));
    EXPECT_EQ(pane->GetMarketObjInfo(b, o).nIndex2, 3);
}

TEST_F(ObjectProperties, TheFXSideSetsTheRequestsClassification)
{
    const std::pair<int, int> sides[] = {{0, 2}, {1, 0}, {2, 1}, {-1, 1}, {5, 1}};
    for (const auto& [side, gubun] : sides) {
        EXPECT_EQ(wnd->Change_FX_Buy_Sell(EnFXBuySellType(side), 0, 0), 1);
        EXPECT_EQ(wnd->CommRequest().nGubun, gubun) << side;
        EXPECT_EQ(wnd->GetCodeGubun(), QString::number(gubun)) << side;
    }
    // With notify the control is asked for the other side's data.
    control.messages.clear();
    wnd->Change_FX_Buy_Sell(EnFXBuySellType(1), 1, 0);
    ASSERT_EQ(control.Count(WM_USER + 1064), 1);
    EXPECT_EQ(control.Last(WM_USER + 1064)->wParam, WPARAM((19u << 16) | 3u));
}

class UserObjectFeed : public ChartWndIntake {};

TEST_F(UserObjectFeed, AFullSeriesShiftsOrDropsAReverseAdd)
{
    struct Case {
        int reverse;
        std::vector<double> closes;
    };
    // A fourth derived record into a series of capacity 3.
    const Case cases[] = {{0, {2, 3, 4}}, {1, {1, 2, 3}}};
    for (const Case& c : cases) {
        pane->ClearBasicData(ENPacketMemoryType(2), 0);
        ChartWndIntakeProbe::MaxPacketCount(*wnd) = 3;
        for (int i = 1; i <= 3; ++i)
            wnd->AddDeriveDataBasic(Bar(At(kD2, 100000 + i), i), 0, 0, 0);
        EXPECT_EQ(wnd->AddDeriveDataBasic(Bar(At(kD2, 100004), 4), c.reverse, 0, 0), 1);
        EXPECT_EQ(Column(2, PDT_CLOSE), c.closes) << "reverse " << c.reverse;
    }
}

TEST_F(UserObjectFeed, PriceRecordsFedNewestFirstNoteTheDayChange)
{
    Period(PPT_MINUTE, 1);
    ChartWndIntakeProbe::MaxPacketCount(*wnd) = 3;
    // Newest to oldest across midnight: the change is noted where the older day begins.
    const double times[] = {At(kD2, 90100), At(kD2, 90000), At(kD1, 153000)};
    for (int i = 0; i < 3; ++i)
        wnd->AddUserDataPrcBasic(Bar(times[i], 10 + i), 1, i, 0, 0);
    ASSERT_EQ(pane->GetDateChangeSize(), 1);
    EXPECT_EQ(pane->GetDateChangeInfo(0).dDateTime, kD1);
    EXPECT_EQ(pane->GetDateChangeInfo(0).nIndex, 2);
    // Full: the price series still takes a record, shifting the oldest out.
    wnd->AddUserDataPrcBasic(Bar(At(kD1, 152900), 20), 1, 3, 0, 0);
    EXPECT_EQ(Column(0, PDT_CLOSE).size(), 3u);
}

} // namespace side_object_tests
