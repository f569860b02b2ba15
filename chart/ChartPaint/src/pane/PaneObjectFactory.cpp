#include "PaneObjectFactory.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartPaint/BasicBlock.h"

#include <array>

namespace {

const std::array<const char*, 13> kObjectTypeNames = {
    "PriceObject",   "VolumeObject",  "IndicatorObject", "CompareObject", "CycleObject",
    "MarketObject",  "CompareAnalysis", "SwingObject",   "OptimizeObject", "SignalObject",
    "PatternObject", "RegionObject",  "FillObject",
};

} // namespace

QString ChartObjectTypeName(ENObjectKindType kind)
{
    return kind >= 0 && kind < int(kObjectTypeNames.size()) ? QString::fromLatin1(kObjectTypeNames[kind]) : QString();
}

CObjectIndex* NewPaneObject(const CBasicBlock* pane, ENObjectKindType kind, const QString& logicName, int yScale)
{
    auto* object = new CObjectIndex();
    if (pane) {
        object->SetPathChtSys(pane->GetPathChtSys());
        object->SetPathChtUser(pane->GetPathChtUser());
    }
    object->SetObjectKindType(kind);
    object->SetObjTypeName(ChartObjectTypeName(kind));
    object->SetObjLogicName(logicName);
    object->SetObjYScaleType(ENObjectYScaleType(yScale));
    return object;
}
