/*
 * Holds what the pages of the mini indicator dialog share: the selected object, access to its
 * record in the chart, and the reading and resetting of its definition file. The frame passes in
 * the selection, then calls InitDialogCtrl, which sends the page down either the volume or the
 * indicator loading path. Edits made on a page go straight into the chart's record, and noteChange
 * keeps track of how far-reaching they are.
 */
#include "ChartDialogs/ConfigMiniChartIndicatePane.h"

#include "compact/CompactControls.h"
#include "compact/MiniIndicateKinds.h"
#include "framework/UserOpacity.h"

#include "ChartDialogs/IndicatorCore.h"
#include "ChartDialogs/ItemFiles.h"
#include "ChartDialogs/ObjectDefaults.h"
#include "ChartDialogs/PropertyBASE.h"

#include "ChartKernel/ChartPaths.h"

#include "platform/Sound.h"

#include <QKeyEvent>

CConfigMiniChartIndicatePane::CConfigMiniChartIndicatePane(UINT templateId, QWidget* parent)
    : CDialog(templateId, parent)
{
}

CConfigMiniChartIndicatePane::~CConfigMiniChartIndicatePane() = default;

BOOL CConfigMiniChartIndicatePane::Create(QWidget* parent)
{
    return CDialog::Create(GetTemplateId(), parent);
}

// Keeps the selection twice: the m_obj values name the object the page was opened for, and
// DoSelectChartObject copies them into the m_sel values. GetProperty_Indica looks up by the first
// set, volumeRecord by the second.
void CConfigMiniChartIndicatePane::SetChartSELKindInfo(int param, const QString& name, int kind, int layer, int object)
{
    m_nSelParam = param;
    m_strObjName = name;
    m_enObjKind = kind;
    m_nObjYLayer = layer;
    m_nObjIndex = object;
    DoSelectChartObject(kind, name, layer, object, -1);
}

void CConfigMiniChartIndicatePane::DoSelectChartObject(int kind, const QString& name, int layer, int object, int)
{
    m_enSelKind = kind;
    m_strSelName = name;
    m_nSelYLayer = m_nOrgYLayer = layer;
    m_nSelObject = m_nOrgObject = object;
}

// True only for an indicator with exactly one line that is neither on the market data scale nor
// one of the two names excluded here. A record with two lines gives false whatever its name.
bool CConfigMiniChartIndicatePane::ListsSignalLine(const CProperty_INDICA& record)
{
    using namespace mini_frame;
    const QString& name = record.m_logicName;
    return record.m_lines.size() == 1 && record.m_objectKind == kIndicatorKind
           && name.compare(QStringLiteral("Box지표"), Qt::CaseInsensitive) != 0
           && name.compare(QStringLiteral("거래대금"), Qt::CaseInsensitive) != 0
           && record.m_yScaleType != kMarketDataScale;
}

CProperty_INDICA* CConfigMiniChartIndicatePane::GetProperty_Indica() const
{
    return compact::IndicatorAt(m_pChart, m_nObjYLayer, m_nObjIndex);
}

int CConfigMiniChartIndicatePane::GetVolumeBlockIndex() const
{
    return compact::VolumeLayerId(m_pChart);
}

// Looks up the layer in m_nSelYLayer, so that has to be set to the volume's layer first. Gives
// null without a chart, for a negative layer, or when the layer holds no volume.
CProperty_VOLUME* CConfigMiniChartIndicatePane::volumeRecord() const
{
    CProperty_YLAYER* layer = m_pChart && m_nSelYLayer >= 0 ? m_pChart->GetYLayer(m_nSelYLayer) : nullptr;
    return layer && layer->m_hasVolume == 1 ? layer->m_volume.get() : nullptr;
}

void CConfigMiniChartIndicatePane::keyPressEvent(QKeyEvent* event)
{
    // Enter and Escape stop here, so they never reach CDialog's own key handling and cannot act on
    // the page apart from its frame.
    if (compact::IsEnterOrEscape(event->key())) {
        event->accept();
        return;
    }
    CDialog::keyPressEvent(event);
}

// False means only that no file was found. True does not promise a fresh m_dbIndica: other object
// kinds and market data records return early and leave it as it was.
bool CConfigMiniChartIndicatePane::readIndicaDefinition(const QString& name, const CProperty_INDICA& record)
{
    using namespace mini_frame;
    if (record.m_objectKind != kIndicatorKind || record.m_yScaleType == kMarketDataScale)
        return true;
    const QString path =
        FindItemFile(&GetPath_Logic_Indica, m_strPathChtSys, m_strPathChtUser, name, QStringLiteral(".ind"));
    if (path.isEmpty()) {
        MessageBeep(kSimpleBeep);
        return false;
    }
    // A damaged file changes nothing: the record is read whole or not at all.
    LoadItemRecord(path, m_dbIndica);
    return true;
}

bool CConfigMiniChartIndicatePane::resetFromDefinition()
{
    using namespace mini_frame;
    CProperty_INDICA* record = GetProperty_Indica();
    const object_defaults::CItemDefaults files(kIndicatorKind, m_strPathChtSys, m_strPathChtUser, m_strSelName);
    CDBSubINDICA definition;
    if (!record || files.Read(definition) != ItemFileStatus::Ok) {
        MessageBeep(kSimpleBeep);
        return false;
    }
    // Dropped only once the definition has been read, so a failed read leaves both the user
    // default and the record as they were.
    files.DropUserDefault();
    object_defaults::ApplyIndicaDefinition(definition, *record, object_defaults::kDialogIndicaReset);
    return true;
}

void CConfigMiniChartIndicatePane::InitDialogCtrl()
{
    using namespace mini_frame;
    applyOpacity();
    if (m_strObjName == kVolumeName)
        LoadVolume_Ctrl();
    else
        LoadIndicaDB_Ctrl(m_strObjName, GetProperty_Indica());
}

void CConfigMiniChartIndicatePane::applyOpacity()
{
    if (!m_strPathChtUser.isEmpty())
        chart_dialogs::ApplyUserOpacity(*this, m_strPathChtUser, m_strChtTRNumber);
}

// Merges the new level into the pending one under the RaiseOnly rule instead of overwriting it, so
// a smaller change cannot hide a larger one noted earlier.
void CConfigMiniChartIndicatePane::noteChange(int level)
{
    m_enPropertyAfter = EnPropertyAfterType(
        indicator_core::MergeChangeLevel(indicator_core::ChangeLevelRule::RaiseOnly, m_enPropertyAfter, level));
}
