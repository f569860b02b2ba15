// What the indicator renderers of a special-chart block share: the two value ranges an
// element is drawn against, the row of a value, where the values are read, and the white
// selection squares every renderer ends with.
#include "CalcBlock.h"
#include "DrawBlock.h"
#include "RendererObjects.h"

#include "IndicaNames.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiRaster.h"

#include <cmath>

namespace {

const QString OpenInterestName = QStringLiteral("미결제약정");
constexpr int OpenInterestStore = 2;
constexpr int OpenInterestScale = 3;
constexpr int CycleKind = 4;

bool IsValidBase(double base)
{
    return base != DBL_MAX && base != 0.0;
}

} // namespace

double CCalcBlock::IndicaRange::Shown(double v) const
{
    return percent ? CDrawBlock::ToPercentOfBase(v, base) : v;
}

bool CCalcBlock::GetIndicaValueRange(const CObjectIndex* pObj, double& dMax, double& dMin) const
{
    if (!pObj)
        return false;
    const int scale = pObj->GetObjYScaleType();
    if (scale == YSCALE_PRICE) {
        dMax = m_dYMax;
        dMin = m_dYMin;
    } else if (scale == YSCALE_VOLUME) {
        dMax = m_dLeftYMax;
        dMin = m_dLeftYMin;
    } else if (m_nYScaleMode == 2 || m_nYScaleMode == 3) {
        dMax = m_dCalcMax;
        dMin = m_dCalcMin;
    } else {
        dMax = pObj->GetObjMaxValue();
        dMin = pObj->GetObjMinValue();
        if (scale == YSCALE_COMPARE && m_arrObject.size() > 1)
            GetMergyObjMaxMin(pObj, dMax, dMin, YSCALE_COMPARE);
    }
    return CDrawBlock::IsDrawableRange(dMax, dMin);
}

bool CCalcBlock::GetIndicaLineRange(const CObjectIndex* pObj, const CObjectElement* pElm, bool candle,
                                    IndicaRange& range) const
{
    if (!pObj)
        return false;
    const int scale = pObj->GetObjYScaleType();
    range = IndicaRange();
    if (scale == YSCALE_PRICE) {
        range.max = m_dYMax;
        range.min = m_dYMin;
    } else if (scale == YSCALE_VOLUME) {
        range.max = m_dLeftYMax;
        range.min = m_dLeftYMin;
    } else if (m_nCompareBaseType == 2) {
        range.max = m_dYMax;
        range.min = m_dYMin;
    } else if (m_nCompareBaseType == 0 && IsValidBase(pObj->GetBaseRatioValue())) {
        range.max = m_dIndMax;
        range.min = m_dIndMin;
        range.base = pObj->GetBaseRatioValue();
        range.percent = true;
    } else if (m_nCompareBaseType == 0 || m_nCompareBaseType == 1) {
        // The series' own extremes, as stored when it was calculated.
        const CPacketMemory* series = pElm ? pElm->GetElementPacket() : nullptr;
        if (!series)
            return false;
        double ignored = 0.0;
        if (candle) {
            series->GetMaxMinValue(PDT_HIGH, range.max, ignored, 0);
            series->GetMaxMinValue(PDT_LOW, ignored, range.min, 0);
        } else {
            series->GetMaxMinValue(PDT_CLOSE, range.max, range.min, 0);
        }
    } else {
        range.max = m_dIndMax;
        range.min = m_dIndMin;
    }
    return CDrawBlock::IsDrawableRange(range.max, range.min);
}

int CCalcBlock::IndicaYPos(double v, double max, double min, int bottom) const
{
    if (v == DBL_MAX)
        return -1;
    if (max == min)
        return (m_rcBlock.top + m_rcBlock.bottom) / 2;
    return CalcYPosInRange(v, max, min, bottom);
}

const CPacketMemory* CCalcBlock::GetIndicaSeries(const CObjectIndex* pObj, const CObjectElement* pElm,
                                                 bool kindZeroOnly, bool openInterest) const
{
    if (!pObj || !pElm)
        return nullptr;
    const int scale = pObj->GetObjYScaleType();
    const QString name = pObj->GetObjLogicName();
    if (scale == YSCALE_COMPARE && name == indica::TradingValueName
        && (!kindZeroOnly || pObj->GetObjDataKindType() == 0))
        return m_pBasicBlock->GetPacket(indica::TradingValueStore);
    if (openInterest && scale == OpenInterestScale && name == OpenInterestName)
        return m_pBasicBlock->GetPacket(OpenInterestStore);
    return pElm->GetElementPacket();
}

bool CCalcBlock::GetIndicaFrame(const CObjectIndex* pObj, const CObjectElement* pElm, bool kindZeroOnly,
                                bool openInterest, IndicaFrame& frame) const
{
    frame = IndicaFrame();
    frame.series = GetIndicaSeries(pObj, pElm, kindZeroOnly, openInterest);
    if (!frame.series || !m_pDC)
        return false;
    const CBasicBlock& pane = *m_pBasicBlock;
    frame.first = pane.GetStartIndex();
    frame.end = pane.GetEndIndex();
    frame.weight = pane.GetWeightDataSize();
    frame.w = CalcXWidth(0);
    if (frame.first < 0 || frame.end < frame.first || frame.w == DBL_MAX)
        return false;
    frame.drawable = GetIndicaValueRange(pObj, frame.max, frame.min);
    return true;
}

void CCalcBlock::WalkIndicaPairs(const CPacketMemory& series, int first, int last,
                                 const std::function<void(int, double, double, bool)>& pair) const
{
    const int start = m_pBasicBlock->GetStartIndex();
    bool restart = true;
    for (int i = first; i <= last; ++i) {
        const double v0 = series.GetValue(PDT_CLOSE, i);
        const double v1 = series.GetValue(PDT_CLOSE, i + 1);
        if (v0 == DBL_MAX || v1 == DBL_MAX) {
            restart = true;
            continue;
        }
        pair(i - start, v0, v1, restart);
        restart = false;
    }
}

COLORREF CCalcBlock::IndicaAvoidBackground(COLORREF color) const
{
    return CDrawBlock::AvoidBackgroundOf(*m_pBasicBlock, color);
}

void CCalcBlock::DrawIndicaSelectMark(CObjectIndex* pObj, CObjectElement* pElm, double dMax, double dMin,
                                      double dWidth, int bOffset)
{
    if (!pObj || !pElm || !m_pDC || dWidth == DBL_MAX || !CDrawBlock::IsDrawableRange(dMax, dMin))
        return;
    const CPacketMemory* element = pElm->GetElementPacket();
    const CPacketMemory* series = GetIndicaSeries(pObj, pElm, true, false);
    if (!element || !series)
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    const int first = pane.GetStartIndex();
    int last = pane.GetEndIndex();
    if (first < 0 || last < first)
        return;
    if (CDrawBlock::IsIchimokuObject(*pObj) && element->GetShiftXSize() != 0)
        last += pane.GetShiftXSize();

    IndicaRange shown;
    shown.base = pObj->GetBaseRatioValue();
    shown.percent = m_nCompareBaseType == 0 && IsValidBase(shown.base);

    // A lone signal line of a range on one side of zero is drawn about the range's middle,
    // as far from it as it lies from the first line.
    double mid = 0.0;
    const CPacketMemory* reference = nullptr;
    if (pElm == pObj->GetObjSigElement() && (dMax <= 0.0 || dMin >= 0.0)) {
        mid = (dMax + dMin) / 2.0;
        if (pObj->GetObjectKindType() != CycleKind && pObj->GetObjElementCount() == 1 && bOffset == 1) {
            const CObjectElement* firstElm = pObj->GetObjElement(0);
            reference = firstElm ? firstElm->GetElementPacket() : nullptr;
        }
    }

    const int step = CDrawBlock::SelectMarkStep(pane.GetPacketViewSize());
    const int half = CDrawBlock::SelectMarkHalfSize(dWidth);
    const bool fixedPitch = IsIndicaColumnMode() && pObj->GetObjLogicName() != indica::BoxName;
    const int pitch = (int(dWidth) + 1) * step;

    // White squares filled without an outline, one pixel larger: an outline over its own fill
    // would cancel out in exclusive-or where the two meet.
    RendererObjects dc(*this, m_pMemDC, m_pDC, false);
    dc.NullPen();
    dc.Select(dc.MakeBrush(0xFFFFFF));
    const int oldMode = SetPenMode(m_pDC, R2_XORPEN);
    int x = CalcXCenterPos(0);
    for (int i = first, k = 0; i <= last; i += step, k += step) {
        double v = series->GetValue(PDT_CLOSE, i);
        if (v != DBL_MAX && reference) {
            const double a = reference->GetValue(PDT_CLOSE, i);
            v = a == DBL_MAX ? DBL_MAX : mid + v - a;
        }
        if (v != DBL_MAX) {
            const int y = IndicaYPos(reference ? v : shown.Shown(v), dMax, dMin, 0);
            Rectangle(m_pDC, x - half, y - half, x + half + 1, y + half + 1);
        }
        x = fixedPitch ? x + pitch : CalcXCenterPos(k + step);
    }
    SetPenMode(m_pDC, oldMode);
}
