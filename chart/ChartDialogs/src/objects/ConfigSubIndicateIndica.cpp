// The objects page's indicator display: the item record of the selected indicator-type
// object read, the control groups its kind and name call for shown, and its settings
// written into them.
#include "ChartDialogs/ConfigSubIndicate.h"

#include "config/NumberSpinCtrl.h"
#include "config/charttype/ChartTypeFields.h"
#include "objects/IndicaControls.h"

#include "ChartDialogs/ConfigSubIndicateIds.h"
#include "ChartDialogs/ItemFiles.h"
#include "ChartDialogs/MarketItemFile.h"
#include "ChartDialogs/ObjectTables.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/MarketCodes.h"
#include "ChartWidgets/ColorListCtrl.h"
#include "ChartWidgets/DrawTypeComboBox.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"
#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/NumberEditBox.h"
#include "ChartWidgets/ReportListCtrl.h"

#include "platform/Sound.h"

namespace indica_display {

using namespace indicate_page;
using namespace indica_controls;

// The number of control sets for variables. Both showVariableSlots and loadVariableValues use it
// to keep from indexing past the slot arrays.
constexpr int kVariableSlots = 10;
// The number edits' input types: digits only, and a signed real number.
constexpr int kWholeInput = 2;
constexpr int kRealInput = 1;
// The value scales the display tells apart.
constexpr int kCompareScale = 4;
constexpr int kNewsScale = 7;
constexpr int kSpreadScale = 9;

bool IsBoxIndicator(const QString& name)
{
    // The whole name has to match; only the case of the letters is ignored.
    return name.compare(QStringLiteral("Box지표"), Qt::CaseInsensitive) == 0;
}

// The controls of the draw types' options.
constexpr std::initializer_list<UINT> kDrawOptions = {IDC_DRAW_COLOUR2, IDC_DRAW_COLOUR1, IDC_MARKER,   IDC_DRAW_BASE,
                                                      IDC_BAR_BASE,     IDC_DRAW_FORM_LABEL, IDC_DRAW_FILL, IDC_DRAW_FILL2};

// The definition's lines and settings from a comparison analysis's defaults.
void TakeCompDefaults(CDBSubINDICA& definition, const MarketItemSettings& settings)
{
    // The old lines are cleared first, since the definition is the page's lasting record and would
    // otherwise pile up lines from one object to the next. Only two of the sub types are carried
    // over.
    definition.m_lines.clear();
    for (const MarketItemLine& from : settings.lines) {
        CDBSubINDICA_ELM line;
        line.m_lineName = from.strName;
        line.m_color = from.crColor;
        line.m_lineStyle = from.nStyle;
        line.m_lineThickness = from.nWeight;
        line.m_drawType = from.nDrawType;
        line.m_subType1 = from.nSubType;
        line.m_subType2 = from.nSubType2;
        definition.m_lines.append(line);
    }
    definition.m_decimalPlaces = settings.nFloatPoint;
    definition.m_showTitle = settings.bTitle;
    definition.m_listChoice = settings.nTitleObjDsp; // the title display
    // The variables are replaced in the same way, so none of a previous indicator's remain for the
    // placeholders in line names.
    definition.m_variables.clear();
    for (const MarketItemVar& from : settings.vars)
        definition.m_variables.append({from.strName, from.nData, from.dValue});
}

} // namespace indica_display

// Fills m_dbIndica for the object about to be shown. Indicators read their item file, comparison
// analyses take the market item defaults, and others get an empty record. False means the user was
// told of a failure and m_dbIndica still holds the previous record, so the caller must leave the
// page alone.
bool CConfigSubIndicate::readIndicaDefinition(const QString& name, const CProperty_INDICA& record)
{
    using namespace indica_display;
    // An indicator on the news scale skips the file and ends up with the empty record at the
    // bottom.
    if (record.m_objectKind == kIndicatorKind && record.m_yScaleType != kNewsScale) {
        const QString path = FindItemFile(&GetPath_Logic_Indica, m_strPathChtSys, m_strPathChtUser, name,
                                          QStringLiteral(".ind"));
        if (path.isEmpty()) {
            DisplayUserMessage(ItemFileMessage(ItemFileStatus::Missing), kMessageTime);
            MessageBeep(0xFFFFFFFF);
            return false;
        }
        // A damaged file changes nothing: the record is read whole beside the shown one and
        // takes its place only then (a read that fails stops half way through).
        CDBSubINDICA loaded;
        // Read into the local first and copied only on success.
        const ItemFileStatus status = LoadItemRecord(path, loaded);
        if (status != ItemFileStatus::Ok) {
            MessageBeep(0xFFFFFFFF);
            DisplayUserMessage(ItemFileMessage(status), kMessageTime);
            return false;
        }
        m_dbIndica.CopyDataBase(&loaded);
        return true;
    }
    if (record.m_objectKind == kCompareAnalysisKind) {
        MarketItemSettings settings;
        // The number of lines goes along so that the defaults can be made to suit the object.
        const ItemFileStatus status = CMarketItemFile(m_strPathChtSys, m_strPathChtUser)
                                          .ReadComp(record.m_yScaleType, int(record.m_lines.size()), settings);
        // Only a file that cannot be opened stops the display. Missing defaults are no failure
        // here: an object with three lines then gets three default entries.
        if (status == ItemFileStatus::OpenError) {
            MessageBeep(0xFFFFFFFF);
            DisplayUserMessage(ItemFileMessage(status), kMessageTime);
            return false;
        }
        // A scale without defaults reads as the defaults.
        if (status == ItemFileStatus::Missing)
            settings.lines = QList<MarketItemLine>(record.m_lines.size());
        TakeCompDefaults(m_dbIndica, settings);
        return true;
    }
    // An object without an item record shows nothing of the previous object's record.
    const CDBSubINDICA none;
    m_dbIndica.CopyDataBase(&none);
    return true;
}

// Each variable has a label and three controls in one place, of which one is shown according to
// its type. Calling with shown false hides the set.
void CConfigSubIndicate::showVariableSlots(const CProperty_INDICA& record, bool shown)
{
    using namespace indica_display;
    const qsizetype count = record.m_params.size();
    // With more variables than slots, none is shown.
    if (count > kVariableSlots)
        return;
    // Runs from the last variable to the first. The test comes before the decrement, so the body
    // sees count - 1 down to 0 and a count of 0 skips it.
    for (qsizetype k = count; k-- > 0;) {
        showControls({IDC_VAR_EDIT[k], IDC_VAR_METHOD[k], IDC_VAR_PRICE[k]}, false);
        if (!shown) {
            showControls({IDC_VAR_LABEL[k]}, false);
            continue;
        }
        const int type = record.m_params[k].m_data;
        // Type 2 chooses an averaging method and type 3 a price field, each from a combo; other
        // types are typed into the edit.
        showControls({type == 2 ? IDC_VAR_METHOD[k] : type == 3 ? IDC_VAR_PRICE[k] : IDC_VAR_EDIT[k]}, true);
        setText(IDC_VAR_LABEL[k], record.m_params[k].m_name);
        showControls({IDC_VAR_LABEL[k]}, true);
    }
}

// Shows one indicator-type object on the page and answers 1, or 0 when there is none or its
// definition cannot be read. Visibility is settled first, hiding what another object may have left
// and then showing what this one needs; LoadIndicaProperty fills in the values afterwards.
int CConfigSubIndicate::LoadIndicaDB_Ctrl(const QString& name, CProperty_INDICA* record)
{
    using namespace indica_display;
    // Nothing on the page has been touched yet, so after a failed read the previous object stays
    // on show and m_pCurIndica still matches it.
    if (!record || !readIndicaDefinition(name, *record))
        return 0;
    // Lives until the method returns and so covers the nested LoadIndicaProperty call, which holds
    // another of its own.
    const FillingControls filling(m_nFilling);
    m_pCurIndica = record;
    m_nCurLine = 0;
    // The item file was looked up by the name passed in, while the layout follows the name the
    // record itself holds.
    const QString& objectName = record->m_logicName;
    const bool averages = indicator_core::IsAverageFamily(objectName);

    // All slots are hidden first because the previous object may have had more variables: after
    // one with five, an object with two would otherwise keep three stale slots.
    for (size_t k = 0; k < IDC_VAR_LABEL.size(); ++k)
        showControls({IDC_VAR_LABEL[k], IDC_VAR_EDIT[k], IDC_VAR_METHOD[k], IDC_VAR_PRICE[k]}, false);
    showControls({IDC_SIGNAL_CALC, IDC_SIGNAL_CALC_LABEL, IDC_SIGNAL_PERIOD, IDC_SIGNAL_PERIOD_SPIN,
                  IDC_SIGNAL_PERIOD_LABEL, IDC_GRID_PRICE, IDC_INVESTOR_MODE, IDC_INVESTOR_UNIT, IDC_ACCOUNT},
                 false);
    // The label's text is set anew on each display, so a change made for another object does not
    // last.
    setText(IDC_LINE_WEIGHT_LABEL, QStringLiteral("굵기"));
    // The family's variables are edited with the method and price combos of the grid.
    if (!averages)
        showVariableSlots(*record, true);
    if (auto* lines = Item<CReportListCtrl>(*this, IDC_LINE_LIST))
        lines->DeleteAllItems();
    // This list hides the controls of all the other kinds and must stay ahead of the showing
    // below. The band controls and the shared Y axis are in it and are turned on again later for
    // the objects that have them.
    showControls({IDC_SIGNAL_NAME,   IDC_PERIOD_SIGNAL,   IDC_CLOSE_RATIO,     IDC_MAX_MIN,      IDC_VOLUME_3D,
                  IDC_VOLUME_LAST_VALUE, IDC_VOLUME_UP_FILL, IDC_VOLUME_DOWN_FILL, IDC_VOLUME_SAME_FILL,
                  IDC_FILL_BAND,     IDC_OPEN_PROFIT,     IDC_ENTRY_EXIT,      IDC_SIGNAL_BUY_SELL, IDC_SHARE_Y,
                  IDC_VOLUME_TYPE,   IDC_VOLUME_CONDITION, IDC_SIGNAL_POSITION, IDC_SIGNAL_TYPE,  IDC_RECT_STYLE,
                  IDC_REGION_DRAW,   IDC_PATTERN_OPTION,  IDC_PATTERN_SYMBOL,  IDC_STRATEGY_STYLE, IDC_STRATEGY_WEIGHT,
                  IDC_CANDLE_PATTERN, IDC_LINE_PATTERN,   IDC_DESCRIPTION,     IDC_VOLUME_UP1,   IDC_VOLUME_UP2,
                  IDC_VOLUME_DOWN1,  IDC_VOLUME_DOWN2,    IDC_VOLUME_SAME1,    IDC_VOLUME_SAME2, IDC_BAND_UP,
                  IDC_BAND_DOWN,     IDC_RISE_COLOUR,     IDC_FALL_COLOUR,     IDC_DRAW_BASE_LABEL, IDC_BAND_LABEL,
                  IDC_RISE_LABEL,    IDC_FALL_LABEL,      IDC_STRATEGY_STYLE_LABEL, IDC_STRATEGY_WEIGHT_LABEL,
                  IDC_SHARE_LIST},
                 false);
    Enable(*this, {IDC_LINE_COLOUR, IDC_LINE_STYLE, IDC_LINE_WEIGHT}, true);
    // Shown or hidden in one call from the condition, so the spread's controls also go away when
    // another object follows a spread.
    showControls({IDC_SPREAD_LABEL, IDC_SPREAD_LABEL2, IDC_SPREAD1, IDC_SPREAD2, IDC_SPREAD_OPERATOR},
                 record->m_objectKind == kCompareAnalysisKind && record->m_yScaleType == kSpreadScale);
    showControls({IDC_NAME, IDC_NAME_DEFAULT_DECIMALS, IDC_NAME_DISPLAY, IDC_NAME_DECIMALS, IDC_NAME_DECIMALS_SPIN},
                 indicator_core::IsTenRowAverage(objectName));
    if (averages) {
        showAverageLayout(objectName);
    } else {
        showControls({IDC_MA_GRID}, false);
        // The band's controls belong to the Ichimoku indicator and to records whose special
        // indicator value is 2. LoadIndicaProperty uses the same condition to fill them, so the
        // two have to be changed together.
        showControls({IDC_FILL_BAND, IDC_PERIOD_SIGNAL, IDC_BAND_UP, IDC_BAND_DOWN, IDC_BAND_LABEL},
                     objectName == QStringLiteral("일목균형지표") || record->m_specialIndicator == 2);
        showControls({IDC_LINE_LIST, IDC_LINE_COLOUR, IDC_LINE_STYLE, IDC_LINE_WEIGHT, IDC_DRAW_TYPE,
                      IDC_LINE_COLOUR_LABEL, IDC_LINE_STYLE_LABEL, IDC_LINE_WEIGHT_LABEL, IDC_DRAW_TYPE_LABEL,
                      IDC_CONDITION_GROUP, IDC_BASIC_GROUP, IDC_TITLE, IDC_DEFAULT_DECIMALS, IDC_TITLE_DISPLAY,
                      IDC_DECIMALS, IDC_DECIMALS_SPIN},
                     true);
        // The averages' presets and the net's range are hidden here because an average shown
        // before may have left them visible.
        showControls({IDC_MA_PRESET_GROUP, IDC_MA_PRESET[0], IDC_MA_PRESET[1], IDC_MA_PRESET[2], IDC_MA_PRESET[3],
                      IDC_MA_PRESET[4], IDC_MA_PRESET[5], IDC_MA_START_LABEL, IDC_MA_END_LABEL, IDC_MA_STEP_LABEL,
                      IDC_MA_START, IDC_MA_END, IDC_MA_STEP, IDC_MA_START_SPIN, IDC_MA_END_SPIN, IDC_MA_STEP_SPIN,
                      IDC_MA_RENEW},
                     false);
    }

    // The base values: the list of lines, emptied until the values fill it.
    m_mapBaseRow.Clear();
    // No base value is selected until the list is filled, so -1 goes with the emptied row map.
    m_nCurBase = -1;
    if (auto* bases = Item<CReportListCtrl>(*this, IDC_BASE_LIST))
        bases->DeleteAllItems();
    // The three choices are set together, with the plain line chosen, so that exactly one is
    // checked.
    setChecked(IDC_BASE_LINE, 1);
    setChecked(IDC_BASE_UPPER, 0);
    setChecked(IDC_BASE_LOWER, 0);
    clearBaseValue();
    // One list serves both showing and enabling, so a control added to the base value group gets
    // both.
    const std::initializer_list<UINT> baseEditing = {IDC_BASE_LIST,  IDC_BASE_VALUE, IDC_BASE_COLOUR, IDC_BASE_STYLE,
                                                     IDC_BASE_WEIGHT, IDC_BASE_CALC, IDC_BASE_LINE,   IDC_BASE_UPPER,
                                                     IDC_BASE_LOWER, IDC_BASE_ADD,  IDC_BASE_DELETE, IDC_BASE_DELETE_ALL};
    showControls(baseEditing, true);
    showControls({IDC_BASE_VALUE_LABEL, IDC_BASE_CALC_LABEL, IDC_BASE_COLOUR_LABEL, IDC_BASE_STYLE_LABEL,
                  IDC_BASE_WEIGHT_LABEL},
                 true);
    // A page that only shows the chart (design mode over bound data) stays read-only.
    Enable(*this, baseEditing, !averages && !(m_bDesignMode && m_bDataBinding));

    // Comes last, because it shows further controls that the hiding above would take away again.
    LoadIndicaProperty(record);
    return 1;
}

// Writes the record's values into the controls. It reads the record only, and relies on
// LoadIndicaDB_Ctrl for the layout and for m_dbIndica.
void CConfigSubIndicate::LoadIndicaProperty(CProperty_INDICA* record)
{
    using namespace indica_display;
    if (!record)
        return;
    const FillingControls filling(m_nFilling);
    const QString& name = record->m_logicName;
    const bool averages = indicator_core::IsAverageFamily(name);
    // A value of -1 means the default number of decimals. The check is then set, the edit shows 0
    // and the spin is disabled; a stored 2 shows "2" with the spin enabled.
    const bool defaultDecimals = record->m_floatingPoint == -1;
    const QString decimals = defaultDecimals ? QStringLiteral("0") : QString::number(record->m_floatingPoint);
    // Two sets of the same controls exist, one for the ten-row averages and one for the rest. The
    // lambda keeps their filling alike, and only the ids differ.
    const auto showDecimals = [&](UINT check, UINT spin, UINT edit, UINT title, UINT display) {
        setChecked(check, defaultDecimals ? 1 : 0);
        Enable(*this, {spin}, !defaultDecimals);
        setText(edit, decimals);
        setChecked(title, record->m_showTitle);
        setComboIndex(display, record->m_titleDisplayType);
    };
    if (indicator_core::IsTenRowAverage(name))
        showDecimals(IDC_NAME_DEFAULT_DECIMALS, IDC_NAME_DECIMALS_SPIN, IDC_NAME_DECIMALS, IDC_NAME, IDC_NAME_DISPLAY);
    else
        showDecimals(IDC_DEFAULT_DECIMALS, IDC_DECIMALS_SPIN, IDC_DECIMALS, IDC_TITLE, IDC_TITLE_DISPLAY);

    if (averages) {
        loadAverageValues(*record);
    } else {
        if (record->m_objectKind == kCycleKind)
            loadMarketItemValues(*record);
        loadSpreadValues(*record);
        auto* list = Item<CReportListCtrl>(*this, IDC_LINE_LIST);
        const qsizetype lineCount = record->m_lines.size();
        if (list && lineCount > 0) {
            // Line names may hold placeholders for the variables. Their values are taken from the
            // definition in m_dbIndica, which is why that had to be read before.
            const QList<indicator_core::PlaceholderVariable> variables = indicator_core::PlaceholderVariables(
                m_dbIndica.m_variables, record->m_params, indicator_core::PlaceholderValues::Definition);
            for (qsizetype i = 0; i < lineCount; ++i) {
                const CProperty_INDICA::CProperty_INDICA_SubDB& line = record->m_lines[i];
                // A single line without a name is listed under the indicator's own name, so its
                // row is not blank. With several lines an empty name stays empty.
                const QString text = lineCount == 1 && line.m_lineName.isEmpty() ? name : line.m_lineName;
                SetElmListItem(int(i), indicator_core::ExpandPlaceholders(text, variables).text, line.m_lineValue3);
            }
            // A one-line indicator's signal line has a row of its own.
            if (record->m_objectKind == kIndicatorKind && lineCount == 1 && !IsBoxIndicator(name)
                && name.compare(QStringLiteral("거래대금"), Qt::CaseInsensitive) != 0
                && GetOptionPacketIndex(name) < 0 && record->m_yScaleType != kNewsScale)
                SetElmListItem(1, QStringLiteral("Signal"), record->m_signalSetting15);
            list->setFocus();
            list->setCurrentItem(list->Row(0));
            const CProperty_INDICA::CProperty_INDICA_SubDB& first = record->m_lines[0];
            setColour(IDC_LINE_COLOUR, first.m_color);
            if (auto* style = Item<CLineStyleComboBox>(*this, IDC_LINE_STYLE))
                style->SetCurLineStyle(DWORD(first.m_style));
            if (auto* weight = Item<CLineThickComboBox>(*this, IDC_LINE_WEIGHT))
                weight->SetCurLineThick(first.m_weight);

            // Series drawn like a price offer the price draw types only.
            auto* drawTypes = Item<CDrawTypeComboBox>(*this, IDC_DRAW_TYPE);
            const bool priceLike = record->m_objectKind == kCompareKind || record->m_objectKind == kMarketKind
                                   || IsBoxIndicator(name);
            if (drawTypes) {
                if (priceLike) {
                    // The number of entries tells which set the combo holds: two for the price
                    // types, more for the full set. It is rebuilt only on a change of set, not for
                    // each object shown.
                    if (drawTypes->count() > 2) {
                        drawTypes->SetDrawTypeCycle(1);
                        drawTypes->SetDefaultDrawTypes(5, 0);
                    }
                    // The Box indicator's draw type is shown but cannot be changed.
                    drawTypes->setEnabled(!IsBoxIndicator(name));
                } else {
                    drawTypes->setEnabled(true);
                    if (drawTypes->count() == 2) {
                        drawTypes->SetDrawTypeCycle(0);
                        drawTypes->SetDefaultDrawTypes(5, 0);
                    }
                }
                // Selected only after the combo may have been rebuilt, since a rebuild replaces
                // the entries.
                drawTypes->SetCurDrawType(first.m_drawType);
            }
            // The same condition as in LoadIndicaDB_Ctrl, which made these controls visible.
            const bool band = name == QStringLiteral("일목균형지표") || record->m_specialIndicator == 2;
            if (band)
                setChecked(IDC_PERIOD_SIGNAL, record->m_nmaPeriodSignal);
            // A compared item on a chart of single ticks is drawn with two colours.
            const CProperty_BASE* chart = GetChart();
            // All of it must hold: a compared item, a chart, period type 0, a unit of 1 and a tick
            // kind of 0. The chart is tested before its fields are read.
            const bool oneTick = record->m_objectKind == kCompareKind && chart && chart_type::PeriodType(*chart) == 0
                                 && chart_type::PeriodUnit(*chart) == 1 && chart_type::OneTickKind(*chart) == 0;
            // In the single tick case the options of draw type 2 are shown whatever the line has
            // stored. The stored type itself is not changed, only the combo is locked.
            showDrawTypeOptions(oneTick ? 2 : first.m_drawType, &first);
            if (oneTick && drawTypes)
                drawTypes->setEnabled(false);
            loadShareYAxis(*record);
            setChecked(IDC_VOLUME_LAST_VALUE, first.m_lineValue3);
            if (band) {
                setChecked(IDC_FILL_BAND, record->m_ichimokuBandFill);
                setColour(IDC_BAND_UP, record->m_ichimokuUpColor);
                setColour(IDC_BAND_DOWN, record->m_ichimokuDownColor);
            }
        }
    }
    // Outside the branches because the averages have variables too, shown in the grid's combos.
    loadVariableValues(*record);
    if (!record->m_baseLines.isEmpty())
        OnLogicRadioBaseLine();
}

// Shows the option controls of a draw type and, when a line is given, its values in them. With a
// null line the controls appear with whatever they held before.
void CConfigSubIndicate::showDrawTypeOptions(int drawType, const CProperty_INDICA::CProperty_INDICA_SubDB* line)
{
    using namespace indica_display;
    // All options are hidden first, so only those of the given type remain and a type without a
    // case shows none.
    showControls(kDrawOptions, false);
    // The first colour goes to the control numbered 2 and the second to the one numbered 1.
    const auto colours = [&](COLORREF first, COLORREF second) {
        setText(IDC_DRAW_FORM_LABEL, QStringLiteral("색상"));
        showControls({IDC_DRAW_FORM_LABEL, IDC_DRAW_COLOUR2, IDC_DRAW_COLOUR1}, true);
        if (line) {
            setColour(IDC_DRAW_COLOUR2, first);
            setColour(IDC_DRAW_COLOUR1, second);
        }
    };
    switch (drawType) {
    case 1:
        // What a line's sub types hold depends on its draw type. Type 1 keeps its fill check in
        // m_subType, so its two colours are in m_subType4 and m_subType5. Types 2, 6 and 9 keep
        // colours in m_subType and m_subType2, type 3 its marker there and type 4 a fill check.
        colours(line ? COLORREF(line->m_subType4) : 0, line ? COLORREF(line->m_subType5) : 0);
        showControls({IDC_BAR_BASE, IDC_DRAW_FILL}, true);
        if (line) {
            setComboIndex(IDC_BAR_BASE, line->m_lineValue2);
            setChecked(IDC_DRAW_FILL, line->m_subType);
        }
        break;
    case 2:
    case 9:
        colours(line ? COLORREF(line->m_subType) : 0, line ? COLORREF(line->m_subType2) : 0);
        showControls({IDC_DRAW_BASE}, true);
        if (line)
            setComboIndex(IDC_DRAW_BASE, line->m_lineValue1);
        break;
    case 3:
        setText(IDC_DRAW_FORM_LABEL, QStringLiteral("형식"));
        showControls({IDC_DRAW_FORM_LABEL, IDC_MARKER}, true);
        if (line)
            setComboIndex(IDC_MARKER, line->m_subType);
        break;
    case 4:
        showControls({IDC_DRAW_FILL2}, true);
        if (line)
            setChecked(IDC_DRAW_FILL2, line->m_subType);
        break;
    // The same two colours as types 2 and 9, but without a base to choose.
    case 6:
        colours(line ? COLORREF(line->m_subType) : 0, line ? COLORREF(line->m_subType2) : 0);
        break;
    default:
        break;
    }
}

// Offers to share the Y axis with another compared object of the same pane. The controls were
// hidden before, so each early return leaves them so.
void CConfigSubIndicate::loadShareYAxis(const CProperty_INDICA& record)
{
    using namespace indica_display;
    const CProperty_YLAYER* pane = PaneAt(m_nSelLayer);
    if (record.m_yScaleType != kCompareScale || !pane)
        return;
    // Counts the record itself too, while the list of names holds only the others.
    int sharing = 0;
    QStringList others;
    for (qsizetype j = 0; j < pane->m_indicators.size(); ++j) {
        const CProperty_INDICA& object = pane->m_indicators[j];
        if (object.m_yScaleType != kCompareScale)
            continue;
        ++sharing;
        // Compared by address, not by name, so another object with the same name is still listed.
        // This needs the record to be the pane's own element and not a copy.
        if (&object != &record)
            others << object.m_logicName;
    }
    // With fewer than two there is nobody to share the axis with.
    if (sharing < 2)
        return;
    setChecked(IDC_SHARE_Y, record.m_mergeYScaleType);
    showControls({IDC_SHARE_Y, IDC_SHARE_LIST}, true);
    auto* list = Item<CReportListCtrl>(*this, IDC_SHARE_LIST);
    if (!list)
        return;
    list->DeleteAllItems();
    // The list can be used only while sharing is on; its names are filled in either way.
    list->setEnabled(record.m_mergeYScaleType != 0);
    for (int r = 0; r < others.size(); ++r)
        SetShareListItem(r, others[r]);
    if (record.m_mergeYScaleType != 1)
        return;
    // The shared axis is the n-th of the objects of that name.
    for (int r = 0, seen = 0; r < others.size(); ++r) {
        if (others[r] != record.m_mergeYScaleName)
            continue;
        // Counts the objects of the stored name from 0. With the names A, B, A and an index of 1
        // for A, row 0 is passed over and row 2 is selected.
        if (seen++ == record.m_mergeSameIndex) {
            list->setCurrentItem(list->Row(r));
            break;
        }
    }
}

void CConfigSubIndicate::loadVariableValues(const CProperty_INDICA& record)
{
    using namespace indica_display;
    const bool averages = indicator_core::IsAverageFamily(record.m_logicName);
    // Values beyond the tenth have no control, so they are cut off here, while showVariableSlots
    // shows no slot at all in that case.
    const qsizetype count = std::min<qsizetype>(record.m_params.size(), kVariableSlots);
    for (qsizetype k = 0; k < count; ++k) {
        const CProperty_INDICA::CProperty_INDICA_Param& param = record.m_params[k];
        // The combos need an index, but values are stored as real numbers. A value without a
        // usable whole part gives -1 instead.
        const std::optional<int> whole = indicator_core::WholePart(param.m_value);
        switch (param.m_data) {
        case 2:
            // For the averages the method and price go to the grid's shared combos, since their
            // variable slots stay hidden.
            SelectObjectTableIndex(Item<QComboBox>(*this, averages ? IDC_SIGNAL_CALC : IDC_VAR_METHOD[k]),
                                   ObjectTable::MovingAverages, whole.value_or(-1));
            break;
        case 3:
            SelectObjectTableIndex(Item<QComboBox>(*this, averages ? IDC_GRID_PRICE : IDC_VAR_PRICE[k]),
                                   ObjectTable::PriceFields, whole.value_or(-1));
            break;
        default: {
            // Type 1 is a real number shown with four decimals, so 2 reads "2.0000". Other types
            // are shown without decimals, so 14 reads "14", and the edit then takes digits only.
            const bool real = param.m_data == 1;
            setText(IDC_VAR_EDIT[k], QString::asprintf(real ? "%.4f" : "%.f", param.m_value));
            if (auto* edit = Item<CNumberEditBox>(*this, IDC_VAR_EDIT[k]))
                edit->SetType(real ? kRealInput : kWholeInput);
            break;
        }
        }
    }
}

void CConfigSubIndicate::SetElmListItem(int row, const QString& text, int check)
{
    auto* list = indica_controls::Item<CReportListCtrl>(*this, indicate_page::IDC_LINE_LIST);
    // A negative answer from the insertion means that there is no row, so neither text nor check
    // is set.
    if (!list || list->InsertItem(row, text) < 0)
        return;
    list->SetItemText(row, 0, text);
    SetListVCheck(row, check);
}

void CConfigSubIndicate::SetListVCheck(int row, int check)
{
    // The row's check box is its state image: 2 checked, 1 clear.
    auto* list = indica_controls::Item<CReportListCtrl>(*this, indicate_page::IDC_LINE_LIST);
    if (!list)
        return;
    // The state image index sits in bits 12 to 15 of the state, so checked is 0x2000 and clear is
    // 0x1000. Only a check of exactly 1 counts as checked; the mask leaves the other state bits
    // alone.
    list->SetItemState(row, (check == 1 ? 2u : 1u) << 12, LVIS_STATEIMAGEMASK);
    // The row's image is set along with the state, so that both show the same check.
    list->SetRowImage(row, check == 1 ? 1 : 0);
}

void CConfigSubIndicate::SetBaseListItem(int row, const QString& text)
{
    if (auto* list = indica_controls::Item<CReportListCtrl>(*this, indicate_page::IDC_BASE_LIST))
        list->InsertItem(row, text);
}

void CConfigSubIndicate::SetShareListItem(int row, const QString& text)
{
    if (auto* list = indica_controls::Item<CReportListCtrl>(*this, indicate_page::IDC_SHARE_LIST))
        list->InsertItem(row, text);
}
