/*
 * Edits the line colour, style and width of three map depths, the pen of the selection frame and
 * three switches. One pen, m_line, serves the three depths: m_nCurDepth says which one it shows,
 * ShowDepth loads that depth from m_Config, and the change handlers write an edit straight back
 * into the same slot. That is why a click on another depth needs no store step first.
 * SaveLogicProperty reads the controls once more, for the depth on screen and the selection frame.
 */
#include "ChartDialogs/ObjectMarketMapDlg.h"

#include "compact/CompactControls.h"

#include "ChartKernel/ChartMessages.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"
#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/ReportListCtrl.h"

#include <algorithm>

using namespace logic_dialog_ids;

namespace {

constexpr int kDepthCount = 3;

} // namespace

CObjectMarketMapDlg::CObjectMarketMapDlg(QWidget* parent) : CObjectDialog<CKDialog>(IDD_OBJECT_MARKETMAP, parent) {}

void CObjectMarketMapDlg::SetElmListItem(int row, const QString& text)
{
    if (m_depths)
        m_depths->InsertItem(row, text);
}

BOOL CObjectMarketMapDlg::OnInitDialog()
{
    m_depths = BindDlgItem<CReportListCtrl>(IDC_MAP_LIST_DEPTHS);
    CObjectDialog<CKDialog>::OnInitDialog();
    return TRUE;
}

void CObjectMarketMapDlg::InitLogicProperty()
{
    // The selection's frame: the controls the frame bound as a base line's pen.
    m_selectColour = dynamic_cast<CColourPicker*>(GetDlgItem(IDC_MAP_COLOUR_SELECT));
    m_selectStyle = dynamic_cast<CLineStyleComboBox*>(GetDlgItem(IDC_MAP_COMBO_SELECT_STYLE));
    m_selectWidth = dynamic_cast<CLineThickComboBox*>(GetDlgItem(IDC_MAP_COMBO_SELECT_WIDTH));
    // The depth indexes the per-depth arrays, so it is brought into 0 to 2 before
    // LoadLogicProperty uses it.
    m_nCurDepth = std::clamp(m_nCurDepth, 0, kDepthCount - 1);
    // The combos get their entries here, before LoadLogicProperty selects the current ones in
    // them.
    if (CLineStyleComboBox* style = m_line.Style())
        style->SetDefaultLineStyles(1, object_dialog::kPenItemHeight);
    if (CLineThickComboBox* width = m_line.Width())
        width->SetDefaultLineThicks(object_dialog::kPenItemHeight);
    if (m_selectStyle)
        m_selectStyle->SetDefaultLineStyles(0, object_dialog::kPenItemHeight);
    if (m_selectWidth)
        m_selectWidth->SetDefaultLineThicks(object_dialog::kPenItemHeight);
    LoadLogicProperty();
    if (m_depths) {
        m_depths->InsertColumn(0, QStringLiteral("Name"), LVCFMT_LEFT, m_depths->width() - 1);
        m_depths->setSelectionBehavior(QAbstractItemView::SelectRows);
        // The row number is the depth index, with labels one higher: row 0 is D-1 and row 2 is
        // D-3. OnClickDepth relies on this when it takes the row as the depth.
        for (int i = 0; i < kDepthCount; ++i)
            SetElmListItem(i, QString::asprintf("D-%d", i + 1));
        m_depths->setFocus();
        m_depths->SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        QObject::connect(m_depths, &QTreeWidget::itemClicked, this,
                         [this](QTreeWidgetItem* item) { OnClickDepth(m_depths->RowOf(item)); });
    }
}

void CObjectMarketMapDlg::LoadLogicProperty()
{
    compact::SetChecked(*this, IDC_MAP_CHECK_SELECT, m_Config.nSelectOutline != 0);
    compact::SetChecked(*this, IDC_MAP_CHECK_TOPONLY, m_Config.nGroupNameMode != 0);
    compact::SetChecked(*this, IDC_MAP_CHECK_ELLIPSE, m_Config.nEllipse != 0);
    ShowDepth();
    if (m_selectColour)
        m_selectColour->SetColour(m_Config.crSelectColor);
    if (m_selectStyle)
        m_selectStyle->SetCurLineStyle(DWORD(m_Config.nSelectStyle));
    if (m_selectWidth)
        m_selectWidth->SetCurLineThick(m_Config.nSelectWidth);
}

// Loads the shared pen from the current depth's slot. m_nCurDepth has to be within 0 to 2 here,
// which the clamp in InitLogicProperty and the range test in OnClickDepth keep.
void CObjectMarketMapDlg::ShowDepth()
{
    const size_t d = size_t(m_nCurDepth);
    if (CColourPicker* colour = m_line.Colour())
        colour->SetColour(m_Config.crLevelColor[d]);
    if (CLineStyleComboBox* style = m_line.Style())
        style->SetCurLineStyle(DWORD(m_Config.nLevelStyle[d]));
    if (CLineThickComboBox* width = m_line.Width())
        width->SetCurLineThick(m_Config.nLevelWidth[d]);
}

void CObjectMarketMapDlg::OnClickDepth(int row)
{
    // Rows outside the arrays are turned away, and a click on the depth already shown does not
    // reload the pen.
    if (row < 0 || row >= kDepthCount || row == m_nCurDepth)
        return;
    m_nCurDepth = row;
    ShowDepth();
}

void CObjectMarketMapDlg::OnSelchangeLogicComboLinestyle()
{
    // A combo without a selection leaves the depth's stored style untouched.
    if (CLineStyleComboBox* style = m_line.Style(); style && style->currentIndex() >= 0)
        m_Config.nLevelStyle[size_t(m_nCurDepth)] = int(style->GetCurLineStyle());
}

void CObjectMarketMapDlg::OnSelchangeLogicComboLineweight()
{
    // A negative width is taken as no choice and keeps the stored one.
    if (CLineThickComboBox* width = m_line.Width(); width && width->GetCurLineThick() >= 0)
        m_Config.nLevelWidth[size_t(m_nCurDepth)] = width->GetCurLineThick();
}

// Stores a picked colour by the id of its picker. The depth picker writes the slot of the current
// depth, the selection picker the single colour of the frame, and another id changes nothing.
void CObjectMarketMapDlg::OnCloseUp(COLORREF colour, UINT id)
{
    if (id == IDC_MAP_COLOUR_DEPTH)
        m_Config.crLevelColor[size_t(m_nCurDepth)] = colour;
    else if (id == IDC_MAP_COLOUR_SELECT)
        m_Config.crSelectColor = colour;
}

void CObjectMarketMapDlg::SaveLogicProperty()
{
    m_Config.nSelectOutline = compact::IsChecked(*this, IDC_MAP_CHECK_SELECT);
    m_Config.nGroupNameMode = compact::IsChecked(*this, IDC_MAP_CHECK_TOPONLY);
    m_Config.nEllipse = compact::IsChecked(*this, IDC_MAP_CHECK_ELLIPSE);
    if (CColourPicker* colour = m_line.Colour())
        m_Config.crLevelColor[size_t(m_nCurDepth)] = colour->GetColour();
    // The change handlers are called directly because they already copy the pen's style and width
    // into the current slot and skip a combo without a choice.
    OnSelchangeLogicComboLinestyle();
    OnSelchangeLogicComboLineweight();
    if (m_selectColour)
        m_Config.crSelectColor = m_selectColour->GetColour();
    if (m_selectStyle && m_selectStyle->currentIndex() >= 0)
        m_Config.nSelectStyle = int(m_selectStyle->GetCurLineStyle());
    if (m_selectWidth && m_selectWidth->GetCurLineThick() >= 0)
        m_Config.nSelectWidth = m_selectWidth->GetCurLineThick();
}

UINT CObjectMarketMapDlg::ApplyMessage() const
{
    return WM_CHART_MARKETMAP_APPLY;
}
