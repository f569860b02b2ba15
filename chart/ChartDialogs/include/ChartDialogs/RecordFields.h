#pragma once

// Settings of the chart record under their names, for every library that reads or writes
// them (the dialogs, the chart area, the chart window, the preview): the record keeps them
// among its numbered options and texts, and two places must never take one setting from two
// different fields.
#include "ChartDialogs/PropertyBASE.h"

namespace chart_record {

// The chart kind (ENPriceKindType) of the price part.
inline qint32& PriceKind(CProperty_BASE& p) { return p.m_price.m_priceOption1; }
inline qint32 PriceKind(const CProperty_BASE& p) { return p.m_price.m_priceOption1; }

inline qint32& ShowHighLow(CProperty_BASE& p) { return p.m_price.m_priceOption3; }
inline qint32& HighLowLines(CProperty_BASE& p) { return p.m_price.m_priceOption4; }
inline qint32& LimitArea(CProperty_BASE& p) { return p.m_price.m_priceOption5; }
inline qint32& ShowPriceTitle(CProperty_BASE& p) { return p.m_price.m_priceOption13; }
// 1: the change is not computed against the previous close.
inline qint32& NoPrevCloseBase(CProperty_BASE& p) { return p.m_price.m_priceOption15; }
inline qint32& ShowCurrentPrice(CProperty_BASE& p) { return p.m_price.m_priceOption16; }
inline qint32& ShowChangeRate(CProperty_BASE& p) { return p.m_price.m_priceOption17; }
inline qint32& ShowPrevDiff(CProperty_BASE& p) { return p.m_price.m_priceOption18; }
// The price part as the chart's price section applies and reads it back.
// The kind the price series is calculated from (-1 the chart kind's own).
inline qint32& CalcPriceKind(CProperty_BASE& p) { return p.m_price.m_priceOption2; }
// The range ratios shown: low to high, low to current, high to current.
inline qint32& LowHighRatio(CProperty_BASE& p) { return p.m_price.m_priceOption6; }
inline qint32& LowCloseRatio(CProperty_BASE& p) { return p.m_price.m_priceOption7; }
inline qint32& HighCloseRatio(CProperty_BASE& p) { return p.m_price.m_priceOption8; }
// An unchanged candle: 0 the previous candle's colour, 1 against the previous value, 2 its own.
inline qint32& UnchangedMode(CProperty_BASE& p) { return p.m_price.m_priceOption9; }
inline COLORREF& UnchangedColour(CProperty_BASE& p) { return p.m_price.m_priceColor1; }
// Rise and fall against 0 the open, 1 the close.
inline qint32& UpDnBasis(CProperty_BASE& p) { return p.m_price.m_priceOption10; }
// The currency the value axis shows the prices in, the user's own rate and its name, and
// how the rate is applied.
inline qint32& CurrencyScale(CProperty_BASE& p) { return p.m_price.m_priceOption19; }
inline double& UserCurrencyValue(CProperty_BASE& p) { return p.m_price.m_priceValue2; }
inline QString& UserCurrencyName(CProperty_BASE& p) { return p.m_price.m_priceText; }
inline qint32& CurrencyApply(CProperty_BASE& p) { return p.m_price.m_priceOption20; }
// The comparison chart: 0 rate of change, 1 relative, 2 close.
inline qint32& CompareBasis(CProperty_BASE& p) { return p.m_price.m_priceOption21; }
// 0 the whole start, 1 the section start, 2 a given date.
inline qint32& CompareStart(CProperty_BASE& p) { return p.m_price.m_priceOption22; }
inline double& CompareStartDate(CProperty_BASE& p) { return p.m_price.m_priceValue3; }
inline qint32& CompareStartPos(CProperty_BASE& p) { return p.m_price.m_priceOption23; }
// The comparison base's eight display settings in order: the zero line, the date line's
// extension, candles, the mark, its symbol, colour, line style and thickness.
inline qint32& CompareSetting(CProperty_BASE& p, int i)
{
    static constexpr qint32 CProperty_PRICE::*kSettings[8] = {
        &CProperty_PRICE::m_priceOption24, &CProperty_PRICE::m_priceOption25, &CProperty_PRICE::m_priceOption26,
        &CProperty_PRICE::m_priceOption27, &CProperty_PRICE::m_priceOption28, &CProperty_PRICE::m_priceOption29,
        &CProperty_PRICE::m_priceOption30, &CProperty_PRICE::m_priceOption31};
    return p.m_price.*kSettings[i];
}
// -1 no ratio chart, else 0 the current start, 1 the whole start, 2 the last position: the
// chart's ratio-scale type.
inline qint32& RatioChartBasis(CProperty_BASE& p) { return p.m_price.m_priceOption32; }
// The higher-period candles of the chart's period (-1 none).
inline qint32& MultiPeriodEntry(CProperty_BASE& p) { return p.m_price.m_priceOption33; }
// 1: applying the price part also saves it as the kind's default style. It is the chart
// record's save flag, which a configuration dialog's OK sets on the record it sends.
inline BOOL& SaveAsDefault(CProperty_BASE& p) { return p.m_saveFlag; }

// The title line layout: 0 automatic, 1 several lines, 2 one line.
inline qint32& TitleLineMode(CProperty_BASE& p) { return p.m_draw.m_titleDirection; }
// The main item's market code as decimal text ("-1" unset), its market task code and its
// code kind (the last names the point-and-figure style's section after the market).
inline QString& MarketCode(CProperty_BASE& p) { return p.m_data.m_itemText3; }
inline const QString& MarketCode(const CProperty_BASE& p) { return p.m_data.m_itemText3; }
inline QString& MarketTask(CProperty_BASE& p) { return p.m_data.m_itemText4; }
inline QString& CodeGubun(CProperty_BASE& p) { return p.m_data.m_itemText5; }
inline const QString& CodeGubun(const CProperty_BASE& p) { return p.m_data.m_itemText5; }

} // namespace chart_record
