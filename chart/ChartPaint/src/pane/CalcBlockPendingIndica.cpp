// Stand-ins for the indicator renderers until they land: nothing drawn; the value range
// by the object's Y-scale type.
#include "CalcBlock.h"

// The renderers return at once, so a caller sees neither drawing nor changed state. Only the range
// query does work: it copies a maximum and minimum from the block or the object.
void CCalcBlock::DrawIndicaLine(CObjectIndex*, CObjectElement*, int) {}
void CCalcBlock::DrawIndicaBar(CObjectIndex*, CObjectElement*, int) {}
void CCalcBlock::DrawIndicaUpDownBar(CObjectIndex*, CObjectElement*, int) {}
void CCalcBlock::DrawIndicaDot(CObjectIndex*, CObjectElement*, int) {}
void CCalcBlock::DrawIndicaArea(CObjectIndex*, CObjectElement*, int) {}
void CCalcBlock::DrawIndicaStep(CObjectIndex*, CObjectElement*, int) {}
void CCalcBlock::DrawIndicaPeriodCandle(CObjectIndex*, CObjectElement*, int) {}

// With a null object the outputs stay untouched; otherwise they are overwritten even when the
// result is false, so read them only after true.
bool CCalcBlock::GetIndicaValueRange(const CObjectIndex* pObj, double& dMax, double& dMin) const
{
    if (!pObj)
        return false;
    switch (int(pObj->GetObjYScaleType())) {
    case 0:
        dMax = m_dYMax;
        dMin = m_dYMin;
        break;
    case 1:
        dMax = m_dLeftYMax;
        dMin = m_dLeftYMin;
        break;
    default:
        dMax = pObj->GetObjMaxValue();
        dMin = pObj->GetObjMinValue();
        break;
    }
    // Equal bounds still pass, so a caller dividing by the span must handle zero.
    return dMax != DBL_MAX && dMin != DBL_MAX && dMax != CHART_UNSET_MAXIMUM;
}
