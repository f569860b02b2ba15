// The single-page object dialog's loading of strategies, signals, candle patterns, regions
// and fills: the kind's controls shown, the item definition read for the variables' names
// and the description, and the record's values put into the controls.
#include "ChartDialogs/ConfigMiniChartIndicate.h"

#include "compact/MiniIndicateSupport.h"
#include "objects/IndicaControls.h"

#include "ChartDialogs/ItemFiles.h"
#include "ChartDialogs/ObjectFieldNames.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartKernel/CandlePTCtrl.h"
#include "ChartWidgets/RectStyleComboBox.h"
#include "ChartWidgets/RegionDrawComboBox.h"
#include "ChartWidgets/ReportListCtrl.h"
#include "ChartWidgets/SignalTypeComboBox.h"

namespace mini_indicate_logic {

using namespace mini_indicate;

// What the variable rows take of a record's variables and of its definition's.
struct Variables {
    // Types and values cover all the record's parameters and stay index for index in step, while
    // names may be fewer. With 5 parameters and 3 defined variables, showVariableRows shows 3
    // rows.
    QList<int> types;
    QList<double> values;
    QStringList names; // the definition's, as many as both have
};

// A template because each kind has its own parameter and variable types; it needs only m_data and
// m_value on one side and m_name on the other.
template <class Params, class DefinitionVars> Variables VariablesOf(const Params& params, const DefinitionVars& vars)
{
    Variables v;
    for (const auto& p : params) {
        v.types << p.m_data;
        v.values << p.m_value;
    }
    for (qsizetype k = 0; k < vars.size() && k < params.size(); ++k)
        v.names << vars[k].m_name;
    return v;
}

} // namespace mini_indicate_logic

// Reads the definition and switches the dialog to the kind's controls. False means the caller must
// stop without making its record current; the user has been told by then.
template <class Definition>
bool CConfigMiniChartIndicate::readLogicDefinition(int kind, const QString& name, Definition& definition)
{
    using namespace mini_indicate;
    // A damaged file changes nothing; one that cannot be opened gives an empty definition.
    const DefinitionRead read = ReadDefinition(kind, m_strPathChtSys, m_strPathChtUser, name, definition);
    // Tested before ShowANALCtrlList, so a damaged file leaves the previous object's layout on
    // screen. A missing one is reported after the switch, with the new kind's controls already
    // shown.
    if (read == DefinitionRead::Damaged) {
        tellFileTrouble(ItemFileMessage(ItemFileStatus::OpenError));
        return false;
    }
    ShowANALCtrlList(kind);
    if (read == DefinitionRead::Missing) {
        tellFileTrouble(ItemFileMessage(ItemFileStatus::Missing));
        return false;
    }
    return true;
}

// The colour is a separate argument because a strategy keeps its colours in its signal marks,
// while signals, regions and fills have one of their own.
template <class Object>
void CConfigMiniChartIndicate::showLogicObject(const Object& object, const QString& description, COLORREF colour)
{
    using namespace mini_indicate;
    setChecked(IDC_TITLE, object.m_showTitle != 0);
    setChecked(IDC_SIGNAL_NAME, object_fields::ShowSignalName(object) != 0);
    setText(IDC_DESCRIPTION, description);
    setColour(IDC_LINE_COLOUR, colour);
}

void CConfigMiniChartIndicate::setLogicRows(const QStringList& rows)
{
    if (auto* list = indica_controls::Item<CReportListCtrl>(*this, mini_indicate::IDC_LINE_LIST)) {
        // Emptied first, since SetElmListItem inserts rows and would push the old ones down.
        list->DeleteAllItems();
        for (int r = 0; r < rows.size(); ++r)
            SetElmListItem(r, rows[r]);
    }
}

// The loading shared by signals, regions and fills, whose list has a single row. Current is a
// reference to the dialog's own pointer for the kind, so one body serves all three. Definition
// cannot be deduced from the arguments and has to be named in the call.
template <class Definition, class Object>
bool CConfigMiniChartIndicate::loadOneRowObject(int kind, const QString& name, Object* record, Object*& current)
{
    Definition definition;
    // The null test comes first, so no file is read without a record.
    if (!record || !readLogicDefinition<Definition>(kind, name, definition))
        return false;
    const indica_controls::FillingControls filling(m_nFilling);
    // Set only once the definition has been read, so after a failed load the pointer still names
    // the record loaded before.
    current = record;
    const mini_indicate_logic::Variables variables = mini_indicate_logic::VariablesOf(record->m_params, definition.m_variables);
    showVariableRows(variables.types, variables.names);
    setLogicRows({record->m_logicName});
    showVariableValues(variables.types, variables.values, false);
    showLogicObject(*record, definition.m_description, record->m_color);
    return true;
}

// Adds the signal's position and mark type to the shared loading.
int CConfigMiniChartIndicate::LoadSignalDB_Ctrl(const QString& name, CProperty_SIGNAL* record)
{
    using namespace mini_indicate;
    if (!loadOneRowObject<CDBSubSIGNAL>(kSignal, name, record, m_pCurSignal))
        return 0;
    // The guard inside loadOneRowObject ended when it returned, so the remaining controls need a
    // new one.
    const indica_controls::FillingControls filling(m_nFilling);
    setComboIndex(IDC_SIGNAL_POSITION, object_fields::SignalPos(*record));
    if (auto* type = indica_controls::Item<CSignalTypeComboBox>(*this, IDC_SIGNAL_TYPE))
        type->SetCurSignalStyle(DWORD(object_fields::SignalType(*record)));
    return 1;
}

// Regions and fills have the same pen, rectangle style and draw fields, so one template fills the
// controls for both. It runs after loadOneRowObject and takes its own guard.
template <class Object> void CConfigMiniChartIndicate::showAreaObject(const Object& object)
{
    using namespace mini_indicate;
    const indica_controls::FillingControls filling(m_nFilling);
    setPen(object.m_style, object.m_weight);
    if (auto* rect = indica_controls::Item<CRectStyleComboBox>(*this, IDC_RECT_STYLE))
        rect->SetCurRectStyle(DWORD(object_fields::RectStyle(object)));
    if (auto* draw = indica_controls::Item<CRegionDrawComboBox>(*this, IDC_REGION_DRAW))
        draw->SetCurDrawType(object_fields::RegionDraw(object));
}

int CConfigMiniChartIndicate::LoadRegionDB_Ctrl(const QString& name, CProperty_REGION* record)
{
    if (!loadOneRowObject<CDBSubREGION>(mini_indicate::kRegion, name, record, m_pCurRegion))
        return 0;
    showAreaObject(*record);
    return 1;
}

int CConfigMiniChartIndicate::LoadFillDB_Ctrl(const QString& name, CProperty_FILL* record)
{
    if (!loadOneRowObject<CDBSubFILL>(mini_indicate::kFill, name, record, m_pCurFill))
        return 0;
    showAreaObject(*record);
    return 1;
}

// Does not use loadOneRowObject, because a strategy has four list rows and keeps colour, position
// and type per signal mark.
int CConfigMiniChartIndicate::LoadOptimiDB_Ctrl(const QString& name, CProperty_OPTIMIZE* record)
{
    using namespace mini_indicate;
    CDBSubOPTIMIZE definition;
    if (!record || !readLogicDefinition<CDBSubOPTIMIZE>(kStrategy, name, definition))
        return 0;
    const indica_controls::FillingControls filling(m_nFilling);
    m_pCurOptimize = record;
    // The first mark is current and its values are filled in below, in step with
    // OnClickLogicListNames, which ignores a click on the current row.
    m_nCurOptimizeLine = 0;
    const mini_indicate_logic::Variables variables = mini_indicate_logic::VariablesOf(record->m_params, definition.m_variables);
    showVariableRows(variables.types, variables.names);
    // With true, type 5 counts as a real number: 2.5 shows as "2.5000", where a signal's type 5
    // would be shown without decimals.
    showVariableValues(variables.types, variables.values, true);
    // Buy entry, buy exit, sell entry and sell exit, always all four. The row number is the index
    // into m_lines, so the order must match the record's marks; a strategy with fewer marks still
    // lists every row.
    setLogicRows({QStringLiteral("매수진입"), QStringLiteral("매수청산"), QStringLiteral("매도진입"),
                  QStringLiteral("매도청산")});
    // A strategy without signal marks shows the controls' defaults.
    const COLORREF colour = record->m_lines.isEmpty() ? COLORREF(0x0000FF) : record->m_lines[0].m_color;
    showLogicObject(*record, definition.m_description, colour);
    if (!record->m_lines.isEmpty()) {
        const CProperty_OPTIMIZE::CProperty_OPTIMIZE_SubDB& mark = record->m_lines[0];
        setComboIndex(IDC_SIGNAL_POSITION, object_fields::SignalPos(mark));
        if (auto* type = indica_controls::Item<CSignalTypeComboBox>(*this, IDC_SIGNAL_TYPE))
            type->SetCurSignalStyle(DWORD(object_fields::SignalType(mark)));
    }
    return 1;
}

// Unlike the other loaders, this fills the controls before it reads the definition. After a file
// trouble the pattern is therefore on screen, yet the result is 0 and m_pCurPattern still names
// the previous record.
int CConfigMiniChartIndicate::LoadPatternDB_Ctrl(const QString& name, CProperty_PATTERN* record)
{
    using namespace mini_indicate;
    if (!record)
        return 0;
    const indica_controls::FillingControls filling(m_nFilling);
    ShowANALCtrlList(kPattern);
    setChecked(IDC_TITLE, record->m_showTitle != 0);
    setChecked(IDC_SIGNAL_NAME, object_fields::ShowSignalName(*record) != 0);
    setColour(IDC_LINE_COLOUR, record->m_color);
    setPen(record->m_style, record->m_weight);
    setComboIndex(IDC_PATTERN_SYMBOL, object_fields::PatternDraw(*record));
    setComboIndex(IDC_SIGNAL_POSITION, object_fields::SignalPos(*record));
    setLogicRows({record->m_logicName});
    if (auto* candles = indica_controls::Item<CCandlePTCtrl>(*this, IDC_CANDLE_PATTERN)) {
        // The number of candles is set before the loop gives each one its data by index.
        candles->SetBongNum(int(record->m_candles.size()), 0);
        for (int i = 0; i < record->m_candles.size(); ++i) {
            // The record keeps five times the editor's levels; the division drops toward zero.
            const CProperty_PATTERN::CProperty_PATTERN_SubDB& c = record->m_candles[i];
            // A stored 37 becomes level 7 and -37 becomes -7; the remainder is lost, so
            // multiplying the level by five gives 35, not the stored value.
            candles->SetBongData(i, tagCANDLEPTINFO{-1, c.m_candleValue1 / 5, c.m_candleValue2 / 5,
                                                    c.m_candleValue3 / 5, c.m_candleValue4 / 5});
        }
    }
    CDBSubPATTERN definition;
    const DefinitionRead read = ReadDefinition(kPattern, m_strPathChtSys, m_strPathChtUser, name, definition);
    // The file serves only the description here, as the candles come from the record. Both
    // failures are reported with their own message and end the load.
    if (read == DefinitionRead::Missing || read == DefinitionRead::Damaged) {
        tellFileTrouble(ItemFileMessage(read == DefinitionRead::Missing ? ItemFileStatus::Missing
                                                                         : ItemFileStatus::OpenError));
        return 0;
    }
    // Reached only with a readable definition.
    m_pCurPattern = record;
    setText(IDC_DESCRIPTION, definition.m_description);
    return 1;
}
