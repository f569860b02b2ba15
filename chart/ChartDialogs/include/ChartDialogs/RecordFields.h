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
