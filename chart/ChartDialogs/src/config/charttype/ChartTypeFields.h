#pragma once

// The settings of the chart record that the chart type page and its panes edit under their
// own names: the record keeps them as numbered values.
#include "ChartDialogs/ConfigSubChartTypeIds.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartDialogs/RecordFields.h"

#include <array>

namespace chart_type {

// Price part.
using chart_record::PriceKind;
using chart_record::LowHighRatio;
using chart_record::LowCloseRatio;
using chart_record::HighCloseRatio;
using chart_record::UnchangedMode;
using chart_record::UnchangedColour;
using chart_record::UpDnBasis;
// The step of the value method of the reversal charts (DBL_MAX unset).
inline double& UserValue(CProperty_BASE& p) { return p.m_price.m_priceValue1; }
// The point-and-figure date flag.
inline qint32& PnFShowDate(CProperty_BASE& p) { return p.m_price.m_changeDate; }
using chart_record::RatioChartBasis;

using chart_record::CompareBasis;
using chart_record::CompareStart;
using chart_record::CompareStartDate;
using chart_record::CompareStartPos;
inline qint32& CompareZeroLine(CProperty_BASE& p) { return p.m_price.m_priceOption24; }
inline qint32& CompareDateLineExt(CProperty_BASE& p) { return p.m_price.m_priceOption25; }
// 1: the compared series are drawn as candles.
inline qint32& CompareCandle(CProperty_BASE& p) { return p.m_price.m_priceOption26; }
// 0 a date line, 1 a symbol at the value, 2 a symbol at the chart bottom.
inline qint32& CompareMark(CProperty_BASE& p) { return p.m_price.m_priceOption27; }
inline qint32& CompareSymbol(CProperty_BASE& p) { return p.m_price.m_priceOption28; }
inline qint32& CompareMarkColour(CProperty_BASE& p) { return p.m_price.m_priceOption29; }
inline qint32& CompareLineStyle(CProperty_BASE& p) { return p.m_price.m_priceOption30; }
inline qint32& CompareLineThick(CProperty_BASE& p) { return p.m_price.m_priceOption31; }

// Data part.
using chart_record::MarketCode;
using chart_record::CodeGubun;
inline int PeriodType(const CProperty_BASE& p) { return p.m_data.m_periodType; }
// The unit of the chart's period (1 for a default record).
inline int PeriodUnit(const CProperty_BASE& p)
{
    const int type = p.m_data.m_periodType;
    return type >= 0 && type < int(p.m_data.m_periodValues.size()) ? p.m_data.m_periodValues[size_t(type)] : 1;
}
// 0 marks an exchange chart of one-tick bars (the chart's buy/sell side).
inline int OneTickKind(const CProperty_BASE& p) { return p.m_data.m_buySellType; }

// Event part.
inline BOOL& MABox(CProperty_BASE& p) { return p.m_event.m_maBoxHighLow; }
inline BOOL& MultiPeriod(CProperty_BASE& p) { return p.m_event.m_multiPeriodHighLow; }

// A check of the price controls and the chart's field it shows.
struct CheckField {
    UINT id;
    qint32& (*field)(CProperty_BASE&);
};
// The fill checks and the gradation check, in the order they are saved.
inline const CheckField kStyleChecks[] = {
    {chart_type_page::IDC_GRADATION, [](CProperty_BASE& p) -> qint32& { return p.m_price.m_gradation; }},
    {chart_type_page::IDC_UP_FILL, [](CProperty_BASE& p) -> qint32& { return p.m_price.m_upFill; }},
    {chart_type_page::IDC_DN_FILL, [](CProperty_BASE& p) -> qint32& { return p.m_price.m_dnFill; }},
    {chart_type_page::IDC_UPDN_FILL, [](CProperty_BASE& p) -> qint32& { return p.m_price.m_upDnFill; }},
    {chart_type_page::IDC_DNUP_FILL, [](CProperty_BASE& p) -> qint32& { return p.m_price.m_dnUpFill; }},
    {chart_type_page::IDC_OFF_FILL, [](CProperty_BASE& p) -> qint32& { return p.m_price.m_offFill; }},
};
// The range ratios.
inline const CheckField kRatioChecks[] = {
    {chart_type_page::IDC_LH_RATIO, &LowHighRatio},
    {chart_type_page::IDC_LC_RATIO, &LowCloseRatio},
    {chart_type_page::IDC_HC_RATIO, &HighCloseRatio},
};

struct ColourField {
    UINT id;
    COLORREF& (*field)(CProperty_BASE&);
};
// The twelve colour buttons (the chart type page's pickers in this order).
inline const std::array<ColourField, 12> kColours{{
    {chart_type_page::IDC_UP_OUT, [](CProperty_BASE& p) -> COLORREF& { return p.m_price.m_upOutColor; }},
    {chart_type_page::IDC_UP_IN, [](CProperty_BASE& p) -> COLORREF& { return p.m_price.m_upInColor; }},
    {chart_type_page::IDC_UPDN_OUT, [](CProperty_BASE& p) -> COLORREF& { return p.m_price.m_upDnOutColor; }},
    {chart_type_page::IDC_UPDN_IN, [](CProperty_BASE& p) -> COLORREF& { return p.m_price.m_upDnInColor; }},
    {chart_type_page::IDC_DNUP_OUT, [](CProperty_BASE& p) -> COLORREF& { return p.m_price.m_dnUpOutColor; }},
    {chart_type_page::IDC_DNUP_IN, [](CProperty_BASE& p) -> COLORREF& { return p.m_price.m_dnUpInColor; }},
    {chart_type_page::IDC_DN_OUT, [](CProperty_BASE& p) -> COLORREF& { return p.m_price.m_dnOutColor; }},
    {chart_type_page::IDC_DN_IN, [](CProperty_BASE& p) -> COLORREF& { return p.m_price.m_dnInColor; }},
    {chart_type_page::IDC_OFF_OUT, [](CProperty_BASE& p) -> COLORREF& { return p.m_price.m_offOutColor; }},
    {chart_type_page::IDC_OFF_IN, [](CProperty_BASE& p) -> COLORREF& { return p.m_price.m_offInColor; }},
    {chart_type_page::IDC_LINE_COLOUR, [](CProperty_BASE& p) -> COLORREF& { return p.m_price.m_lineColor; }},
    {chart_type_page::IDC_UNCHANGED_COLOUR, &UnchangedColour},
}};

} // namespace chart_type
