// The objects a pane of special charts gives its special-chart blocks: indicators, computed
// when added, and the cycle chart's items.
#include "ChartPaint/BasicBlock.h"

#include "CalcBlock.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/PropertyINDICA.h"

int CBasicBlock::AddIndicaCalcObj(CProperty_INDICA* record, int slot)
{
    CCalcBlock* special = GetCalcBlock(slot);
    if (!record || !special || !CheckRecordLogicFile(OBJECT_KIND_INDICATOR, record->m_logicName))
        return 0;
    special->AddIndicaCalcObj(record);
    return CalcFMObjectPrepare(special->GetLastKindObject(OBJECT_KIND_INDICATOR), -1);
}

int CBasicBlock::AddCycleCalcObj(CProperty_INDICA* record)
{
    CCalcBlock* special = GetCalcBlock(0);
    return special ? special->AddCycleCalcObj(record) : 0;
}
