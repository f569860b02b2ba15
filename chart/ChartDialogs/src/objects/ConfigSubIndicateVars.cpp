// The objects page's variable editing: the ten variable edits and combos write the selected
// object's variables, and its line names are shown again with the new values.
#include "ChartDialogs/ConfigSubIndicate.h"

#include "objects/IndicaControls.h"

#include "ChartDialogs/ConfigSubIndicateIds.h"
#include "ChartDialogs/ItemFiles.h"
#include "ChartDialogs/PropertyFILL.h"
#include "ChartDialogs/PropertyOPTIMIZE.h"
#include "ChartDialogs/PropertyPATTERN.h"
#include "ChartDialogs/PropertyREGION.h"
#include "ChartDialogs/PropertySIGNAL.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/DBSubFILL.h"
#include "ChartKernel/DBSubPATTERN.h"
#include "ChartKernel/DBSubREGION.h"
#include "ChartKernel/DBSubSIGNAL.h"
#include "ChartWidgets/ReportListCtrl.h"

namespace indica_vars {

using namespace indicate_page;
using namespace indica_controls;

template <class Params> double* ValueOf(Params& params, int k)
{
    return k >= 0 && k < params.size() ? &params[k].m_value : nullptr;
}

// Which kinds a variable's combo writes: the method combos and the price combos of the
// first four variables serve every logic kind, the later price combos not fills and patterns.
bool ComboServes(int kind, int slot, bool method)
{
    if (kind == kIndicatorKind || kind == kSignalKind || kind == kStrategyKind || kind == kRegionKind)
        return true;
    return (kind == kFillKind || kind == kPatternKind) && (method || slot < 4);
}

// The name template and the variables of a logic object's item.
struct NameDefinition {
    QString name;
    QList<CDBSubINDICA_VAR> variables;
};

template <class Record>
std::optional<NameDefinition> ReadNameDefinition(QString (*folder)(const QString&), const char* extension,
                                                  const QString& sys, const QString& user, const QString& name)
{
    const QString path = FindItemFile(folder, sys, user, name, QString::fromLatin1(extension));
    Record record;
    if (path.isEmpty() || LoadItemRecord(path, record) != ItemFileStatus::Ok)
        return std::nullopt;
    return NameDefinition{record.m_name, record.m_variables};
}

} // namespace indica_vars

CProperty_INDICA* CConfigSubIndicate::selectedIndica() const
{
    if (!hasSelection() || !IsIndicaTypeObject(m_nSelKind))
        return nullptr;
    // Edits go only to the indicator the controls show.
    CProperty_INDICA* record = GetProperty_Indica(m_nSelLayer, m_nSelIndex);
    return record && record == m_pCurIndica ? record : nullptr;
}

CConfigSubIndicate::SelectedRecords CConfigSubIndicate::selectedRecords() const
{
    using namespace indica_vars;
    SelectedRecords records;
    if (IsIndicaTypeObject(m_nSelKind))
        records.indicator = selectedIndica();
    else if (m_nSelKind == kVolumeKind)
        records.volume = volumeRecord();
    if (!hasSelection())
        return records;
    switch (m_nSelKind) {
    case kStrategyKind: records.strategy = GetProperty_Optmi(m_nSelLayer, m_nSelIndex); break;
    case kSignalKind: records.signal = GetProperty_Signal(m_nSelLayer, m_nSelIndex); break;
    case kPatternKind: records.pattern = GetProperty_Pattern(m_nSelLayer, m_nSelIndex); break;
    case kRegionKind: records.region = GetProperty_Region(m_nSelLayer, m_nSelIndex); break;
    case kFillKind: records.fill = GetProperty_Fill(m_nSelLayer, m_nSelIndex); break;
    default: break;
    }
    return records;
}

double* CConfigSubIndicate::selectedVariable(int slot) const
{
    using namespace indica_vars;
    if (!hasSelection())
        return nullptr;
    const SelectedRecords records = selectedRecords();
    if (records.indicator)
        return ValueOf(records.indicator->m_params, slot);
    if (records.signal)
        return ValueOf(records.signal->m_params, slot);
    if (records.strategy)
        return ValueOf(records.strategy->m_params, slot);
    if (records.region)
        return ValueOf(records.region->m_params, slot);
    if (records.fill)
        return ValueOf(records.fill->m_params, slot);
    if (records.pattern)
        return ValueOf(records.pattern->m_params, slot);
    return nullptr;
}

void CConfigSubIndicate::showVariableNames()
{
    using namespace indica_vars;
    switch (m_nSelKind) {
    case kIndicatorKind:
    case kCompareAnalysisKind: ChangeIndicaVarElm(); break;
    case kSignalKind: ChangeSignalVarElm(); break;
    case kRegionKind: ChangeRegionVarElm(); break;
    case kFillKind: ChangeFillVarElm(); break;
    case kPatternKind: ChangePatternVarElm(); break;
    default: break;
    }
}

void CConfigSubIndicate::onVariableEdited(int slot)
{
    using namespace indica_vars;
    const QString text = EditText(*this, IDC_VAR_EDIT[slot]);
    if (text.isEmpty() || !isVisible() || !hasSelection())
        return;
    noteChange(2);
    // The indicators, comparison analyses and logic objects take their variables here.
    const bool served = m_nSelKind == kIndicatorKind || m_nSelKind == kCompareAnalysisKind
                        || (m_nSelKind >= kStrategyKind && m_nSelKind <= kFillKind);
    if (double* value = served ? selectedVariable(slot) : nullptr) {
        *value = GetLeadingNumber(text);
        showVariableNames();
    }
}

void CConfigSubIndicate::onVariableChosen(int slot, bool method)
{
    using namespace indica_vars;
    if (!isVisible() || !hasSelection())
        return;
    const int index = ComboIndex(*this, method ? IDC_VAR_METHOD[slot] : IDC_VAR_PRICE[slot]);
    noteChange(2);
    if (double* value = ComboServes(m_nSelKind, slot, method) ? selectedVariable(slot) : nullptr) {
        *value = double(index);
        showVariableNames();
    }
}

void CConfigSubIndicate::onAveragePriceChosen()
{
    noteChange(2);
    const int index = indica_controls::ComboIndex(*this, indicate_page::IDC_GRID_PRICE);
    CProperty_INDICA* record = m_nSelKind == indica_controls::kIndicatorKind ? selectedIndica() : nullptr;
    if (!record || (record->m_logicName != QStringLiteral("가격이동평균") && !indicator_core::IsRibbon(record->m_logicName)))
        return;
    for (CProperty_INDICA::CProperty_INDICA_Param& param : record->m_params) {
        if (param.m_data == 3)
            param.m_value = double(index);
    }
}

void CConfigSubIndicate::onSignalCalcChosen()
{
    noteChange(2);
    const int index = indica_controls::ComboIndex(*this, indicate_page::IDC_SIGNAL_CALC);
    CProperty_INDICA* record = m_nSelKind == indica_controls::kIndicatorKind ? selectedIndica() : nullptr;
    if (!record)
        return;
    if (onSignalRow()) {
        record->m_signalMAType = index;
        return;
    }
    if (!indicator_core::IsAverageFamily(record->m_logicName))
        return;
    for (CProperty_INDICA::CProperty_INDICA_Param& param : record->m_params) {
        if (param.m_data == 2)
            param.m_value = double(index);
    }
}

void CConfigSubIndicate::ChangeIndicaVarElm()
{
    CProperty_INDICA* record = selectedIndica();
    auto* list = indica_controls::Item<CReportListCtrl>(*this, indicate_page::IDC_LINE_LIST);
    if (!record)
        return;
    const QList<indicator_core::PlaceholderVariable> variables = indicator_core::PlaceholderVariables(
        m_dbIndica.m_variables, record->m_params, indicator_core::PlaceholderValues::Record);
    const qsizetype lines = std::min(record->m_lines.size(), m_dbIndica.m_lines.size());
    for (qsizetype i = 0; i < lines; ++i) {
        const QString& name = m_dbIndica.m_lines[i].m_lineName;
        const indicator_core::Expansion shown = indicator_core::ExpandPlaceholders(name, variables);
        if (!shown.matched)
            continue;
        // The record keeps the template; only the list shows the values.
        record->m_lines[i].m_lineName = name;
        if (list)
            list->SetItemText(int(i), 0, shown.text);
    }
}

namespace indica_vars {

// A logic object's name (its item's template) shown with its current values in the list's
// first row. The item is read by the tree's name: the record may hold the template instead.
template <class Definition, class Record>
void ShowLogicName(CConfigSubIndicate& page, Record* record, QString (*folder)(const QString&), const char* extension,
                   const QString& sys, const QString& user, const QString& item)
{
    const std::optional<NameDefinition> definition =
        record ? ReadNameDefinition<Definition>(folder, extension, sys, user, item) : std::nullopt;
    if (!definition)
        return;
    const indicator_core::Expansion shown = indicator_core::ExpandPlaceholders(
        definition->name, indicator_core::PlaceholderVariables(definition->variables, record->m_params,
                                                               indicator_core::PlaceholderValues::Record));
    if (!shown.matched)
        return;
    record->m_logicName = definition->name;
    if (auto* list = Item<CReportListCtrl>(page, IDC_LINE_LIST))
        list->SetItemText(0, 0, shown.text);
}

} // namespace indica_vars

void CConfigSubIndicate::ChangeSignalVarElm()
{
    indica_vars::ShowLogicName<CDBSubSIGNAL>(*this, selectedRecords().signal, &GetPath_Logic_Signal, ".sgl",
                                             m_strPathChtSys, m_strPathChtUser, m_strSelName);
}

void CConfigSubIndicate::ChangeRegionVarElm()
{
    indica_vars::ShowLogicName<CDBSubREGION>(*this, selectedRecords().region, &GetPath_Logic_Region, ".rgn",
                                             m_strPathChtSys, m_strPathChtUser, m_strSelName);
}

void CConfigSubIndicate::ChangeFillVarElm()
{
    indica_vars::ShowLogicName<CDBSubFILL>(*this, selectedRecords().fill, &GetPath_Logic_Fill, ".fll", m_strPathChtSys,
                                           m_strPathChtUser, m_strSelName);
}

void CConfigSubIndicate::ChangePatternVarElm()
{
    indica_vars::ShowLogicName<CDBSubPATTERN>(*this, selectedRecords().pattern, &GetPath_Logic_Pattern, ".ptn",
                                              m_strPathChtSys, m_strPathChtUser, m_strSelName);
}
