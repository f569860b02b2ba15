#pragma once

// The settings of the chart record the page "화면표시" edits, under the page's names: the
// record keeps several of them as numbered values.
#include "ChartDialogs/PropertyBASE.h"

namespace screen_page {

// Price part: the price chart's marks and its title.
inline qint32& ShowHighLow(CProperty_BASE& p) { return p.m_price.m_priceOption3; }
inline qint32& HighLowLines(CProperty_BASE& p) { return p.m_price.m_priceOption4; }
inline qint32& LimitArea(CProperty_BASE& p) { return p.m_price.m_priceOption5; }
inline qint32& ShowPriceTitle(CProperty_BASE& p) { return p.m_price.m_priceOption13; }
// 1: the change is not computed against the previous close.
inline qint32& NoPrevCloseBase(CProperty_BASE& p) { return p.m_price.m_priceOption15; }
inline qint32& ShowCurrentPrice(CProperty_BASE& p) { return p.m_price.m_priceOption16; }
inline qint32& ShowChangeRate(CProperty_BASE& p) { return p.m_price.m_priceOption17; }
inline qint32& ShowPrevDiff(CProperty_BASE& p) { return p.m_price.m_priceOption18; }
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
// 0 automatic, 1 several lines, 2 one line.
inline qint32& TitleLineMode(CProperty_BASE& p) { return p.m_draw.m_titleDirection; }

// Data part: the data options and what they depend on.
inline BOOL& AdjustedPrice(CProperty_BASE& p) { return p.m_data.m_adjustedPrice; }
inline BOOL& ContinuousFutures(CProperty_BASE& p) { return p.m_data.m_continuousFuturesLink; }
inline BOOL& GapAdjust(CProperty_BASE& p) { return p.m_data.m_gapCorrection; }
inline BOOL& ShowNoVolumeBars(CProperty_BASE& p) { return p.m_data.m_emptyMinuteBars; }
inline BOOL& ShowExpectedPrice(CProperty_BASE& p) { return p.m_data.m_expectedClose; }
// The market code as decimal text.
inline const QString& MarketCode(const CProperty_BASE& p) { return p.m_data.m_itemText3; }

} // namespace screen_page
