#pragma once

// The items of the chart's settings record that the chart window keeps in its own state,
// under the window's names: the record holds several of them as numbered values.
#include "ChartDialogs/PropertyBASE.h"
#include "ChartDialogs/RecordFields.h"

namespace chart_status {

// Data part.
inline QString& RecordMarket(CProperty_BASE& p)
{
    return chart_record::MarketCode(p);
}
inline QString& RecordMarketTask(CProperty_BASE& p)
{
    return chart_record::MarketTask(p);
}
inline QString& RecordGubun(CProperty_BASE& p)
{
    return chart_record::CodeGubun(p);
}
inline qint32& RecordStatusValue(CProperty_BASE& p)
{
    return p.m_data.m_dataValue1;
}
// The today-only state of an intraday period (0 for daily and longer periods).
inline qint32& RecordTodayOnly(CProperty_BASE& p)
{
    return p.m_data.m_intradayUnitValue;
}
// Gaps between the days of intraday data matched.
inline BOOL& RecordMatchGap(CProperty_BASE& p)
{
    return p.m_data.m_gapCorrection;
}
// Roll-over gaps of a continuous contract added.
inline BOOL& RecordAdjustGap(CProperty_BASE& p)
{
    return p.m_data.m_continuousFuturesLink;
}
inline BOOL& RecordKeepZeroVolume(CProperty_BASE& p)
{
    return p.m_data.m_emptyMinuteBars;
}
// The adjusted-price option.
inline BOOL& RecordDataOption(CProperty_BASE& p)
{
    return p.m_data.m_adjustedPrice;
}
inline qint32& RecordToolOption(CProperty_BASE& p)
{
    return p.m_data.m_dataValue5;
}
inline qint32& RecordGMTIndex(CProperty_BASE& p)
{
    return p.m_data.m_dataValue6;
}

// Event part: the data windows and the grid's modes.
inline BOOL& RecordContinueDraw(CProperty_BASE& p)
{
    return p.m_event.m_windowSwitch;
}
inline BOOL& RecordGridNewestFirst(CProperty_BASE& p)
{
    return p.m_event.m_newestFirstOnSave;
}

// Frame part: the greatest number of records the chart keeps ("최대데이터수"; not
// positive: unset) and the scroll bar's button layout ("하단 영역 추가데이터 버튼": its
// default rows start with the more-data button).
inline qint32& RecordMaxDataCount(CProperty_BASE& p)
{
    return p.m_frame.m_topAreaValue;
}
inline BOOL& RecordMoreDataButton(CProperty_BASE& p)
{
    return p.m_frame.m_extraDataButton;
}

// Draw part: "스크롤위치 수치표현", the values under the mouse in the scroll bar's quote window.
inline BOOL& RecordQuoteWndFlag(CProperty_BASE& p)
{
    return p.m_draw.m_valueAtScrollPosition;
}

// Price part: the chart kind (ENPriceKindType).
inline qint32& RecordPriceKind(CProperty_BASE& p)
{
    return p.m_price.m_priceOption1;
}

constexpr int kPriceKindCandle = 0;
constexpr int kPriceKindCloseLine = 1;
constexpr int kPriceKindCompare = 3;
constexpr int kPriceKindCycle = 17;
constexpr int kPriceKindMarketMap = 42;

// Whether taking the setting's bars-without-volume option asks for the data again: only
// second, minute and hour data of markets other than the global ones (111, 112) changes.
inline bool KeepZeroVolumeNeedsRequest(const QString& market, int windowKeep, int recordKeep, int period)
{
    const int number = market.toInt();
    return number != 111 && number != 112 && windowKeep != recordKeep && period >= 1 && period <= 3;
}

} // namespace chart_status
