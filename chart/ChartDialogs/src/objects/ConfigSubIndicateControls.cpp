// The objects page's controls: binding them to their classes, the defaults every kind's
// group starts with, and the price and volume groups.
#include "ChartDialogs/ConfigSubIndicate.h"

#include "config/NumberSpinCtrl.h"
#include "objects/IndicateObjectTree.h"
#include "objects/IndicatePageTemplate.h"

#include "ChartDialogs/ConfigSubIndicateIds.h"
#include "ChartDialogs/LogicIndicaDB.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartKernel/CandlePTCtrl.h"
#include "ChartKernel/MarkSymbols.h"
#include "ChartWidgets/ColorListCtrl.h"
#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/DrawTypeComboBox.h"
#include "ChartWidgets/LinePTCtrl.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"
#include "ChartWidgets/ListCtrlEx.h"
#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/NumberEditBox.h"
#include "ChartWidgets/OddColorListCtrl.h"
#include "FormulaCalc/LogicRecords.h"
#include "ChartWidgets/RectStyleComboBox.h"
#include "ChartWidgets/RegionDrawComboBox.h"
#include "ChartWidgets/ReportListCtrl.h"
#include "ChartWidgets/SignalTypeComboBox.h"
#include "ChartWidgets/XListCtrl.h"
#include "FormulaCalc/OptimizeRecords.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace indicate_controls {

using namespace indicate_page;

// Shared by the line style, thickness, signal, rectangle and region combos, so their standard
// lists are all filled with the same item height.
constexpr int kComboItemHeight = 15;

// The colour pickers of the page.
constexpr UINT kPickers[] = {IDC_LINE_COLOUR, IDC_DRAW_COLOUR1, IDC_DRAW_COLOUR2, IDC_BASE_COLOUR,
                             IDC_RISE_COLOUR, IDC_FALL_COLOUR,  IDC_BAND_UP,      IDC_BAND_DOWN,
                             IDC_VOLUME_UP1,  IDC_VOLUME_UP2,   IDC_VOLUME_DOWN1, IDC_VOLUME_DOWN2,
                             IDC_VOLUME_SAME1, IDC_VOLUME_SAME2};

// The plain combos (the ones with items of their own start with them).
constexpr UINT kPlainCombos[] = {IDC_TITLE_DISPLAY, IDC_NAME_DISPLAY,   IDC_VOLUME_TYPE,  IDC_VOLUME_CONDITION,
                                 IDC_DRAW_BASE,     IDC_BAR_BASE,       IDC_SPREAD_OPERATOR, IDC_INVESTOR_MODE,
                                 IDC_INVESTOR_UNIT, IDC_ACCOUNT,        IDC_PATTERN_OPTION, IDC_SIGNAL_CALC,
                                 IDC_GRID_PRICE,    IDC_MARKER,         IDC_BASE_CALC,    IDC_SIGNAL_POSITION,
                                 IDC_PATTERN_SYMBOL};

// The spins and the fields they step.
struct SpinBuddy {
    // The spin control's id, which bindControls binds to CNumberSpinCtrl.
    UINT spin;
    // The id of the field the spin steps. It has to name a QLineEdit, because bindControls casts
    // to that class and would otherwise hand the spin a null buddy.
    UINT edit;
};
constexpr SpinBuddy kSpins[] = {{IDC_SIGNAL_PERIOD_SPIN, IDC_SIGNAL_PERIOD}, {IDC_DECIMALS_SPIN, IDC_DECIMALS},
                                {IDC_NAME_DECIMALS_SPIN, IDC_NAME_DECIMALS}, {IDC_MA_START_SPIN, IDC_MA_START},
                                {IDC_MA_END_SPIN, IDC_MA_END},               {IDC_MA_STEP_SPIN, IDC_MA_STEP}};

// The base-value controls, which the volume group shows disabled.
constexpr UINT kBaseControls[] = {IDC_BASE_LIST,        IDC_BASE_VALUE,       IDC_BASE_COLOUR,      IDC_BASE_STYLE,
                                  IDC_BASE_WEIGHT,      IDC_BASE_CALC,        IDC_BASE_VALUE_LABEL, IDC_BASE_CALC_LABEL,
                                  IDC_BASE_COLOUR_LABEL, IDC_BASE_STYLE_LABEL, IDC_BASE_WEIGHT_LABEL, IDC_BASE_LINE,
                                  IDC_BASE_UPPER,       IDC_BASE_LOWER,       IDC_BASE_ADD,         IDC_BASE_DELETE,
                                  IDC_BASE_DELETE_ALL};

// The decimal-place rows and the moving-average set.
constexpr UINT kDecimalsAndAverageSet[] = {
    IDC_DEFAULT_DECIMALS, IDC_TITLE_DISPLAY,  IDC_DECIMALS_SPIN, IDC_DECIMALS,      IDC_NAME,
    IDC_NAME_DEFAULT_DECIMALS, IDC_NAME_DISPLAY, IDC_NAME_DECIMALS_SPIN, IDC_NAME_DECIMALS, IDC_MA_PRESET_GROUP,
    IDC_MA_PRESET[0],     IDC_MA_PRESET[1],   IDC_MA_PRESET[2],  IDC_MA_PRESET[3],  IDC_MA_PRESET[4],
    IDC_MA_PRESET[5],     IDC_MA_START,       IDC_MA_END,        IDC_MA_STEP,       IDC_MA_RENEW,
    IDC_MA_START_SPIN,    IDC_MA_END_SPIN,    IDC_MA_STEP_SPIN,  IDC_MA_START_LABEL, IDC_MA_END_LABEL,
    IDC_MA_STEP_LABEL};

// Gives null both for an id without a control and for a control of another class, so callers test
// the result before using it. A control is found under its special class only once bindControls
// has bound it.
template <class Control> Control* Item(const CDialog& page, UINT id)
{
    return dynamic_cast<Control*>(page.GetDlgItem(id));
}

void SetVisible(const CDialog& page, UINT id, bool visible)
{
    if (QWidget* control = page.GetDlgItem(id))
        control->setVisible(visible);
}

// This overload exists beside the template below because a braced list of ids cannot deduce a
// template parameter. Ids without a control are skipped.
void SetVisible(const CDialog& page, std::initializer_list<UINT> ids, bool visible)
{
    for (const UINT id : ids)
        SetVisible(page, id, visible);
}

// Takes the id tables, whether built-in arrays or std::array, that have a name and can be walked
// with a range loop.
template <class Range> void SetVisibleRange(const CDialog& page, const Range& ids, bool visible)
{
    for (const UINT id : ids)
        SetVisible(page, id, visible);
}

// The first steps both group operations share: the signal line, the variables and the
// market combos, then the signal and region options.
void HideSharedGroups(const CDialog& page)
{
    SetVisible(page, {IDC_SIGNAL_CALC_LABEL, IDC_SIGNAL_CALC, IDC_SIGNAL_PERIOD, IDC_SIGNAL_PERIOD_SPIN,
                      IDC_SIGNAL_PERIOD_LABEL}, false);
    // The test compares the old value and then decrements, so the body runs from the last slot
    // down to 0 without the unsigned counter wrapping inside it: a size of 4 gives 3, 2, 1, 0.
    // IDC_VAR_LABEL needs at least as many entries as IDC_VAR_EDIT.
    for (size_t slot = IDC_VAR_EDIT.size(); slot-- > 0;) {
        SetVisible(page, IDC_VAR_EDIT[slot], false);
        SetVisible(page, IDC_VAR_LABEL[slot], false);
    }
    SetVisibleRange(page, IDC_VAR_METHOD, false);
    SetVisibleRange(page, IDC_VAR_PRICE, false);
    SetVisible(page, {IDC_GRID_PRICE, IDC_INVESTOR_MODE, IDC_INVESTOR_UNIT, IDC_ACCOUNT}, false);
    SetVisible(page, {IDC_SIGNAL_NAME, IDC_PERIOD_SIGNAL, IDC_CLOSE_RATIO, IDC_SIGNAL_POSITION, IDC_SIGNAL_TYPE,
                      IDC_RECT_STYLE, IDC_REGION_DRAW}, false);
    SetVisible(page, {IDC_DRAW_FORM_LABEL, IDC_DRAW_COLOUR1, IDC_DRAW_COLOUR2, IDC_DRAW_BASE, IDC_BAR_BASE}, false);
}

// The old items are cleared first, so a combo that bindControls has already filled does not end up
// with doubled entries. A selected value outside the list, such as the -1 some callers pass, makes
// no choice here; Qt then has the first item current, as it does when items enter an empty combo.
void FillCombo(QComboBox* combo, const QStringList& items, int selected)
{
    if (!combo)
        return;
    combo->clear();
    combo->addItems(items);
    if (selected >= 0 && selected < combo->count())
        combo->setCurrentIndex(selected);
}

// A style and a thickness combo of a pen: filled with their standard lists (the style's
// with the hidden style when asked) unless kept, then set.
void SetPen(const CDialog& page, UINT styleId, UINT weightId, int withHidden, int style, int weight, bool refill)
{
    // The list is filled before the style is set, because an empty combo has no item to select.
    // With refill off, the combo must have been filled by an earlier call.
    if (auto* combo = Item<CLineStyleComboBox>(page, styleId)) {
        if (refill)
            combo->SetDefaultLineStyles(withHidden, kComboItemHeight);
        combo->SetCurLineStyle(DWORD(style));
    }
    if (auto* combo = Item<CLineThickComboBox>(page, weightId)) {
        if (refill)
            combo->SetDefaultLineThicks(kComboItemHeight);
        combo->SetCurLineThick(weight);
    }
}

// The order matters, since the records store the position as an index into this list: 0 is Up, 1
// is Down and 2 is Bottom.
QStringList PositionItems()
{
    return {QStringLiteral("Up"), QStringLiteral("Down"), QStringLiteral("Bottom")};
}

// The symbols are listed by ascending index, so a combo index equals the mark number stored in a
// pattern record.
QStringList MarkSymbols()
{
    QStringList symbols;
    for (int i = 0; i < CHART_MARK_SYMBOL_COUNT; ++i)
        symbols << GetChartMarkSymbol(i);
    return symbols;
}

} // namespace indicate_controls

void CConfigSubIndicate::showControls(std::initializer_list<UINT> ids, bool show)
{
    indicate_controls::SetVisible(*this, ids, show);
}

// Any nonzero number checks the button, a negative one included. Check boxes and radio buttons
// both work, as both are QAbstractButton, and any other control is left alone.
void CConfigSubIndicate::setChecked(UINT id, int checked)
{
    if (auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id)))
        button->setChecked(checked != 0);
}

void CConfigSubIndicate::setComboIndex(UINT id, int index)
{
    // A value no item has leaves the selection as it is.
    auto* combo = qobject_cast<QComboBox*>(GetDlgItem(id));
    if (combo && index >= 0 && index < combo->count())
        combo->setCurrentIndex(index);
}

// Does nothing until bindControls has made the control a CColourPicker, since the cast gives null
// before that.
void CConfigSubIndicate::setColour(UINT id, COLORREF colour)
{
    if (auto* picker = dynamic_cast<CColourPicker*>(GetDlgItem(id)))
        picker->SetColour(colour);
}

// Serves labels and line edits alike, so callers need not know which one an id names; other
// controls are ignored.
void CConfigSubIndicate::setText(UINT id, const QString& text)
{
    QWidget* control = GetDlgItem(id);
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
}

// Has to run before the Init methods and the loaders. They reach the controls through casts to
// these classes and quietly skip a control that does not have its class yet.
void CConfigSubIndicate::bindControls()
{
    using namespace indicate_page;
    using namespace indicate_controls;
    for (const UINT id : kPickers) {
        // In a Qt dialog, Enter can press an auto-default push button while the focus is in
        // another field. Turning this off keeps Enter from pressing a picker.
        if (auto* picker = BindDlgItem<CColourPicker>(id))
            picker->setAutoDefault(false);
    }
    for (const UINT id : {IDC_LINE_STYLE, IDC_BASE_STYLE, IDC_STRATEGY_STYLE})
        BindDlgItem<CLineStyleComboBox>(id);
    for (const UINT id : {IDC_LINE_WEIGHT, IDC_BASE_WEIGHT, IDC_STRATEGY_WEIGHT})
        BindDlgItem<CLineThickComboBox>(id);
    BindDlgItem<CDrawTypeComboBox>(IDC_DRAW_TYPE);
    BindDlgItem<CSignalTypeComboBox>(IDC_SIGNAL_TYPE);
    BindDlgItem<CRectStyleComboBox>(IDC_RECT_STYLE);
    BindDlgItem<CRegionDrawComboBox>(IDC_REGION_DRAW);
    for (const UINT id : kPlainCombos) {
        // The items are looked up by control id. Some of these combos, such as IDC_BASE_CALC and
        // IDC_SIGNAL_POSITION, are filled again by the Init methods through FillCombo, which
        // clears them first.
        if (auto* combo = BindDlgItem<QComboBox>(id))
            combo->addItems(chart_dialogs::IndicateComboItems(id));
    }
    // One slot number addresses the edit, the method combo and the price combo of the same
    // variable, so the three id arrays must be equally long.
    for (size_t slot = 0; slot < IDC_VAR_EDIT.size(); ++slot) {
        BindDlgItem<CNumberEditBox>(IDC_VAR_EDIT[slot]);
        BindDlgItem<QComboBox>(IDC_VAR_METHOD[slot]);
        BindDlgItem<QComboBox>(IDC_VAR_PRICE[slot]);
    }
    for (const SpinBuddy& pair : kSpins) {
        if (auto* spin = BindDlgItem<CNumberSpinCtrl>(pair.spin))
            spin->SetBuddy(qobject_cast<QLineEdit*>(GetDlgItem(pair.edit)));
    }
    if (auto* description = BindDlgItem<QPlainTextEdit>(IDC_DESCRIPTION)) {
        description->setReadOnly(true);
        description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    BindDlgItem<CColorListCtrl>(IDC_LINE_LIST);
    BindDlgItem<CReportListCtrl>(IDC_BASE_LIST);
    BindDlgItem<CReportListCtrl>(IDC_SHARE_LIST);
    BindDlgItem<COddColorListCtrl>(IDC_FIND_LIST);
    BindDlgItem<CXListCtrl>(IDC_MA_GRID);
    BindDlgItem<CCandlePTCtrl>(IDC_CANDLE_PATTERN);
    BindDlgItem<CLinePTCtrl>(IDC_LINE_PATTERN);
    // The page keeps the tree as a member, so m_pTree is usable only after this line.
    m_pTree = BindDlgItem<indicate_page::ObjectTree>(IDC_OBJECT_TREE);
}

// Despite the name, this hides: each call below passes false. Only visibility changes, so
// base-value controls that ShowVolumeCtrlList has disabled are still disabled when they are shown
// again, until something enables them.
void CConfigSubIndicate::ShowAllCtrlList()
{
    using namespace indicate_page;
    using namespace indicate_controls;
    HideSharedGroups(*this);
    showControls({IDC_MARKER,        IDC_DRAW_FILL,     IDC_DRAW_FILL2,      IDC_DRAW_BASE_LABEL, IDC_FILL_BAND,
                  IDC_BAND_UP,       IDC_BAND_DOWN,     IDC_BAND_LABEL,      IDC_OPEN_PROFIT,     IDC_ENTRY_EXIT,
                  IDC_RISE_COLOUR,   IDC_FALL_COLOUR,   IDC_RISE_LABEL,      IDC_FALL_LABEL,
                  IDC_STRATEGY_STYLE_LABEL, IDC_STRATEGY_WEIGHT_LABEL, IDC_STRATEGY_STYLE, IDC_STRATEGY_WEIGHT,
                  IDC_SIGNAL_BUY_SELL, IDC_SHARE_Y,      IDC_SHARE_LIST,      IDC_DRAW_TYPE,       IDC_MA_GRID,
                  IDC_LINE_LIST,     IDC_DRAW_TYPE_LABEL, IDC_SPREAD_LABEL2,  IDC_SPREAD_LABEL,    IDC_SPREAD1,
                  IDC_SPREAD2,       IDC_SPREAD_OPERATOR, IDC_DESCRIPTION,    IDC_VAR_LABEL[3],    IDC_VAR_LABEL[2],
                  IDC_LINE_COLOUR_LABEL, IDC_LINE_STYLE_LABEL, IDC_LINE_WEIGHT_LABEL, IDC_LINE_COLOUR,
                  IDC_LINE_STYLE,    IDC_LINE_WEIGHT,   IDC_CONDITION_GROUP, IDC_BASIC_GROUP,     IDC_TITLE,
                  IDC_MAX_MIN,       IDC_VOLUME_3D,     IDC_VOLUME_LAST_VALUE, IDC_VOLUME_TYPE,   IDC_VOLUME_CONDITION,
                  IDC_VOLUME_UP_FILL, IDC_VOLUME_DOWN_FILL, IDC_VOLUME_SAME_FILL, IDC_VOLUME_UP1,  IDC_VOLUME_UP2,
                  IDC_VOLUME_DOWN1,  IDC_VOLUME_DOWN2,  IDC_VOLUME_SAME1,    IDC_VOLUME_SAME2,    IDC_CANDLE_PATTERN,
                  IDC_LINE_PATTERN,  IDC_PATTERN_SYMBOL, IDC_PATTERN_OPTION},
                 false);
    SetVisibleRange(*this, kDecimalsAndAverageSet, false);
    SetVisibleRange(*this, kBaseControls, false);
    // The reset and save-default buttons are hidden here but not by ShowVolumeCtrlList, which
    // leaves them in whatever state they have.
    showControls({IDC_RESET_OBJECT, IDC_SAVE_DEFAULT}, false);
}

void CConfigSubIndicate::ShowVolumeCtrlList()
{
    using namespace indicate_page;
    using namespace indicate_controls;
    // This must come first. It hides every variable label, and the volume group borrows labels 2
    // and 3, which are switched back on below and get their texts from LoadVolume_Ctrl.
    HideSharedGroups(*this);
    // The draw-type options keep the state the object shown before gave them.
    showControls({IDC_DRAW_BASE_LABEL, IDC_FILL_BAND, IDC_BAND_UP, IDC_BAND_DOWN, IDC_BAND_LABEL, IDC_OPEN_PROFIT,
                  IDC_ENTRY_EXIT, IDC_RISE_COLOUR, IDC_FALL_COLOUR, IDC_RISE_LABEL, IDC_FALL_LABEL,
                  IDC_STRATEGY_STYLE_LABEL, IDC_STRATEGY_WEIGHT_LABEL, IDC_STRATEGY_STYLE, IDC_STRATEGY_WEIGHT,
                  IDC_SIGNAL_BUY_SELL, IDC_SHARE_Y, IDC_SHARE_LIST, IDC_DRAW_TYPE, IDC_MA_GRID, IDC_LINE_LIST,
                  IDC_DRAW_TYPE_LABEL, IDC_SPREAD_LABEL2, IDC_SPREAD_LABEL, IDC_SPREAD1, IDC_SPREAD2,
                  IDC_SPREAD_OPERATOR, IDC_DESCRIPTION},
                 false);
    showControls({IDC_VAR_LABEL[3], IDC_VAR_LABEL[2], IDC_LINE_COLOUR_LABEL, IDC_LINE_STYLE_LABEL,
                  IDC_LINE_WEIGHT_LABEL, IDC_LINE_COLOUR, IDC_LINE_STYLE, IDC_LINE_WEIGHT, IDC_CONDITION_GROUP,
                  IDC_BASIC_GROUP, IDC_TITLE, IDC_MAX_MIN, IDC_VOLUME_3D, IDC_VOLUME_LAST_VALUE, IDC_VOLUME_TYPE,
                  IDC_VOLUME_CONDITION, IDC_VOLUME_UP_FILL, IDC_VOLUME_DOWN_FILL, IDC_VOLUME_SAME_FILL,
                  IDC_VOLUME_UP1, IDC_VOLUME_UP2, IDC_VOLUME_DOWN1, IDC_VOLUME_DOWN2, IDC_VOLUME_SAME1,
                  IDC_VOLUME_SAME2},
                 true);
    showControls({IDC_CANDLE_PATTERN, IDC_LINE_PATTERN, IDC_PATTERN_SYMBOL, IDC_PATTERN_OPTION}, false);
    SetVisibleRange(*this, kDecimalsAndAverageSet, false);
    // A volume has no base values: the group is there, grey.
    for (const UINT id : kBaseControls) {
        if (QWidget* control = GetDlgItem(id)) {
            control->setVisible(true);
            // Disabling the list along with the rest also tells showBaseType that the group is
            // grey, as it reads the list's enabled state before it enables the pens.
            control->setEnabled(false);
        }
    }
}

// The volume group is put on show before the pane is looked up. Without a pane or a volume the
// group is therefore visible, but its controls keep the values they had.
void CConfigSubIndicate::LoadVolume_Ctrl()
{
    using namespace indicate_page;
    ShowVolumeCtrlList();
    CProperty_YLAYER* pane = PaneAt(GetVolumeBlockIndex());
    if (!pane || !pane->m_volume)
        return;
    const CProperty_VOLUME& v = *pane->m_volume.get();
    // The numbered options map to controls as follows: 2 and 3 are combo indexes, 4 to 6 are the
    // line's colour, style and thickness, and 7, 9, 11 and 12 are check boxes. A combo index
    // without an item leaves the old choice standing.
    setComboIndex(IDC_VOLUME_TYPE, v.m_volumeOption2);
    setComboIndex(IDC_VOLUME_CONDITION, v.m_volumeOption3);
    setText(IDC_VAR_LABEL[2], QStringLiteral("타입"));
    setText(IDC_VAR_LABEL[3], QStringLiteral("표현방법"));
    setColour(IDC_LINE_COLOUR, COLORREF(v.m_volumeOption4));
    if (auto* style = dynamic_cast<CLineStyleComboBox*>(GetDlgItem(IDC_LINE_STYLE)))
        style->SetCurLineStyle(DWORD(v.m_volumeOption5));
    if (auto* weight = dynamic_cast<CLineThickComboBox*>(GetDlgItem(IDC_LINE_WEIGHT)))
        weight->SetCurLineThick(v.m_volumeOption6);
    setChecked(IDC_TITLE, v.m_volumeOption9);
    setChecked(IDC_MAX_MIN, v.m_volumeOption7);
    setChecked(IDC_VOLUME_3D, v.m_volumeOption11);
    setChecked(IDC_VOLUME_LAST_VALUE, v.m_volumeOption12);
    // Bar group 1 feeds the up controls, group 2 the down controls and group 3 the same controls.
    // Within each group the first picker takes the outline colour and the second the inside
    // colour.
    setChecked(IDC_VOLUME_UP_FILL, v.m_barGroup1Fill);
    setChecked(IDC_VOLUME_DOWN_FILL, v.m_barGroup2Fill);
    setChecked(IDC_VOLUME_SAME_FILL, v.m_barGroup3Fill);
    setColour(IDC_VOLUME_UP1, v.m_barGroup1OutlineColor);
    setColour(IDC_VOLUME_UP2, v.m_barGroup1InsideColor);
    setColour(IDC_VOLUME_DOWN1, v.m_barGroup2OutlineColor);
    setColour(IDC_VOLUME_DOWN2, v.m_barGroup2InsideColor);
    setColour(IDC_VOLUME_SAME1, v.m_barGroup3OutlineColor);
    setColour(IDC_VOLUME_SAME2, v.m_barGroup3InsideColor);
    // Called directly because QComboBox does not signal an index change when the loaded type is
    // already the current one. It comes last, when the controls hold this volume's values.
    OnSelchangePropVolumeComboType();
}

// The price and width texts are set even when the grid is missing; only the column set-up depends
// on it.
void CConfigSubIndicate::InitXList_SubInfo()
{
    using namespace indicate_page;
    m_arrPriceField = {QStringLiteral("시가"), QStringLiteral("고가"), QStringLiteral("저가"), QStringLiteral("종가")};
    m_arrLineWidth = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                      QStringLiteral("4")};
    auto* grid = dynamic_cast<CXListCtrl*>(GetDlgItem(IDC_MA_GRID));
    if (!grid)
        return;
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(12);
    font.setStyleHint(QFont::SansSerif);
    grid->setFont(font);
    const int width = grid->width() - 2;
    // The multiplication comes before the division because 6 / 68 alone would be 0 in integers.
    // For a grid 342 wide, width is 340 and the columns get 30, 60, 85 and 85.
    const int first = width * 6 / 68;
    const int second = width * 12 / 68;
    const int third = width * 17 / 68;
    const QStringList headers = {QString(), QStringLiteral("이평"), QStringLiteral("색상"), QStringLiteral("두께"),
                                 QStringLiteral("Y값")};
    // The last column takes what the others leave, less 19, so it also absorbs their rounding.
    // With width 340 that is 340 - 30 - 60 - 170 - 19 = 61.
    const int widths[] = {first, second, third, third, width - first - second - 2 * third - 19};
    // The loop runs over the headers and reads widths at the same index, so a new column needs an
    // entry in both lists.
    for (int column = 0; column < headers.size(); ++column)
        grid->InsertColumn(column, headers[column], column == 1 ? LVCFMT_LEFT : LVCFMT_CENTER, widths[column]);
    grid->SetRowHeight(18);
    grid->SetImageCheck();
    grid->DeleteAllItems();
}

// The defaults go in before connectIndicaControls, so whatever it connects does not react to the
// controls being filled.
void CConfigSubIndicate::InitIndicate()
{
    showControls({indicate_page::IDC_MA_GRID}, false);
    InitLogicIndicaProperty();
    connectIndicaControls();
}

void CConfigSubIndicate::InitOptimize()
{
    InitLogicOptimizeProperty();
}

void CConfigSubIndicate::InitSignal()
{
    InitLogicSignalProperty();
}

void CConfigSubIndicate::InitRegion()
{
    InitLogicRegionProperty();
}

// Needs InitRegion to have run: the fill defaults select from combo lists that they do not fill
// themselves.
void CConfigSubIndicate::InitFill()
{
    InitLogicFillProperty();
}

void CConfigSubIndicate::InitPattern()
{
    using namespace indicate_page;
    if (auto* candle = dynamic_cast<CCandlePTCtrl*>(GetDlgItem(IDC_CANDLE_PATTERN)))
        candle->SetBongNum(1, 0);
    if (auto* line = dynamic_cast<CLinePTCtrl*>(GetDlgItem(IDC_LINE_PATTERN)))
        line->SetLineNum(3, 0);
    InitLogicPatternProperty();
}

void CConfigSubIndicate::InitLogicIndicaProperty()
{
    using namespace indicate_page;
    using namespace indicate_controls;
    // A default-constructed record supplies the starting values, so changing the record's defaults
    // changes what the page starts with. The other InitLogic methods work the same way.
    const tagLogicIndicaDB record;
    // The reference names the exact array type, so a change in the number of settings shows up as
    // a compile error here.
    const std::array<int, 30>& settings = record.nSettings;
    const tagLogicIndicaLine& line = record.lines[0];
    for (const UINT id : {IDC_DECIMALS_SPIN, IDC_NAME_DECIMALS_SPIN}) {
        if (auto* spin = Item<CNumberSpinCtrl>(*this, id))
            spin->SetRange32(0, 5);
    }
    // A setting of -1 means the default number of decimals: both boxes are checked, both fields
    // read 0 and both spins are disabled. A setting of 2 would leave the boxes unchecked, show 2
    // and enable the spins.
    const bool defaultDecimals = settings[LIS_DECIMALS] == -1;
    const QString decimals = defaultDecimals ? QStringLiteral("0") : QString::number(settings[LIS_DECIMALS]);
    for (const UINT id : {IDC_DEFAULT_DECIMALS, IDC_NAME_DEFAULT_DECIMALS})
        setChecked(id, defaultDecimals ? 1 : 0);
    for (const UINT id : {IDC_DECIMALS_SPIN, IDC_NAME_DECIMALS_SPIN}) {
        if (QWidget* spin = GetDlgItem(id))
            spin->setEnabled(!defaultDecimals);
    }
    setText(IDC_DECIMALS, decimals);
    setText(IDC_NAME_DECIMALS, decimals);
    // The title row and the name row start from the same two settings, the show flag and the
    // display mode, just as they share the decimals above.
    setChecked(IDC_TITLE, settings[LIS_SHOW_TITLE]);
    setChecked(IDC_NAME, settings[LIS_SHOW_TITLE]);
    setComboIndex(IDC_TITLE_DISPLAY, settings[LIS_TITLE_MODE]);
    setComboIndex(IDC_NAME_DISPLAY, settings[LIS_TITLE_MODE]);

    setColour(IDC_LINE_COLOUR, line.crColor);
    // The 1 adds the hidden style to the list, so an indicator line can be set not to show. The
    // base-value pen further down passes 0 and does not offer that style.
    SetPen(*this, IDC_LINE_STYLE, IDC_LINE_WEIGHT, 1, line.nStyle, line.nWidth, true);
    if (auto* draw = Item<CDrawTypeComboBox>(*this, IDC_DRAW_TYPE)) {
        draw->SetDefaultDrawTypes(5, 0);
        draw->SetCurDrawType(line.nDrawType);
    }
    FillCombo(Item<QComboBox>(*this, IDC_MARKER),
              {QStringLiteral("○"), QStringLiteral("□"), QStringLiteral("Χ"), QStringLiteral("┼"), QStringLiteral("◇")},
              0);
    const std::pair<UINT, std::pair<int, int>> ranges[] = {{IDC_SIGNAL_PERIOD_SPIN, {2, 100}},
                                                           {IDC_MA_START_SPIN, {0, 20}},
                                                           {IDC_MA_END_SPIN, {0, 1000}},
                                                           {IDC_MA_STEP_SPIN, {0, 100}}};
    for (const auto& [id, range] : ranges) {
        if (auto* spin = Item<CNumberSpinCtrl>(*this, id))
            spin->SetRange32(range.first, range.second);
    }
    setText(IDC_SIGNAL_PERIOD, QString::number(settings[LIS_SIGNAL_PERIOD]));
    // The setting has three states. A positive number checks the box, 0 leaves it unchecked but
    // usable, and a negative number leaves it unchecked and disabled.
    setChecked(IDC_SIGNAL_BUY_SELL, settings[LIS_SIGNAL_BUY_SELL] > 0 ? 1 : 0);
    if (QWidget* buySell = GetDlgItem(IDC_SIGNAL_BUY_SELL))
        buySell->setEnabled(settings[LIS_SIGNAL_BUY_SELL] >= 0);
    // A COLORREF holds red in its lowest byte, so 0xFF0000 is blue here and the 255 on the next
    // line is red.
    setColour(IDC_DRAW_COLOUR1, 0xFF0000);
    setColour(IDC_DRAW_COLOUR2, 255);
    setChecked(IDC_DRAW_FILL, 1);
    setChecked(IDC_DRAW_FILL2, 1);
    // The items of this combo and the next come from bindControls. Index 1 takes effect only if
    // that list has at least two entries.
    setComboIndex(IDC_DRAW_BASE, 1);
    setComboIndex(IDC_BAR_BASE, 0);
    showControls({IDC_DRAW_BASE, IDC_BAR_BASE}, false);

    // The signal line and every variable use this one list, so an index means the same averaging
    // method in each combo.
    const QStringList& methods = CListCtrlEx::MovingAverageNames();
    FillCombo(Item<QComboBox>(*this, IDC_SIGNAL_CALC), methods, settings[LIS_SIGNAL_CALC]);
    for (const UINT id : IDC_VAR_METHOD)
        FillCombo(Item<QComboBox>(*this, id), methods, -1);
    for (const UINT id : IDC_VAR_PRICE)
        FillCombo(Item<QComboBox>(*this, id), CListCtrlEx::PriceNames(), -1);
    FillCombo(Item<QComboBox>(*this, IDC_GRID_PRICE), CListCtrlEx::PriceNames(), -1);

    if (auto* lines = Item<CColorListCtrl>(*this, IDC_LINE_LIST)) {
        // The single column is sized once from the list's present width, so the control should
        // already have its final size. The same goes for the two lists below.
        lines->InsertColumn(0, QStringLiteral("Y축수치 | 목록"), LVCFMT_LEFT, lines->width() - 1);
        lines->SetHighlightType(CColorListCtrl::HIGHLIGHT_ROW);
    }
    for (const UINT id : {IDC_BASE_LIST, IDC_SHARE_LIST}) {
        if (auto* list = Item<CReportListCtrl>(*this, id))
            list->InsertColumn(0, QStringLiteral("Name"), LVCFMT_LEFT, list->width() - 2);
    }
    // The checked line radio matches type 0, which is also what ShownType gives when neither of
    // the others is checked.
    setChecked(IDC_BASE_LINE, 1);
    setChecked(IDC_BASE_UPPER, 0);
    setChecked(IDC_BASE_LOWER, 0);
    setColour(IDC_BASE_COLOUR, 0x7F7F7F);
    SetPen(*this, IDC_BASE_STYLE, IDC_BASE_WEIGHT, 0, 0, 1, true);
    // The index of the chosen item is what OnLogicButtonBaseadd stores as the calculation: 0 is
    // the plain value, 1 and 2 are the two percentages. Reordering the items would change the
    // meaning of stored base values.
    FillCombo(Item<QComboBox>(*this, IDC_BASE_CALC),
              {QStringLiteral("값"), QStringLiteral("현재%"), QStringLiteral("전체%")}, 0);
    showControls({IDC_MA_GRID}, false);
    setText(IDC_MA_START, QString::number(settings[LIS_MA_START]));
    setText(IDC_MA_END, QString::number(settings[LIS_MA_END]));
    setText(IDC_MA_STEP, QString::number(settings[LIS_MA_STEP]));
}

// The first formula entry carries its values in general fields: nSubInfo1 is the colour, nSubInfo2
// the signal style and nSubInfo3 the index of the position.
void CConfigSubIndicate::InitLogicOptimizeProperty()
{
    using namespace indicate_page;
    using namespace indicate_controls;
    const tagOptimizeLogic record;
    const tagOptimizeFormula& entry = record.Formula[0];
    setColour(IDC_LINE_COLOUR, COLORREF(entry.nSubInfo1));
    setColour(IDC_RISE_COLOUR, COLORREF(record.crRiseColor));
    setColour(IDC_FALL_COLOUR, COLORREF(record.crFallColor));
    if (auto* type = Item<CSignalTypeComboBox>(*this, IDC_SIGNAL_TYPE)) {
        type->SetDefaultSignalStyles(kComboItemHeight);
        type->SetCurSignalStyle(DWORD(entry.nSubInfo2));
    }
    // The strategy line has a pen of its own, apart from IDC_LINE_STYLE and IDC_LINE_WEIGHT, and
    // its list has no hidden style.
    SetPen(*this, IDC_STRATEGY_STYLE, IDC_STRATEGY_WEIGHT, 0, record.nLineStyle, record.nLineWidth, true);
    FillCombo(Item<QComboBox>(*this, IDC_SIGNAL_POSITION), PositionItems(), entry.nSubInfo3);
    setChecked(IDC_SIGNAL_NAME, record.nShowSignalName);
    setChecked(IDC_TITLE, record.nShowTitle);
    setChecked(IDC_OPEN_PROFIT, record.nShowOpenProfit);
    setChecked(IDC_ENTRY_EXIT, record.nShowEnterExit);
}

// Signals share the colour, signal type, position, name and title controls with the optimize
// defaults. Each Init method overwrites what an earlier one put into a shared control, so the last
// to run decides what stands there.
void CConfigSubIndicate::InitLogicSignalProperty()
{
    using namespace indicate_page;
    using namespace indicate_controls;
    const tagSignalInfo record;
    setColour(IDC_LINE_COLOUR, record.crColor);
    if (auto* type = Item<CSignalTypeComboBox>(*this, IDC_SIGNAL_TYPE)) {
        type->SetDefaultSignalStyles(kComboItemHeight);
        type->SetCurSignalStyle(DWORD(record.nSignalStyle));
    }
    FillCombo(Item<QComboBox>(*this, IDC_SIGNAL_POSITION), PositionItems(), record.nPosition);
    setChecked(IDC_SIGNAL_NAME, record.bShowName);
    setChecked(IDC_TITLE, record.bShowTitle);
}

void CConfigSubIndicate::InitLogicPatternProperty()
{
    using namespace indicate_page;
    using namespace indicate_controls;
    const tagPatternInfo record;
    setColour(IDC_LINE_COLOUR, record.crColor);
    // The symbol list is built in mark order, so the record's mark number serves directly as the
    // index to select.
    FillCombo(Item<QComboBox>(*this, IDC_PATTERN_SYMBOL), MarkSymbols(), record.nMark);
    FillCombo(Item<QComboBox>(*this, IDC_SIGNAL_POSITION), PositionItems(), record.nPosition);
    setChecked(IDC_SIGNAL_NAME, record.bShowName);
    setChecked(IDC_TITLE, record.bShowTitle);
}

// Besides the region's own values, this fills the rectangle combo's standard list, which
// InitLogicFillProperty later selects from without filling it.
void CConfigSubIndicate::InitLogicRegionProperty()
{
    using namespace indicate_page;
    using namespace indicate_controls;
    const tagRegionInfo record;
    setColour(IDC_LINE_COLOUR, record.crColor);
    SetPen(*this, IDC_LINE_STYLE, IDC_LINE_WEIGHT, 1, record.nLineStyle, record.nLineWidth, true);
    if (auto* rect = Item<CRectStyleComboBox>(*this, IDC_RECT_STYLE)) {
        // The standard list has to be in place before the style is selected on the next line.
        rect->SetDefaultRectStyles(kComboItemHeight);
        rect->SetCurRectStyle(DWORD(record.nRectStyle));
    }
    if (auto* draw = Item<CRegionDrawComboBox>(*this, IDC_REGION_DRAW)) {
        draw->SetDefaultDrawTypes(kComboItemHeight);
        draw->SetCurDrawType(record.nDrawType);
    }
    setChecked(IDC_SIGNAL_NAME, record.bShowName);
    setChecked(IDC_TITLE, record.bShowTitle);
}

void CConfigSubIndicate::InitLogicFillProperty()
{
    using namespace indicate_page;
    using namespace indicate_controls;
    const tagFillInfo record;
    setColour(IDC_LINE_COLOUR, record.crColor);
    // The last argument keeps the lists as they are; the indicator and region defaults both fill
    // them, with the hidden style included. Only the selected style and thickness change here.
    SetPen(*this, IDC_LINE_STYLE, IDC_LINE_WEIGHT, 1, record.nLineStyle, record.nLineWidth, false);
    if (auto* rect = Item<CRectStyleComboBox>(*this, IDC_RECT_STYLE))
        rect->SetCurRectStyle(DWORD(record.nRectStyle));
    setChecked(IDC_SIGNAL_NAME, record.bShowName);
    setChecked(IDC_TITLE, record.bShowTitle);
}
