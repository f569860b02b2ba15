#pragma once

#include "ChartDialogs/PropertyRecord.h"

#include <QDate>
#include <QString>

#include <array>

// What data a chart shows: the item, the period and its unit, how many records to request
// and to show, the dates of the data held, and the data options of the screen page.
class KAVRA_EXPORT CProperty_DATA : public CObject {
    CHART_DECLARE_PROPERTY_RECORD(CProperty_DATA)

public:
    static constexpr qint32 kCurrentVersion = 0;

    // Where a new record takes today's date from (both dates default to it); null restores
    // the system's local date. Tests pin it.
    using Clock = QDate (*)();
    static void SetClock(Clock clock);
    // Today as the record writes it: eight digits, year, month, day.
    static QString TodayText();

    // 1 when any field but the version, data left out and data value 6 differs.
    int CompareProperty(const CProperty_DATA* other) const;

    qint32 m_version = kCurrentVersion;
    BOOL m_dataLeftOut = 0; // set by the owning chart record; 0 whenever it is stored
    QString m_itemCode;
    QString m_itemName;
    QString m_itemText3 = QStringLiteral("-1");
    QString m_itemText4;
    QString m_itemText5;
    qint32 m_dataValue1 = 0;
    QString m_dataText;
    QString m_firstDate = TodayText(); // the first record held, a whole number
    QString m_lastDate = TodayText();
    qint32 m_dataValue2 = 0;
    qint32 m_intradayUnitValue = 0;    // the current period's unit below period type 4, else 0
    qint32 m_totalCount = 250;         // records requested and held
    BOOL m_gapCorrection = 0;          // "갭보정(분/틱)"
    BOOL m_continuousFuturesLink = 0;  // "연결선물지수(일주월분)"
    BOOL m_emptyMinuteBars = 1;        // "체결량 없는 분봉 표시"
    BOOL m_expectedClose = 0;          // "동시호가시 예상가 표시"
    qint32 m_dataValue3 = 25;
    qint32 m_periodType = 4;           // ENPacketPeriodType: 0 tick up to 8 year
    std::array<qint32, 9> m_periodValues{1, 30, 1, 1, 1, 1, 1, 1, 1}; // by period type
    BOOL m_adjustedPrice = 0;          // "수정주가(국내연결-일/주/월/분)"
    qint32 m_cyclePeriodCount = 2;
    qint32 m_viewCount = -1;           // records shown; -1 while the pane shows all
    qint32 m_dataValue4 = -1;
    qint32 m_dataValue5 = 1;
    qint32 m_buySellType = -1;         // the pane's FX buy/sell type
    qint32 m_tickBuySellType = -1;
    qint32 m_dataValue6 = -1;          // carried; not compared
};
