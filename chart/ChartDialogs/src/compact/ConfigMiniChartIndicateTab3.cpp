/*
 * Edits the base lines of the selected indicator, each with a value, calculation, colour, style,
 * width and one of three kinds. The list shows one kind at a time: m_mapBaseRow turns its rows
 * into indexes of the record's m_baseLines, and m_nCurBase holds the index being edited, or -1.
 * Loading a record or clicking a kind refills list and map together. Later clicks, additions and
 * deletions go through the map, so list, map and m_nCurBase have to change in step. A style or
 * width choice is written to the current line at once, while value, calculation and colour are
 * read only when the add button is pressed.
 */
#include "ChartDialogs/ConfigMiniChartIndicateTab3.h"

#include "compact/CompactControls.h"
#include "compact/MiniIndicateKinds.h"
#include "framework/ListRowClicks.h"
#include "objects/IndicaControls.h"

#include "ChartDialogs/MiniIndicateFrameIds.h"
#include "ChartDialogs/PropertyINDICA.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"
#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/ReportListCtrl.h"
#include "ChartWidgets/WidgetMessages.h"

#include "ChartKernel/TextUtil.h"

#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <array>

namespace mini_base_lines {

using namespace mini_frame_ids;

// The position in this array is the kind number: it is passed to OnLogicRadioBase and to the row
// map, and a line's m_type selects the radio button by it. A line with m_type 2 checks
// IDC_MI_BASE_LOWER, so reordering the ids would show existing lines under another kind.
constexpr std::array<UINT, 3> kBaseKindRadios = {IDC_MI_BASE_LINE, IDC_MI_BASE_UPPER, IDC_MI_BASE_LOWER};
// Grey with three equal channels, so the byte order of COLORREF makes no difference. It is also
// the colour a new line gets when the user picks none after the editors were cleared.
constexpr COLORREF kEditorColour = 0x7F7F7F;

} // namespace mini_base_lines

using indica_controls::FillingControls;
using indica_controls::Item;
using indicator_core::Basis;

CConfigMiniChartIndicateTab3::CConfigMiniChartIndicateTab3(QWidget* parent)
    : CConfigMiniChartIndicatePane(mini_frame_ids::IDD_MINI_INDICATE_TAB3, parent)
{
}

CConfigMiniChartIndicateTab3::~CConfigMiniChartIndicateTab3() = default;

BOOL CConfigMiniChartIndicateTab3::OnInitDialog()
{
    using namespace mini_base_lines;
    CConfigMiniChartIndicatePane::OnInitDialog();
    // The typed controls are bound before InitLogicIndicaProperty and connectControls run, because
    // both look them up again by id and silently skip what they do not find.
    BindDlgItem<CReportListCtrl>(IDC_MI_BASE_LIST);
    BindDlgItem<CColourPicker>(IDC_MI_BASE_COLOUR);
    BindDlgItem<CLineStyleComboBox>(IDC_MI_BASE_STYLE);
    BindDlgItem<CLineThickComboBox>(IDC_MI_BASE_WEIGHT);
    // The order of the texts is the stored number: the add handler saves the combo index as
    // m_calculation and showBase selects by it, so 현재% is 1 and 전체% is 2.
    if (auto* calc = BindDlgItem<QComboBox>(IDC_MI_BASE_CALC))
        calc->addItems({QStringLiteral("값"), QStringLiteral("현재%"), QStringLiteral("전체%")});
    compact::MakeRadioGroup(*this, kBaseKindRadios);
    InitLogicIndicaProperty();
    connectControls();
    return TRUE;
}

void CConfigMiniChartIndicateTab3::InitLogicIndicaProperty()
{
    using namespace mini_frame;
    using namespace mini_base_lines;
    if (auto* style = Item<CLineStyleComboBox>(*this, IDC_MI_BASE_STYLE))
        style->SetDefaultLineStyles(0, kPickerItemHeight);
    if (auto* weight = Item<CLineThickComboBox>(*this, IDC_MI_BASE_WEIGHT))
        weight->SetDefaultLineThicks(kPickerItemHeight);
    compact::SetRadioIndex(*this, kBaseKindRadios, 0);
    // Comes after the style and width lists are filled, since it selects an entry in each of them.
    clearEditors();
    if (auto* list = Item<CReportListCtrl>(*this, IDC_MI_BASE_LIST)) {
        list->InsertColumn(0, QStringLiteral("Name"), LVCFMT_LEFT, list->viewport()->width() - 2);
        list->setHeaderHidden(true);
        list->SetShowSelAlways(true);
    }
}

// Uses clicked and activated, which Qt does not emit for setChecked or setCurrentIndex, so filling
// the controls from code does not run these handlers.
void CConfigMiniChartIndicateTab3::connectControls()
{
    using namespace mini_base_lines;
    for (int kind = 0; kind < int(kBaseKindRadios.size()); ++kind) {
        // The lambda copies kind; a reference to the loop variable would dangle once the loop has
        // ended.
        if (auto* radio = Item<QAbstractButton>(*this, kBaseKindRadios[size_t(kind)]))
            QObject::connect(radio, &QAbstractButton::clicked, this, [this, kind] { OnLogicRadioBase(kind); });
    }
    const auto onClicked = [this](UINT id, auto handler) {
        if (auto* button = Item<QAbstractButton>(*this, id))
            QObject::connect(button, &QAbstractButton::clicked, this, handler);
    };
    onClicked(IDC_MI_BASE_ADD, [this] { OnLogicButtonBaseadd(); });
    onClicked(IDC_MI_BASE_DELETE, [this] { OnLogicButtonBasedel(); });
    onClicked(IDC_MI_BASE_DELETE_ALL, [this] { OnLogicButtonBasedelall(); });
    if (auto* style = Item<QComboBox>(*this, IDC_MI_BASE_STYLE))
        QObject::connect(style, &QComboBox::activated, this, &CConfigMiniChartIndicateTab3::OnSelchangeLogicComboBasestyle);
    if (auto* weight = Item<QComboBox>(*this, IDC_MI_BASE_WEIGHT))
        QObject::connect(weight, &QComboBox::activated, this, &CConfigMiniChartIndicateTab3::OnSelchangeLogicComboBasewidth);
    if (auto* list = Item<CReportListCtrl>(*this, IDC_MI_BASE_LIST))
        new list_rows::ListClicks(list, [this](int row, QPoint) { OnClickLogicListBasevalue(row); });
}

LRESULT CConfigMiniChartIndicateTab3::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The colour is taken by the next "◀".
    if (message == WM_COLOURPICKER_SELENDOK || message == WM_COLOURPICKER_CLOSEUP)
        return 0;
    return CConfigMiniChartIndicatePane::WindowProc(message, wParam, lParam);
}

// Returns 0 without touching the tab's own state when there is no record or its definition cannot
// be read, and 1 once the tab shows the record. In this class m_pCurIndica is only tested for
// null; the lines are reached through GetProperty_Indica().
int CConfigMiniChartIndicateTab3::LoadIndicaDB_Ctrl(const QString& name, CProperty_INDICA* record)
{
    using namespace mini_base_lines;
    if (!record || !readIndicaDefinition(name, *record))
        return 0;
    m_pCurIndica = record;
    // Map, current index and list are emptied together, because the old rows refer to lines of the
    // previous record.
    m_mapBaseRow.Clear();
    m_nCurBase = -1;
    if (auto* list = Item<CReportListCtrl>(*this, IDC_MI_BASE_LIST))
        list->DeleteAllItems();
    compact::SetRadioIndex(*this, kBaseKindRadios, 0);
    clearEditors();
    LoadIndicaProperty(record);
    return 1;
}

void CConfigMiniChartIndicateTab3::LoadIndicaProperty(CProperty_INDICA* record)
{
    // A record without base lines keeps the empty list and cleared editors that LoadIndicaDB_Ctrl
    // has just set up.
    if (record && !record->m_baseLines.isEmpty())
        OnLogicRadioBaseLine();
}

void CConfigMiniChartIndicateTab3::ShowVolumeCtrlList()
{
    using namespace mini_base_lines;
    for (const UINT id : {IDC_MI_BASE_LIST, IDC_MI_BASE_VALUE, IDC_MI_BASE_CALC, IDC_MI_BASE_COLOUR, IDC_MI_BASE_STYLE,
                          IDC_MI_BASE_WEIGHT, IDC_MI_BASE_LINE, IDC_MI_BASE_UPPER, IDC_MI_BASE_LOWER, IDC_MI_BASE_ADD,
                          IDC_MI_BASE_DELETE, IDC_MI_BASE_DELETE_ALL})
        compact::EnableItem(*this, id, false);
}

int CConfigMiniChartIndicateTab3::LoadVolume_Ctrl()
{
    // Runs before the layer is looked up, so the twelve controls end up disabled even when no
    // volume block is found and 0 is returned. m_nSelYLayer changes only on success.
    ShowVolumeCtrlList();
    const int layer = GetVolumeBlockIndex();
    if (layer < 0)
        return 0;
    m_nSelYLayer = layer;
    return 1;
}

// Adds only the text. The link to the record lives in m_mapBaseRow, so the row passed in has to be
// the one the map uses for that line.
void CConfigMiniChartIndicateTab3::SetBaseListItem(int row, const QString& text)
{
    using namespace mini_base_lines;
    if (auto* list = Item<CReportListCtrl>(*this, IDC_MI_BASE_LIST))
        list->InsertItem(row, text);
}

void CConfigMiniChartIndicateTab3::clearEditors()
{
    using namespace mini_base_lines;
    // The guard is a named object so that m_nFilling stays marked until the method ends; an
    // unnamed temporary would be gone after its own statement.
    const FillingControls filling(m_nFilling);
    if (auto* value = Item<QLineEdit>(*this, IDC_MI_BASE_VALUE))
        value->clear();
    if (auto* colour = Item<CColourPicker>(*this, IDC_MI_BASE_COLOUR))
        colour->SetColour(kEditorColour);
    if (auto* style = Item<CLineStyleComboBox>(*this, IDC_MI_BASE_STYLE))
        style->SetCurLineStyle(0);
    if (auto* weight = Item<CLineThickComboBox>(*this, IDC_MI_BASE_WEIGHT))
        weight->SetCurLineThick(1);
    if (auto* calc = Item<QComboBox>(*this, IDC_MI_BASE_CALC))
        calc->setCurrentIndex(0);
}

// Copies one line into the editors and changes neither the list selection nor m_nCurBase; callers
// set those themselves.
void CConfigMiniChartIndicateTab3::showBase(const Basis& base)
{
    using namespace mini_base_lines;
    const FillingControls filling(m_nFilling);
    if (auto* colour = Item<CColourPicker>(*this, IDC_MI_BASE_COLOUR))
        colour->SetColour(base.m_color);
    if (auto* style = Item<CLineStyleComboBox>(*this, IDC_MI_BASE_STYLE))
        style->SetCurLineStyle(DWORD(base.m_style));
    if (auto* weight = Item<CLineThickComboBox>(*this, IDC_MI_BASE_WEIGHT))
        weight->SetCurLineThick(base.m_weight);
    // A stored calculation outside the list shows no choice rather than a wrong one: with three
    // entries, 2 selects 전체% but 3 becomes -1.
    if (auto* calc = Item<QComboBox>(*this, IDC_MI_BASE_CALC))
        calc->setCurrentIndex(base.m_calculation >= 0 && base.m_calculation < calc->count() ? base.m_calculation : -1);
    if (auto* value = Item<QLineEdit>(*this, IDC_MI_BASE_VALUE))
        value->setText(indicator_core::BaseValueText(base.m_value));
}

// Moves the focus to the list and marks the row, ignoring a row outside it, so callers may pass on
// what the map returned. It does not fill the editors.
void CConfigMiniChartIndicateTab3::selectRow(int row)
{
    using namespace mini_base_lines;
    auto* list = Item<CReportListCtrl>(*this, IDC_MI_BASE_LIST);
    if (!list || row < 0 || row >= list->GetItemCount())
        return;
    list->setFocus();
    list->setCurrentItem(list->Row(row));
    list->viewport()->update();
}

int CConfigMiniChartIndicateTab3::checkedKind() const
{
    using namespace mini_base_lines;
    const int kind = compact::RadioIndex(*this, kBaseKindRadios);
    // With no button checked the kind counts as 0, so an added line still gets a usable kind.
    return kind > 0 ? kind : 0;
}

// True means the caller has to stop, the user having been told to select an indicator first.
bool CConfigMiniChartIndicateTab3::tellNoSelection() const
{
    if (hasSelection())
        return false;
    AfxMessageBox(QStringLiteral("지표를 먼저 선택 하세요"), MB_OK);
    return true;
}

void CConfigMiniChartIndicateTab3::OnLogicRadioBase(int kind)
{
    using namespace mini_base_lines;
    if (!hasSelection())
        return;
    // The old rows go before the record is checked, so a record without lines leaves an empty list
    // and no current line.
    m_mapBaseRow.Clear();
    m_nCurBase = -1;
    if (auto* list = Item<CReportListCtrl>(*this, IDC_MI_BASE_LIST))
        list->DeleteAllItems();
    // Style and width can be chosen for kind 0 only; kinds 1 and 2 have both combo boxes disabled.
    compact::EnableItem(*this, IDC_MI_BASE_STYLE, kind == 0);
    compact::EnableItem(*this, IDC_MI_BASE_WEIGHT, kind == 0);
    CProperty_INDICA* record = GetProperty_Indica();
    if (!record || !m_pCurIndica || record->m_baseLines.isEmpty())
        return;
    m_mapBaseRow.Fill(record->m_baseLines, kind);
    // Row and index differ as soon as kinds are mixed. If index 2 is the only line of kind 1, it
    // stands in row 0, which is why m_baseLines is read through IndexOfRow.
    for (int row = 0; row < m_mapBaseRow.RowCount(); ++row)
        SetBaseListItem(row, indicator_core::BaseValueText(record->m_baseLines[m_mapBaseRow.IndexOfRow(row)].m_value));
    // The first row becomes the current line. When the kind has no lines the map gives a negative
    // index and the editors are cleared instead.
    m_nCurBase = m_mapBaseRow.IndexOfRow(0);
    if (m_nCurBase >= 0) {
        selectRow(0);
        showBase(record->m_baseLines[m_nCurBase]);
    } else {
        clearEditors();
    }
}

void CConfigMiniChartIndicateTab3::OnClickLogicListBasevalue(int row)
{
    using namespace mini_base_lines;
    auto* list = Item<CReportListCtrl>(*this, IDC_MI_BASE_LIST);
    CProperty_INDICA* record = GetProperty_Indica();
    if (!list || list->GetItemCount() == 0 || row < 0 || !record || !m_pCurIndica)
        return;
    const int index = m_mapBaseRow.IndexOfRow(row);
    // The map holds plain indexes and the record is fetched anew on each click, so the index is
    // checked against the present size before use.
    if (index < 0 || index >= record->m_baseLines.size())
        return;
    m_nCurBase = index;
    const Basis& base = record->m_baseLines[index];
    // Only checks the button. Calling OnLogicRadioBase here would rebuild the list under the click
    // and jump back to its first row.
    compact::SetRadioIndex(*this, kBaseKindRadios, base.m_type);
    showBase(base);
}

void CConfigMiniChartIndicateTab3::OnLogicButtonBaseadd()
{
    using namespace mini_base_lines;
    if (tellNoSelection())
        return;
    auto* edit = Item<QLineEdit>(*this, IDC_MI_BASE_VALUE);
    // Only an empty field is refused; other text goes to GetLeadingNumber as typed.
    if (!edit || edit->text().isEmpty()) {
        if (edit)
            edit->setFocus();
        AfxMessageBox(QStringLiteral("기준값을 입력하세요"), MB_OK);
        return;
    }
    CProperty_INDICA* record = GetProperty_Indica();
    if (!record)
        return;
    // A field whose control is not found keeps the default of Basis. The kind is not set here but
    // handed to Add as an argument of its own.
    Basis entry;
    entry.m_value = GetLeadingNumber(edit->text());
    entry.m_calculation = indica_controls::ComboIndex(*this, IDC_MI_BASE_CALC);
    if (const auto* colour = Item<CColourPicker>(*this, IDC_MI_BASE_COLOUR))
        entry.m_color = colour->GetColour();
    if (const auto* style = Item<CLineStyleComboBox>(*this, IDC_MI_BASE_STYLE))
        entry.m_style = qint32(style->GetCurLineStyle());
    if (const auto* weight = Item<CLineThickComboBox>(*this, IDC_MI_BASE_WEIGHT))
        entry.m_weight = weight->GetCurLineThick();
    const int kind = checkedKind();
    const indicator_core::CBaseValueRows::AddResult added =
        m_mapBaseRow.Add(record->m_baseLines, entry, kind, indicator_core::CBaseValueRows::FullRule::Unlimited);
    // Only an appended line needs a new list row. For another result an extra row would push the
    // list out of step with the map.
    if (added.added == indicator_core::CBaseValueRows::Added::Appended)
        SetBaseListItem(added.row, indicator_core::BaseValueText(entry.m_value));
    // index counts in m_baseLines and row in the list; the two must not be swapped.
    m_nCurBase = added.index;
    selectRow(added.row);
}

void CConfigMiniChartIndicateTab3::OnLogicButtonBasedel()
{
    using namespace mini_base_lines;
    auto* list = Item<CReportListCtrl>(*this, IDC_MI_BASE_LIST);
    // Without a current line the button does nothing, and this test comes first so that no message
    // appears in that case.
    if (m_nCurBase < 0 || !list || list->GetItemCount() == 0)
        return;
    if (tellNoSelection())
        return;
    CProperty_INDICA* record = GetProperty_Indica();
    if (!record)
        return;
    // Takes the index in m_baseLines, not the list row. The widget is not passed in, so the
    // removed row has to be deleted from it separately.
    const indicator_core::CBaseValueRows::DeleteResult deleted = m_mapBaseRow.Delete(record->m_baseLines, m_nCurBase);
    if (deleted.removedRow >= 0)
        list->DeleteItem(deleted.removedRow);
    // Asked only after the deletion: removing an entry moves the later ones of m_baseLines down by
    // one, so an index taken earlier could mean a different line.
    m_nCurBase = m_mapBaseRow.IndexOfRow(deleted.nextRow);
    if (m_nCurBase < 0 || m_nCurBase >= record->m_baseLines.size()) {
        m_nCurBase = -1;
        clearEditors();
        return;
    }
    selectRow(deleted.nextRow);
    showBase(record->m_baseLines[m_nCurBase]);
}

void CConfigMiniChartIndicateTab3::OnLogicButtonBasedelall()
{
    using namespace mini_base_lines;
    if (tellNoSelection())
        return;
    CProperty_INDICA* record = GetProperty_Indica();
    if (!record)
        return;
    if (auto* list = Item<CReportListCtrl>(*this, IDC_MI_BASE_LIST))
        list->DeleteAllItems();
    m_mapBaseRow.DeleteAll(record->m_baseLines);
    compact::SetRadioIndex(*this, kBaseKindRadios, 0);
    clearEditors();
    m_nCurBase = -1;
}

// styleChosen tells which of the two combo boxes the user changed. Without a current line nothing
// is written, and the choice simply waits in the combo box for the next add.
void CConfigMiniChartIndicateTab3::onPenChosen(bool styleChosen)
{
    using namespace mini_frame;
    using namespace mini_base_lines;
    CProperty_INDICA* record = GetProperty_Indica();
    auto* styles = Item<CLineStyleComboBox>(*this, IDC_MI_BASE_STYLE);
    auto* widths = Item<CLineThickComboBox>(*this, IDC_MI_BASE_WEIGHT);
    if (!hasSelection() || !record || m_nCurBase < 0 || m_nCurBase >= record->m_baseLines.size() || !styles
        || !widths)
        return;
    const indicator_core::PenCorrection pen =
        indicator_core::CorrectPen(styleChosen ? indicator_core::PenEdit::Style : indicator_core::PenEdit::Width,
                                   int(styles->GetCurLineStyle()), widths->GetCurLineThick());
    Basis& base = record->m_baseLines[m_nCurBase];
    // The forced part goes into an indicator's base line only; the picker shows it anyway.
    const bool writesForced = m_enSelKind == kIndicatorKind;
    // If a style choice forces the width, the width box goes to 1 in any case, but m_weight
    // follows only when the selection is of kIndicatorKind; the chosen style itself is stored
    // below for other kinds too.
    if (pen.widthForced) {
        widths->SetCurLineThick(1);
        if (writesForced)
            base.m_weight = 1;
    }
    if (pen.styleForced) {
        styles->SetCurLineStyle(indicator_core::kSolidStyle);
        if (writesForced)
            base.m_style = indicator_core::kSolidStyle;
    }
    if (styleChosen)
        base.m_style = pen.pen.style;
    else
        base.m_weight = pen.pen.width;
}
