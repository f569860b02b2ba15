// The single-page object dialog's loading of an indicator-type object and of the volume:
// the item definition read for the variables' names, the controls of the indicator's layout
// shown, and the record's values put into them. Loading writes nothing into the record.
#include "ChartDialogs/ConfigMiniChartIndicate.h"

#include "compact/MiniIndicateSupport.h"
#include "objects/IndicaControls.h"

#include "ChartDialogs/ItemFiles.h"
#include "ChartDialogs/ObjectFieldNames.h"
#include "ChartDialogs/ObjectTables.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartWidgets/DrawTypeComboBox.h"
#include "ChartWidgets/NumberEditBox.h"
#include "ChartWidgets/ReportListCtrl.h"
#include "ChartWidgets/XListCtrl.h"

#include "platform/Sound.h"

#include <QComboBox>

namespace mini_indicate_load {

using namespace mini_indicate;

// A one-line indicator shows its signal line as a row of its own.
bool HasSignalRow(const CProperty_INDICA& record)
{
    // Every condition has to hold: a plain indicator with exactly one line, neither a box
    // indicator nor "거래대금" (trading value), and not on the market data scale.
    // OnClickLogicListNames relies on the row added for it being row 1.
    return record.m_objectKind == kIndicator && record.m_lines.size() == 1 && !IsBoxIndicator(record.m_logicName)
           && record.m_logicName.compare(QStringLiteral("거래대금"), Qt::CaseInsensitive) != 0
           && record.m_yScaleType != kMarketData;
}

} // namespace mini_indicate_load

// Shows one control per variable by its type: 2 the averaging method combo, 3 the price combo, any
// other the edit box. Types 0, 2 and 3 thus give edit, method and price on the first three rows.
// Rows past the count are not touched, so LoadIndicaDB_Ctrl hides them all beforehand.
void CConfigMiniChartIndicate::showVariableRows(const QList<int>& types, const QStringList& names)
{
    using namespace mini_indicate;
    // Records of more than ten variables show their first ten.
    const qsizetype rows = std::min<qsizetype>({types.size(), names.size(), kVariableRows});
    for (qsizetype k = 0; k < rows; ++k) {
        // The three controls of a row stand in for one another, so all are hidden before the
        // fitting one is shown; the row may have held another type before.
        showItems({IDC_VAR_EDIT[k], IDC_VAR_METHOD[k], IDC_VAR_PRICE[k]}, false);
        const int type = types[k];
        showItems({type == 2 ? IDC_VAR_METHOD[k] : type == 3 ? IDC_VAR_PRICE[k] : IDC_VAR_EDIT[k]}, true);
        setText(IDC_VAR_LABEL[k], names[k]);
        showItems({IDC_VAR_LABEL[k]}, true);
    }
}

// Puts a value into the control that showVariableRows picks for the same type. Visibility is not
// changed here, so a value may also land in a hidden row.
void CConfigMiniChartIndicate::showVariableValue(int row, int type, double value, bool strategy)
{
    using namespace mini_indicate;
    // Callers pass every parameter of a record, which may be more than there are rows; the surplus
    // is dropped here.
    if (row < 0 || row >= kVariableRows)
        return;
    if (type == 2 || type == 3) {
        selectTableEntry(type == 2 ? IDC_VAR_METHOD[row] : IDC_VAR_PRICE[row], type, value);
        return;
    }
    // A strategy's kinds 4 and 5 are whole and real numbers as 0 and 1 are.
    const bool real = type == 1 || (strategy && type == 5);
    // Real numbers get four decimals and the rest none: 2.5 of type 1 shows as "2.5000", 20 of
    // type 0 as "20". The box's input type is set to match below.
    setText(IDC_VAR_EDIT[row], QString::asprintf(real ? "%.4f" : "%.f", value));
    if (auto* edit = indica_controls::Item<CNumberEditBox>(*this, IDC_VAR_EDIT[row]))
        edit->SetType(real ? kRealInput : kWholeInput);
}

// Selects the entry standing for a stored number in the averaging method table (type 2) or the
// price table. Callers pass just types 2 and 3, so everything but 2 can fall to the price table.
void CConfigMiniChartIndicate::selectTableEntry(UINT id, int type, double value)
{
    // A value no entry of the table names selects none (rather than the list's first).
    auto* combo = indica_controls::Item<QComboBox>(*this, id);
    const ObjectTable table = type == 2 ? ObjectTable::MovingAverages : ObjectTable::PriceFields;
    // A value that has no whole part is looked up as -1. When the lookup fails the selection is
    // cleared, so the combo does not go on showing the previous object's choice.
    if (combo && !SelectObjectTableIndex(combo, table, indicator_core::WholePart(value).value_or(-1)))
        combo->setCurrentIndex(-1);
}

void CConfigMiniChartIndicate::showVariableValues(const QList<int>& types, const QList<double>& values, bool strategy)
{
    // Stops at the shorter list, so types and values of unequal length do no harm.
    for (qsizetype k = 0; k < types.size() && k < values.size(); ++k)
        showVariableValue(int(k), types[k], values[k], strategy);
}

// Loads an indicator-type object in a fixed order: read the definition, make the record current,
// hide every optional control, show those of the layout, reset the base lines, then fill in the
// values. Returns 1 when loaded, and 0 for a null record or a file trouble.
int CConfigMiniChartIndicate::LoadIndicaDB_Ctrl(const QString& name, CProperty_INDICA* record)
{
    using namespace mini_indicate;
    if (!record)
        return 0;
    // Other kinds and the market data scale skip the file, so m_dbIndica is not touched for them.
    if (record->m_objectKind == kIndicator && record->m_yScaleType != kMarketData) {
        // A file that cannot be opened leaves the definition read last in use; a damaged one
        // changes nothing at all.
        const DefinitionRead read = ReadDefinition(kIndicator, m_strPathChtSys, m_strPathChtUser, name, m_dbIndica);
        // Both failures return before m_pCurIndica is set, so the record loaded earlier stays
        // current and its controls stay as they are.
        if (read == DefinitionRead::Missing) {
            tellFileTrouble(ItemFileMessage(ItemFileStatus::Missing));
            return 0;
        }
        if (read == DefinitionRead::Damaged) {
            tellFileTrouble(ItemFileMessage(ItemFileStatus::OpenError));
            return 0;
        }
    }
    // LoadIndicaProperty takes a guard of its own on the same counter, so the guards nest.
    const indica_controls::FillingControls filling(m_nFilling);
    m_pCurIndica = record;
    // Row 0 becomes current to match LoadIndicaProperty, which shows the first line's values and
    // selects the first row.
    m_nCurLine = 0;
    const QString& objectName = record->m_logicName;
    const bool averages = indicator_core::IsAverageFamily(objectName);

    showItems(kSignalLine, false);
    // Hides every row, since showVariableRows touches just the rows it fills and a previous object
    // may have had more variables.
    for (int k = 0; k < kVariableRows; ++k)
        showItems({IDC_VAR_LABEL[k], IDC_VAR_EDIT[k], IDC_VAR_METHOD[k], IDC_VAR_PRICE[k]}, false);
    showItems({IDC_GRID_PRICE}, false);
    // The average family shows its periods in a grid, so it gets no variable rows.
    if (!averages) {
        QList<int> types;
        QStringList names;
        // A row needs a type from the record and a name from the definition; with 4 parameters and
        // 3 named variables, 3 rows appear.
        const qsizetype rows = std::min(m_dbIndica.m_variables.size(), record->m_params.size());
        for (qsizetype k = 0; k < rows; ++k) {
            types << record->m_params[k].m_data;
            names << m_dbIndica.m_variables[k].m_name;
        }
        showVariableRows(types, names);
    }

    if (auto* lines = indica_controls::Item<CReportListCtrl>(*this, IDC_LINE_LIST))
        lines->DeleteAllItems();
    // Hidden for every object first; the branches below show again what the layout needs.
    // IDC_PERIOD_SIGNAL, for one, comes back for averages and for indicators with a band, so this
    // step must stay ahead of them.
    showItems({IDC_SIGNAL_NAME, IDC_PERIOD_SIGNAL, IDC_CLOSE_RATIO, IDC_MAX_MIN, IDC_FILL_BAND, IDC_SIGNAL_BUY_SELL},
              false);
    showItems(kVolumeControls, false);
    showItems(kVolumeSameColours, false);
    showItems(kLogicControls, false);
    // Enabled again here because the controls are shared by all kinds of object the dialog loads.
    enableItems({IDC_LINE_COLOUR, IDC_LINE_STYLE, IDC_LINE_WEIGHT}, true);
    showItems(kSpreadControls, record->m_objectKind == kCompareAnalysis && record->m_yScaleType == kSpread);
    // Ten-row averages have a title set of their own, and LoadIndicaProperty picks the IDC_NAME
    // controls over the IDC_TITLE ones by the same test. The two choices must agree, or values
    // would go into hidden controls.
    showItems(kAverageTitleSet, indicator_core::IsTenRowAverage(objectName));

    // The two branches are opposites: what one shows of the grid, line list, line controls and
    // title set the other hides. A control added to one branch needs its counterpart in the other,
    // or it stays visible after switching objects.
    if (averages) {
        showItems({IDC_LINE_LIST, IDC_CONDITION_GROUP}, false);
        showItems(kLineControls, false);
        showItems(kTitleSet, false);
        showItems({IDC_MA_GRID, IDC_PERIOD_SIGNAL, IDC_BASIC_GROUP, IDC_SIGNAL_CALC_LABEL, IDC_SIGNAL_CALC,
                   IDC_MA_PRESET_GROUP},
                  true);
        showItems({IDC_CLOSE_RATIO}, indicator_core::IsTenRowAverage(objectName));
        // "거래량이동평균" is the volume moving average; it gets no choice of price field.
        showItems({IDC_GRID_PRICE}, objectName != QStringLiteral("거래량이동평균"));
        // A ribbon shows the net controls in place of the presets, never both.
        const bool net = indicator_core::IsRibbon(objectName);
        showItems(kNetControls, net);
        showItems(IDC_MA_PRESET, !net);
    } else {
        showItems({IDC_MA_GRID}, false);
        if (HasBand(objectName, record->m_specialIndicator))
            showItems({IDC_FILL_BAND, IDC_PERIOD_SIGNAL}, true);
        showItems({IDC_LINE_LIST, IDC_CONDITION_GROUP, IDC_BASIC_GROUP}, true);
        showItems(kLineControls, true);
        showItems(kTitleSet, true);
        showItems({IDC_MA_PRESET_GROUP}, false);
        showItems(IDC_MA_PRESET, false);
        showItems(kNetControls, false);
    }

    // The map, the current base and the base list all describe the base lines of the object shown
    // before, so they are reset together.
    m_mapBaseRow.Clear();
    m_nCurBase = -1;
    if (auto* bases = indica_controls::Item<CReportListCtrl>(*this, IDC_BASE_LIST))
        bases->DeleteAllItems();
    // The plain base line is the starting choice of the three, which fits the OnLogicRadioBaseLine
    // call at the end of LoadIndicaProperty.
    setChecked(IDC_BASE_LINE, true);
    setChecked(IDC_BASE_UPPER, false);
    setChecked(IDC_BASE_LOWER, false);
    clearBasePane();
    enableBasePane(!averages);

    // Comes last: filling in the values relies on the emptied lists, the reset rows and the layout
    // set up above.
    LoadIndicaProperty(record);
    return 1;
}

// Puts the record's values into the controls LoadIndicaDB_Ctrl has laid out. It appends to the
// line list without emptying it, so the list must be empty on entry.
void CConfigMiniChartIndicate::LoadIndicaProperty(CProperty_INDICA* record)
{
    using namespace mini_indicate;
    using namespace mini_indicate_load;
    if (!record)
        return;
    const indica_controls::FillingControls filling(m_nFilling);
    const QString& name = record->m_logicName;
    const bool averages = indicator_core::IsAverageFamily(name);
    // -1 stands for the default number of decimals. It ticks the box, disables the spin and shows
    // "0"; a stored 2 clears the box, enables the spin and shows "2".
    const bool defaultDecimals = record->m_floatingPoint == -1;
    const bool tenRows = indicator_core::IsTenRowAverage(name);
    setChecked(tenRows ? IDC_NAME_DEFAULT_DECIMALS : IDC_DEFAULT_DECIMALS, defaultDecimals);
    enableItems({tenRows ? IDC_NAME_DECIMALS_SPIN : IDC_DECIMALS_SPIN}, !defaultDecimals);
    setText(tenRows ? IDC_NAME_DECIMALS : IDC_DECIMALS,
            defaultDecimals ? QStringLiteral("0") : QString::number(record->m_floatingPoint));
    setChecked(tenRows ? IDC_NAME : IDC_TITLE, record->m_showTitle != 0);
    setComboIndex(tenRows ? IDC_NAME_DISPLAY : IDC_TITLE_DISPLAY, record->m_titleDisplayType);

    if (!averages) {
        // Line names may hold placeholders for the variables. They are expanded with this list,
        // made from the definition's variables and the record's parameters.
        const QList<indicator_core::PlaceholderVariable> variables = indicator_core::PlaceholderVariables(
            m_dbIndica.m_variables, record->m_params, indicator_core::PlaceholderValues::Definition);
        const qsizetype lineCount = record->m_lines.size();
        for (qsizetype i = 0; i < lineCount; ++i) {
            const QString& lineName = record->m_lines[i].m_lineName;
            // A single line without a name is listed under the indicator's own name, so its row is
            // not blank.
            const QString text = lineCount == 1 && lineName.isEmpty() ? name : lineName;
            SetElmListItem(int(i),
                           indicator_core::ExpandPlaceholders(text, variables, indicator_core::kNoLengthLimit).text);
        }
        if (record->m_yScaleType == kSpread) {
            setText(IDC_SPREAD_ITEM_LABEL, QStringLiteral("x ") + (m_pChart ? m_pChart->m_data.m_itemName : QString()));
            // Works on a copy because remove() changes the string in place and name refers to the
            // record's own. "ABC_Spread" gives the label "x ABC".
            setText(IDC_SPREAD_OTHER_LABEL, QStringLiteral("x ") + QString(name).remove(QStringLiteral("_Spread")));
            setText(IDC_SPREAD1, indicator_core::SpreadText(record->m_calculationValue1));
            setText(IDC_SPREAD2, indicator_core::SpreadText(record->m_calculationValue2));
            setComboIndex(IDC_SPREAD_OPERATOR, record->m_calculationInfo);
        }
        // Goes directly below the single line at row 0, which makes it row 1, the row
        // OnClickLogicListNames takes for the signal line.
        if (HasSignalRow(*record))
            SetElmListItem(1, QStringLiteral("Signal"));
        if (auto* list = indica_controls::Item<CReportListCtrl>(*this, IDC_LINE_LIST)) {
            list->setFocus();
            if (list->GetItemCount() > 0)
                list->setCurrentItem(list->Row(0));
        }
        auto* drawTypes = indica_controls::Item<CDrawTypeComboBox>(*this, IDC_DRAW_TYPE);
        if (drawTypes) {
            // Series drawn like a price offer the price draw types only.
            const bool priceLike = record->m_objectKind == kCompare || record->m_objectKind == kMarket
                                   || IsBoxIndicator(name);
            if (priceLike) {
                // The number of entries tells which set the combo holds: two for the price types,
                // more for the full set. The list is rebuilt only when the wrong set is in it.
                if (drawTypes->count() > 2) {
                    drawTypes->SetDrawTypeCycle(1);
                    drawTypes->SetDefaultDrawTypes(5, 0);
                }
                // A box indicator's draw type cannot be changed, so the combo shows it disabled.
                if (IsBoxIndicator(name))
                    drawTypes->setEnabled(false);
            } else {
                // Undoes the disabling by a box indicator loaded earlier.
                drawTypes->setEnabled(true);
                if (drawTypes->count() == 2) {
                    drawTypes->SetDrawTypeCycle(0);
                    drawTypes->SetDefaultDrawTypes(5, 0);
                }
            }
        }
        const bool band = HasBand(name, record->m_specialIndicator);
        if (band)
            setChecked(IDC_PERIOD_SIGNAL, object_fields::PeriodSignal(*record) != 0);
        // A record without lines has no line to show.
        if (lineCount > 0) {
            // The first line is shown directly, in step with m_nCurLine being 0. Its draw type is
            // selected after the list was set up above, so the right entries are there to select
            // from.
            const CProperty_INDICA::CProperty_INDICA_SubDB& first = record->m_lines[0];
            setColour(IDC_LINE_COLOUR, first.m_color);
            setPen(first.m_style, first.m_weight);
            if (drawTypes)
                drawTypes->SetCurDrawType(first.m_drawType);
            showDrawOptions(first.m_drawType, object_fields::DrawOption(first), object_fields::DrawOption2(first));
        }
        if (band)
            setChecked(IDC_FILL_BAND, object_fields::FillBand(*record) != 0);
    } else {
        // Averages have no single line to edit, so the options of a draw type shown before are
        // cleared away and the grid takes one row per period.
        showItems(kDrawOptions, false);
        if (auto* grid = indica_controls::Item<CXListCtrl>(*this, IDC_MA_GRID))
            grid->DeleteAllItems();
        const QList<indicator_core::PeriodRow> rows = indicator_core::PeriodRows(*record);
        for (int row = 0; row < rows.size(); ++row)
            AddXListRowInfo(row, rows[row].drawn, rows[row].period, rows[row].colour, rows[row].thickness);
        setChecked(IDC_PERIOD_SIGNAL, object_fields::PeriodSignal(*record) != 0);
        // Of the average family, just "가격이동평균" (the price moving average) fills the close ratio
        // box.
        if (name == QStringLiteral("가격이동평균"))
            setChecked(IDC_CLOSE_RATIO, object_fields::MARatio(*record) != 0);
    }

    for (qsizetype k = 0; k < record->m_params.size(); ++k) {
        const CProperty_INDICA::CProperty_INDICA_Param& param = record->m_params[k];
        // An average's method and price belong to the whole grid, so types 2 and 3 go to the
        // combos beside it and not to variable rows. A method stored as parameter 0 thus lands in
        // IDC_SIGNAL_CALC, whatever its index.
        if (averages && (param.m_data == 2 || param.m_data == 3))
            selectTableEntry(param.m_data == 2 ? IDC_SIGNAL_CALC : IDC_GRID_PRICE, param.m_data, param.m_value);
        else
            showVariableValue(int(k), param.m_data, param.m_value, false);
    }
    // Without base lines the pane stays as LoadIndicaDB_Ctrl cleared it.
    if (!record->m_baseLines.isEmpty())
        OnLogicRadioBaseLine();
}

// Shows the volume's controls, finds the chart's volume and fills the controls from it. The layout
// changes even when no volume is found; the result is then 0 and m_nOrgYLayer keeps its value.
int CConfigMiniChartIndicate::LoadVolume_Ctrl()
{
    using namespace mini_indicate;
    const indica_controls::FillingControls filling(m_nFilling);
    ShowVolumeCtrlList();
    if (!m_pChart)
        return 0;
    int found = -1;
    // The first layer with a volume wins; found stops the loop.
    for (int i = 0; i < m_pChart->GetYLayerSize() && found < 0; ++i) {
        const CProperty_YLAYER* layer = m_pChart->GetYLayer(i);
        // A null or unnamed layer ends the search, so later layers are not looked at.
        if (!layer || layer->GetName().isEmpty())
            return 0;
        // Both the flag and the object are required, and the dereference below depends on it.
        if (layer->m_hasVolume == 1 && layer->m_volume)
            found = i;
    }
    if (found < 0)
        return 0;
    m_nOrgYLayer = found;
    const CProperty_VOLUME& v = *m_pChart->GetYLayer(found)->m_volume.get();
    // Has to be set before the type's handler is called at the end, because that handler stores
    // whatever the combo shows; an earlier call would store the previous selection.
    setComboIndex(IDC_VOLUME_TYPE, v.m_volumeOption2);
    setComboIndex(IDC_VOLUME_CONDITION, v.m_volumeOption3);
    // The labels of variable rows 2 and 3, counted from 0, are borrowed as captions for type and
    // display method. A later indicator load hides them and sets its own names.
    setText(IDC_VAR_LABEL[2], QStringLiteral("타입"));
    setText(IDC_VAR_LABEL[3], QStringLiteral("표현방법"));
    // Options 4, 5 and 6 are the line's colour, style and width, the same fields OnCloseUp and
    // onPenChosen write. A change to this mapping must be made in all three places.
    setColour(IDC_LINE_COLOUR, COLORREF(v.m_volumeOption4));
    setPen(v.m_volumeOption5, v.m_volumeOption6);
    setChecked(IDC_TITLE, v.m_volumeOption9 != 0);
    setChecked(IDC_MAX_MIN, v.m_volumeOption7 != 0);
    setChecked(IDC_VOLUME_3D, v.m_volumeOption11 != 0);
    setChecked(IDC_VOLUME_LAST_VALUE, v.m_volumeOption12 != 0);
    setChecked(IDC_VOLUME_UP_FILL, v.m_barGroup1Fill != 0);
    setChecked(IDC_VOLUME_DOWN_FILL, v.m_barGroup2Fill != 0);
    setChecked(IDC_VOLUME_SAME_FILL, v.m_barGroup3Fill != 0);
    // Group 1 is for rising bars, 2 for falling and 3 for unchanged ones, each as outline then
    // inside. OnCloseUp stores by the same pairs.
    setColour(IDC_VOLUME_UP1, v.m_barGroup1OutlineColor);
    setColour(IDC_VOLUME_UP2, v.m_barGroup1InsideColor);
    setColour(IDC_VOLUME_DOWN1, v.m_barGroup2OutlineColor);
    setColour(IDC_VOLUME_DOWN2, v.m_barGroup2InsideColor);
    setColour(IDC_VOLUME_SAME1, v.m_barGroup3OutlineColor);
    setColour(IDC_VOLUME_SAME2, v.m_barGroup3InsideColor);
    // The type's handler: it stores the type the combo shows, the record's own.
    OnSelchangePropVolumeComboType();
    return 1;
}

// Takes type and condition from the combos, not from the record, so the rules follow what is on
// screen.
void CConfigMiniChartIndicate::showVolumeTypeRules()
{
    using namespace mini_indicate;
    ChangeVolumeTypeCtrl(indica_controls::ComboIndex(*this, IDC_VOLUME_TYPE),
                         indica_controls::ComboIndex(*this, IDC_VOLUME_CONDITION));
}

// Inserts a row and does not replace one, so callers empty the list first and add rows in
// ascending order. A second fill without that would leave the old rows in place.
void CConfigMiniChartIndicate::SetElmListItem(int row, const QString& text)
{
    if (auto* list = indica_controls::Item<CReportListCtrl>(*this, mini_indicate::IDC_LINE_LIST))
        list->InsertItem(row, text);
}

// Inserts like SetElmListItem; LoadIndicaDB_Ctrl empties this list for each new object.
void CConfigMiniChartIndicate::SetBaseListItem(int row, const QString& text)
{
    if (auto* list = indica_controls::Item<CReportListCtrl>(*this, mini_indicate::IDC_BASE_LIST))
        list->InsertItem(row, text);
}
