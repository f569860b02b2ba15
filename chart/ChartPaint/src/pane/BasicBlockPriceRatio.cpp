// The calculated kinds' parameters alone, re-read for a new item (its market may have its
// own) and written when the special-chart parameters change.
#include "ChartPaint/BasicBlock.h"

#include "pane/CalcBlock.h"
#include "pane/PricePropertyFile.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PricePropertyKeys.h"

#include <cfloat>

void CBasicBlock::LoadObjBasicInfo_PriceRatio()
{
    using namespace PriceProperty;
    const ENPriceKindType kind = m_PriceKind;
    CObjectIndex* price = m_CalcBlocks[0] ? m_CalcBlocks[0]->GetPriceObject() : nullptr;
    if (!IsMarketSectionKind(kind) || !price)
        return;
    const int period = m_PacketPeriodType;
    const QString ratioText = DefaultCalcRatioText(*this);
    const PricePropertyFile file = OpenPricePropertySection(*this, kind);
    const QString ratioKey = PeriodKey(kCalcRatio, period);
    switch (kind) {
    case 10:
        price->SetCalcObjI_Info(file.PeriodInt(kCalcSize, period, 3));
        break;
    case 13:
        price->SetCalcObjI_Info(file.PeriodInt(kCalcSize, period, 1));
        price->SetCalcObjD_Info(file.Number(ratioKey, ratioText));
        price->SetCalcObj_Type(file.PeriodInt(kCalcType, period, 3));
        break;
    case 11:
        price->SetCalcObj_Type(file.PeriodInt(kCalcType, period, period < 4 ? 3 : 9));
        price->SetCalcObjI_Info(file.PeriodInt(kCalcSize, period, 3));
        price->SetCalcObjD_Info(file.Number(ratioKey, ratioText));
        break;
    default: // 14, 16
        if (kind == 16)
            price->SetObjectKagiDraw(file.Int(kKagiDraw, 1));
        price->SetCalcObjI_Info(file.PeriodInt(kCalcSize, period, 1));
        price->SetCalcObjD_Info(file.Number(ratioKey, ratioText));
        price->SetCalcObj_Type(file.PeriodInt(kCalcType, period, 3));
        break;
    }
}

int CBasicBlock::SaveObjBasicInfo_PriceRatio()
{
    using namespace PriceProperty;
    const ENPriceKindType kind = m_CalcPriceKind != -1 ? m_CalcPriceKind : m_PriceKind;
    const CObjectIndex* price = m_CalcBlocks[0] ? m_CalcBlocks[0]->GetPriceObject() : nullptr;
    if ((!IsMarketSectionKind(m_PriceKind) && !IsMarketSectionKind(m_CalcPriceKind)) || !price)
        return 0;
    if (!IsMarketSectionKind(kind))
        return 1;
    const int period = m_PacketPeriodType;
    const PricePropertyFile file = OpenPricePropertySection(*this, kind);
    const QString ratioKey = PeriodKey(kCalcRatio, period);
    const int type = price->GetCalcObj_Type();
    const int size = price->GetCalcObjI_Info();
    const double ratio = price->GetCalcObjD_Info();
    switch (kind) {
    case 10:
    case 13:
        file.WritePeriodInt(kCalcSize, period, size);
        if (kind == 13) {
            if (ratio != DBL_MAX)
                file.WriteNumber(ratioKey, ratio, 4);
            if (type != kUnsetInt && type != -1)
                file.WritePeriodInt(kCalcType, period, type);
        }
        break;
    case 11:
        file.WritePeriodInt(kCalcType, period, type);
        if (size != kUnsetInt)
            file.WritePeriodInt(kCalcSize, period, size);
        if (ratio != DBL_MAX)
            file.WriteNumber(ratioKey, ratio, 3);
        break;
    default: // 14, 16
        file.WriteInt(kKagiDraw, price->IsObjectKagiDraw());
        if (size != kUnsetInt)
            file.WritePeriodInt(kCalcSize, period, size);
        if (ratio != DBL_MAX)
            file.WriteNumber(ratioKey, ratio, 4);
        file.WritePeriodInt(kCalcType, period, type);
        break;
    }
    return 1;
}
