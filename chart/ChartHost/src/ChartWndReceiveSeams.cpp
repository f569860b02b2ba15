// The parts of a query answer that the side-series and price-adjustment intake takes: until
// it lands they take nothing, and the main intake goes on without them.

#include "ChartWnd.h"

int CChartWnd::ReceiveMarketData(int, CPacketMemory*, int, int)
{
    return 0;
}

int CChartWnd::ReceiveCurrencyRates(CPacketMemory*, int, int)
{
    return 1;
}

// Daily reference (9), alternate daily reference (21) and data tool tip (10) records.
int CChartWnd::ReceiveSideSeries(CPacketMemory*, int, int)
{
    return 0;
}

// Roll-over gaps of a continuous contract: switched on per answer, then added per record.
void CChartWnd::BeginAnswerAdjustments(const tagQueryIntake&, CPacketMemory*) {}
void CChartWnd::AddAnswerGap(tagPacketCoreData&, int) {}

// A price-adjustment event of the record; the result is the number of contents inserted in
// front (a continuation's later records move by as many).
int CChartWnd::RegisterAnswerAdjustment(const tagQueryIntake&, CPacket*, CPacket*, int, int, int, int)
{
    return 0;
}
