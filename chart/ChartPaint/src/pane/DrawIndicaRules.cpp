// What the renderers of indicator elements share: which bars an element spans, where a bar
// lies, the base of the percent scale, the element's pen and the series its values come from.
#include "DrawBlock.h"

#include "IndicaNames.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"

#include <climits>

bool CDrawBlock::IsIchimokuObject(const CObjectIndex& obj)
{
    return obj.GetObjLogicName() == indica::IchimokuName || obj.GetSPIndicaObject() == indica::IchimokuSpecial;
}

bool CDrawBlock::IsHiddenElement(const CObjectElement* elm)
{
    return !elm || elm->GetLineStyle() == LINE_STYLE_HIDDEN;
}

bool CDrawBlock::IsTradingValueObject(const CObjectIndex& obj)
{
    return obj.GetObjYScaleType() == YSCALE_COMPARE && obj.GetObjLogicName() == indica::TradingValueName;
}

CDrawBlock::IndicaSpan CDrawBlock::GetIndicaSpan(const CObjectElement& elm, bool withWeight) const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    IndicaSpan span;
    span.first = pane.GetStartIndex();
    span.last = pane.GetEndIndex();
    const CPacketMemory* series = elm.GetElementPacket();
    span.end = span.last + (series ? series->GetShiftXSize() : 0) + (withWeight ? pane.GetWeightDataSize() : 0);
    return span;
}

double CDrawBlock::IndicaBarWidth() const
{
    return m_dBarWidth != DBL_MAX ? m_dBarWidth : CalcXWidth(0);
}

int CDrawBlock::IndicaXCenter(int rel) const
{
    return IndicaCentres(*this)(rel);
}

CDrawBlock::IndicaCentres::IndicaCentres(const CDrawBlock& block)
    : m_block(block), m_x0(block.CalcXCenterPos(0, 0)), m_w(block.IndicaBarWidth()),
      m_fixed(block.IsFixedBarStep() == 1)
{
    const CBasicBlock& pane = *block.m_pBasicBlock;
    m_lastRel = pane.GetEndIndex() - pane.GetStartIndex();
    m_even = !block.m_bVolumeCandle;
    const int n = pane.GetPacketViewSize() + pane.GetExtrDataSize();
    m_noSlots = n == 0;
    if (!m_noSlots) {
        m_slot = CenteredSlots::Width(block.m_rcBlock.right - pane.GetRightSpacePixelSize() - block.m_rcBlock.left, n);
        m_perSlot = m_slot > 0.0 ? 1.0 / m_slot : 0.0;
    }
    m_left = block.m_rcBlock.left;
}

int CDrawBlock::IndicaCentres::ColumnEnd(int rel, int x, int last) const
{
    // Where the slots' centres hold (they never fall there), the bars of column x from rel on
    // are those up to the first whose centre lies beyond: from the slot the column's right
    // edge falls in, stepped back or on to it.
    const int even = m_w != DBL_MAX && !m_fixed && m_even && !m_noSlots && m_slot > 0.0 ? std::min(last, m_lastRel) : -1;
    if (rel < even) {
        const double guess = (x - m_left + 1) * m_perSlot - 0.5; // the last slot left of x + 1
        int inside = guess >= even ? even : guess <= rel ? rel : int(guess);
        while (inside > rel && (*this)(inside) != x)
            --inside;
        while (inside < even && (*this)(inside + 1) == x)
            ++inside;
        if (inside < even)
            return inside;
        rel = inside;
    }
    while (rel < last && (*this)(rel + 1) == x)
        ++rel;
    return rel;
}

const std::vector<int>& CDrawBlock::LineColumnEnds(const IndicaCentres& centre, int last, std::vector<int>& own) const
{
    // The walk's own order: a column begins at the point after the last one's end.
    const auto find = [&](std::vector<int>& ends) {
        ends.clear();
        for (int k = 0; k < last;) {
            const int end = centre.ColumnEnd(k, centre(k), last);
            ends.push_back(end);
            k = end + 1;
        }
    };
    if (!centre.SelfContained()) {
        find(own);
        return own;
    }
    if (m_LineColumns && m_LineColumns->last == last && m_LineColumns->layout == centre.Layout())
        return m_LineColumns->ends;
    LineColumns columns{centre.Layout(), last, {}};
    find(columns.ends);
    m_LineColumns = std::move(columns);
    return m_LineColumns->ends;
}

double CDrawBlock::IndicaPercentBase(const CObjectIndex& obj) const
{
    const double own = obj.GetBaseRatioValue();
    if (own == DBL_MAX && m_bHasPrice && obj.GetObjYScaleType() == YSCALE_PRICE)
        return m_dCompareBaseValue;
    return own;
}

CPen* CDrawBlock::MakeIndicaPen(RendererDC& dc, const CObjectElement& elm, int bSelected) const
{
    const int width = elm.GetLineWeight() + (bSelected == 1 ? 1 : 0);
    return dc.MakePen(elm.GetLineStyle(), width, AvoidBackground(elm.GetLineColor()));
}

double CDrawBlock::IndicaSource::Value(int i) const
{
    if (!series)
        return DBL_MAX;
    if (optionColumn >= 0)
        return series->GetValue(ENPacketOptionType(optionColumn), i);
    return (*series)[i];
}

void CDrawBlock::IndicaSource::Values(int from, int to, double* out) const
{
    int readable = 0;
    const double* column =
        series && optionColumn < 0 ? series->ColumnValues(series->GetPacketDataType(), &readable) : nullptr;
    if (!column || readable != series->GetPacketSize()) {
        for (int i = from; i <= to; ++i)
            *out++ = Value(i);
        return;
    }
    // What the series' own reads give: its values from its start index up to its size.
    const int low = std::max(0, series->GetStartIndex());
    for (int i = from; i <= to; ++i)
        *out++ = i >= low && i < readable ? column[i] : DBL_MAX;
}

const double* CDrawBlock::IndicaSource::ValuesInPlace(int from, int to) const
{
    int readable = 0;
    const double* column =
        series && optionColumn < 0 ? series->ColumnValues(series->GetPacketDataType(), &readable) : nullptr;
    if (!column || readable != series->GetPacketSize() || from < std::max(0, series->GetStartIndex()) || to >= readable)
        return nullptr;
    return column + from;
}

CDrawBlock::IndicaSource CDrawBlock::GetIndicaSource(const CObjectIndex& obj, const CObjectElement& elm,
                                                     bool tradingValue) const
{
    IndicaSource source;
    const CBasicBlock& pane = *m_pBasicBlock;
    if (tradingValue && IsTradingValueObject(obj)) {
        source.series = pane.GetPacket(indica::TradingValueStore);
        return source;
    }
    if (obj.GetObjYScaleType() == indica::IndustryScale) {
        const int column = GetOptionPacketIndex(obj.GetObjLogicName());
        if (column != -1) {
            source.series = pane.GetPacket(indica::OptionStore);
            source.optionColumn = column;
            return source;
        }
    }
    source.series = elm.GetElementPacket();
    return source;
}

int CDrawBlock::IndicaParamInt(const CObjectIndex& obj, int i)
{
    const double value = obj.GetLogicFuncParam(i).dValue;
    // An empty parameter, or one no int holds, counts as none.
    if (!(value > double(INT_MIN) && value < double(INT_MAX)))
        return 0;
    return int(value);
}
