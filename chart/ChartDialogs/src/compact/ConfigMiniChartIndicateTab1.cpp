/*
 * Lets the user edit an indicator's variables and signal line, or the two display options of the
 * volume. One fixed set of controls serves every object: loading hides the block, then shows and
 * fills the controls that the record and its definition call for. Handlers write each accepted
 * change directly into the chart's record. Because filling a box also fires its change signal,
 * loading runs under a filling guard, and the text handlers ignore changes that do not come from
 * the user.
 */
#include "ChartDialogs/ConfigMiniChartIndicateTab1.h"

#include "compact/CompactControls.h"
#include "compact/MiniIndicateKinds.h"
#include "compact/SpinButtonCtrl.h"
#include "objects/IndicaControls.h"
#include "objects/IndicatePageTemplate.h"

#include "ChartDialogs/ConfigSubIndicateIds.h"
#include "ChartDialogs/IndicatorCore.h"
#include "ChartDialogs/MiniIndicateFrameIds.h"
#include "ChartDialogs/ObjectTables.h"
#include "ChartDialogs/PropertyBASE.h"

#include "ChartWidgets/NumberEditBox.h"

#include "ChartKernel/TextUtil.h"

#include <QComboBox>
#include <QLabel>

#include <algorithm>
#include <initializer_list>

namespace mini_variables {

using namespace mini_frame;
using namespace mini_frame_ids;

// Number of variable rows on the page. The control id arrays and the three handler tables in
// connectControls are all indexed by the same slot, 0 to 9.
constexpr int kVariableSlots = 10;
// CNumberEditBox: unsigned whole and unsigned real numbers.
constexpr int kWholeEntry = 2;
constexpr int kRealEntry = 3;

// The placeholders of a line name ("%name%") name one of the variables.
bool NamesAVariable(const QString& text, const QList<CDBSubINDICA_VAR>& variables)
{
    // The marks must come in pairs, so "50%" with its single mark is turned away at once.
    const QChar mark = QLatin1Char('%');
    if (text.size() < 2 || text.count(mark) == 0 || text.count(mark) % 2 != 0)
        return false;
    // Takes the text between each pair of marks and compares it without regard to case. In "MA
    // %Period%" the marks are at 3 and 10, so mid(4, 6) gives "Period".
    for (qsizetype p = text.indexOf(mark); p >= 0;) {
        const qsizetype q = text.indexOf(mark, p + 1);
        if (q < 0)
            break;
        const QString name = text.mid(p + 1, q - p - 1);
        for (const CDBSubINDICA_VAR& variable : variables) {
            if (variable.m_name.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
        // Goes on after the closing mark, so text between two pairs is not taken for a name:
        // "%a%b%c%" tests a and c but not b.
        p = text.indexOf(mark, q + 1);
    }
    return false;
}

} // namespace mini_variables

using indica_controls::FillingControls;
using indica_controls::Item;

CConfigMiniChartIndicateTab1::CConfigMiniChartIndicateTab1(QWidget* parent)
    : CConfigMiniChartIndicatePane(mini_frame_ids::IDD_MINI_INDICATE_TAB1, parent)
{
}

CConfigMiniChartIndicateTab1::~CConfigMiniChartIndicateTab1() = default;

// The order matters: controls are bound to their classes first, since Item looks them up by class,
// then the lists are filled, and the handlers are connected last so that this filling does not
// reach them.
BOOL CConfigMiniChartIndicateTab1::OnInitDialog()
{
    using namespace mini_variables;
    CConfigMiniChartIndicatePane::OnInitDialog();
    for (int k = 0; k < kVariableSlots; ++k) {
        BindDlgItem<CNumberEditBox>(IDC_MI_VAR_EDIT[size_t(k)]);
        BindDlgItem<QComboBox>(IDC_MI_VAR_METHOD[size_t(k)]);
        BindDlgItem<QComboBox>(IDC_MI_VAR_PRICE[size_t(k)]);
    }
    for (const UINT id : {IDC_MI_ALL_PRICE, IDC_MI_SIGNAL_CALC, IDC_MI_VOLUME_TYPE, IDC_MI_VOLUME_CONDITION})
        BindDlgItem<QComboBox>(id);
    // The spin button works on the period box as its buddy, so its steps arrive as text changes in
    // that box.
    if (auto* spin = BindDlgItem<CSpinButtonCtrl>(IDC_MI_SIGNAL_PERIOD_SPIN))
        spin->SetBuddy(Item<QLineEdit>(*this, IDC_MI_SIGNAL_PERIOD));
    if (auto* types = Item<QComboBox>(*this, IDC_MI_VOLUME_TYPE))
        types->addItems(chart_dialogs::IndicateComboItems(indicate_page::IDC_VOLUME_TYPE));
    if (auto* conditions = Item<QComboBox>(*this, IDC_MI_VOLUME_CONDITION))
        conditions->addItems(chart_dialogs::IndicateComboItems(indicate_page::IDC_VOLUME_CONDITION));
    InitIndicate();
    connectControls();
    return TRUE;
}

void CConfigMiniChartIndicateTab1::InitIndicate()
{
    InitLogicIndicaProperty();
}

// Fills the lists with the entries common to all indicators. This belongs to the one-time setup,
// because addItems appends and a second run would double every list.
void CConfigMiniChartIndicateTab1::InitLogicIndicaProperty()
{
    using namespace mini_variables;
    const FillingControls filling(m_nFilling);
    if (auto* spin = Item<CSpinButtonCtrl>(*this, IDC_MI_SIGNAL_PERIOD_SPIN))
        spin->SetRange(2, 100);
    // Only a starting text; LoadIndicaDB_Ctrl replaces it with the record's own period when the
    // signal line is listed.
    if (auto* period = Item<QLineEdit>(*this, IDC_MI_SIGNAL_PERIOD))
        period->setText(QStringLiteral("5"));
    const QStringList methods = ObjectTableTexts(ObjectTable::MovingAverages);
    const QStringList prices = ObjectTableTexts(ObjectTable::PriceFields);
    for (int k = 0; k < kVariableSlots; ++k) {
        if (auto* method = Item<QComboBox>(*this, IDC_MI_VAR_METHOD[size_t(k)]))
            method->addItems(methods);
        if (auto* price = Item<QComboBox>(*this, IDC_MI_VAR_PRICE[size_t(k)]))
            price->addItems(prices);
    }
    if (auto* calc = Item<QComboBox>(*this, IDC_MI_SIGNAL_CALC))
        calc->addItems(methods);
    if (auto* all = Item<QComboBox>(*this, IDC_MI_ALL_PRICE))
        all->addItems(prices);
}

void CConfigMiniChartIndicateTab1::connectControls()
{
    using namespace mini_variables;
    using Tab = CConfigMiniChartIndicateTab1;
    using Handler = void (Tab::*)();
    // The position in each table is the slot that the handler serves, so the order has to follow
    // the id arrays; a swapped pair would write one row's value into another row's parameter.
    static constexpr Handler kEdits[kVariableSlots] = {
        &Tab::OnChangeConfigIndEditVar1, &Tab::OnChangeConfigIndEditVar2, &Tab::OnChangeConfigIndEditVar3,
        &Tab::OnChangeConfigIndEditVar4, &Tab::OnChangeConfigIndEditVar5, &Tab::OnChangeConfigIndEditVar6,
        &Tab::OnChangeConfigIndEditVar7, &Tab::OnChangeConfigIndEditVar8, &Tab::OnChangeConfigIndEditVar9,
        &Tab::OnChangeConfigIndEditVar10};
    static constexpr Handler kMethods[kVariableSlots] = {
        &Tab::OnSelchangeConfigIndComboMa1, &Tab::OnSelchangeConfigIndComboMa2, &Tab::OnSelchangeConfigIndComboMa3,
        &Tab::OnSelchangeConfigIndComboMa4, &Tab::OnSelchangeConfigIndComboMa5, &Tab::OnSelchangeConfigIndComboMa6,
        &Tab::OnSelchangeConfigIndComboMa7, &Tab::OnSelchangeConfigIndComboMa8, &Tab::OnSelchangeConfigIndComboMa9,
        &Tab::OnSelchangeConfigIndComboMa10};
    static constexpr Handler kPrices[kVariableSlots] = {
        &Tab::OnSelchangeConfigIndComboPrc1, &Tab::OnSelchangeConfigIndComboPrc2, &Tab::OnSelchangeConfigIndComboPrc3,
        &Tab::OnSelchangeConfigIndComboPrc4, &Tab::OnSelchangeConfigIndComboPrc5, &Tab::OnSelchangeConfigIndComboPrc6,
        &Tab::OnSelchangeConfigIndComboPrc7, &Tab::OnSelchangeConfigIndComboPrc8, &Tab::OnSelchangeConfigIndComboPrc9,
        &Tab::OnSelchangeConfigIndComboPrc10};
    // QComboBox emits activated only when the user picks an entry, not when code sets the index,
    // so loading a record does not set off these handlers.
    const auto onActivated = [this](UINT id, Handler handler) {
        if (auto* combo = Item<QComboBox>(*this, id))
            QObject::connect(combo, &QComboBox::activated, this, handler);
    };
    // QLineEdit emits textChanged for setText as well as for typing, which is why the handlers
    // connected here have to check isUserEdit themselves.
    const auto onEdited = [this](UINT id, Handler handler) {
        if (auto* edit = Item<QLineEdit>(*this, id))
            QObject::connect(edit, &QLineEdit::textChanged, this, handler);
    };
    for (size_t k = 0; k < size_t(kVariableSlots); ++k) {
        onEdited(IDC_MI_VAR_EDIT[k], kEdits[k]);
        onActivated(IDC_MI_VAR_METHOD[k], kMethods[k]);
        onActivated(IDC_MI_VAR_PRICE[k], kPrices[k]);
    }
    onActivated(IDC_MI_ALL_PRICE, &Tab::OnSelchangeConfigIndComboMaPrc);
    onActivated(IDC_MI_SIGNAL_CALC, &Tab::OnSelchangeLogicComboSignalCalc);
    onActivated(IDC_MI_VOLUME_TYPE, &Tab::OnSelchangePropVolumeComboType);
    onActivated(IDC_MI_VOLUME_CONDITION, &Tab::OnSelchangePropVolumeComboData);
    onEdited(IDC_MI_SIGNAL_PERIOD, &Tab::OnChangeLogicEditSignalPeriod);
}

void CConfigMiniChartIndicateTab1::InitDialogCtrl()
{
    using namespace mini_variables;
    // Puts every box back to real entry before the record is loaded; LoadIndicaProperty then
    // narrows those that hold whole numbers. Without this, a box could keep the entry type of an
    // earlier load.
    for (const UINT id : IDC_MI_VAR_EDIT) {
        if (auto* edit = Item<CNumberEditBox>(*this, id))
            edit->SetType(kRealEntry);
    }
    CConfigMiniChartIndicatePane::InitDialogCtrl();
}

// Leaves the two volume lists alone; callers hide those separately.
void CConfigMiniChartIndicateTab1::hideBlock()
{
    using namespace mini_variables;
    for (int k = 0; k < kVariableSlots; ++k) {
        for (const UINT id : {IDC_MI_VAR_LABEL[size_t(k)], IDC_MI_VAR_EDIT[size_t(k)], IDC_MI_VAR_METHOD[size_t(k)],
                              IDC_MI_VAR_PRICE[size_t(k)]})
            compact::ShowItem(*this, id, false);
    }
    for (const UINT id : {IDC_MI_SIGNAL_CALC_LABEL, IDC_MI_SIGNAL_CALC, IDC_MI_SIGNAL_PERIOD_LABEL,
                          IDC_MI_SIGNAL_PERIOD, IDC_MI_SIGNAL_PERIOD_SPIN, IDC_MI_ALL_PRICE})
        compact::ShowItem(*this, id, false);
}

// Despite the name it hides everything, giving the blank page from which ShowVolumeCtrlList turns
// on what the volume needs.
void CConfigMiniChartIndicateTab1::ShowAllCtrlList()
{
    using namespace mini_variables;
    hideBlock();
    compact::ShowItem(*this, IDC_MI_VOLUME_TYPE, false);
    compact::ShowItem(*this, IDC_MI_VOLUME_CONDITION, false);
}

// Returns 1 when the page was loaded. With no record or no definition file it returns 0 before
// touching a control, so the page keeps its former look.
int CConfigMiniChartIndicateTab1::LoadIndicaDB_Ctrl(const QString& name, CProperty_INDICA* record)
{
    using namespace mini_variables;
    if (!record || !readIndicaDefinition(name, *record))
        return 0;
    const FillingControls filling(m_nFilling);
    m_pCurIndica = record;
    hideBlock();
    // The moving averages edit their variables in their own dialog.
    const qsizetype rows = indicator_core::IsAverageFamily(record->m_logicName)
                               ? 0
                               : std::min(record->m_params.size(), m_dbIndica.m_variables.size());
    // More than ten rows are not cut down to ten; in that case no row is shown at all.
    if (rows >= 1 && rows <= kVariableSlots) {
        for (qsizetype k = 0; k < rows; ++k) {
            const size_t slot = size_t(k);
            if (auto* label = Item<QLabel>(*this, IDC_MI_VAR_LABEL[slot]))
                label->setText(m_dbIndica.m_variables[k].m_name);
            compact::ShowItem(*this, IDC_MI_VAR_LABEL[slot], true);
            // The parameter's kind decides which of the three controls in the slot appears: 2 the
            // method list, 3 the price list, anything else the number box. hideBlock has already
            // hidden the other two.
            const int type = record->m_params[k].m_data;
            compact::ShowItem(*this, type == 2 ? IDC_MI_VAR_METHOD[slot] : type == 3 ? IDC_MI_VAR_PRICE[slot]
                                                                                     : IDC_MI_VAR_EDIT[slot],
                              true);
        }
    }
    compact::ShowItem(*this, IDC_MI_VOLUME_TYPE, false);
    compact::ShowItem(*this, IDC_MI_VOLUME_CONDITION, false);
    // Shown and filled only for records that list a signal line; for the rest these controls stay
    // hidden from hideBlock.
    if (ListsSignalLine(*record)) {
        for (const UINT id : {IDC_MI_SIGNAL_CALC_LABEL, IDC_MI_SIGNAL_PERIOD_LABEL, IDC_MI_SIGNAL_CALC,
                              IDC_MI_SIGNAL_PERIOD, IDC_MI_SIGNAL_PERIOD_SPIN})
            compact::ShowItem(*this, id, true);
        if (auto* period = Item<QLineEdit>(*this, IDC_MI_SIGNAL_PERIOD))
            period->setText(QString::number(record->m_signalPeriod));
        SelectObjectTableIndex(Item<QComboBox>(*this, IDC_MI_SIGNAL_CALC), ObjectTable::MovingAverages,
                               record->m_signalMAType);
    }
    // Comes last, since it fills the controls by kind whether or not they are visible.
    LoadIndicaProperty(record);
    return 1;
}

void CConfigMiniChartIndicateTab1::LoadIndicaProperty(CProperty_INDICA* record)
{
    using namespace mini_variables;
    if (!record)
        return;
    // The guard keeps setText below from counting as user input. Otherwise the rounded text would
    // go back into the record: 0.123456 is shown as 0.1235 and would be stored that way.
    const FillingControls filling(m_nFilling);
    // Limited to the slots that exist; parameters beyond the tenth have no control and keep their
    // values.
    const qsizetype count = std::min<qsizetype>(record->m_params.size(), kVariableSlots);
    for (qsizetype k = 0; k < count; ++k) {
        const CProperty_INDICA::CProperty_INDICA_Param& param = record->m_params[k];
        const size_t slot = size_t(k);
        // List choices are stored as numbers in the same field as ordinary values, so the whole
        // part serves as the list index, and -1 stands for a value that has none.
        const int index = indicator_core::WholePart(param.m_value).value_or(-1);
        switch (param.m_data) {
        case 2:
            SelectObjectTableIndex(Item<QComboBox>(*this, IDC_MI_VAR_METHOD[slot]), ObjectTable::MovingAverages, index);
            break;
        case 3:
            SelectObjectTableIndex(Item<QComboBox>(*this, IDC_MI_VAR_PRICE[slot]), ObjectTable::PriceFields, index);
            break;
        default: {
            // Whole numbers for the integer kinds (4 is a strategy's), reals otherwise.
            const bool whole = param.m_data == 0 || param.m_data == 4;
            if (auto* edit = Item<CNumberEditBox>(*this, IDC_MI_VAR_EDIT[slot])) {
                // A whole kind with value 14 is shown as "14", a real one with 0.02 as "0.0200".
                edit->setText(QString::asprintf(whole ? "%.f" : "%.4f", param.m_value));
                edit->SetType(whole ? kWholeEntry : kRealEntry);
            }
            break;
        }
        }
    }
}

// Starts from the blank page and borrows the first two variable labels as captions for the two
// volume lists; LoadVolume_Ctrl sets their text.
void CConfigMiniChartIndicateTab1::ShowVolumeCtrlList()
{
    using namespace mini_variables;
    ShowAllCtrlList();
    for (const UINT id : {IDC_MI_VAR_LABEL[0], IDC_MI_VAR_LABEL[1], IDC_MI_VOLUME_TYPE, IDC_MI_VOLUME_CONDITION})
        compact::ShowItem(*this, id, true);
}

// Returns 1 when both lists could be set from the volume's record. It returns 0 without a volume
// layer or record, with the volume controls already showing.
int CConfigMiniChartIndicateTab1::LoadVolume_Ctrl()
{
    using namespace mini_variables;
    const FillingControls filling(m_nFilling);
    ShowVolumeCtrlList();
    const int layer = GetVolumeBlockIndex();
    if (layer < 0)
        return 0;
    // Has to come before volumeRecord(), which finds the volume through this member; the layer
    // handed over with the selection may be a different one.
    m_nSelYLayer = layer;
    if (auto* label = Item<QLabel>(*this, IDC_MI_VAR_LABEL[0]))
        label->setText(QStringLiteral("타입"));
    if (auto* label = Item<QLabel>(*this, IDC_MI_VAR_LABEL[1]))
        label->setText(QStringLiteral("표현방법"));
    const CProperty_VOLUME* volume = volumeRecord();
    if (!volume)
        return 0;
    // An option past the end of the list clears the choice instead: with three entries, option 2
    // selects the last and option 3 gives -1.
    if (auto* type = Item<QComboBox>(*this, IDC_MI_VOLUME_TYPE))
        type->setCurrentIndex(volume->m_volumeOption2 < type->count() ? volume->m_volumeOption2 : -1);
    if (auto* condition = Item<QComboBox>(*this, IDC_MI_VOLUME_CONDITION))
        condition->setCurrentIndex(volume->m_volumeOption3 < condition->count() ? volume->m_volumeOption3 : -1);
    return 1;
}

// Copies the definition's line names, placeholders included, back into the record after a variable
// has changed. Lines are matched by position up to the shorter list, and a line whose definition
// name mentions no variable keeps its current name.
void CConfigMiniChartIndicateTab1::ChangeIndicaVarElm()
{
    using namespace mini_variables;
    CProperty_INDICA* record = GetProperty_Indica();
    if (!record)
        return;
    const qsizetype lines = std::min(record->m_lines.size(), m_dbIndica.m_lines.size());
    for (qsizetype i = 0; i < lines; ++i) {
        const QString& name = m_dbIndica.m_lines[i].m_lineName;
        if (NamesAVariable(name, m_dbIndica.m_variables))
            record->m_lines[i].m_lineName = name;
    }
}

// Runs on every keystroke, so typing 12 stores 1 and then 12. An emptied box is ignored and the
// record keeps its last value until a new digit arrives.
void CConfigMiniChartIndicateTab1::OnChangeConfigIndEditVar(int slot)
{
    using namespace mini_variables;
    const QString text = indica_controls::EditText(*this, IDC_MI_VAR_EDIT[size_t(slot)]);
    if (text.isEmpty() || !isUserEdit() || !hasSelection())
        return;
    // Noted before the record is checked, so the level is merged in even when the slot turns out
    // to have no parameter and nothing is written.
    noteChange(2);
    CProperty_INDICA* record = GetProperty_Indica();
    if (m_enSelKind != kIndicatorKind || !record || slot >= record->m_params.size())
        return;
    record->m_params[slot].m_value = GetLeadingNumber(text);
    ChangeIndicaVarElm();
}

// Shared by the method and price lists of a slot; the flag picks which id array to read. With
// nothing chosen the index is negative and the parameter stays as it is.
void CConfigMiniChartIndicateTab1::onListChosen(int slot, bool method)
{
    using namespace mini_variables;
    if (!isUserEdit() || !hasSelection())
        return;
    noteChange(2);
    CProperty_INDICA* record = GetProperty_Indica();
    const int index = indica_controls::ComboIndex(*this, (method ? IDC_MI_VAR_METHOD : IDC_MI_VAR_PRICE)[size_t(slot)]);
    if (m_enSelKind != kIndicatorKind || !record || slot >= record->m_params.size() || index < 0)
        return;
    // Stored as a plain number, which LoadIndicaProperty turns back into a list index when the
    // page is next filled.
    record->m_params[slot].m_value = index;
}

// Sets one price field for all averages at once. It needs no isUserEdit check, because it is
// connected to activated, which only a user's choice emits.
void CConfigMiniChartIndicateTab1::OnSelchangeConfigIndComboMaPrc()
{
    using namespace mini_variables;
    noteChange(2);
    CProperty_INDICA* record = GetProperty_Indica();
    const int index = indica_controls::ComboIndex(*this, IDC_MI_ALL_PRICE);
    if (m_enSelKind != kIndicatorKind || !record || index < 0)
        return;
    const QString& name = record->m_logicName;
    // Only these two indicators accept the common price; for any other the record is left
    // unchanged.
    if (name != QStringLiteral("가격이동평균") && name != QStringLiteral("이평그물지표"))
        return;
    // Touches price parameters only: with kinds 0, 2, 3 and 3, the last two take the new index
    // while the period and method keep theirs.
    for (CProperty_INDICA::CProperty_INDICA_Param& param : record->m_params) {
        if (param.m_data == 3)
            param.m_value = index;
    }
}

// Follows the same rules as the variable boxes: empty text and changes made while filling are
// ignored, so the record keeps its last period while the user clears the box to retype it.
void CConfigMiniChartIndicateTab1::OnChangeLogicEditSignalPeriod()
{
    using namespace mini_variables;
    const QString text = indica_controls::EditText(*this, IDC_MI_SIGNAL_PERIOD);
    if (text.isEmpty() || !isUserEdit() || !hasSelection())
        return;
    noteChange(2);
    CProperty_INDICA* record = GetProperty_Indica();
    if (m_enSelKind == kIndicatorKind && record)
        record->m_signalPeriod = indica_controls::WholeNumber(text);
}

void CConfigMiniChartIndicateTab1::OnSelchangeLogicComboSignalCalc()
{
    using namespace mini_variables;
    noteChange(2);
    CProperty_INDICA* record = GetProperty_Indica();
    const int index = indica_controls::ComboIndex(*this, IDC_MI_SIGNAL_CALC);
    // A negative index means no entry is chosen, and the stored average type is then kept.
    if (m_enSelKind == kIndicatorKind && record && index >= 0)
        record->m_signalMAType = index;
}

// Serves both volume lists: true writes m_volumeOption2 from the type list, false m_volumeOption3
// from the condition list. It writes only when the selection is of the volume kind and
// volumeRecord() finds a record, which depends on the layer set by LoadVolume_Ctrl.
void CConfigMiniChartIndicateTab1::onVolumeChosen(bool type)
{
    using namespace mini_variables;
    CProperty_VOLUME* volume = volumeRecord();
    const int index = indica_controls::ComboIndex(*this, type ? IDC_MI_VOLUME_TYPE : IDC_MI_VOLUME_CONDITION);
    if (m_enSelKind != kVolumeKind || !volume || index < 0)
        return;
    (type ? volume->m_volumeOption2 : volume->m_volumeOption3) = index;
}

void CConfigMiniChartIndicateTab1::OnSelchangePropVolumeComboType()
{
    onVolumeChosen(true);
}

void CConfigMiniChartIndicateTab1::OnSelchangePropVolumeComboData()
{
    onVolumeChosen(false);
}

// The frame calls this for a reset while this tab is in front. The controls are reloaded only
// after the record has really been reset; on failure the page goes on showing the unchanged
// values.
void CConfigMiniChartIndicateTab1::InitLogicIndicaInfo()
{
    if (resetFromDefinition())
        LoadIndicaDB_Ctrl(m_strSelName, GetProperty_Indica());
}
