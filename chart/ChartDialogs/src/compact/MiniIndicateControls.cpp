// The single-page object dialog's controls: bound to their classes, wired to their
// handlers, the defaults each kind's controls start with, the control sets of the kinds and
// the volume's rows by its type and condition.
#include "ChartDialogs/ConfigMiniChartIndicate.h"

#include "compact/CompactControls.h"
#include "compact/MiniIndicateSupport.h"
#include "compact/MiniIndicateTemplate.h"
#include "compact/MiniPricePanel.h"
#include "config/NumberSpinCtrl.h"
#include "objects/IndicaControls.h"

#include "ChartDialogs/ObjectTables.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartKernel/CandlePTCtrl.h"
#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/DrawTypeComboBox.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"
#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/NumberEditBox.h"
#include "ChartWidgets/RectStyleComboBox.h"
#include "ChartWidgets/RegionDrawComboBox.h"
#include "ChartWidgets/ReportListCtrl.h"
#include "ChartWidgets/SignalTypeComboBox.h"
#include "ChartWidgets/XHeaderCtrl.h"
#include "ChartWidgets/XListCtrl.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace mini_indicate_controls {

using namespace mini_indicate;
using indica_controls::Item;

// bindControls gives these ids the colour picker class, and setColour looks them up by that class.
constexpr UINT kPickers[] = {IDC_LINE_COLOUR, IDC_OPTION_COLOUR1, IDC_OPTION_COLOUR2, IDC_BASE_COLOUR,
                             IDC_VOLUME_UP1,  IDC_VOLUME_UP2,     IDC_VOLUME_DOWN1,   IDC_VOLUME_DOWN2,
                             IDC_VOLUME_SAME1, IDC_VOLUME_SAME2};
// Combos without a drawing class of their own. bindControls fills each from
// MiniIndicateComboItems; several are refilled later through FillCombo, which clears them first.
constexpr UINT kPlainCombos[] = {IDC_TITLE_DISPLAY, IDC_NAME_DISPLAY, IDC_VOLUME_TYPE,    IDC_VOLUME_CONDITION,
                                 IDC_SPREAD_OPERATOR, IDC_GRID_PRICE, IDC_SIGNAL_CALC,    IDC_MARKER,
                                 IDC_BASE_CALC,     IDC_SIGNAL_POSITION, IDC_PATTERN_SYMBOL};

// One spin button, the edit it drives and its inclusive limits. bindControls uses the pair of ids,
// InitLogicIndicaProperty the limits, so a new entry in the table is picked up by both.
struct SpinBuddy {
    UINT spin;
    UINT edit;
    int low;
    int high;
};
// The start texts set in InitLogicIndicaProperty have to lie within these limits: the signal
// period starts at 5 within 2 to 100, the moving-average start at 9 within 0 to 20.
constexpr SpinBuddy kSpins[] = {{IDC_DECIMALS_SPIN, IDC_DECIMALS, 0, 5},     {IDC_NAME_DECIMALS_SPIN, IDC_NAME_DECIMALS, 0, 5},
                                {IDC_SIGNAL_PERIOD_SPIN, IDC_SIGNAL_PERIOD, 2, 100}, {IDC_MA_START_SPIN, IDC_MA_START, 0, 20},
                                {IDC_MA_END_SPIN, IDC_MA_END, 0, 1000},    {IDC_MA_STEP_SPIN, IDC_MA_STEP, 0, 100}};

// The signal line's marks and the moving-average list's flags of the window.
constexpr DWORD kFullRowSelect = 0x20;
constexpr DWORD kTrackSelect = 0x08;

// Replaces a combo's entries and selects one. Passing -1 makes no choice of its own; Qt then puts
// a combo filled from empty on its first entry. A null combo is skipped, so callers can pass the
// result of Item unchecked.
void FillCombo(QComboBox* combo, const QStringList& items, int selected)
{
    if (!combo)
        return;
    combo->clear();
    combo->addItems(items);
    if (selected >= 0 && selected < combo->count())
        combo->setCurrentIndex(selected);
}

} // namespace mini_indicate_controls

// Lets callers write the ids in braces. The span points into the braced list's own array, which
// lives until the call ends, so it must not be stored.
void CConfigMiniChartIndicate::showItems(std::initializer_list<UINT> ids, bool shown)
{
    showItems(std::span<const UINT>(ids.begin(), ids.size()), shown);
}

// The overload that does the work; it also takes the named id sets such as kVolumeControls
// directly. It changes visibility and leaves the enabled state alone, so a control shown again
// keeps whatever state enableItems last gave it.
void CConfigMiniChartIndicate::showItems(std::span<const UINT> ids, bool shown)
{
    for (const UINT id : ids)
        compact::ShowItem(*this, id, shown);
}

void CConfigMiniChartIndicate::enableItems(std::initializer_list<UINT> ids, bool enabled)
{
    enableItems(std::span<const UINT>(ids.begin(), ids.size()), enabled);
}

void CConfigMiniChartIndicate::enableItems(std::span<const UINT> ids, bool enabled)
{
    for (const UINT id : ids)
        compact::EnableItem(*this, id, enabled);
}

void CConfigMiniChartIndicate::setChecked(UINT id, bool checked)
{
    compact::SetChecked(*this, id, checked);
}

void CConfigMiniChartIndicate::setComboIndex(UINT id, int index)
{
    // An index no entry has leaves the selection as it is.
    auto* combo = qobject_cast<QComboBox*>(GetDlgItem(id));
    // The range is tested first because Qt treats an invalid index such as -1 as a request to
    // clear the selection.
    if (combo && index >= 0 && index < combo->count())
        combo->setCurrentIndex(index);
}

void CConfigMiniChartIndicate::setColour(UINT id, COLORREF colour)
{
    if (auto* picker = indica_controls::Item<CColourPicker>(*this, id))
        picker->SetColour(colour);
}

// Finds out what sort of control the id names and uses the matching setter; a missing control or
// another class is ignored. On a line edit, Qt emits textChanged for this call too, so an edit
// wired in connectControls runs its handler just as if the user had typed.
void CConfigMiniChartIndicate::setText(UINT id, const QString& text)
{
    QWidget* control = GetDlgItem(id);
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* box = qobject_cast<QPlainTextEdit*>(control))
        box->setPlainText(text);
}

// Shows a pen in the line combos without correcting the pair or storing it in a record.
void CConfigMiniChartIndicate::setPen(int style, int width)
{
    using namespace mini_indicate;
    if (auto* combo = indica_controls::Item<CLineStyleComboBox>(*this, IDC_LINE_STYLE))
        combo->SetCurLineStyle(DWORD(style));
    if (auto* combo = indica_controls::Item<CLineThickComboBox>(*this, IDC_LINE_WEIGHT))
        combo->SetCurLineThick(width);
}

// Switches the pane's controls as a set. showBaseKind later reads the list's enabled state to
// decide whether the pen combos may come on, so the pane has to be switched before the kind is
// shown.
void CConfigMiniChartIndicate::enableBasePane(bool enabled)
{
    enableItems(mini_indicate::kBasePane, enabled);
}

// Gives the dialog's items their control classes. It has to run before connectControls and the
// Init methods, which fetch the controls through Item by these same classes; a class changed here
// must be changed in those lookups as well.
void CConfigMiniChartIndicate::bindControls()
{
    using namespace mini_indicate_controls;
    for (const UINT id : kPickers) {
        // In a Qt dialog an auto-default button that has the focus is pressed by Enter, which
        // would open a colour picker instead of confirming the dialog.
        if (auto* picker = BindDlgItem<CColourPicker>(id))
            picker->setAutoDefault(false);
    }
    for (const UINT id : {IDC_LINE_STYLE, IDC_BASE_STYLE})
        BindDlgItem<CLineStyleComboBox>(id);
    for (const UINT id : {IDC_LINE_WEIGHT, IDC_BASE_WEIGHT})
        BindDlgItem<CLineThickComboBox>(id);
    BindDlgItem<CDrawTypeComboBox>(IDC_DRAW_TYPE);
    BindDlgItem<CSignalTypeComboBox>(IDC_SIGNAL_TYPE);
    BindDlgItem<CRectStyleComboBox>(IDC_RECT_STYLE);
    BindDlgItem<CRegionDrawComboBox>(IDC_REGION_DRAW);
    for (const UINT id : kPlainCombos) {
        if (auto* combo = BindDlgItem<QComboBox>(id))
            combo->addItems(chart_dialogs::MiniIndicateComboItems(id));
    }
    // One index runs through three id arrays, so the arrays for edits, methods and prices must
    // have the same length.
    for (size_t row = 0; row < IDC_VAR_EDIT.size(); ++row) {
        BindDlgItem<CNumberEditBox>(IDC_VAR_EDIT[row]);
        BindDlgItem<QComboBox>(IDC_VAR_METHOD[row]);
        BindDlgItem<QComboBox>(IDC_VAR_PRICE[row]);
    }
    for (const SpinBuddy& pair : kSpins) {
        // The buddy is looked up as a plain QLineEdit, so it works for any edit derived from that
        // class; an id of another class yields null.
        if (auto* spin = BindDlgItem<CNumberSpinCtrl>(pair.spin))
            spin->SetBuddy(qobject_cast<QLineEdit*>(GetDlgItem(pair.edit)));
    }
    if (auto* description = BindDlgItem<QPlainTextEdit>(IDC_DESCRIPTION))
        description->setReadOnly(true);
    BindDlgItem<CReportListCtrl>(IDC_LINE_LIST);
    BindDlgItem<CReportListCtrl>(IDC_BASE_LIST);
    BindDlgItem<CXListCtrl>(IDC_MA_GRID);
    BindDlgItem<CCandlePTCtrl>(IDC_CANDLE_PATTERN);
    // The order of kBaseRadios is the numbering of the kinds: showBaseLine passes a line's m_type
    // straight in as the radio's position.
    compact::MakeRadioGroup(*this, kBaseRadios);
}

// Wires the controls through tables of member pointers. It must run once, after bindControls: Qt
// doesn't merge repeated connections, so a second run would call every handler twice for one
// action.
void CConfigMiniChartIndicate::connectControls()
{
    using namespace mini_indicate;
    using D = CConfigMiniChartIndicate;
    using Handler = void (D::*)();
    // Entry k serves variable row k, so index 0 goes with the handler ending in 1. The three
    // tables are sized by kVariableRows; with more rows than handlers the remaining entries would
    // silently be null pointers.
    static constexpr Handler kEdits[kVariableRows] = {
        &D::OnChangeConfigIndEditVar1, &D::OnChangeConfigIndEditVar2, &D::OnChangeConfigIndEditVar3,
        &D::OnChangeConfigIndEditVar4, &D::OnChangeConfigIndEditVar5, &D::OnChangeConfigIndEditVar6,
        &D::OnChangeConfigIndEditVar7, &D::OnChangeConfigIndEditVar8, &D::OnChangeConfigIndEditVar9,
        &D::OnChangeConfigIndEditVar10};
    static constexpr Handler kMethods[kVariableRows] = {
        &D::OnSelchangeConfigIndComboMa1, &D::OnSelchangeConfigIndComboMa2, &D::OnSelchangeConfigIndComboMa3,
        &D::OnSelchangeConfigIndComboMa4, &D::OnSelchangeConfigIndComboMa5, &D::OnSelchangeConfigIndComboMa6,
        &D::OnSelchangeConfigIndComboMa7, &D::OnSelchangeConfigIndComboMa8, &D::OnSelchangeConfigIndComboMa9,
        &D::OnSelchangeConfigIndComboMa10};
    static constexpr Handler kPrices[kVariableRows] = {
        &D::OnSelchangeConfigIndComboPrc1, &D::OnSelchangeConfigIndComboPrc2, &D::OnSelchangeConfigIndComboPrc3,
        &D::OnSelchangeConfigIndComboPrc4, &D::OnSelchangeConfigIndComboPrc5, &D::OnSelchangeConfigIndComboPrc6,
        &D::OnSelchangeConfigIndComboPrc7, &D::OnSelchangeConfigIndComboPrc8, &D::OnSelchangeConfigIndComboPrc9,
        &D::OnSelchangeConfigIndComboPrc10};
    // Pairs an id with a handler that takes no arguments. Qt allows this and drops the index or
    // text the signal carries, so a handler has to read the control itself.
    struct Binding {
        UINT id;
        Handler handler;
    };
    // The combos' choices and the edits' changes; the buttons and checks go through OnCommand.
    static constexpr Binding kChosen[] = {
        {IDC_GRID_PRICE, &D::OnSelchangeConfigIndComboMaPrc},
        {IDC_SIGNAL_CALC, &D::OnSelchangeLogicComboSignalCalc},
        {IDC_TITLE_DISPLAY, &D::OnSelchangePropDrawComboTitleDisplay},
        {IDC_NAME_DISPLAY, &D::OnSelchangePropDrawComboTitleDisplayMa},
        {IDC_SPREAD_OPERATOR, &D::OnSelchangeLogicComboSpread},
        {IDC_DRAW_TYPE, &D::OnSelchangeLogicComboDrawtype},
        {IDC_LINE_STYLE, &D::OnSelchangeLogicComboLinestyle},
        {IDC_LINE_WEIGHT, &D::OnSelchangeLogicComboLineweight},
        {IDC_MARKER, &D::OnSelchangeLogicComboScatDraw},
        {IDC_SIGNAL_TYPE, &D::OnSelchangeSwingPointButtonLinestyle},
        {IDC_SIGNAL_POSITION, &D::OnSelchangeSwingPointButtonPos},
        {IDC_PATTERN_SYMBOL, &D::OnSelchangePatternDraw},
        {IDC_RECT_STYLE, &D::OnSelchangeLogicComboRectstyle},
        {IDC_REGION_DRAW, &D::OnSelchangeLogicComboRecttype},
        {IDC_VOLUME_TYPE, &D::OnSelchangePropVolumeComboType},
        {IDC_VOLUME_CONDITION, &D::OnSelchangePropVolumeComboData},
        {IDC_BASE_STYLE, &D::OnSelchangeLogicComboBasestyle},
        {IDC_BASE_WEIGHT, &D::OnSelchangeLogicComboBasewidth},
    };
    static constexpr Binding kEdited[] = {
        {IDC_SIGNAL_PERIOD, &D::OnChangeLogicEditSignalPeriod},
        {IDC_DECIMALS, &D::OnChangeLogicEditFloatpoint},
        {IDC_NAME_DECIMALS, &D::OnChangeLogicEditFloatpointMa},
        {IDC_SPREAD1, &D::OnChangeLogicEditSpread1},
        {IDC_SPREAD2, &D::OnChangeLogicEditSpread2},
    };
    // The activated signal comes from the user's choice and not from setCurrentIndex, so
    // setComboIndex and FillCombo can set combos without starting these handlers.
    const auto onActivated = [this](UINT id, Handler handler) {
        if (auto* combo = indica_controls::Item<QComboBox>(*this, id))
            QObject::connect(combo, &QComboBox::activated, this, handler);
    };
    // Unlike activated, textChanged also fires when the program sets a different text, so filling
    // these edits reaches the handlers.
    const auto onEdited = [this](UINT id, Handler handler) {
        if (auto* edit = indica_controls::Item<QLineEdit>(*this, id))
            QObject::connect(edit, &QLineEdit::textChanged, this, handler);
    };
    for (size_t k = 0; k < size_t(kVariableRows); ++k) {
        onEdited(IDC_VAR_EDIT[k], kEdits[k]);
        onActivated(IDC_VAR_METHOD[k], kMethods[k]);
        onActivated(IDC_VAR_PRICE[k], kPrices[k]);
    }
    for (const Binding& binding : kChosen)
        onActivated(binding.id, binding.handler);
    for (const Binding& binding : kEdited)
        onEdited(binding.id, binding.handler);
    if (auto* lines = indica_controls::Item<CReportListCtrl>(*this, IDC_LINE_LIST)) {
        // The click delivers an item, while the handler wants a row, so the lambda converts it.
        // Passing this as the context ends the connection with the dialog, and the captured list
        // is itself the sender, so it exists whenever the lambda runs.
        QObject::connect(lines, &QTreeWidget::itemClicked, this,
                         [this, lines](QTreeWidgetItem* item) { OnClickLogicListNames(lines->RowOf(item)); });
    }
    if (auto* bases = indica_controls::Item<CReportListCtrl>(*this, IDC_BASE_LIST)) {
        QObject::connect(bases, &QTreeWidget::itemClicked, this,
                         [this, bases](QTreeWidgetItem* item) { OnClickLogicListBasevalue(bases->RowOf(item)); });
    }
}

// Prepares the moving-average grid: its selection flags first, then its columns and cell lists.
void CConfigMiniChartIndicate::InitXList()
{
    using namespace mini_indicate_controls;
    if (auto* grid = Item<CXListCtrl>(*this, IDC_MA_GRID))
        grid->SetExtendedStyleX(grid->GetExtendedStyleX() | kFullRowSelect | kTrackSelect);
    InitXList_SubInfo();
}

void CConfigMiniChartIndicate::InitXList_SubInfo()
{
    using namespace mini_indicate_controls;
    // Both lists are members because AddXListRowInfo hands their addresses to the grid's cells.
    // They are filled even when there is no grid. Their lengths, 4 and 5, are repeated as numbers
    // in that method and must change together with the lists.
    m_arrColourItems = {QStringLiteral("시가"), QStringLiteral("고가"), QStringLiteral("저가"), QStringLiteral("종가")};
    m_arrThickItems = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                       QStringLiteral("4")};
    auto* grid = Item<CXListCtrl>(*this, IDC_MA_GRID);
    if (!grid)
        return;
    const int w = grid->width() - 2;
    // The widths are shares of 68 with integer division. For a grid 342 wide, w is 340 and the
    // first three columns get 30, 85 and 100; the last gets 340 - 215 - 19 = 106. Rounding losses
    // fall to the last column, so the total stays at w - 19.
    const int widths[] = {6 * w / 68, 17 * w / 68, 20 * w / 68};
    grid->InsertColumn(0, QString(), LVCFMT_CENTER, widths[0]);
    grid->InsertColumn(1, QStringLiteral("이평"), LVCFMT_LEFT, widths[1]);
    grid->InsertColumn(2, QStringLiteral("색상"), LVCFMT_CENTER, widths[2]);
    grid->InsertColumn(3, QStringLiteral("두께"), LVCFMT_CENTER, w - widths[0] - widths[1] - widths[2] - 19);
    grid->SetRowHeight(18);
    grid->SetImageCheck();
    if (CXHeaderCtrl* header = grid->GetHeaderCtrl()) {
        // The header mirrors the rows below it: a check image over the check column and an arrow
        // over the thickness column.
        header->SetItemImage(0, CXListCtrl::kHeaderUnchecked);
        header->SetItemImage(3, CXListCtrl::kHeaderArrow);
    }
    grid->DeleteAllItems();
}

// Adds one moving average to the grid: a check, its name, a colour cell and a thickness cell.
// Returns the item's index, or a negative number when there is no grid or the insertion fails.
// InitXList_SubInfo must have run first, for the columns and the lists the cells use.
int CConfigMiniChartIndicate::AddXListRowInfo(int row, BOOL check, const QString& name, COLORREF colour, int thick)
{
    auto* grid = indica_controls::Item<CXListCtrl>(*this, mini_indicate::IDC_MA_GRID);
    if (!grid)
        return -1;
    // The cells are filled by the index InsertItem returns, which need not be the row that was
    // asked for.
    const int item = grid->InsertItem(row, QString());
    if (item < 0)
        return item;
    grid->SetItemText(item, 1, name);
    grid->SetItemText(item, 2, QString());
    grid->SetItemText(item, 3, QString());
    grid->SetCheckbox(item, 0, check ? 1 : 0);
    grid->SetComboBox(item, 2, CXListCtrl::kColour, &m_arrColourItems, 4, 0, colour);
    // The entries read "0" to "4" in order, so a thickness equals its position in the list: thick
    // 3 names the entry "3". Changing the order or the first entry would break that match.
    grid->SetComboBox(item, 3, CXListCtrl::kThickness, &m_arrThickItems, 5, thick, 0xFFFFFF);
    return item;
}

void CConfigMiniChartIndicate::InitIndicate()
{
    showItems({mini_indicate::IDC_MA_GRID}, false);
    InitLogicIndicaProperty();
}

// The candle control is set up when it is present; the pattern's other defaults follow in either
// case.
void CConfigMiniChartIndicate::InitPattern()
{
    if (auto* candles = indica_controls::Item<CCandlePTCtrl>(*this, mini_indicate::IDC_CANDLE_PATTERN)) {
        candles->SetBongNum(1, 0);
        candles->SetUserCandle(0);
        candles->EnableMode(0);
    }
    InitLogicPatternProperty();
}

// Sets the start state of the indicator's controls: entries first, then the selected one, since a
// selection needs entries to land on. Running it a second time would insert a further column into
// both report lists.
void CConfigMiniChartIndicate::InitLogicIndicaProperty()
{
    using namespace mini_indicate_controls;
    for (const UINT id : {IDC_DEFAULT_DECIMALS, IDC_NAME_DEFAULT_DECIMALS, IDC_TITLE, IDC_NAME})
        setChecked(id, true);
    // The default-decimals checks were just set, so the spins for a decimal count of one's own
    // start disabled, with 0 in their edits.
    enableItems({IDC_DECIMALS_SPIN, IDC_NAME_DECIMALS_SPIN}, false);
    setText(IDC_DECIMALS, QStringLiteral("0"));
    setText(IDC_NAME_DECIMALS, QStringLiteral("0"));
    setComboIndex(IDC_TITLE_DISPLAY, 0);
    setComboIndex(IDC_NAME_DISPLAY, 0);
    setColour(IDC_LINE_COLOUR, 0x000000);
    if (auto* style = Item<CLineStyleComboBox>(*this, IDC_LINE_STYLE)) {
        style->SetDefaultLineStyles(1, kComboItemHeight);
        style->SetCurLineStyle(indicator_core::kHiddenStyle);
    }
    if (auto* weight = Item<CLineThickComboBox>(*this, IDC_LINE_WEIGHT)) {
        weight->SetDefaultLineThicks(kComboItemHeight);
        weight->SetCurLineThick(1);
    }
    if (auto* draw = Item<CDrawTypeComboBox>(*this, IDC_DRAW_TYPE)) {
        draw->SetDefaultDrawTypes(5, 0);
        draw->SetCurDrawType(0);
    }
    // Clearing inside FillCombo matters here, since bindControls has already put entries into this
    // combo and they would otherwise appear twice.
    FillCombo(Item<QComboBox>(*this, IDC_MARKER),
              {QStringLiteral("○"), QStringLiteral("□"), QStringLiteral("Χ"), QStringLiteral("┼"), QStringLiteral("◇")},
              0);
    for (const SpinBuddy& pair : kSpins) {
        if (auto* spin = Item<CNumberSpinCtrl>(*this, pair.spin))
            spin->SetRange32(pair.low, pair.high);
    }
    setText(IDC_SIGNAL_PERIOD, QStringLiteral("5"));
    setChecked(IDC_SIGNAL_BUY_SELL, false);
    // A COLORREF holds blue in its high byte and red in its low byte, so 0xFF0000 is blue and
    // 0x0000FF is red, the reverse of the usual web notation.
    setColour(IDC_OPTION_COLOUR2, 0xFF0000);
    setColour(IDC_OPTION_COLOUR1, 0x0000FF);
    setChecked(IDC_DRAW_FILL, true);
    setChecked(IDC_DRAW_FILL2, true);
    // The same method texts go to the signal's combo, which starts on its third entry, and to each
    // variable row, where -1 leaves the choice to the code that later fills the row.
    const QStringList methods = ObjectTableTexts(ObjectTable::MovingAverages);
    FillCombo(Item<QComboBox>(*this, IDC_SIGNAL_CALC), methods, 2);
    for (const UINT id : IDC_VAR_METHOD)
        FillCombo(Item<QComboBox>(*this, id), methods, -1);
    const QStringList prices = ObjectTableTexts(ObjectTable::PriceFields);
    for (const UINT id : IDC_VAR_PRICE)
        FillCombo(Item<QComboBox>(*this, id), prices, -1);
    FillCombo(Item<QComboBox>(*this, IDC_GRID_PRICE), prices, -1);
    if (auto* lines = Item<CReportListCtrl>(*this, IDC_LINE_LIST)) {
        // A column slightly narrower than the viewport keeps a horizontal scroll bar from
        // appearing. The width is taken once, at this moment, and doesn't follow a later resize.
        lines->InsertColumn(0, QStringLiteral("목록"), LVCFMT_LEFT, lines->viewport()->width() - 1);
        lines->setSelectionBehavior(QAbstractItemView::SelectRows);
    }
    if (auto* bases = Item<CReportListCtrl>(*this, IDC_BASE_LIST)) {
        bases->InsertColumn(0, QStringLiteral("Name"), LVCFMT_LEFT, bases->viewport()->width() - 2);
        bases->setSelectionBehavior(QAbstractItemView::SelectRows);
    }
    // From here on the base pane gets its entries and the same start values that clearBasePane
    // restores, so a changed default has to be changed in both places.
    compact::SetRadioIndex(*this, kBaseRadios, 0);
    setColour(IDC_BASE_COLOUR, kBaseLineColour);
    if (auto* style = Item<CLineStyleComboBox>(*this, IDC_BASE_STYLE)) {
        style->SetDefaultLineStyles(0, kComboItemHeight);
        style->SetCurLineStyle(0);
    }
    if (auto* weight = Item<CLineThickComboBox>(*this, IDC_BASE_WEIGHT)) {
        weight->SetDefaultLineThicks(kComboItemHeight);
        weight->SetCurLineThick(1);
    }
    // The position in this list is the stored value: adding a base line writes the combo's index
    // to m_calculation, and showBaseLine selects by it. Reordering the entries would give existing
    // lines another meaning.
    FillCombo(Item<QComboBox>(*this, IDC_BASE_CALC), {QStringLiteral("값"), QStringLiteral("현재%"), QStringLiteral("전체%")},
              0);
    showItems({IDC_MA_GRID}, false);
    // These starts fit the spin limits in kSpins: 9 within 0 to 20, 50 within 0 to 1000 and 2
    // within 0 to 100.
    setText(IDC_MA_START, QStringLiteral("9"));
    setText(IDC_MA_END, QStringLiteral("50"));
    setText(IDC_MA_STEP, QStringLiteral("2"));
}

// The Init methods of the kinds write to shared controls such as the line colour and the signal
// position, so the one that ran last decides what they show. This one starts on the first signal
// type and the second position.
void CConfigMiniChartIndicate::InitLogicOptimizeProperty()
{
    using namespace mini_indicate_controls;
    setColour(IDC_LINE_COLOUR, 0x0000FF);
    if (auto* type = Item<CSignalTypeComboBox>(*this, IDC_SIGNAL_TYPE)) {
        type->SetDefaultSignalStyles(kComboItemHeight);
        // An empty combo has no entry 0, so -1, Qt's value for no selection, is passed instead.
        type->setCurrentIndex(type->count() > 0 ? 0 : -1);
    }
    FillCombo(Item<QComboBox>(*this, IDC_SIGNAL_POSITION), PositionItems(), 1);
    setChecked(IDC_SIGNAL_NAME, false);
    setChecked(IDC_TITLE, true);
}

// Differs from the optimize defaults in starting on the fourth signal type and the first position.
void CConfigMiniChartIndicate::InitLogicSignalProperty()
{
    using namespace mini_indicate_controls;
    setColour(IDC_LINE_COLOUR, 0x0000FF);
    if (auto* type = Item<CSignalTypeComboBox>(*this, IDC_SIGNAL_TYPE)) {
        type->SetDefaultSignalStyles(kComboItemHeight);
        // Index 3 needs at least four entries; with three or fewer the combo is left without a
        // selection.
        type->setCurrentIndex(type->count() > 3 ? 3 : -1);
    }
    FillCombo(Item<QComboBox>(*this, IDC_SIGNAL_POSITION), PositionItems(), 0);
    setChecked(IDC_SIGNAL_NAME, false);
    setChecked(IDC_TITLE, true);
}

// Uses the symbol combo in place of the signal type combo. setComboIndex ignores index 3 when the
// table has fewer than four symbols, so the selection then stays as it was.
void CConfigMiniChartIndicate::InitLogicPatternProperty()
{
    using namespace mini_indicate_controls;
    setColour(IDC_LINE_COLOUR, 0x0000FF);
    if (auto* marks = Item<QComboBox>(*this, IDC_PATTERN_SYMBOL)) {
        marks->addItems(ObjectTableTexts(ObjectTable::MarkSymbols));
        setComboIndex(IDC_PATTERN_SYMBOL, 3);
    }
    FillCombo(Item<QComboBox>(*this, IDC_SIGNAL_POSITION), PositionItems(), 0);
    setChecked(IDC_SIGNAL_NAME, false);
    setChecked(IDC_TITLE, true);
}

// Refills the line style and thickness combos that the indicator uses as well, but starts them on
// style 0 where the indicator's start on the hidden style.
void CConfigMiniChartIndicate::InitLogicRegionProperty()
{
    using namespace mini_indicate_controls;
    setColour(IDC_LINE_COLOUR, 0x0000FF);
    if (auto* style = Item<CLineStyleComboBox>(*this, IDC_LINE_STYLE)) {
        style->SetDefaultLineStyles(1, kComboItemHeight);
        style->SetCurLineStyle(0);
    }
    if (auto* weight = Item<CLineThickComboBox>(*this, IDC_LINE_WEIGHT)) {
        weight->SetDefaultLineThicks(kComboItemHeight);
        weight->SetCurLineThick(1);
    }
    if (auto* rect = Item<CRectStyleComboBox>(*this, IDC_RECT_STYLE)) {
        rect->SetDefaultRectStyles(kComboItemHeight);
        rect->SetCurRectStyle(0);
    }
    if (auto* draw = Item<CRegionDrawComboBox>(*this, IDC_REGION_DRAW)) {
        draw->SetDefaultDrawTypes(kComboItemHeight);
        draw->SetCurDrawType(0);
    }
    setChecked(IDC_SIGNAL_NAME, false);
    setChecked(IDC_TITLE, true);
}

// The common first step of the Show methods: it hides what belongs to single kinds, after which
// each method shows its own set. It has to come first, because it would otherwise hide controls
// just shown.
void CConfigMiniChartIndicate::hideKindControls()
{
    using namespace mini_indicate;
    showItems(kSignalLine, false);
    for (int k = 0; k < kVariableRows; ++k)
        showItems({IDC_VAR_LABEL[k], IDC_VAR_EDIT[k], IDC_VAR_METHOD[k], IDC_VAR_PRICE[k]}, false);
    showItems({IDC_GRID_PRICE, IDC_SIGNAL_NAME, IDC_PERIOD_SIGNAL, IDC_CLOSE_RATIO, IDC_FILL_BAND, IDC_SIGNAL_BUY_SELL,
               IDC_MA_GRID, IDC_MA_PRESET_GROUP, IDC_DRAW_TYPE, IDC_DRAW_TYPE_LABEL, IDC_DRAW_FORM_LABEL,
               IDC_OPTION_COLOUR1, IDC_OPTION_COLOUR2, IDC_TITLE_DISPLAY, IDC_NAME_DISPLAY, IDC_NAME,
               IDC_DEFAULT_DECIMALS, IDC_DECIMALS_SPIN, IDC_DECIMALS, IDC_NAME_DEFAULT_DECIMALS, IDC_NAME_DECIMALS_SPIN,
               IDC_NAME_DECIMALS},
              false);
    showItems(kLogicControls, false);
    showItems(kSpreadControls, false);
    showItems(IDC_MA_PRESET, false);
    showItems(kNetControls, false);
}

// Every showItems call here hides; no control is made visible. The base pane is only disabled and
// keeps its place in the dialog.
void CConfigMiniChartIndicate::ShowAllCtrlList()
{
    using namespace mini_indicate;
    hideKindControls();
    showItems({IDC_MAX_MIN, IDC_LINE_LIST, IDC_CONDITION_GROUP, IDC_TITLE, IDC_RESET_OBJECT, IDC_SAVE_DEFAULT}, false);
    showItems(kLineControls, false);
    showItems(kDrawOptions, false);
    showItems(kVolumeControls, false);
    showItems(kVolumeSameColours, false);
    enableBasePane(false);
}

void CConfigMiniChartIndicate::ShowVolumeCtrlList()
{
    using namespace mini_indicate;
    hideKindControls();
    showItems({IDC_LINE_LIST}, false);
    // Two variable labels are shown again here although hideKindControls has just hidden all the
    // rows' labels; their edits and combos stay hidden. Whether the line controls are usable is
    // left to ChangeVolumeTypeCtrl.
    showItems({IDC_VAR_LABEL[2], IDC_VAR_LABEL[3], IDC_LINE_COLOUR_LABEL, IDC_LINE_STYLE_LABEL, IDC_LINE_WEIGHT_LABEL,
               IDC_LINE_COLOUR, IDC_LINE_STYLE, IDC_LINE_WEIGHT, IDC_CONDITION_GROUP, IDC_BASIC_GROUP, IDC_TITLE,
               IDC_MAX_MIN},
              true);
    showItems(kVolumeControls, true);
    showItems(kVolumeSameColours, true);
    enableBasePane(false);
}

// Lays out the kinds other than indicator and volume: hide, show the common part, then show what
// the kind needs. The two captioned places beside the labels hold either the line combos or the
// type and position combos, so the captions change with them.
void CConfigMiniChartIndicate::ShowANALCtrlList(int kind)
{
    using namespace mini_indicate;
    hideKindControls();
    showItems({IDC_MAX_MIN}, false);
    showItems(kDrawOptions, false);
    showItems(kVolumeControls, false);
    showItems(kVolumeSameColours, false);
    // ChangeVolumeTypeCtrl may have disabled these three while a volume was selected, and showing
    // a control doesn't enable it.
    enableItems({IDC_LINE_COLOUR, IDC_LINE_STYLE, IDC_LINE_WEIGHT}, true);
    showItems({IDC_DESCRIPTION, IDC_LINE_LIST, IDC_SIGNAL_NAME, IDC_LINE_COLOUR_LABEL, IDC_LINE_STYLE_LABEL,
               IDC_LINE_WEIGHT_LABEL, IDC_LINE_COLOUR},
              true);
    const auto captions = [this](const char* style, const char* width) {
        setText(IDC_LINE_STYLE_LABEL, QString::fromUtf8(style));
        setText(IDC_LINE_WEIGHT_LABEL, QString::fromUtf8(width));
    };
    switch (kind) {
    // A signal or strategy has a mark and no line, so the type and position combos take over from
    // style and width.
    case kSignal:
    case kStrategy:
        showItems({IDC_SIGNAL_POSITION, IDC_SIGNAL_TYPE}, true);
        showItems({IDC_LINE_STYLE, IDC_LINE_WEIGHT}, false);
        captions("타입", "위치");
        break;
    // As for a signal, but the symbol combo stands in for the signal type, and the candle control
    // is added.
    case kPattern:
        showItems({IDC_SIGNAL_POSITION, IDC_CANDLE_PATTERN, IDC_PATTERN_SYMBOL}, true);
        showItems({IDC_LINE_STYLE, IDC_LINE_WEIGHT, IDC_SIGNAL_TYPE}, false);
        captions("타입", "위치");
        break;
    // These two keep the line combos and add the rectangle style and the region drawing type with
    // their labels.
    case kRegion:
    case kFill:
        showItems({IDC_LINE_STYLE, IDC_LINE_WEIGHT, IDC_RECT_STYLE, IDC_REGION_DRAW, IDC_DRAW_TYPE_LABEL,
                   IDC_REGION_DRAW_LABEL},
                  true);
        captions("유형", "굵기");
        break;
    // Any other kind falls back to a plain line: style and width, captioned accordingly.
    default:
        showItems({IDC_LINE_STYLE, IDC_LINE_WEIGHT}, true);
        captions("유형", "굵기");
        break;
    }
    showItems({IDC_CONDITION_GROUP, IDC_BASIC_GROUP, IDC_TITLE}, true);
    enableBasePane(false);
}

// Enables the volume's controls for its type and condition from the states VolumeControlStates
// returns. Visibility is not touched; ShowVolumeCtrlList takes care of that.
void CConfigMiniChartIndicate::ChangeVolumeTypeCtrl(int type, int condition)
{
    using namespace mini_indicate;
    // The null test comes first, so without a chart the answer is false and IsOneTick is not
    // called.
    const bool oneTick = m_pChart && mini_price::PricePanel::IsOneTick(*m_pChart);
    const indicator_core::VolumeControls states =
        indicator_core::VolumeControlStates(type, condition, oneTick, indicator_core::VolumeRule::CompactDialog);
    enableItems({IDC_VOLUME_UP_FILL, IDC_VOLUME_DOWN_FILL, IDC_VOLUME_UP1, IDC_VOLUME_UP2, IDC_VOLUME_DOWN1,
                 IDC_VOLUME_DOWN2},
                states.risingFalling);
    enableItems({IDC_VOLUME_SAME1, IDC_VOLUME_SAME2, IDC_VOLUME_SAME_FILL}, states.unchanged);
    // This state and the three below are optional, and one without a value means no change: if
    // line is unset, the colour, style and width controls stay enabled or disabled as they were.
    // Each must be tested before it is dereferenced.
    if (states.condition)
        enableItems({IDC_VOLUME_CONDITION}, *states.condition);
    if (states.line)
        enableItems({IDC_LINE_COLOUR, IDC_LINE_STYLE, IDC_LINE_WEIGHT}, *states.line);
    if (states.drawType)
        enableItems({IDC_DRAW_TYPE}, *states.drawType);
    if (states.gradient)
        enableItems({IDC_VOLUME_3D}, *states.gradient);
}
