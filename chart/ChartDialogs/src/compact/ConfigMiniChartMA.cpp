// The moving-average dialog: its set-up, the record shown by its mode, the display options,
// and the item's definition as reset and as the user's saved default.
#include "ChartDialogs/ConfigMiniChartMA.h"

#include "compact/CompactControls.h"
#include "compact/HandlerWiring.h"
#include "compact/MiniIndicateDecimals.h"
#include "compact/MiniIndicateKinds.h"
#include "compact/SpinButtonCtrl.h"
#include "objects/IndicaControls.h"
#include "objects/IndicatePageTemplate.h"

#include "ChartDialogs/ConfigSubIndicateIds.h"
#include "ChartDialogs/IndicatorCore.h"
#include "ChartDialogs/ItemFiles.h"
#include "ChartDialogs/MiniIndicateFrameIds.h"
#include "ChartDialogs/ObjectDefaults.h"
#include "ChartDialogs/ObjectTables.h"
#include "ChartDialogs/PropertyINDICA.h"

#include "ChartKernel/DBSubINDICA.h"

#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/XListCtrl.h"

#include "platform/MessageBox.h"
#include "platform/Sound.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace mini_averages {

using namespace mini_frame_ids;

constexpr int kRowHeight = 18;

// These texts are compared with m_logicName and m_strSelName, so they act as keys and not as
// captions; translating them would break the comparisons.
const QString kPriceAverages = QStringLiteral("가격이동평균");
const QString kVolumeAverages = QStringLiteral("거래량이동평균");
const QString kRibbon = QStringLiteral("이평그물지표");

// The fields, labels, spins and button of the net. They are shown for records that IsTenRowAverage
// rejects and hidden for the others.
constexpr std::initializer_list<UINT> kNetControls = {IDC_MA_START_LABEL, IDC_MA_END_LABEL, IDC_MA_STEP_LABEL,
                                                      IDC_MA_START,       IDC_MA_END,       IDC_MA_STEP,
                                                      IDC_MA_START_SPIN,  IDC_MA_END_SPIN,  IDC_MA_STEP_SPIN,
                                                      IDC_MA_RENEW};

} // namespace mini_averages

using indica_controls::FillingControls;
using indica_controls::Item;

CConfigMiniChartMA::CConfigMiniChartMA(QWidget* parent)
    : CConfigMiniChartObjectDlg(mini_frame_ids::IDD_CONFIG_MINI_CHART_MA, parent)
{
}

CConfigMiniChartMA::~CConfigMiniChartMA() = default;

// Has to run before OnInitDialog, which takes its caption and record from the m_strObjName,
// m_nObjYLayer and m_nObjIndex stored here. The same object then becomes the current selection,
// and the first argument is ignored.
void CConfigMiniChartMA::SetChartSELKindInfo(int, const QString& name, int kind, int layer, int object)
{
    m_strObjName = name;
    m_enObjKind = kind;
    m_nObjYLayer = layer;
    m_nObjIndex = object;
    DoSelectChartObject(kind, name, layer, object, -1);
}

// Only stores the selection; no control is refreshed. m_enSelKind later decides which options the
// handlers may write to the record.
void CConfigMiniChartMA::DoSelectChartObject(int kind, const QString& name, int layer, int object, int)
{
    m_enSelKind = kind;
    m_strSelName = name;
    m_nSelYLayer = layer;
    m_nSelObject = object;
}

// Looks the record up in the chart on each call, so the layer and object index must still be right
// at that moment.
CProperty_INDICA* CConfigMiniChartMA::GetProperty_Indica(int layer, int object) const
{
    return compact::IndicatorAt(m_pChart, layer, object);
}

// Collects the strongest change for OnApply. Under RaiseOnly a level of 2 followed by a 1 stays 2.
void CConfigMiniChartMA::noteChange(int level)
{
    m_enPropertyAfter = EnPropertyAfterType(
        indicator_core::MergeChangeLevel(indicator_core::ChangeLevelRule::RaiseOnly, m_enPropertyAfter, level));
}

BOOL CConfigMiniChartMA::OnInitDialog()
{
    using namespace mini_averages;
    CConfigMiniChartObjectDlg::OnInitDialog();
    m_pGrid = BindDlgItem<CXListCtrl>(IDC_MA_GRID);
    for (const UINT id : {IDC_MI_SIGNAL_CALC, IDC_MI_ALL_PRICE, IDC_MA_TITLE_DISPLAY})
        BindDlgItem<QComboBox>(id);
    const std::pair<UINT, UINT> spins[] = {{IDC_MI_DECIMALS_SPIN, IDC_MI_DECIMALS},
                                           {IDC_MA_START_SPIN, IDC_MA_START},
                                           {IDC_MA_END_SPIN, IDC_MA_END},
                                           {IDC_MA_STEP_SPIN, IDC_MA_STEP}};
    // Ties each pair of arrows to its edit field. A spin that cannot be bound is skipped and its
    // field still works by typing.
    for (const auto& [spin, edit] : spins) {
        if (auto* arrows = BindDlgItem<CSpinButtonCtrl>(spin))
            arrows->SetBuddy(Item<QLineEdit>(*this, edit));
    }
    InitXList();
    InitLogicIndicaProperty();
    connectControls();
    // Comes after the grid columns, combo entries and starting values are in place, because it
    // shows the record over them. Without a record it returns 0 and the starting values stay.
    LoadIndicaDB_Ctrl(m_strObjName, GetProperty_Indica(m_nObjYLayer, m_nObjIndex));
    const QString caption = m_strObjName + QStringLiteral(" 설정");
    setWindowTitle(caption);
    SetSkinCaption(caption);
    return TRUE;
}

void CConfigMiniChartMA::InitXList()
{
    using namespace mini_averages;
    if (!m_pGrid)
        return;
    const int width = m_pGrid->width() - 2;
    // Widths are shares of 68, multiplied before dividing so that integer division loses little.
    // For a width of 272 the columns get 24, 68 and 80, and the last one 272 - 24 - 68 - 80 - 19 =
    // 81.
    const int check = 6 * width / 68;
    const int period = 17 * width / 68;
    const int colour = 20 * width / 68;
    m_pGrid->InsertColumn(0, QString(), LVCFMT_CENTER, check);
    m_pGrid->InsertColumn(1, QStringLiteral("이평"), LVCFMT_LEFT, period);
    m_pGrid->InsertColumn(2, QStringLiteral("색상"), LVCFMT_CENTER, colour);
    m_pGrid->InsertColumn(3, QStringLiteral("두께"), LVCFMT_CENTER, width - check - period - colour - 19);
    m_pGrid->SetRowHeight(kRowHeight);
    m_pGrid->SetImageCheck();
    m_pGrid->SetHeaderCheckedState(0, CXListCtrl::kHeaderUnchecked);
    InitXList_SubInfo();
}

// AddXListRowInfo hands both lists to the grid by address with the counts 4 and 5 written out, so
// adding or removing an entry here means changing those counts too.
void CConfigMiniChartMA::InitXList_SubInfo()
{
    m_arrColourItems = {QStringLiteral("시가"), QStringLiteral("고가"), QStringLiteral("저가"), QStringLiteral("종가")};
    m_arrThickItems = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                       QStringLiteral("4")};
    if (m_pGrid)
        m_pGrid->DeleteAllItems();
}

void CConfigMiniChartMA::InitLogicIndicaProperty()
{
    using namespace mini_averages;
    // Marks the values set below as filled by the program; onDecimalsEdited ignores changes while
    // m_nFilling is above 0.
    const FillingControls filling(m_nFilling);
    mini_frame::InitDecimals(*this);
    if (auto* display = Item<QComboBox>(*this, IDC_MA_TITLE_DISPLAY)) {
        display->addItems(chart_dialogs::IndicateComboItems(indicate_page::IDC_NAME_DISPLAY));
        display->setCurrentIndex(0);
    }
    compact::SetChecked(*this, IDC_MI_TITLE, true);
    if (auto* methods = Item<QComboBox>(*this, IDC_MI_SIGNAL_CALC)) {
        methods->addItems(ObjectTableTexts(ObjectTable::MovingAverages));
        // Only a starting choice, like the empty price choice below. LoadIndicaProperty selects
        // the real entries from parameters whose m_data is 2 for the method and 3 for the price.
        methods->setCurrentIndex(2);
    }
    if (auto* prices = Item<QComboBox>(*this, IDC_MI_ALL_PRICE)) {
        prices->addItems(ObjectTableTexts(ObjectTable::PriceFields));
        prices->setCurrentIndex(-1);
    }
    // Each entry gives the spin, its upper limit, its field and the first text: the start runs
    // from 0 to 20 and begins at 9, for example. A ribbon record overwrites the three texts when
    // it is loaded.
    const std::tuple<UINT, int, UINT, const char*> net[] = {{IDC_MA_START_SPIN, 20, IDC_MA_START, "9"},
                                                            {IDC_MA_END_SPIN, 1000, IDC_MA_END, "50"},
                                                            {IDC_MA_STEP_SPIN, 100, IDC_MA_STEP, "2"}};
    for (const auto& [spin, high, edit, text] : net) {
        if (auto* arrows = Item<CSpinButtonCtrl>(*this, spin))
            arrows->SetRange(0, high);
        if (auto* field = Item<QLineEdit>(*this, edit))
            field->setText(QString::fromLatin1(text));
    }
}

// Each table pairs control ids with handlers for one sort of signal: clicks, list choices or
// edits. The presets and the renew, reset and save buttons are not listed because they arrive
// through OnCommand.
void CConfigMiniChartMA::connectControls()
{
    using namespace mini_averages;
    using Dialog = CConfigMiniChartMA;
    using Wiring = compact::Wiring<Dialog>;
    static constexpr Wiring kChecks[] = {
        {IDC_MI_TITLE, &Dialog::OnLogicCheckTitleshow},
        {IDC_MI_PERIOD_SIGNAL, &Dialog::OnLogicCheckPeriodSignal},
        {IDC_MI_CLOSE_RATIO, &Dialog::OnLogicCheckMARatio},
        {IDC_MI_DEFAULT_DECIMALS, &Dialog::OnPropYlayerCheckFloating},
    };
    static constexpr Wiring kLists[] = {
        {IDC_MI_SIGNAL_CALC, &Dialog::OnSelchangeLogicComboSignalCalc},
        {IDC_MI_ALL_PRICE, &Dialog::OnSelchangeConfigIndComboMaPrc},
        {IDC_MA_TITLE_DISPLAY, &Dialog::OnSelchangePropDrawComboTitleDisplayMa},
    };
    static constexpr Wiring kEdits[] = {{IDC_MI_DECIMALS, &Dialog::OnChangeLogicEditFloatpoint}};
    compact::ConnectClicks<Dialog>(*this, kChecks);
    compact::ConnectChoices<Dialog>(*this, kLists);
    compact::ConnectEdits<Dialog>(*this, kEdits);
}

// This and the next two handlers only pass their id on, so the checks on the selection and the
// writes to the record stay together in onChosen.
void CConfigMiniChartMA::OnSelchangeLogicComboSignalCalc()
{
    onChosen(mini_frame_ids::IDC_MI_SIGNAL_CALC);
}

void CConfigMiniChartMA::OnSelchangeConfigIndComboMaPrc()
{
    onChosen(mini_frame_ids::IDC_MI_ALL_PRICE);
}

void CConfigMiniChartMA::OnSelchangePropDrawComboTitleDisplayMa()
{
    onChosen(mini_frame_ids::IDC_MA_TITLE_DISPLAY);
}

// The four check box handlers likewise leave everything to onChecked, which tells them apart by
// id.
void CConfigMiniChartMA::OnLogicCheckTitleshow()
{
    onChecked(mini_frame_ids::IDC_MI_TITLE);
}

void CConfigMiniChartMA::OnLogicCheckPeriodSignal()
{
    onChecked(mini_frame_ids::IDC_MI_PERIOD_SIGNAL);
}

void CConfigMiniChartMA::OnLogicCheckMARatio()
{
    onChecked(mini_frame_ids::IDC_MI_CLOSE_RATIO);
}

void CConfigMiniChartMA::OnPropYlayerCheckFloating()
{
    onChecked(mini_frame_ids::IDC_MI_DEFAULT_DECIMALS);
}

void CConfigMiniChartMA::OnLogicButtonSave()
{
    // For another kind of selection the button does nothing, not even a beep.
    if (m_enSelKind == mini_frame::kIndicatorKind)
        SaveLogicIndicaInfo();
}

void CConfigMiniChartMA::OnCommand(UINT id)
{
    using namespace mini_averages;
    // The tests below use the indexes 0 to 5, so a change in the number of presets must stop the
    // build until they are adapted.
    static_assert(IDC_MA_PRESET.size() == 6);
    // OnButton gets the id first; once it returns true neither the presets nor the base class see
    // the command.
    if (OnButton(id))
        return;
    // The six preset buttons, in the order of their ids: 2, 3, 4, 5, 7 and 10 lines.
    if (id == IDC_MA_PRESET[0])
        return OnLogicButtonInit2();
    if (id == IDC_MA_PRESET[1])
        return OnLogicButtonInit3();
    if (id == IDC_MA_PRESET[2])
        return OnLogicButtonInit4();
    if (id == IDC_MA_PRESET[3])
        return OnLogicButtonInit5();
    if (id == IDC_MA_PRESET[4])
        return OnLogicButtonInit7();
    if (id == IDC_MA_PRESET[5])
        return OnLogicButtonInit10();
    switch (id) {
    case IDC_MA_RENEW: OnLogicButtonNetApply(); return;
    case IDC_MI_RESET: OnLogicButtonInit(); return;
    case IDC_MI_SAVE_DEFAULT: OnLogicButtonSave(); return;
    default: CConfigMiniChartObjectDlg::OnCommand(id);
    }
}

void CConfigMiniChartMA::OnApply(bool)
{
    // Nothing is copied here, since the check box, list and decimals handlers write into the
    // record at once. The chart is only notified, with the level gathered by noteChange.
    NotifyChartWindow(kChangeCode, m_enPropertyAfter);
}

int CConfigMiniChartMA::LoadIndicaDB_Ctrl(const QString&, CProperty_INDICA* record)
{
    using namespace mini_averages;
    // Stored even when null, so that a later save finds no record and beeps instead of using the
    // previous one.
    m_pCurIndica = record;
    if (!record)
        return 0;
    const FillingControls filling(m_nFilling);
    const bool tenRows = indicator_core::IsTenRowAverage(record->m_logicName);
    // The two groups exclude each other: a ten-row average gets the title controls and working
    // preset buttons, another record gets the net controls and disabled presets.
    compact::ShowItem(*this, IDC_MA_TITLE_DISPLAY, tenRows);
    compact::ShowItem(*this, IDC_MI_TITLE, tenRows);
    for (const UINT id : IDC_MA_PRESET)
        compact::EnableItem(*this, id, tenRows);
    for (const UINT id : kNetControls)
        compact::ShowItem(*this, id, !tenRows);
    // The price list is only ever switched on here; for volume averages its visibility stays as it
    // was.
    if (record->m_logicName != kVolumeAverages)
        compact::ShowItem(*this, IDC_MI_ALL_PRICE, true);
    LoadIndicaProperty(record);
    return 1;
}

// Only shows the record and writes nothing back. LoadIndicaDB_Ctrl calls it after choosing which
// controls are visible.
void CConfigMiniChartMA::LoadIndicaProperty(CProperty_INDICA* record)
{
    using namespace mini_averages;
    if (!record)
        return;
    const FillingControls filling(m_nFilling);
    mini_frame::ShowDecimals(*this, record->m_floatingPoint);
    compact::SetChecked(*this, IDC_MI_TITLE, record->m_showTitle != 0);
    // A display type at or past the end of the list clears the choice: with n entries, n - 1
    // selects the last one and n gives -1.
    if (auto* display = Item<QComboBox>(*this, IDC_MA_TITLE_DISPLAY))
        display->setCurrentIndex(record->m_titleDisplayType < display->count() ? record->m_titleDisplayType : -1);
    showRows(*record);
    compact::SetChecked(*this, IDC_MI_PERIOD_SIGNAL, record->m_nmaPeriodSignal != 0);
    // The ratio belongs to price averages alone; for other records the box keeps its state.
    if (record->m_logicName == kPriceAverages)
        compact::SetChecked(*this, IDC_MI_CLOSE_RATIO, record->m_nmaPriceRatio != 0);
    if (indicator_core::IsRibbon(record->m_logicName)) {
        const indicator_core::NetRange net = indicator_core::ShownNetRange(*record);
        compact::SetEditInt(*this, IDC_MA_START, net.start);
        compact::SetEditInt(*this, IDC_MA_END, net.end);
        compact::SetEditInt(*this, IDC_MA_STEP, net.step);
    }
    for (const CProperty_INDICA::CProperty_INDICA_Param& param : record->m_params) {
        // A value without a whole part to use becomes -1. m_data then tells which combo box the
        // number belongs to, and parameters with other tags are passed over.
        const int index = indicator_core::WholePart(param.m_value).value_or(-1);
        if (param.m_data == 2)
            SelectObjectTableIndex(Item<QComboBox>(*this, IDC_MI_SIGNAL_CALC), ObjectTable::MovingAverages, index);
        else if (param.m_data == 3)
            SelectObjectTableIndex(Item<QComboBox>(*this, IDC_MI_ALL_PRICE), ObjectTable::PriceFields, index);
    }
}

void CConfigMiniChartMA::showRows(const CProperty_INDICA& record)
{
    // The grid is emptied first, so that grid rows and the entries of PeriodRows count alike from
    // 0.
    if (m_pGrid)
        m_pGrid->DeleteAllItems();
    const QList<indicator_core::PeriodRow> rows = indicator_core::PeriodRows(record);
    for (int row = 0; row < rows.size(); ++row)
        AddXListRowInfo(row, rows[row].drawn, rows[row].period, rows[row].colour, rows[row].thickness);
}

int CConfigMiniChartMA::AddXListRowInfo(int row, int checked, const QString& period, COLORREF colour, int thickness)
{
    if (!m_pGrid)
        return -1;
    // The cells are set through the returned item, which need not be assumed equal to row. A
    // negative result goes back to the caller before any cell is touched.
    const int item = m_pGrid->InsertItem(row, QString());
    if (item < 0)
        return item;
    m_pGrid->SetItemText(item, 1, period);
    m_pGrid->SetItemText(item, 2, QString());
    m_pGrid->SetItemText(item, 3, QString());
    m_pGrid->SetCheckbox(item, 0, checked ? 1 : 0);
    m_pGrid->SetComboBox(item, 2, CXListCtrl::kColour, &m_arrColourItems, 4, 0, colour);
    // The thickness serves directly as the entry index, which works because the texts 0 to 4 equal
    // their positions: thickness 3 selects "3".
    m_pGrid->SetComboBox(item, 3, CXListCtrl::kThickness, &m_arrThickItems, 5, thickness, 0xFFFFFF);
    return item;
}

void CConfigMiniChartMA::onChecked(UINT id)
{
    using namespace mini_frame;
    using namespace mini_averages;
    const int checked = compact::IsChecked(*this, id) ? 1 : 0;
    // ClickedDecimals is asked only for the default-decimals box; for the others the 0 is never
    // stored.
    const int decimals = id == IDC_MI_DEFAULT_DECIMALS ? ClickedDecimals(*this) : 0;
    CProperty_INDICA* record = selected();
    if (!record)
        return;
    // Title and decimals are accepted for whatever kind IsIndicaTypeObject admits, while the
    // period signal and the ratio are written for kIndicatorKind only.
    const bool indicator = IsIndicaTypeObject(m_enSelKind);
    switch (id) {
    case IDC_MI_TITLE:
        if (indicator)
            record->m_showTitle = checked;
        break;
    case IDC_MI_PERIOD_SIGNAL:
        if (m_enSelKind == kIndicatorKind)
            record->m_nmaPeriodSignal = checked;
        break;
    case IDC_MI_CLOSE_RATIO:
        if (m_enSelKind == kIndicatorKind)
            record->m_nmaPriceRatio = checked;
        break;
    case IDC_MI_DEFAULT_DECIMALS:
        if (indicator)
            record->m_floatingPoint = decimals;
        break;
    default:
        break;
    }
}

void CConfigMiniChartMA::onChosen(UINT id)
{
    using namespace mini_frame;
    using namespace mini_averages;
    const int index = indica_controls::ComboIndex(*this, id);
    CProperty_INDICA* record = selected();
    // The level is raised before the checks below, so choosing a method or a price counts as a
    // change of level 2 even if no record takes it. The title display raises nothing.
    if (id == IDC_MI_SIGNAL_CALC || id == IDC_MI_ALL_PRICE)
        noteChange(2);
    if (!record || index < 0)
        return;
    switch (id) {
    case IDC_MI_SIGNAL_CALC:
        // Every parameter tagged 2 gets the same index, so all averages of the record share one
        // method. LoadIndicaProperty reads the number back the same way.
        for (CProperty_INDICA::CProperty_INDICA_Param& param : record->m_params) {
            if (param.m_data == 2)
                param.m_value = index;
        }
        break;
    case IDC_MI_ALL_PRICE:
        // The price field is written only for price averages and the ribbon, so other records keep
        // their parameters tagged 3.
        if (m_enSelKind != kIndicatorKind
            || (record->m_logicName != kPriceAverages && record->m_logicName != kRibbon))
            break;
        for (CProperty_INDICA::CProperty_INDICA_Param& param : record->m_params) {
            if (param.m_data == 3)
                param.m_value = index;
        }
        break;
    case IDC_MA_TITLE_DISPLAY:
        if (IsIndicaTypeObject(m_enSelKind))
            record->m_titleDisplayType = index;
        break;
    default:
        break;
    }
}

void CConfigMiniChartMA::onDecimalsEdited()
{
    using namespace mini_averages;
    const std::optional<int> decimals = mini_frame::TypedDecimals(*this);
    CProperty_INDICA* record = selected();
    // Text set by the program while m_nFilling is raised, or before the dialog is visible, must
    // not go back into the record as the user's entry. A field without a usable number leaves the
    // record unchanged.
    if (!decimals || m_nFilling > 0 || !isVisible() || !record || !IsIndicaTypeObject(m_enSelKind))
        return;
    record->m_floatingPoint = *decimals;
}

void CConfigMiniChartMA::InitLogicIndicaInfo()
{
    using namespace mini_frame;
    using namespace mini_averages;
    CProperty_INDICA* record = selected();
    const object_defaults::CItemDefaults files(kIndicatorKind, m_strPathChtSys, m_strPathChtUser, m_strSelName);
    CDBSubINDICA definition;
    // The definition is read before anything is altered, so a missing record or a failed read ends
    // in a beep with the record and the user's default untouched.
    if (!record || files.Read(definition) != ItemFileStatus::Ok) {
        MessageBeep(kSimpleBeep);
        return;
    }
    files.DropUserDefault();
    object_defaults::ApplyIndicaDefinition(definition, *record, object_defaults::kAverageDialogReset);
    // Applying the definition changes only the record, so the controls and grid rows are loaded
    // again to match it.
    LoadIndicaDB_Ctrl(m_strSelName, record);
}

void CConfigMiniChartMA::SaveLogicIndicaInfo()
{
    using namespace mini_frame;
    using namespace mini_averages;
    const object_defaults::CItemDefaults files(kIndicatorKind, m_strPathChtSys, m_strPathChtUser, m_strSelName);
    CDBSubINDICA definition;
    // The existing definition is read first because the record's values are stored into it below
    // and the result is written as a whole; without it nothing is saved.
    if (!m_pCurIndica || files.Read(definition) != ItemFileStatus::Ok) {
        MessageBeep(kSimpleBeep);
        return;
    }
    // Stays empty for items other than the ribbon and for a ribbon whose range is refused. The
    // save still goes on then, but without a net range.
    std::optional<object_defaults::NetRange> net;
    if (m_strSelName == kRibbon) {
        // The net is kept as its spins allow it, so that no item asks for more lines.
        const indicator_core::NetSpan span = indicator_core::ClampNet(
            indica_controls::WholeNumber(indica_controls::EditText(*this, IDC_MA_START)),
            indica_controls::WholeNumber(indica_controls::EditText(*this, IDC_MA_END)),
            indica_controls::WholeNumber(indica_controls::EditText(*this, IDC_MA_STEP)),
            indicator_core::MovingAverageDialogNet());
        const object_defaults::NetRange range{int(span.start), int(span.end), int(span.step)};
        // The check sees the clamped numbers, not the typed ones. Each problem is shown in a
        // message box of its own, and a single one is enough to keep the range out.
        const QStringList problems = object_defaults::NetRangeProblems(range);
        for (const QString& problem : problems)
            AfxMessageBox(problem, MB_OK);
        if (problems.isEmpty())
            net = range;
    }
    object_defaults::StoreIndicaDefaults(*m_pCurIndica, definition, object_defaults::kAverageDialogSave, net);
    // The user default is written here, from the definition just filled; a failed write is
    // reported by the beep alone, as the method returns nothing.
    if (files.WriteUserDefault(definition) != ItemFileStatus::Ok)
        MessageBeep(kSimpleBeep);
}
