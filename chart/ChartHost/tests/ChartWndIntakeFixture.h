/*
 * Gives the intake tests a real chart frame inside a recording host, and a short way to feed it an
 * answer and look at the result. The fixture builds the windows, selects an item and offers
 * Receive, which packs literal bars into a record store and hands them to the chart window; Column
 * then reads back what landed in the main pane. Bars go in newest first and are read back oldest
 * first. The probe touches the window's members directly, so a test can preset intake state before
 * Receive and check it afterwards.
 */
#pragma once

#include "ChartManager.h"
#include "ChartWnd.h"
#include "ControlFixture.h"

#include "ChartKernel/Packet.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"

#include "platform/WinStyles.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

// Reads and sets the chart window's item, period and intake state that other concerns fill
// in a running chart.
struct ChartWndIntakeProbe {
    // Plain assignments, so no setter logic runs. The market is held as text here while Receive
    // passes it as a number: 1001 becomes "1001".
    static void SetItem(CChartWnd& w, const QString& code, const QString& name, int market)
    {
        w.m_strItemCode = code;
        w.m_strItemName = name;
        w.m_strMarketCode = QString::number(market);
    }
    // Accessors that return a reference are meant for assignment as well as reading, and the
    // reference is good only while the window lives. Those that return by value only read.
    static int& TimeLogicMode(CChartWnd& w) { return w.m_nTimeLogicMode; }
    static int& EmptyChartKind(CChartWnd& w) { return w.m_nEmptyChartKind; }
    static int& KeepZeroVolume(CChartWnd& w) { return w.m_bKeepZeroVolume; }
    static int& MaxPacketCount(CChartWnd& w) { return w.m_nMaxPacketCount; }
    static int& LastViewSize(CChartWnd& w) { return w.m_nLastViewSize; }
    static int& TodayDate(CChartWnd& w) { return w.m_nTodayDate; }
    static int& RealCommStatus(CChartWnd& w) { return w.m_nRealCommStatus; }
    // The slot is used as an index unchecked, so the caller must keep it within the array.
    static int& ViewSize(CChartWnd& w, int slot) { return w.m_arViewSize[slot]; }
    static int& SavedViewSize(CChartWnd& w, int slot) { return w.m_arSavedViewSize[slot]; }
    static int CurrentViewSize(const CChartWnd& w) { return w.m_nViewSize; }
    static int LastQueryDate(const CChartWnd& w) { return w.m_nLastQueryDate; }
    static double LastBarTime(const CChartWnd& w) { return w.m_dLastBarTime; }
    static double PrevBarTime(const CChartWnd& w) { return w.m_dPrevBarTime; }
    static double& MarketOpenTime(CChartWnd& w) { return w.m_dMarketOpenTime; }
    static double EndTime(const CChartWnd& w) { return w.m_dEndTime; }
    static double EndTimeEx(const CChartWnd& w) { return w.m_dEndTimeEx; }
    static int OpenTimeLoaded(const CChartWnd& w) { return w.m_bOpenTimeLoaded; }
    static int MainQueryRecieved(const CChartWnd& w) { return w.m_bMainQueryRecieved; }
    static int& TickUnit(CChartWnd& w) { return w.m_nTickUnit; }
    static QString RealKey(const CChartWnd& w) { return w.m_strRealKey; }
    static QString LogFile(const CChartWnd& w) { return w.m_strLogFile; }
    static void SetLogFile(CChartWnd& w, const QString& file) { w.m_strLogFile = file; }
    static int& HoldChartPaint(CChartWnd& w) { return w.m_bHoldChartPaint; }
    static int& ContinueState(CChartWnd& w) { return w.m_CommRequest.nContinueState; }
    // Side data: roll-over gaps on, and the day's extra value of an index chart.
    static int& AdjustGap(CChartWnd& w) { return w.m_bAdjustGap; }
    static double TodayExtra(const CChartWnd& w) { return w.m_dTodayExtra; }
};

namespace intake_fixture {

// The trading day of the tests and a moment of a day at hhmmss.
constexpr double kDay = 20240105;
inline double At(double day, int hhmmss)
{
    // For day 20240105 and 93000 this gives 20240105093000, which a double still holds exactly.
    // Write morning times without a leading zero, as C++ reads 0-prefixed literals as octal.
    return day * 1000000.0 + hhmmss;
}

// One answer record: date-time, open, high, low, close, volume, extra.
inline tagPacketCoreData Bar(double dateTime, double close, double volume = 100.0, double extra = 1.0)
{
    tagPacketCoreData bar;
    bar.dDateTime = dateTime;
    // The prices are spread around the close so that the four columns differ and stay in order: a
    // close of 100 gives open 99, high 102, low 98.
    bar.dOpen = close - 1;
    bar.dHigh = close + 2;
    bar.dLow = close - 2;
    bar.dClose = close;
    bar.dVolume = volume;
    bar.dExtra = extra;
    return bar;
}

// The host's answer store of those records, newest first as the host sends them.
inline std::unique_ptr<CPacketMemory> Records(const std::vector<tagPacketCoreData>& newestFirst)
{
    auto records = std::make_unique<CPacketMemory>();
    // The record type is set before the first bar goes in. Nothing here sorts, so the caller's
    // order is the order of the store.
    records->ResetPacket(PST_OHLCV_EXTRA);
    for (const tagPacketCoreData& bar : newestFirst)
        records->AddBasic(bar);
    return records;
}

// Values are added in the order given. The caller owns the packet and must keep it alive while
// Receive uses it as its derived argument, which is a raw pointer.
inline std::unique_ptr<CPacket> Series(std::initializer_list<double> values)
{
    auto series = std::make_unique<CPacket>();
    for (double value : values)
        series->Add(value);
    return series;
}

} // namespace intake_fixture

// A real frame (id 101) with its chart window inside a control stand-in of a recording host.
class ChartWndIntake : public ::testing::Test {
protected:
    ChartWndIntake() : control(&host)
    {
        host.resize(400, 300);
        control.resize(400, 300);
        host.show();
        frame = std::make_unique<CChartManager>();
        // A constructor cannot use the fatal ASSERT macros, so a failed Create is reported but the
        // lines below still run.
        EXPECT_TRUE(frame->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &control, 101, ChartFrameOwner::Chart));
        frame->SetShowBars(1, 1);
        frame->CreateDlgBars(&control, 0);
        frame->InitChartManager({}, {}, QStringLiteral("0501"), -1);
        frame->resize(400, 300);
        wnd = frame->GetChartWindow();
        pane = wnd->GetBasicBlock();
        // Matches the code and market that Receive uses by default, so a test that changes nothing
        // gets answers for the selected item.
        Item(QStringLiteral("005930"), 1001);
    }
    void Item(const QString& code, int market)
    {
        ChartWndIntakeProbe::SetItem(*wnd, code, QStringLiteral("Samsung"), market);
    }
    void Period(int type, int value) { wnd->SetPeriodTypeValue(type, value); }
    // The answer is for 005930 whatever Item last selected; only the market can be varied. The
    // record store lives until this call returns, and derived stays the caller's.
    int Receive(const std::vector<tagPacketCoreData>& newestFirst, int type, int finish = 0, CPacket* derived = nullptr,
                int market = 1001)
    {
        auto records = intake_fixture::Records(newestFirst);
        return wnd->ReceiveQuery(QStringLiteral("005930"), QStringLiteral("Samsung"), QStringLiteral("S3_005930"),
                                 market, records.get(), derived, nullptr, nullptr, type, finish, 0);
    }
    // A column of a packet kind of the main pane, oldest first.
    std::vector<double> Column(int kind, ENPacketDataType column) const
    {
        std::vector<double> values;
        const CPacketMemory* packet = pane->GetPacket(ENPacketMemoryType(kind));
        // A packet the pane does not have gives an empty result, the same as a packet without
        // bars.
        for (int i = 0; packet && i < packet->GetPacketSize(); ++i)
            values.push_back(packet->GetValue(column, i));
        return values;
    }
    std::vector<double> Times() const { return Column(0, PDT_DATETIME); }

    // Members are destroyed in reverse order, so the frame goes before the control it sits in, and
    // the control before the host. Keep this order; wnd and pane are borrowed from the frame.
    HostWindow host;
    RecordingWindow control;
    std::unique_ptr<CChartManager> frame;
    CChartWnd* wnd = nullptr;
    CBasicBlock* pane = nullptr;
};
