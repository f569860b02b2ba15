// The data grid window: its table and its feeds, the layout of the two modes, and the edit
// panel (value list, candle, Apply and Add). The frame, the exports and the menu are in
// DataGridFrame.cpp.
#include "ChartDialogs/DataGridDlg.h"

#include "ChartDialogs/DataWindowIds.h"
#include "ChartDialogs/DialogResources.h"
#include "data/DataGridExport.h"
#include "data/DataGridList.h"
#include "data/DataGridModel.h"
#include "framework/UserOpacity.h"

#include "ChartKernel/CandleCtrl.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ValueFormat.h"
#include "ChartWidgets/ListCtrlEx.h"
#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/WidgetMessages.h"

#include "GridKit/UGCell.h"

#include "platform/DlgCtrlId.h"
#include "platform/MessageBox.h"
#include "platform/WinStyles.h"
#include "platform/Window.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

using namespace data_windows;

namespace {

// Kinds of special charts whose bars are not the data's: no editing.
bool IsUneditableKind(int kind)
{
    return kind >= 10 && kind <= 14;
}

class GridValueList : public CListCtrlEx {
public:
    explicit GridValueList(QWidget* parent) : CListCtrlEx(QStringLiteral("Name"), parent) {}
};

// The candle draws the record's parts; the panel follows every drag step.
class GridCandle : public CCandleCtrl {
public:
    explicit GridCandle(QWidget* parent) : CCandleCtrl(parent) {}
    CDataGridDlg* grid = nullptr;

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        CCandleCtrl::mouseMoveEvent(event);
        if (grid)
            grid->OnCandleMoved();
    }
};

} // namespace

namespace data_grid {

DataGridList::DataGridList(CDataGridDlg& owner, QWidget* parent) : CUGCtrl(parent), m_owner(owner) {}

void DataGridList::OnGetCell(int col, long row, CUGCell* cell) const
{
    if (row >= 0)
        m_owner.OnGetCellInfo(col, row, cell);
}

void DataGridList::OnLClicked(int col, long row, int updn, const QRect&, const QPoint&, int)
{
    if (updn == 1 && row >= 0)
        m_owner.OnDataListClicked(int(row));
}

void DataGridList::OnRClicked(int col, long row, int updn, const QRect&, const QPoint& point, int)
{
    if (updn == 0)
        m_owner.ShowContextMenu(GetDataWindow()->mapToGlobal(point));
}

void DataGridList::OnRowChange(long, long newRow)
{
    m_owner.OnDataListSelChange(int(newRow));
}

} // namespace data_grid

CDataGridDlg::CDataGridDlg(QWidget* parent) : CDialog(IDD_DATA_GRID, parent)
{
    m_recEdit.dExtra = 0.0;
}

CDataGridDlg::~CDataGridDlg() = default;

BOOL CDataGridDlg::CreateDataGridDlg(QWidget* owner)
{
    m_pOwner = owner;
    m_hOwner = WindowFromObject(owner);
    chart_dialogs::DllInstanceSwitcher switcher;
    return Create(IDD_DATA_GRID, owner);
}

BOOL CDataGridDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The frame is drawn here: no system caption; the client area moves in by the frame.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // The strip's buttons name themselves under a mouse without a pressed button.
    setMouseTracking(true);
    ModifyStyle(WS_CAPTION, 0);
    const QPoint origin = ClientRect().topLeft();
    resize(width() + 2 * kBorder, height() + kBorder + kStripHeight + kBorder);
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->move(child->pos() + origin);

    auto* list = new data_grid::DataGridList(*this, this);
    if (QWidget* placeholder = GetDlgItem(IDC_GRID_DATA_LIST)) {
        list->setGeometry(placeholder->geometry());
        delete placeholder;
    }
    SetDlgCtrlID(list, int(IDC_GRID_DATA_LIST));
    list->SetDefFont(font());
    list->SetTH_NumberRows(1);
    list->SetHighlightRow(TRUE);
    list->SetMultiSelectMode(0);
    m_pDataList = list;

    m_pValueList = BindDlgItem<GridValueList>(IDC_GRID_VALUE_LIST);
    auto* candle = BindDlgItem<GridCandle>(IDC_GRID_CANDLE);
    candle->grid = this;
    m_pCandle = candle;
    m_pApply = qobject_cast<QPushButton*>(GetDlgItem(IDC_GRID_APPLY));
    m_pAdd = qobject_cast<QPushButton*>(GetDlgItem(IDC_GRID_ADD));
    m_pValueList->SetListStatus(CListCtrlEx::LISTSTATUS_FIXED_NAMES);
    m_pValueList->m_hChangeListener = GetSafeHwnd();
    const int half = m_pValueList->width() / 2;
    m_pValueList->InsertColumn(0, QStringLiteral("Name"), 0, half - 5);
    m_pValueList->InsertColumn(1, QStringLiteral("Value"), 0, half + 5);

    chart_dialogs::ApplyUserOpacity(*this, m_strPathChtUser, m_strChtTRNumber);
    // A provisional table until the owner's titles come.
    m_arrTitles = {QStringLiteral("지표명")};
    m_arrRows = {QStringLiteral("지표값")};
    list->SetNumberCols(2);
    list->QuickSetText(0, -1, QStringLiteral("항목"));
    list->QuickSetText(1, -1, QStringLiteral("값"));
    list->SetColWidth(0, list->width() / 2 + 10);
    list->SetColWidth(1, list->width() / 2 - 10);
    InitBitmap();
    LayoutChildren();
    return TRUE;
}

void CDataGridDlg::SetBaseCodeName(const QString& name, const QString& period)
{
    m_strCodeName = name;
    m_strPeriodText = period;
    setWindowTitle(name);
}

// ===== The table.

void CDataGridDlg::SetBlockObjTitles(const QString& titles)
{
    if (titles.isEmpty())
        return;
    m_arrTitles += data_grid::ParseBlockObjTitles(titles);
    if (m_arrTitles.isEmpty() || !m_pDataList)
        return;
    LayoutChildren();
    m_bTitleValueForm = false;
    const int count = int(m_arrTitles.size());
    m_pDataList->SetNumberRows(0);
    m_pDataList->SetNumberCols(count);
    const int width = std::max((ClientRect().width() - 21) / count, 60);
    for (int c = 0; c < count; ++c) {
        m_pDataList->QuickSetText(c, -1, data_grid::ColumnHeading(m_arrTitles.at(c)));
        m_pDataList->QuickSetAlignment(c, -1, UG_ALIGNCENTER | UG_ALIGNVCENTER);
        CUGCell centred;
        centred.SetAlignment(UG_ALIGNCENTER | UG_ALIGNVCENTER);
        m_pDataList->SetColDefault(c, &centred);
        m_pDataList->SetColWidth(c, width);
    }
}

void CDataGridDlg::AddBlockObjValueList(const QString& row, int insert)
{
    if (insert == 1 && !m_arrRows.isEmpty()) {
        m_arrRows.prepend(row);
        if (m_pDataList) {
            m_pDataList->InsertRow(0);
            m_pDataList->RedrawRow(0);
        }
        return;
    }
    m_arrRows.append(row);
    if (insert == 1 && m_pDataList) {
        m_pDataList->AppendRow();
        m_pDataList->RedrawRow(0);
    }
}

void CDataGridDlg::AddShiftBlockObjValueList(const QString& row)
{
    if (m_arrRows.isEmpty())
        return;
    m_arrRows.removeLast();
    m_arrRows.prepend(row);
    if (m_pDataList)
        m_pDataList->RedrawAll();
}

void CDataGridDlg::UpdateBlockObjValueList(const QString& row, int index, int refresh)
{
    const int i = std::max(index, 0);
    // A row as it stands (a tick that left the bar's values as they were) repaints nothing.
    if (i >= m_arrRows.size() || m_arrRows.at(i) == row)
        return;
    m_arrRows[i] = row;
    if (!m_pDataList || m_pDataList->GetTopRow() > 0)
        return;
    m_pDataList->RedrawRow(i);
    if (refresh == 1 && i == 0 && m_nClickedRow == 0 && !m_bAddMode && m_pCandle && m_pCandle->isVisible())
        FillSidePanel(0, false);
}

void CDataGridDlg::SetBlockObjValues()
{
    if (m_arrRows.isEmpty() || m_arrTitles.isEmpty() || !m_pDataList)
        return;
    m_pDataList->EnableUpdate(FALSE);
    m_pDataList->SetNumberRows(long(m_arrRows.size()), FALSE);
    m_pDataList->EnableUpdate(TRUE);
    m_pDataList->RedrawAll();
}

void CDataGridDlg::ClearBlockObjDataList(int titles, int rows)
{
    m_nShiftXSize = 0;
    if (titles == 1)
        m_arrTitles.clear();
    if (rows == 1)
        m_arrRows.clear();
}

void CDataGridDlg::ClearViewData_List()
{
    m_arrTitles.clear();
    m_arrRows.clear();
    if (m_pDataList)
        m_pDataList->SetNumberRows(0);
}

int CDataGridDlg::FirstColumnWidth() const
{
    // The widest first field is a date-time; row 1 holds a real bar's text.
    const QString text = m_arrRows.size() > 1 ? data_grid::RowField(m_arrRows.at(1), 0) : QString();
    return std::max(QFontMetrics(font()).horizontalAdvance(text) + 10, 60);
}

void CDataGridDlg::ResizeViewColumnSize()
{
    if (!m_pDataList)
        return;
    const int count = m_pDataList->GetNumberCols();
    if (count <= 0)
        return;
    const int first = FirstColumnWidth();
    m_pDataList->SetColWidth(0, first);
    if (count == 1)
        return;
    const QRect client = ClientRect();
    const int right = client.x() + client.width() - (m_bEditDataViewMode ? kPanelWidth : 0) - 20;
    const int other = std::max((right - first - client.x() - 5) / (count - 1), 1);
    for (int c = 1; c < count; ++c)
        m_pDataList->SetColWidth(c, other);
}

int CDataGridDlg::InitMousePosition(int)
{
    if (!m_pOwner || m_pOwner->width() < 2 || ClientRect().isEmpty())
        return 0;
    resize(m_pOwner->width(), height());
    BottomWindowOnOwner(m_pOwner);
    LayoutChildren();
    FillSidePanel(m_nListCurItem >= 0 ? m_nListCurItem : 0, false);
    ResizeViewColumnSize();
    return 1;
}

void CDataGridDlg::BottomWindowOnOwner(QWidget* owner)
{
    if (!owner)
        return;
    const QRect frame(owner->mapToGlobal(QPoint(0, 0)), owner->size());
    const int wanted = std::max(int(0.3 * frame.height()), 120);
    const int h = wanted <= height() ? wanted : height();
    const int w = m_pOwner ? m_pOwner->width() : owner->width();
    move(frame.x(), std::max(frame.y() + frame.height() - h, 0));
    resize(w, h);
}

void CDataGridDlg::SetSelectedItem(int index)
{
    if (!m_pDataList || index < 0 || index >= m_pDataList->GetNumberRows())
        return;
    m_pDataList->GotoRow(index);
    m_nListCurItem = index;
}

void CDataGridDlg::SetCurrentPosIndex(int index)
{
    m_nCurrentPosIndex = index;
    if (index >= 0)
        SetSelectedItem(index);
    if (m_pCandle && m_pCandle->isVisible())
        m_pCandle->update();
}

void CDataGridDlg::ReloadDataModify(int priceKind)
{
    if (priceKind != -1)
        m_nPriceKind = priceKind;
    if (!m_pCandle || !m_pCandle->isVisible())
        return;
    if (priceKind != -1)
        ApplyPanelEnabled(true);
    if (IsUneditableKind(m_nPriceKind)) {
        ApplyPanelEnabled(false);
        return;
    }
    SetSelectedItem(0);
    FillSidePanel(m_nListCurItem >= 0 ? m_nListCurItem : 0, false);
    m_pCandle->update();
}

void CDataGridDlg::ApplyPanelEnabled(bool enabled)
{
    m_pValueList->setEnabled(enabled);
    m_pCandle->setEnabled(enabled);
    m_pCandle->SetEnableCtrl(enabled ? 1 : 0);
    m_pApply->setEnabled(enabled);
    m_pAdd->setEnabled(enabled);
}

void CDataGridDlg::ShowDataWindow(int show)
{
    setVisible(show == 1);
}

void CDataGridDlg::DrawCurrentDataList()
{
    if (!m_pDataList)
        return;
    m_bTitleValueForm = true;
    m_pDataList->SetNumberRows(0);
    m_pDataList->SetNumberCols(2);
    m_pDataList->QuickSetText(0, -1, QStringLiteral("항목"));
    m_pDataList->QuickSetText(1, -1, QStringLiteral("값"));
    m_pDataList->SetNumberRows(long(m_arrTitles.size()));
    m_pDataList->RedrawAll();
}

int CDataGridDlg::OnGetCellInfo(int col, long row, CUGCell* cell) const
{
    const int items = m_pDataList ? int(m_pDataList->GetNumberRows()) : 0;
    const data_grid::CellLook look = m_bTitleValueForm
                                         ? data_grid::TitleValueCellFor(m_arrTitles, m_arrRows, int(row), col)
                                         : data_grid::CellFor(m_arrRows, items, int(row), col);
    if (look.answer != 0)
        return look.answer;
    cell->SetText(look.text);
    if (look.background >= 0)
        cell->SetBackColor(COLORREF(look.background));
    return 0;
}

// ===== Layout.

void CDataGridDlg::LayoutChildren()
{
    if (!m_pDataList)
        return;
    const QRect c = ClientRect();
    const bool edit = m_bEditDataViewMode == 1;
    const int r = c.x() + c.width() - kPanelWidth;
    m_pDataList->setGeometry(edit ? QRect(c.x(), c.y(), r - c.x(), c.height()) : c);
    m_pCandle->setVisible(edit);
    m_pValueList->setVisible(edit);
    m_pApply->setVisible(edit);
    m_pAdd->setVisible(edit);
    if (!edit)
        return;
    const int bottom = c.y() + c.height();
    m_pCandle->setGeometry(r, c.y(), 90, bottom - 20 - c.y() - 1);
    m_pValueList->setGeometry(r + 90, c.y(), 130, c.height());
    m_pApply->setGeometry(r + 1, bottom - 20, 44, 20);
    m_pAdd->setGeometry(r + 45, bottom - 20, 44, 20);
}

void CDataGridDlg::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    LayoutChildren();
}

// ===== The edit panel.

void CDataGridDlg::FillSidePanel(int row, bool newBar)
{
    if (!m_pValueList)
        return;
    m_pValueList->DeleteAllItems();
    if (row < 0 || row >= m_arrRows.size())
        return;
    const data_grid::SidePanel panel =
        data_grid::BuildSidePanel(m_arrTitles, m_arrRows.at(row), m_nPacketPeriod, m_nPacketFreqValue, newBar);
    for (int i = 0; i < panel.rows.size(); ++i) {
        m_pValueList->InsertItem(i, panel.rows[i].name);
        m_pValueList->SetItemText(i, 1, panel.rows[i].value);
    }
    m_bHasOHLC = panel.hasOHLC ? 1 : 0;
    m_pCandle->SetLineType(panel.hasOHLC ? 0 : 1);
    m_pCandle->SetFloatPoint(m_nFloatPoint);
    tagPacketCoreData candle = panel.record;
    candle.dExtra = 1.0;
    m_pCandle->SetCandleValue(candle);
    m_pCandle->SetPrevClose(panel.prevClose);
    m_pCandle->SetMaxValue(panel.maxValue);
    m_pCandle->SetMinValue(panel.minValue);
    m_pCandle->InitCandleCtrl();
    m_dCandleMax = panel.maxValue;
    m_dCandleMin = panel.minValue;
    m_recEdit = candle;
    m_pCandle->update();
}

void CDataGridDlg::OnAddButton()
{
    const int answer = MessageBox(this, QStringLiteral("리얼 데이터 수신이 중지 됩니다 계속 진행하시겠습니까?"),
                                  QStringLiteral("경고"), MB_OKCANCEL | MB_ICONQUESTION);
    if (answer != IDOK)
        return;
    m_bAddMode = 1;
    m_pValueList->DeleteAllItems();
    if (m_nShiftXSize < m_arrRows.size())
        FillSidePanel(m_nShiftXSize, true);
}

void CDataGridDlg::OnApplyButton()
{
    QList<data_grid::PanelRow> rows;
    for (int i = 0; i < m_pValueList->GetItemCount(); ++i)
        rows.append({m_pValueList->GetItemText(i, 0), m_pValueList->GetItemText(i, 1)});
    const data_grid::PanelReading reading = data_grid::ReadPanel(rows, m_recEdit, m_nPacketPeriod);
    m_recEdit = reading.record;
    if (m_bAddMode) {
        m_recEdit.dExtra = -1.0;
        SendEdit(DATAGRID_EDIT_ADD, reinterpret_cast<LPARAM>(&m_recEdit));
    } else if (reading.changed) {
        if (m_nListCurItem != -1)
            m_recEdit.dExtra = m_nListCurItem;
        SendEdit(DATAGRID_EDIT_CHANGE, reinterpret_cast<LPARAM>(&m_recEdit));
    }
    m_bAddMode = 0;
    m_nClickedRow = -1;
}

void CDataGridDlg::OnDeleteRow()
{
    if (m_nClickedRow < 0 || m_nClickedRow >= m_arrRows.size())
        return;
    m_recEdit.dExtra = m_nClickedRow;
    m_arrRows.removeAt(m_nClickedRow);
    if (m_pDataList)
        m_pDataList->DeleteRow(m_nClickedRow);
    SendEdit(DATAGRID_EDIT_DELETE, reinterpret_cast<LPARAM>(&m_recEdit));
    if (m_pDataList)
        m_pDataList->RedrawRow(0);
    m_bAddMode = 0;
    m_nClickedRow = data_grid::ClickedRowAfterDelete(m_nClickedRow, int(m_arrRows.size()));
}

void CDataGridDlg::OnDataListClicked(int row)
{
    m_bAddMode = 0;
    if (row == m_nClickedRow)
        return;
    m_nClickedRow = row;
    m_recEdit.dExtra = row;
    SendEdit(DATAGRID_EDIT_CLICKED, LPARAM(row));
    if (m_pCandle && m_pCandle->isVisible())
        FillSidePanel(row, false);
}

void CDataGridDlg::OnDataListSelChange(int row)
{
    m_nListCurItem = row;
    if (m_pCandle && m_pCandle->isVisible())
        FillSidePanel(row, false);
}

void CDataGridDlg::OnValueEditChange(const QString& text)
{
    int row = -1;
    for (int i = 0; i < m_pValueList->GetItemCount() && row < 0; ++i) {
        if (m_pValueList->GetItemState(i, LVIS_SELECTED))
            row = i;
    }
    if (row < 0 || m_pValueList->GetItemText(row, 0).isEmpty())
        return;
    const int field = data_grid::PanelFieldOf(m_pValueList->GetItemText(row, 0));
    QString number = text;
    number.remove(u',');
    const double value = number.trimmed().toDouble();
    tagPacketCoreData candle = m_pCandle->GetCandleValue();
    if (!data_grid::AcceptsTypedValue(field, value, candle, m_dCandleMax, m_dCandleMin))
        return;
    candle.field(field) = value;
    m_pCandle->SetCandleValue(candle);
    if (field != 5)
        m_pCandle->update();
}

void CDataGridDlg::OnCandleMoved()
{
    const int status = m_pCandle->GetCandleMoveStatus();
    if (status < 0)
        return;
    QList<int> parts;
    if (status == 0)
        parts = {1, 2, 3, 4};
    else if (status > 10)
        parts = {status / 10, status % 10};
    else
        parts = {status};
    const tagPacketCoreData candle = m_pCandle->GetCandleValue();
    for (int i = 0; i < m_pValueList->GetItemCount(); ++i) {
        const int field = data_grid::PanelFieldOf(m_pValueList->GetItemText(i, 0));
        if (field >= 1 && field <= 4 && parts.contains(field))
            m_pValueList->SetItemText(i, 1, GetYPacketStringOfFormat(candle.field(field), m_nFloatPoint, 0));
    }
}

void CDataGridDlg::SendEdit(WPARAM code, LPARAM value)
{
    if (m_hOwner)
        SendMessage(m_hOwner, WM_CHART_DATAGRID_EDIT, code, value);
}

void CDataGridDlg::OnCommand(UINT id)
{
    if (id == IDC_GRID_APPLY)
        OnApplyButton();
    else if (id == IDC_GRID_ADD)
        OnAddButton();
    else
        CDialog::OnCommand(id);
}

void CDataGridDlg::OnCancel()
{
    hide();
    if (m_hOwner)
        SendMessage(m_hOwner, WM_CHART_DATAGRID_UPDATE, WPARAM(-1), 0);
}

void CDataGridDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
    OnCancel();
}

void CDataGridDlg::keyPressEvent(QKeyEvent* event)
{
    // Neither Escape nor Enter closes the window.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    CDialog::keyPressEvent(event);
}

LRESULT CDataGridDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_LISTCTRLEX_EDITCHANGE) {
        if (const auto* text = reinterpret_cast<const QString*>(lParam))
            OnValueEditChange(*text);
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}
