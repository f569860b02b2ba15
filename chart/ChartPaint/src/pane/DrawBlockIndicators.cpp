// Indicator objects: an indicator record merged with its formula's definition (elements,
// parameters, titles built from parameter values, the signal line), and the issue indicator
// whose display settings come from its ".ind" file.
#include "DrawBlock.h"

#include "IndicaParamMerge.h"
#include "LogicFilePaths.h"
#include "LogicObjectSupport.h"
#include "MovingAverageNames.h"
#include "PaneLog.h"
#include "RecordObjectCopy.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/PropertyINDICA.h"
#include "platform/Profile.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// Elements and parameters of the special moving-average objects; false when the object was
// appended (or dropped) as the definition left it.
bool PrepareAverageObject(CObjectIndex& object, const CProperty_INDICA& record)
{
    if (record.m_lines.isEmpty())
        return false;
    for (int i = 0; i < record.m_lines.size(); ++i)
        object.AddObjElement(QString(), PST_CLOSE);
    MergeAverageParams(object, record);
    return true;
}

// Whether the saved element list still fits the definition the descriptor loaded: the
// definition's line names (as loaded, before any title) in the saved order.
bool ElementsFit(const CObjectIndex& object, const CProperty_INDICA& record)
{
    if (object.GetObjElementCount() != record.m_lines.size())
        return false;
    for (int i = 0; i < record.m_lines.size(); ++i)
        if (object.GetObjElmNameIndex(record.m_lines.at(i).m_lineName, 1) != i)
            return false;
    return true;
}

} // namespace

void CDrawBlock::AddIndicaChartObj(CProperty_INDICA* record)
{
    if (!record)
        return;
    const CProperty_INDICA& r = *record;
    auto* object = NewChartObject(r.m_objectKind, ChartObjectTypeName(r.m_objectKind), r.m_logicName,
                                  r.m_yScaleType, r.m_dataKind);
    if (r.m_listPosition < 0 && m_pBasicBlock)
        object->SetObjYScaleType(m_pBasicBlock->GetIndicaYScaleType(r.m_logicName));
    record->m_fxBuySellType = PaneOneTickSide(m_pBasicBlock, r.m_fxBuySellType);
    object->Set1TickBSImpType(EnFXBuySellType(r.m_fxBuySellType));
    object->SetMergyYScaleType(r.m_mergeYScaleType);
    object->SetMergyYScaleName(r.m_mergeYScaleName);
    object->SetMergySameIndex(r.m_mergeSameIndex);
    object->SetSPIndicaObject(r.m_specialIndicator);

    const bool average = IsAverageFamily(r.m_logicName);
    const bool userData = r.m_dataKind == DATA_KIND_USER;
    if (average) {
        if (!PrepareAverageObject(*object, r)) {
            LoadLogicDefinition(*object);
            // The definition's parameters take the price-field selector as a saved average's
            // do, so that the chart saved from it loads again to the same average.
            CProperty_INDICA definitionOnly;
            definitionOnly.m_logicName = r.m_logicName;
            MergeAverageParams(*object, definitionOnly);
            AddChartObject(object);
            return;
        }
    } else if (!userData) {
        LoadLogicDefinition(*object);
        if (object->GetObjElementCount() > 0 && !ElementsFit(*object, r)) {
            // The formula changed since the chart was saved: it is shown as now defined.
            object->DeleteAllObjectIndex(1);
            LoadLogicDefinition(*object);
            AddChartObject(object);
            return;
        }
        if (object->GetObjElementCount() == 0 && r.m_lines.isEmpty()) {
            qCDebug(lcChartPane) << "indicator" << r.m_logicName << "has no definition";
            delete object;
            return;
        }
    }

    CopyIndicaIdentity(*object, r);
    CopyIndicaDisplay(*object, r);

    const int frameType = m_pBasicBlock ? m_pBasicBlock->GetChartFrameType() : 0;
    for (int i = 0; i < r.m_lines.size(); ++i) {
        const auto& line = r.m_lines.at(i);
        CObjectElement* element = nullptr;
        if (userData) {
            element = object->AddObjEmptyElement();
            element->CreateElementPacket(frameType != 0 ? PST_DATETIME_CLOSE : PST_CLOSE);
        } else {
            element = object->GetObjElement(i);
        }
        if (!element) {
            qCWarning(lcChartPane) << "indicator" << r.m_logicName << ": line" << i << "has no element";
            continue;
        }
        element->SetElmLogicName(line.m_lineName);
        if (!average && !userData) {
            QList<LogicParamValue> values;
            for (const auto& param : r.m_params)
                values.append({param.m_data, param.m_value});
            element->SetElmLogicName(FormatElementTitle(line.m_lineName, *object, values));
        }
        StyleIndicaElement(*element, line);
    }
    if (r.m_lines.size() == 1 && !userData)
        StyleIndicaSignal(*object->AddObjSigElement(r.m_signalColor), r, true);
    if (!average)
        MergeParams(*object, r);

    CopyIndicaCalculation(*object, r);
    CopyDataBindings(*object, r.m_bindings);
    AddChartObject(object);
}

void CDrawBlock::AddIndicaChartIssue(ENObjectYScaleType type, const QString& name)
{
    auto* object = NewChartObject(OBJECT_KIND_INDICATOR, ChartObjectTypeName(OBJECT_KIND_INDICATOR), name, type, 4);
    object->AddObjElement(QString(), PST_CLOSE)->SetElmIndicaType(8);

    // A name that is no file name, or a scale without a section, reads every default.
    const QString file = m_pBasicBlock
                             ? IndicatorSettingsFile(m_pBasicBlock->GetPathChtSys(), m_pBasicBlock->GetPathChtUser(), name)
                             : QString();
    const QString section = GetYScaleSectionName(type);
    const bool readable = !file.isEmpty() && !section.isEmpty();
    // Read once for its twenty keys.
    std::optional<CProfileFileReader> settings;
    if (readable)
        settings.emplace(file);
    const auto value = [&](const QString& key, int defaultValue) {
        return settings ? settings->GetInt(section, key, defaultValue) : defaultValue;
    };
    object->SetShowTitleName(value(QStringLiteral("Title"), 1));
    object->SetIchimokuFiilBand(value(QStringLiteral("DateTime"), 0));
    object->SetAutoVolBand(value(QStringLiteral("MaxMin"), 1));
    object->SetVolBandSize(value(QStringLiteral("StringSize"), 10));
    object->SetSwingPointObject(value(QStringLiteral("FontItalic"), 0));
    object->SetObjFrequncy(value(QStringLiteral("FontWeight"), 400));
    object->SetObjFrqValue(value(QStringLiteral("FontSize"), 9));
    const QString font = QStringLiteral("굴림");
    object->SetObjCompCode(settings ? settings->GetString(section, QStringLiteral("FontName"), font).left(29) : font);
    object->SetLogicBaseCount(3);
    for (int i = 1; i <= 3; ++i) {
        tagBaseParam base;
        base.nIndex = value(QStringLiteral("Show%1").arg(i), 1);
        base.dValue = DBL_MAX;
        base.nCalc = value(QStringLiteral("TEXT_Color%1").arg(i), 0xFFFFFF);
        base.crColor = COLORREF(value(QStringLiteral("BACK_Color%1").arg(i), 0));
        base.nStyle = value(QStringLiteral("Fill%1").arg(i), 1);
        base.nWeight = 1;
        object->SetLogicBaseParam(i - 1, base);
    }
    AddChartObject(object);
}
