// The overlap dialog of an indicator moved into this block: which indicator's value axis it
// shares, when the block holds any it may share.
#include "DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/ChartDialogFactory.h"
#include "ChartPaint/BasicBlock.h"
#include "platform/MessageBox.h"

namespace {

// Kinds that never share a value axis with a moved indicator: compared items, swing and
// issue marks, strategies, signals, patterns, regions and the trade marks.
bool KeepsOwnAxis(int kind)
{
    switch (kind) {
    case 3: case 7: case 8: case 9: case 10: case 11: case 12: case 14:
        return true;
    default:
        return false;
    }
}

} // namespace

QStringList CDrawBlock::OverlapCandidates(const CObjectIndex& object) const
{
    const bool holdsPrice = GetPriceObjIndex() >= 0;
    const bool holdsVolume = GetVolumeObjIndex() >= 0;
    // The price and volume scales and compared items are the block's own.
    if ((holdsPrice && object.GetObjYScaleType() == YSCALE_PRICE)
        || (holdsVolume && object.GetObjYScaleType() == YSCALE_VOLUME) || object.GetObjectKindType() == OBJECT_KIND_COMPARE
        || (!m_arrObject.isEmpty() && m_arrObject.first()->GetObjectKindType() == OBJECT_KIND_COMPARE))
        return {};
    QStringList names;
    for (const CObjectIndex* own : m_arrObject) {
        if (KeepsOwnAxis(own->GetObjectKindType()))
            continue;
        if ((holdsPrice && own->GetObjYScaleType() == YSCALE_PRICE)
            || (holdsVolume && own->GetObjYScaleType() == YSCALE_VOLUME))
            continue;
        names.append(own->GetObjLogicName());
    }
    return names;
}

bool CDrawBlock::AskOverlapChoice(const CObjectIndex& object, int& mergeType, QString& mergeName, int& sameIndex) const
{
    ChartOverlapDialogRequest request;
    request.names = OverlapCandidates(object);
    IChartDialogFactory* factory = GetChartDialogFactory();
    if (request.names.isEmpty() || !factory)
        return true;
    request.parent = m_pParentWnd;
    if (m_pBasicBlock) {
        request.userFolder = m_pBasicBlock->GetPathChtUser();
        request.trNumber = m_pBasicBlock->GetChtTRNumber();
    }
    ChartOverlapDialogAnswer answer;
    if (factory->RunOverlapDialog(request, answer) == IDCANCEL)
        return false;
    mergeType = answer.mergeType;
    mergeName = answer.mergeName;
    sameIndex = answer.sameIndex;
    return true;
}
