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

constexpr int kIndicator = 2;
constexpr int kCompareAnalysis = 6;
constexpr int kStrategy = 8;
constexpr int kSignal = 9;
constexpr int kPattern = 10;
constexpr int kRegion = 11;
constexpr int kFill = 12;

// Gives the address of parameter k's value, or null when the object has no such parameter. The
// page has ten slots whatever the object: with three parameters, slots 0 to 2 give an address and
// slot 3 gives null, and the callers then write nothing.
template <class Params> double* ValueOf(Params& params, int k)
{
    return k >= 0 && k < params.size() ? &params[k].m_value : nullptr;
}

// Which kinds a variable's combo writes: the method combos and the price combos of the
// first four variables serve every logic kind, the later price combos not fills and patterns.
bool ComboServes(int kind, int slot, bool method)
{
    // kCompareAnalysis is in neither test, so its combos write nothing although its edits do.
    if (kind == kIndicator || kind == kSignal || kind == kStrategy || kind == kRegion)
        return true;
    // For a fill, slot 3 is served by both combos but slot 4 by the method combo alone: its price
    // combo fails slot < 4 and the choice is dropped.
    return (kind == kFill || kind == kPattern) && (method || slot < 4);
}

// The name template and the variables of a logic object's item.
struct NameDefinition {
    QString name;
    QList<CDBSubINDICA_VAR> variables;
};

// Reads the object's item file afresh on each call and copies out the two fields a name needs. A
// file that is not found or does not load gives nullopt, on which ShowLogicName leaves both the
// list and the record as they are.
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

// Null when nothing is selected, when the kind is no indicator type, or when the record under the
// selection is not the one in m_pCurIndica. The comparison is by address, so an equal copy does
// not pass. The edit handlers take null to mean that there is nothing to write.
CProperty_INDICA* CConfigSubIndicate::selectedIndica() const
{
    if (!hasSelection() || !IsIndicaTypeObject(m_nSelKind))
        return nullptr;
    // Edits go only to the indicator the controls show.
    CProperty_INDICA* record = GetProperty_Indica(m_nSelLayer, m_nSelIndex);
    return record && record == m_pCurIndica ? record : nullptr;
}

// Tells typing from text the page set itself, since both change the edit. window()->focusWidget()
// is the window's own record of its focused child, so the test does not depend on the window being
// the active one.
bool CConfigSubIndicate::isUserEdit(UINT id) const
{
    // The page's own writes happen while it fills its controls or while the user works
    // another control (the tree, a button).
    const QWidget* edit = GetDlgItem(id);
    return m_nFilling == 0 && edit && isVisible() && window()->focusWidget() == edit;
}

// In m_eAfterEvent, -1 stands for nothing noted yet. Code 0 counts just in that state, so it never
// replaces a note already made; other codes go through UnionPropertyEvent each time.
void CConfigSubIndicate::noteChange(int code)
{
    if (code == 0 && m_eAfterEvent != -1)
        return;
    m_eAfterEvent = UnionPropertyEvent(code);
}

// Runs at each change of the text, so typing 20 stores 2 and then 20, and the shown name follows
// both. An emptied edit is left out: the old value stays while the user clears the box to type a
// new one.
void CConfigSubIndicate::onVariableEdited(int slot)
{
    using namespace indica_vars;
    const QString text = indica_controls::EditText(*this, IDC_VAR_EDIT[slot]);
    if (text.isEmpty() || !isUserEdit(IDC_VAR_EDIT[slot]) || !hasSelection())
        return;
    noteChange(2);
    double* value = nullptr;
    switch (m_nSelKind) {
    // These two go through selectedIndica, which also checks that the controls show this record;
    // the other kinds take the record straight from the selected layer and index.
    case kIndicator:
    case kCompareAnalysis:
        if (CProperty_INDICA* record = selectedIndica())
            value = ValueOf(record->m_params, slot);
        break;
    case kSignal:
        if (CProperty_SIGNAL* record = GetProperty_Signal(m_nSelLayer, m_nSelIndex))
            value = ValueOf(record->m_params, slot);
        break;
    case kStrategy:
        if (CProperty_OPTIMIZE* record = GetProperty_Optmi(m_nSelLayer, m_nSelIndex))
            value = ValueOf(record->m_params, slot);
        break;
    case kRegion:
        if (CProperty_REGION* record = GetProperty_Region(m_nSelLayer, m_nSelIndex))
            value = ValueOf(record->m_params, slot);
        break;
    case kFill:
        if (CProperty_FILL* record = GetProperty_Fill(m_nSelLayer, m_nSelIndex))
            value = ValueOf(record->m_params, slot);
        break;
    case kPattern:
        if (CProperty_PATTERN* record = GetProperty_Pattern(m_nSelLayer, m_nSelIndex))
            value = ValueOf(record->m_params, slot);
        break;
    default:
        break;
    }
    if (!value)
        return;
    *value = GetLeadingNumber(text);
    // This has to follow the write, because the refresh functions read the values back from the
    // record. A strategy takes the default: its value is stored but no name is shown again.
    switch (m_nSelKind) {
    case kIndicator:
    case kCompareAnalysis: ChangeIndicaVarElm(); break;
    case kSignal: ChangeSignalVarElm(); break;
    case kRegion: ChangeRegionVarElm(); break;
    case kFill: ChangeFillVarElm(); break;
    case kPattern: ChangePatternVarElm(); break;
    default: break;
    }
}

// Stores the chosen entry's position, not its text: the third entry of the combo becomes 2.0 in
// the parameter. No focus test is needed as for the edits, because the combos are wired to
// activated, which Qt sends for the user's choice and not for setCurrentIndex.
void CConfigSubIndicate::onVariableChosen(int slot, bool method)
{
    using namespace indica_vars;
    if (!isVisible() || !hasSelection())
        return;
    const int index = indica_controls::ComboIndex(*this, method ? IDC_VAR_METHOD[slot] : IDC_VAR_PRICE[slot]);
    noteChange(2);
    if (!ComboServes(m_nSelKind, slot, method))
        return;
    double* value = nullptr;
    switch (m_nSelKind) {
    case kIndicator:
        if (CProperty_INDICA* record = selectedIndica())
            value = ValueOf(record->m_params, slot);
        break;
    case kSignal:
        if (CProperty_SIGNAL* record = GetProperty_Signal(m_nSelLayer, m_nSelIndex))
            value = ValueOf(record->m_params, slot);
        break;
    case kStrategy:
        if (CProperty_OPTIMIZE* record = GetProperty_Optmi(m_nSelLayer, m_nSelIndex))
            value = ValueOf(record->m_params, slot);
        break;
    case kRegion:
        if (CProperty_REGION* record = GetProperty_Region(m_nSelLayer, m_nSelIndex))
            value = ValueOf(record->m_params, slot);
        break;
    case kFill:
        if (CProperty_FILL* record = GetProperty_Fill(m_nSelLayer, m_nSelIndex))
            value = ValueOf(record->m_params, slot);
        break;
    case kPattern:
        if (CProperty_PATTERN* record = GetProperty_Pattern(m_nSelLayer, m_nSelIndex))
            value = ValueOf(record->m_params, slot);
        break;
    default:
        break;
    }
    if (!value)
        return;
    *value = double(index);
    switch (m_nSelKind) {
    case kIndicator: ChangeIndicaVarElm(); break;
    case kSignal: ChangeSignalVarElm(); break;
    case kRegion: ChangeRegionVarElm(); break;
    case kFill: ChangeFillVarElm(); break;
    case kPattern: ChangePatternVarElm(); break;
    default: break;
    }
}

// One combo sets the price of all the record's averages at once. It acts on an indicator named
// 가격이동평균 or on one IsRibbon accepts; for another kind or name the parameters stay as they are.
void CConfigSubIndicate::onAveragePriceChosen()
{
    noteChange(2);
    const int index = indica_controls::ComboIndex(*this, indicate_page::IDC_GRID_PRICE);
    CProperty_INDICA* record = m_nSelKind == indica_vars::kIndicator ? selectedIndica() : nullptr;
    if (!record || (record->m_logicName != QStringLiteral("가격이동평균") && !indicator_core::IsRibbon(record->m_logicName)))
        return;
    // Parameters with another m_data, such as those onSignalCalcChosen writes, stand in the same
    // list and must be left alone.
    for (CProperty_INDICA::CProperty_INDICA_Param& param : record->m_params) {
        if (param.m_data == 3)
            param.m_value = double(index);
    }
}

// One combo with two meanings. On the signal row the choice goes to m_signalMAType, whatever the
// indicator's name; elsewhere it goes to the parameters with m_data 2, if the indicator is of the
// average family.
void CConfigSubIndicate::onSignalCalcChosen()
{
    noteChange(2);
    const int index = indica_controls::ComboIndex(*this, indicate_page::IDC_SIGNAL_CALC);
    CProperty_INDICA* record = m_nSelKind == indica_vars::kIndicator ? selectedIndica() : nullptr;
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

// Shows the indicator's line names again with the values just written. Line i of the definition,
// line i of the record and row i of the list are taken to be the same line, so the three must keep
// one order.
void CConfigSubIndicate::ChangeIndicaVarElm()
{
    CProperty_INDICA* record = selectedIndica();
    auto* list = indica_controls::Item<CReportListCtrl>(*this, indicate_page::IDC_LINE_LIST);
    if (!record)
        return;
    const QList<indicator_core::PlaceholderVariable> variables = indicator_core::PlaceholderVariables(
        m_dbIndica.m_variables, record->m_params, indicator_core::PlaceholderValues::Record);
    // The two lists can differ in length: with five lines in the definition and three in the
    // record, the loop stops after three.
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

// A logic object's name shown with its current values in the list's first row.
template <class Record, class Definition>
void ShowLogicName(CConfigSubIndicate& page, Record* record, const std::optional<Definition>& definition)
{
    if (!record || !definition)
        return;
    const indicator_core::Expansion shown = indicator_core::ExpandPlaceholders(
        definition->name, indicator_core::PlaceholderVariables(definition->variables, record->m_params,
                                                               indicator_core::PlaceholderValues::Record));
    if (!shown.matched)
        return;
    // The unexpanded name is stored; the expanded one would freeze the present values into it.
    record->m_logicName = definition->name;
    if (auto* list = indica_controls::Item<CReportListCtrl>(page, IDC_LINE_LIST))
        list->SetItemText(0, 0, shown.text);
}

} // namespace indica_vars

// The file is looked up by m_strSelName, not by the record's m_logicName, which ShowLogicName
// overwrites with the name found in the file. The region, fill and pattern versions differ from
// this one in the record type, the folder function and the extension.
void CConfigSubIndicate::ChangeSignalVarElm()
{
    using namespace indica_vars;
    if (!hasSelection())
        return;
    CProperty_SIGNAL* record = GetProperty_Signal(m_nSelLayer, m_nSelIndex);
    if (record)
        ShowLogicName(*this, record, ReadNameDefinition<CDBSubSIGNAL>(&GetPath_Logic_Signal, ".sgl", m_strPathChtSys,
                                                                       m_strPathChtUser, m_strSelName));
}

void CConfigSubIndicate::ChangeRegionVarElm()
{
    using namespace indica_vars;
    if (!hasSelection())
        return;
    CProperty_REGION* record = GetProperty_Region(m_nSelLayer, m_nSelIndex);
    if (record)
        ShowLogicName(*this, record, ReadNameDefinition<CDBSubREGION>(&GetPath_Logic_Region, ".rgn", m_strPathChtSys,
                                                                       m_strPathChtUser, m_strSelName));
}

void CConfigSubIndicate::ChangeFillVarElm()
{
    using namespace indica_vars;
    if (!hasSelection())
        return;
    CProperty_FILL* record = GetProperty_Fill(m_nSelLayer, m_nSelIndex);
    if (record)
        ShowLogicName(*this, record, ReadNameDefinition<CDBSubFILL>(&GetPath_Logic_Fill, ".fll", m_strPathChtSys,
                                                                     m_strPathChtUser, m_strSelName));
}

void CConfigSubIndicate::ChangePatternVarElm()
{
    using namespace indica_vars;
    if (!hasSelection())
        return;
    CProperty_PATTERN* record = GetProperty_Pattern(m_nSelLayer, m_nSelIndex);
    if (record)
        ShowLogicName(*this, record, ReadNameDefinition<CDBSubPATTERN>(&GetPath_Logic_Pattern, ".ptn", m_strPathChtSys,
                                                                        m_strPathChtUser, m_strSelName));
}
