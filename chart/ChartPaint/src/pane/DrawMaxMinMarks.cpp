// The highest and the lowest value of a series in view: a red and a blue label with the value
// (and the date of its bar) joined to the bar, or a red and a blue line across the block.
#include "DrawBlock.h"
#include "RangeMarkPieces.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"
#include "platform/GdiPen.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr COLORREF kHighestColour = 0x0000FF;
constexpr COLORREF kLowestColour = 0xFF0000;

} // namespace

double CDrawBlock::MaxMinPercentBase(const CObjectIndex* object) const
{
    const double base =
        object->GetObjectKindType() == OBJECT_KIND_PRICE ? m_dCompareBaseValue : object->GetBaseRatioValue();
    return IsBaseRatioScale(object) == 1 && base != 0.0 && base != DBL_MAX ? base : DBL_MAX;
}

int CDrawBlock::MaxMinYPos(double v, double max, double min, const CObjectIndex* object, int bottom) const
{
    const double base = MaxMinPercentBase(object);
    if (base != DBL_MAX)
        return CalcYPosInRange(ToPercentOfBase(v, base), m_dLeftYMax, m_dLeftYMin, bottom);
    return CalcYPosInRange(v, max, min, bottom);
}

QString CDrawBlock::MaxMinText(double v, int dataIndex, const CObjectIndex* object, bool narrow) const
{
    double shown = v;
    if (shown != DBL_MAX && m_nDepressUnit != 0)
        shown = GetDepressedValue(shown, m_nDepressUnit);
    const QString value = GetYPacketStringOfFormat(shown, GetObjFloatPoint(object), m_nValueFormat);
    if (narrow)
        return value;
    // Below daily data the time is shown too, the year left out when the dates change little.
    const int period = m_pBasicBlock->GetPacketPeriodType();
    int format = 18, withTime = 0;
    if (period < 4) {
        format = m_pBasicBlock->GetDateChangeSize() <= 0 ? 16 : 18;
        withTime = period == 2 || period == 3 ? 1 : 0;
    }
    const CPacketMemory* dates = m_pBasicBlock->GetPacket(0);
    const double when = dates ? dates->GetValue(PDT_DATETIME, dataIndex) : DBL_MAX;
    return QStringLiteral("%1(%2)").arg(value, GetXPacketStringOfFormat(when, format, withTime, 0));
}

void CDrawBlock::DrawMaxMinPointer(int xc, int y, int toward, bool labelLeft, bool fullHeight)
{
    if (fullHeight) {
        Line(m_pDC, xc, m_rcBlock.top, xc, m_rcBlock.bottom);
        return;
    }
    if (m_bInvertScale == 1) {
        // Three strokes growing away from the bar on the label's side.
        DrawMarkerStrokes(*this, m_pDC, xc, y, labelLeft ? -1 : 1, 0);
        return;
    }
    DrawMarkerArrowHead(*this, m_pDC, xc, y, toward);
}

namespace {

bool Crosses(const CRect& a, const CRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

} // namespace

void CDrawBlock::KeepMarkLabelInBlock(CRect& label, int textWidth, bool high)
{
    // A text that would run out of the block at either side moves in as far as it must.
    const bool toEdge = label.right >= m_rcBlock.right;
    if (label.left + textWidth > m_rcBlock.right)
        label.left = m_rcBlock.right - textWidth;
    if (label.left <= m_rcBlock.left)
        label.left = m_rcBlock.left + 1;
    label.right = toEdge ? int(m_rcBlock.right) : std::min(int(label.left) + textWidth, int(m_rcBlock.right));
    const int height = label.bottom - label.top;
    const int middle = (m_rcBlock.top + m_rcBlock.bottom) / 2;
    const bool rowAtTop = !m_rcRatioRow.IsRectEmpty() && m_rcRatioRow.top < middle;
    if (!high) {
        // Above range labels at the bottom, never above the block's top.
        if (!m_rcRatioRow.IsRectEmpty() && !rowAtTop && Crosses(label, m_rcRatioRow)) {
            label.top = std::max(int(m_rcRatioRow.top) - 1 - height, int(m_rcBlock.top) + 2);
            label.bottom = label.top + height;
        }
        return;
    }
    // Below every title line and range labels at the top it would cross; never out of the block.
    std::vector<CRect> taken = TitleLines(m_pDC);
    if (rowAtTop)
        taken.push_back(m_rcRatioRow);
    const int lowest = m_rcBlock.bottom - height;
    for (bool moved = true; moved && label.top < lowest;) {
        moved = false;
        for (const CRect& line : taken) {
            if (Crosses(label, line)) {
                label.top = std::min(int(line.bottom) + 1, lowest);
                label.bottom = label.top + height;
                moved = true;
            }
        }
    }
}

void CDrawBlock::DrawMaxMinData(double dMax, double dMin, double dHigh, double dLow, int nHighIndex, int nLowIndex,
                                CObjectIndex* pObj)
{
    if (!pObj || !m_pDC)
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    if (m_pMemDC)
        m_pMemDC->SetMemDCFont(pane.GetBlockFontName(), pane.GetBlockFontSize(), pane.GetBlockFontWeight(),
                               pane.IsBlockFontItalic(), 0, 0);
    const ENObjectKindType kind = pObj->GetObjectKindType();
    const CObjectElement* first = pObj->GetObjElement(0);
    if (kind == OBJECT_KIND_PRICE && IsLineTypeStyle() == 1 && first && first->GetLineStyle() == LINE_STYLE_HIDDEN)
        return;
    const bool volume = kind == OBJECT_KIND_VOLUME;
    const double w = CalcXWidth(0);
    const bool narrow = w <= 1.5 && m_rcBlock.Width() <= 300;
    const int g = std::clamp(int(w), 5, 10);
    const int h = GetTextHeight(m_pDC, QStringLiteral("차트영역"));
    const int bottomFlag = volume ? 1 : 0;
    const bool fullHeight = m_dYZoomRatio > 0.9;
    const bool reversed = m_bInvertScale == 1;
    const int centre = (m_rcBlock.left + m_rcBlock.right) / 2;
    // The label left of the bar for a bar in the block's right half, else right of it up to
    // the block's right edge; the x where the leader meets it.
    const auto place = [&](CRect& label, int xc, int xs, int tw) {
        const bool left = xc >= centre;
        if (left) {
            label.left = xs - 4 * g - tw;
            label.right = label.left + tw;
        } else {
            label.left = xs + 2 * g;
            label.right = m_rcBlock.right;
        }
        return left;
    };

    RendererDC dc(*this);
    if (dHigh <= dMax) {
        const int y = MaxMinYPos(dHigh, dMax, dMin, pObj, bottomFlag);
        if (y >= m_rcBlock.top && y <= m_rcBlock.bottom) {
            const QString text = MaxMinText(dHigh, nHighIndex, pObj, narrow);
            CRect label;
            label.top = reversed ? std::min(y + h / 2, int(m_rcBlock.bottom) - h) : std::max(y - h, int(m_rcBlock.top) + 2);
            label.bottom = label.top + h;
            dc.Select(dc.MakePen(fullHeight ? PS_DOT : PS_SOLID, 1, kHighestColour));
            const int xc = CalcXCenter(nHighIndex);
            const int tw = GetTextWidth(m_pDC, text);
            const bool left = place(label, xc, xc + int(1.5 * g), tw);
            KeepMarkLabelInBlock(label, tw, !reversed);
            const int mid = (label.top + label.bottom) / 2;
            const int near = left ? label.right : label.left;
            if (reversed)
                Line(m_pDC, xc, y, near, y);
            else
                Line(m_pDC, xc, mid - 1, near, mid - 1);
            if (!fullHeight && !reversed)
                Line(m_pDC, xc, mid, xc, y - 1);
            DrawMaxMinPointer(xc, y, -1, left, fullHeight);
            SetTextColor(m_pDC, kHighestColour);
            DrawTextW(m_pDC, text, &label, 4);
        }
    }
    if (dLow >= dMin) {
        const int y = MaxMinYPos(dLow, dMax, dMin, pObj, bottomFlag);
        if (y >= m_rcBlock.top && y <= m_rcBlock.bottom) {
            const QString text = MaxMinText(dLow, nLowIndex, pObj, narrow);
            CRect label;
            label.top = reversed && !volume ? std::max(y - h / 3, int(m_rcBlock.top) + 2)
                                            : std::min(y + h / 2, int(m_rcBlock.bottom) - h);
            label.bottom = label.top + h;
            // The volume's lowest value sits on the block's bottom: a dotted line through it.
            const bool lowFullHeight = fullHeight || volume;
            dc.Select(dc.MakePen(lowFullHeight ? PS_DOT : PS_SOLID, 1, kLowestColour));
            const int xc = CalcXCenter(nLowIndex);
            const int tw = GetTextWidth(m_pDC, text);
            const bool left = place(label, xc, xc + int(1.5 * g) - g, tw);
            KeepMarkLabelInBlock(label, tw, false);
            const int mid = (label.top + label.bottom) / 2;
            const int near = left ? label.right : label.left;
            if (reversed)
                Line(m_pDC, xc, y, near, y);
            else
                Line(m_pDC, xc, mid, near, mid);
            if (!lowFullHeight && !reversed)
                Line(m_pDC, xc, mid, xc, y + 1);
            DrawMaxMinPointer(xc, y, 1, left, lowFullHeight);
            SetTextColor(m_pDC, kLowestColour);
            label.right = m_rcBlock.right;
            DrawTextW(m_pDC, text, &label, 4);
        }
    }
}

void CDrawBlock::DrawMaxMinLine(double dMax, double dMin, double dHigh, double dLow, int, int, CObjectIndex* pObj)
{
    if (!pObj || !m_pDC || pObj->GetObjElementCount() == 0)
        return;
    RendererDC dc(*this);
    const auto across = [&](double v, COLORREF colour) {
        const int y = MaxMinYPos(v, dMax, dMin, pObj, 0);
        if (y < m_rcBlock.top || y > m_rcBlock.bottom)
            return;
        dc.Select(dc.MakePen(PS_SOLID, 1, colour));
        Line(m_pDC, m_rcBlock.left, y, m_rcBlock.right, y);
    };
    if (dMax >= dHigh)
        across(dHigh, kHighestColour);
    if (dLow >= dMin)
        across(dLow, kLowestColour);
}
