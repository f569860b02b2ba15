// The frame's own price series replayed as ticks.
#include "ChartDataFixture.h"

namespace tick_tests {

class ChartFrameTicks : public ChartDataFixture {
protected:
    QList<double> Column(ENPacketDataType column) const
    {
        QList<double> values;
        const CPacketMemory* price = pane->GetPacket(ENPacketMemoryType(0));
        for (int i = 0; i < price->GetPacketSize(); ++i)
            values.append(price->GetValue(column, i));
        return values;
    }
};

TEST_F(ChartFrameTicks, AppendedTicksRepeatTheSeriesInTurnStampedOneBarOn)
{
    struct Case {
        int period, value;
        QList<double> dates; // of the two records appended
    };
    const Case cases[] = {
        {2, 5, {20250102091000.0, 20250102091500.0}},
        {3, 1, {20250102100000.0, 20250102110000.0}}, // the hour begins at its full hour
        {1, 30, {20250102090530.0, 20250102090600.0}},
        {4, 1, {20250102090500.0, 20250102090500.0}}, // daily and longer keep the newest stamp
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        // A fresh frame: the turn starts at its first record.
        ChartDataFixture::SetUp();
        wnd->SetPeriodTypeValue(c.period, c.value);
        pane->GetPacket(0)->AddBasic(Bar(20250102090000.0, 10.0));
        pane->GetPacket(0)->AddBasic(Bar(20250102090500.0, 20.0));
        wnd->InitCalcChart(0, -1, -1, 0);
        wnd->AddTickDatas(ENDataParsingType(2), 1);
        wnd->AddTickDatas(ENDataParsingType(2), 1);
        EXPECT_EQ(Column(PDT_CLOSE), (QList<double>{10, 20, 10, 20}));
        EXPECT_EQ(Column(PDT_DATETIME).mid(2), c.dates);
        // The appended ticks are recalculated into the chart's records.
        EXPECT_EQ(pane->GetPacketTotSize(), 4);
    }
}

TEST_F(ChartFrameTicks, AnUpdateTickReplacesTheNewestRecordWithTheNextInTurn)
{
    AddDailyBars(3);
    wnd->InitCalcChart(0, -1, -1, 0);
    const QList<double> closes = Column(PDT_CLOSE);
    wnd->AddTickDatas(ENDataParsingType(1), 0);
    wnd->AddTickDatas(ENDataParsingType(1), 0);
    EXPECT_EQ(Column(PDT_CLOSE), (QList<double>{closes[0], closes[1], closes[1]}));
    EXPECT_EQ(pane->GetPacketTotSize(), 3);
}

TEST_F(ChartFrameTicks, AFrameWithoutRecordsReplaysNothing)
{
    wnd->AddTickDatas(ENDataParsingType(2), 1);
    wnd->AddTickDatas(ENDataParsingType(1), 1);
    EXPECT_EQ(pane->GetPacket(0)->GetPacketSize(), 0);
}

} // namespace tick_tests
