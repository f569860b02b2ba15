#pragma once

// The settings of the chart record the page "화면표시" edits, under the page's names: the
// record keeps several of them as numbered values.
#include "ChartDialogs/PropertyBASE.h"
#include "ChartDialogs/RecordFields.h"

namespace screen_page {

// Price part: the price chart's marks and its title.
using chart_record::ShowHighLow;
using chart_record::HighLowLines;
using chart_record::LimitArea;
using chart_record::ShowPriceTitle;
using chart_record::NoPrevCloseBase;
using chart_record::ShowCurrentPrice;
using chart_record::ShowChangeRate;
using chart_record::ShowPrevDiff;
// The colour of unchanged candles.
inline COLORREF& UnchangedColour(CProperty_BASE& p) { return p.m_price.m_priceColor1; }

// Draw part.
inline BOOL& LastPrice3D(CProperty_BASE& p) { return p.m_draw.m_lastPriceGradation; }
inline BOOL& ScrollPosValue(CProperty_BASE& p) { return p.m_draw.m_valueAtScrollPosition; }
// -1 none, 0 glow, 1 shadow, 2 stroke.
inline qint32& LineEffectType(CProperty_BASE& p) { return p.m_draw.m_lineEffect; }
inline COLORREF& LineEffectColour(CProperty_BASE& p) { return p.m_draw.m_lineEffectColor; }
inline BOOL& TitleShowCodeName(CProperty_BASE& p) { return p.m_draw.m_titleItemName; }
inline BOOL& TitleShowPeriod(CProperty_BASE& p) { return p.m_draw.m_titlePeriod; }
// 0..4, -1 no title.
inline qint32& TitleDisplayKind(CProperty_BASE& p) { return p.m_draw.m_titleDisplay; }
inline qint32& ValueDisplayKind(CProperty_BASE& p) { return p.m_draw.m_titleValueUpdate; }
using chart_record::TitleLineMode;

// Data part: the data options and what they depend on.
inline BOOL& AdjustedPrice(CProperty_BASE& p) { return p.m_data.m_adjustedPrice; }
inline BOOL& ContinuousFutures(CProperty_BASE& p) { return p.m_data.m_continuousFuturesLink; }
inline BOOL& GapAdjust(CProperty_BASE& p) { return p.m_data.m_gapCorrection; }
inline BOOL& ShowNoVolumeBars(CProperty_BASE& p) { return p.m_data.m_emptyMinuteBars; }
inline BOOL& ShowExpectedPrice(CProperty_BASE& p) { return p.m_data.m_expectedClose; }
using chart_record::MarketCode;

} // namespace screen_page
