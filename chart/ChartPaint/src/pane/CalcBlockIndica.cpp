// Indicators on a special chart: an indicator object made from its record, computed later on
// the special chart's own series. The moving averages take the record's lines and merge its
// parameters by type; other indicators take their lines from the formula's definition and
// name them with the parameter values.
#include "CalcBlock.h"

#include "IndicaParamMerge.h"
#include "LogicObjectSupport.h"
#include "MovingAverageNames.h"
#include "PaneObjectFactory.h"
#include "RecordObjectCopy.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/PropertyINDICA.h"

void CCalcBlock::AddIndicaCalcObj(CProperty_INDICA* pProperty)
{
    if (!pProperty)
        return;
    const CProperty_INDICA& r = *pProperty;
    const int lines = int(r.m_lines.size());
    auto* object = NewPaneObject(m_pBasicBlock, r.m_objectKind, r.m_logicName, r.m_yScaleType);
    object->SetObjDataKindType(r.m_dataKind);

    const bool average = IsAverageFamily(r.m_logicName);
    if (average) {
        if (lines == 0) {
            delete object;
            return;
        }
        for (int i = 0; i < lines; ++i)
            object->AddObjElement(QString(), PST_CLOSE);
        MergeAverageParams(*object, r);
    } else {
        object->LoadNewObjLogicDB(1, 0, 0);
        // The lines of the record must be those the formula defines now.
        if (lines == 0 || lines != object->GetObjElementCount()) {
            delete object;
            return;
        }
    }

    CopyIndicaIdentity(*object, r);
    CopyIndicaDisplay(*object, r);

    QList<LogicParamValue> values;
    for (const auto& param : r.m_params)
        values.append({param.m_data, param.m_value});
    for (int i = 0; i < lines; ++i) {
        const auto& line = r.m_lines.at(i);
        CObjectElement* element = object->GetObjElement(i);
        element->SetElmLogicName(average ? line.m_lineName : FormatElementTitle(line.m_lineName, *object, values));
        StyleIndicaElement(*element, line);
    }
    if (lines == 1)
        StyleIndicaSignal(*object->AddObjSigElement(r.m_signalColor), r, true);
    // The moving averages keep the parameters merged by type: merging them by position again
    // would drop the price-field selector just put first.
    if (!average)
        MergeParams(*object, r);

    CopyIndicaCalculation(*object, r);
    m_arrObject.append(object);
}
