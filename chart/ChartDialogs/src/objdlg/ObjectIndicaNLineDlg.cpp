/*
 * Edits an indicator that has several named lines, along with its parameters, base lines and title
 * settings, all held in m_LogicIndicaDB. The pen, colour and option handlers write into the
 * selected line as soon as something is picked, so changing lines just moves m_nSelLine and
 * reloads the editor. Title settings, parameters and check boxes wait for SaveLogicProperty.
 * InitLogicProperty wires the controls once, while LoadLogicProperty refreshes their contents
 * after OnLogicButtonInit has put the indicator's definition back into the record.
 */
#include "ChartDialogs/ObjectIndicaNLineDlg.h"

#include "compact/CompactControls.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/DBSubINDICA.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/ReportListCtrl.h"

#include <QComboBox>
#include <QTreeWidget>

namespace ids = object_dialog_ids;

namespace nline_dialog {

const QString kIchimoku = QStringLiteral("일목균형지표");

} // namespace nline_dialog

CObjectIndicaNLineDlg::CObjectIndicaNLineDlg(QWidget* parent) : CObjectDialog<CDialog>(ids::IDD_OBJECT_INDICA_NLINE, parent)
{
}

CObjectIndicaNLineDlg::~CObjectIndicaNLineDlg() = default;

UINT CObjectIndicaNLineDlg::ApplyMessage() const
{
    return WM_CHART_INDICA_APPLY;
}

// Decides by exact name whether the band fill and period signal checks apply.
bool CObjectIndicaNLineDlg::IsIchimoku() const
{
    return m_LogicIndicaDB.strName == nline_dialog::kIchimoku;
}

// The index is clamped and the count taken as at least 1, so this returns lines[0] for a record
// without lines instead of reading outside the array.
tagLogicIndicaLine& CObjectIndicaNLineDlg::SelectedLine()
{
    const int count = std::max(m_LogicIndicaDB.nLineCount, 1);
    return m_LogicIndicaDB.lines[size_t(std::clamp(m_nSelLine, 0, count - 1))];
}

// Sets up the dialog for the record. Both counts are limited to their arrays before use: the
// parameter span below is cut with first(), which requires a length no greater than the array's.
void CObjectIndicaNLineDlg::InitLogicProperty()
{
    tagLogicIndicaDB& r = m_LogicIndicaDB;
    r.nLineCount = object_dialog::ClampCount(r.nLineCount, int(r.lines.size()));
    r.nParamCount = object_dialog::ClampCount(r.nParamCount, int(r.params.size()));
    m_nSelLine = 0;
    // The title holds "NLine" as a placeholder, which gives way to the indicator's name.
    setWindowTitle(windowTitle().replace(QStringLiteral("NLine"), r.strName));

    ShowTitle();

    m_line.Init(5);
    m_drawOptions.Init();
    if (QComboBox* marker = m_drawOptions.MarkerCombo())
        QObject::connect(marker, &QComboBox::activated, this, [this] { WriteOption(ids::IDC_LOGIC_COMBO_MARKER); });
    // Needs m_nSelLine set and the line and option controls initialised, which is why it follows
    // them.
    ShowSelectedLine();

    // Only the parameters in use are passed on; with nParamCount 3 the span covers params[0] to
    // params[2].
    m_variables.Fill(std::span<const tagFuctionParam>(r.params).first(size_t(r.nParamCount)));

    m_lineList = BindDlgItem<CReportListCtrl>(ids::IDC_LOGIC_LIST_NAMES);
    if (m_lineList) {
        m_lineList->InsertColumn(0, QStringLiteral("Name"), 0, m_lineList->width() - 2 * m_lineList->frameWidth() - 1);
        m_lineList->setSelectionBehavior(QAbstractItemView::SelectRows);
        // One row at a time, so the selected row and m_nSelLine describe the same single line.
        m_lineList->setSelectionMode(QAbstractItemView::SingleSelection);
        for (int i = 0; i < r.nLineCount; ++i)
            m_lineList->InsertItem(i, r.lines[size_t(i)].strName);
        // The handler answers mouse clicks; selecting row 0 in code below does not call it, and
        // m_nSelLine is already 0.
        QObject::connect(m_lineList, &QTreeWidget::itemClicked, this,
                         [this](QTreeWidgetItem* item) { OnClickLogicListNames(m_lineList->RowOf(item)); });
        m_lineList->setFocus();
        if (r.nLineCount > 0)
            m_lineList->SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }

    // The editor is given the base lines and their count before it is filled. LoadLogicProperty
    // later calls Fill alone and relies on this Attach.
    m_baseEditor.Attach(r.bases, r.nBaseCount);
    m_baseEditor.Init();
    m_baseEditor.Fill();

    // The cloud's band fill and period signal belong to "일목균형지표" alone.
    const bool ichimoku = IsIchimoku();
    compact::ShowItem(*this, ids::IDC_LOGIC_CHECK_FILL_BAND, ichimoku);
    compact::ShowItem(*this, ids::IDC_LOGIC_CHECK_PERIOD_SIGNAL, ichimoku);
    if (ichimoku) {
        compact::SetChecked(*this, ids::IDC_LOGIC_CHECK_FILL_BAND, r.nSettings[LIS_FILL_BAND] != 0);
        compact::SetChecked(*this, ids::IDC_LOGIC_CHECK_PERIOD_SIGNAL, r.nSettings[LIS_PERIOD_SIGNAL] != 0);
    }
    object_dialog::ChangeDlgSize(*this, m_bCollapsed, kDetailHeight, ids::IDC_ALLDLG_BUTTON_DETAIL);
}

// Shared by the first setup and by the reload after a reset.
void CObjectIndicaNLineDlg::ShowTitle()
{
    const std::array<int, 30>& s = m_LogicIndicaDB.nSettings;
    m_decimals.Show(s[LIS_DECIMALS]);
    m_title.Show(s[LIS_SHOW_TITLE], s[LIS_TITLE_MODE]);
}

void CObjectIndicaNLineDlg::ShowSelectedLine()
{
    m_line.Show(SelectedLine());
    m_drawOptions.Load(SelectedLine());
}

// Ignores rows outside the lines in use and a click on the line already shown.
void CObjectIndicaNLineDlg::OnClickLogicListNames(int row)
{
    if (row < 0 || row >= m_LogicIndicaDB.nLineCount || row == m_nSelLine)
        return;
    // The editor wrote every change at once: nothing to take back from it.
    m_nSelLine = row;
    ShowSelectedLine();
}

// Stores the picked line style in the selected line. A negative value means no usable choice and
// leaves the line alone.
void CObjectIndicaNLineDlg::OnSelchangeLogicComboLinestyle()
{
    const int style = int(m_line.Style()->GetCurLineStyle());
    if (style < 0)
        return;
    tagLogicIndicaLine& line = SelectedLine();
    // The guard is called while the line still holds its previous style, and the picked one is
    // stored after it.
    object_dialog::GuardPen(indicator_core::PenEdit::Style, style, line.nStyle, line.nWidth, m_line.Style(),
                            m_line.Width());
    line.nStyle = style;
}

// The same steps as for the style, with the width as the picked half.
void CObjectIndicaNLineDlg::OnSelchangeLogicComboLineweight()
{
    const int width = m_line.Width()->GetCurLineThick();
    if (width < 0)
        return;
    tagLogicIndicaLine& line = SelectedLine();
    object_dialog::GuardPen(indicator_core::PenEdit::Width, width, line.nStyle, line.nWidth, m_line.Style(),
                            m_line.Width());
    line.nWidth = width;
}

// The draw type also decides which option controls are shown, so they are switched right after it
// is stored.
void CObjectIndicaNLineDlg::OnSelchangeLogicComboDrawtype()
{
    const int drawType = m_line.DrawType()->GetCurDrawType();
    if (drawType < 0)
        return;
    SelectedLine().nDrawType = drawType;
    m_drawOptions.Show(drawType);
}

// Writes the option belonging to a control into nSubValues[0]. When OptionOf gives no value the
// slot is left as it was, which matters because it may hold the rising colour.
void CObjectIndicaNLineDlg::WriteOption(UINT id)
{
    if (const std::optional<int> option = m_drawOptions.OptionOf(id))
        SelectedLine().nSubValues[0] = *option;
}

void CObjectIndicaNLineDlg::OnDialogCommand(UINT id)
{
    if (id == ids::IDC_LOGIC_CHECK_FILL1 || id == ids::IDC_LOGIC_CHECK_FILL4) {
        WriteOption(id);
        return;
    }
    CObjectDialog<CDialog>::OnDialogCommand(id);
}

// Stores a picked colour at once. The rising and falling colours share nSubValues[0] and [1] with
// the draw options, so the meaning of those slots depends on the line's draw type.
void CObjectIndicaNLineDlg::OnCloseUp(COLORREF colour, UINT id)
{
    tagLogicIndicaLine& line = SelectedLine();
    if (id == ids::IDC_LOGIC_COLOUR_LINE)
        line.crColor = colour;
    else if (id == ids::IDC_LOGIC_COLOUR_RISING)
        line.nSubValues[0] = int(colour);
    else if (id == ids::IDC_LOGIC_COLOUR_FALLING)
        line.nSubValues[1] = int(colour);
}

// Reads back what the handlers have not already written: decimals, title, check boxes and
// parameters, and the colours of the pickers in use.
void CObjectIndicaNLineDlg::SaveLogicProperty()
{
    tagLogicIndicaDB& r = m_LogicIndicaDB;
    std::array<int, 30>& s = r.nSettings;
    s[LIS_DECIMALS] = m_decimals.Read();
    m_title.Save(s[LIS_SHOW_TITLE], s[LIS_TITLE_MODE]);
    // The check is hidden for indicators it does not apply to, and their stored setting is then
    // kept. isHidden() tells whether the control itself was hidden, so it does not depend on the
    // dialog being on screen.
    if (QWidget* band = GetDlgItem(ids::IDC_LOGIC_CHECK_FILL_BAND); band && !band->isHidden())
        s[LIS_FILL_BAND] = compact::IsChecked(*this, ids::IDC_LOGIC_CHECK_FILL_BAND) ? 1 : 0;
    if (QWidget* signal = GetDlgItem(ids::IDC_LOGIC_CHECK_PERIOD_SIGNAL); signal && !signal->isHidden())
        s[LIS_PERIOD_SIGNAL] = compact::IsChecked(*this, ids::IDC_LOGIC_CHECK_PERIOD_SIGNAL) ? 1 : 0;
    tagLogicIndicaLine& line = SelectedLine();
    // A hidden picker does not belong to the current draw type; reading it would put a colour over
    // the option number that slot 0 may hold.
    if (CColourPicker* falling = m_drawOptions.FallingPicker(); falling && !falling->isHidden())
        line.nSubValues[1] = int(falling->GetColour());
    if (CColourPicker* rising = m_drawOptions.RisingPicker(); rising && !rising->isHidden())
        line.nSubValues[0] = int(rising->GetColour());
    m_variables.Save(std::span<tagFuctionParam>(r.params).first(size_t(r.nParamCount)),
                     object_dialog::CVariableList::WholeKind::Truncated);
}

// Shows the record again after it was replaced as a whole, starting from the first line. The names
// in the list are not rebuilt here, just the selection.
void CObjectIndicaNLineDlg::LoadLogicProperty()
{
    ShowTitle();
    // Must be set before ShowSelectedLine, which loads whichever line this index names.
    m_nSelLine = 0;
    if (m_lineList && m_LogicIndicaDB.nLineCount > 0) {
        m_lineList->clearSelection();
        m_lineList->SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    ShowSelectedLine();
    const tagLogicIndicaDB& r = m_LogicIndicaDB;
    m_variables.Fill(std::span<const tagFuctionParam>(r.params).first(size_t(r.nParamCount)));
    m_baseEditor.Fill();
}

// Puts the indicator's definition back into the record and shows it. If the definition cannot be
// read, the method returns before touching the record or the controls.
void CObjectIndicaNLineDlg::OnLogicButtonInit()
{
    CDBSubINDICA definition;
    if (object_dialog::ReadIndicaDefinition(m_pChartWnd, m_strPathChtSys, m_LogicIndicaDB.strName, definition)
        != object_dialog::DefinitionRead::Ok)
        return;
    object_dialog::ApplyIndicaDefinition(definition, m_LogicIndicaDB, object_dialog::ResetSignal::Keep);
    LoadLogicProperty();
}
