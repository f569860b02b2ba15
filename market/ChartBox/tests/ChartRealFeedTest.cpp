// A stock's trade record as the trading-server double pushes it (sample/fixtures.txt,
// "push trade") read into the chart control's real-time record.

#include "ChartRealFeed.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace {

// VIC at 09:00:00: last 71,000, a trade of 10 in a day of 1,000.
QByteArray TradeRecord(const char* time = "09:00:00")
{
    QByteArray record = QByteArray("VIC").leftJustified(12, ' ');
    record += QByteArray(time) + "09:00:00" + "09:00:00";
    record += QByteArray::fromHex("01000128E004000101D0202000011558"
                                  "0300011558030001155803000115580300011558"
                                  "0300011558030000000020200000000000000000"
                                  "200000000A202020000003E800000000"
                                  "030001150403000115BC2020");
    record += QByteArray(40, '\0');
    return record;
}

} // namespace

TEST(ChartRealFeed, ATradeRecordBecomesTheChartsRealTimeRecord)
{
    const QByteArray bytes = TradeRecord();
    tagRealRecvData_NUM record;
    QString code;
    ASSERT_TRUE(chartbox::RealRecordFromTrade(bytes.constData(), long(bytes.size()), QDate(2026, 12, 18), record, code));
    EXPECT_EQ(code, QStringLiteral("VIC"));
    EXPECT_EQ(RealTextNumber(record.szDate), 20261218);
    EXPECT_EQ(RealTextNumber(record.szTime), 90000);
    EXPECT_EQ(QString::fromUtf16(record.szTime), QStringLiteral("090000"));
    EXPECT_EQ(record.dPrice, 71000);
    EXPECT_EQ(record.dOpen, 71000);
    EXPECT_EQ(record.dHigh, 71000);
    EXPECT_EQ(record.dLow, 71000);
    EXPECT_EQ(record.dVolume, 10);
    EXPECT_EQ(record.dAccVolume, 1000);
}

TEST(ChartRealFeed, WhatIsNoTradeLeavesTheRecordAlone)
{
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const QByteArray whole = TradeRecord();
    const Case cases[] = {
        {"cut short", whole.left(40)},
        {"no time of day", TradeRecord("25:00:00")},
        {"no code", QByteArray(12, ' ') + whole.mid(12)},
        {"nothing", QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tagRealRecvData_NUM record;
        record.dPrice = 5;
        QString code;
        EXPECT_FALSE(chartbox::RealRecordFromTrade(c.bytes.constData(), long(c.bytes.size()), QDate(2026, 12, 18), record,
                                                   code));
        EXPECT_EQ(record.dPrice, 5);
    }
}
