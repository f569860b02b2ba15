#include "ChartDialogs/DataWatchDlg.h"

#include "ChartDialogs/DataWindowIds.h"
#include "ChartDialogs/DialogIds.h"
#include "ChartDialogs/DialogResources.h"
#include "data/DataText.h"
#include "data/DataWindowRows.h"
#include "framework/EdgeSizer.h"
#include "framework/UserOpacity.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartWidgets/ColorListCtrl.h"

#include "platform/WinStyles.h"
#include "platform/Window.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>


using namespace data_windows;

CDataWatchDlg::CDataWatchDlg(QWidget* parent) : CKDialog(IDD_DATA_WATCH, parent) {}

CDataWatchDlg::~CDataWatchDlg() = default;

BOOL CDataWatchDlg::CreateDataWatchDlg(QWidget* chartWindow)
{
    m_pParentWnd = chartWindow;
    chart_dialogs::DllInstanceSwitcher switcher;
    return Create(IDD_DATA_WATCH, chartWindow);
}

BOOL CDataWatchDlg::OnInitDialog()
{
    CKDialog::OnInitDialog();
    setWindowFlag(Qt::Tool, true);
    // The sizing cursor shows over the edges without a pressed button.
    setMouseTracking(true);
    m_pSizer = std::make_unique<chart_dialogs::EdgeSizer>(*this);
    SetTransParent();
    m_pList = BindDlgItem<CColorListCtrl>(IDC_WATCH_LIST);
    data_windows::SetUpValueList(*m_pList);
    m_arrItemName = {QStringLiteral("지표명")};
    m_arrItemValue = {QStringLiteral("지표값")};
    DrawCurrentDataList();
    return TRUE;
}

void CDataWatchDlg::SetBaseCodeName(const QString& code, const QString& name)
{
    m_strBaseCode = code;
    m_strBaseName = name;
    const QString caption = QStringLiteral("%1(%2)").arg(code, name);
    setWindowTitle(caption);
    SetSkinCaption(caption);
}

void CDataWatchDlg::SetTransParent()
{
    chart_dialogs::ApplyUserOpacity(*this, m_strPathChtInfo, m_strChtTRNumber);
}

int CDataWatchDlg::TextWidth(const QString& text) const
{
    return QFontMetrics(m_pList ? m_pList->font() : font()).horizontalAdvance(text);
}

void CDataWatchDlg::SetMousePosDatas(const QString& text)
{
    const qsizetype oldCount = m_arrItemName.size();
    m_arrItemName.clear();
    m_arrItemValue.clear();
    if (text.isEmpty())
        return;
    const data_text::DataRows rows = data_text::ParseDataText(
        text, [this](const QString& t) { return TextWidth(t); }, m_nNameWidth, m_nValueWidth);
    m_arrItemName = rows.names;
    m_arrItemValue = rows.values;
    m_nNameWidth = rows.nameWidth;
    m_nValueWidth = rows.valueWidth;
    const int rowHeight = m_pList ? data_windows::FirstRowHeight(*m_pList) : 0;
    const bool heightChanged = rowHeight > 0 && rowHeight != m_nRowHeight;
    if (heightChanged)
        m_nRowHeight = rowHeight;
    if (heightChanged || oldCount != rows.names.size())
        ResizeWatchDlg();
}

void CDataWatchDlg::DrawCurrentDataList()
{
    if (m_pList)
        data_windows::FillValueList(*m_pList, m_arrItemName, m_arrItemValue);
}

int CDataWatchDlg::FrameHeight() const
{
    return height() - ClientRect().height();
}

void CDataWatchDlg::PlaceWatch(int x, int y, int width)
{
    setGeometry(x, y, width, m_nRowHeight * int(m_arrItemName.size()) + 5 + FrameHeight());
    if (!m_pList)
        return;
    m_pList->setGeometry(ClientRect());
    m_pList->SetColumnWidth(0, m_nNameWidth + 1);
    m_pList->SetColumnWidth(1, m_nValueWidth + 1);
}

int CDataWatchDlg::InitMousePosition(const QRect& chart, QPoint)
{
    if (!m_pParentWnd)
        return 0;
    const QRegion visible = m_pParentWnd->visibleRegion();
    if (visible.isEmpty() && m_pParentWnd->isVisible())
        return 1;
    const int w = ClientRect().width();
    QPoint band = m_pParentWnd->mapToGlobal(QPoint(0, chart.y()));
    if (!visible.isEmpty()) {
        const QRect clip(m_pParentWnd->mapToGlobal(visible.boundingRect().topLeft()), visible.boundingRect().size());
        if (band.x() < clip.x())
            band.setX(clip.x() + clip.width() - w);
    }
    m_rcChart = chart;
    const int sum = m_nNameWidth + m_nValueWidth;
    const int width = sum > w ? sum + 2 : w;
    const int first = m_pList ? data_windows::FirstRowHeight(*m_pList) : 0;
    m_nRowHeight = data_text::SizingRowHeight(first, 16);
    PlaceWatch(chart.x() + band.x(), band.y(), width + (this->width() - w));
    return 1;
}

void CDataWatchDlg::SetMousePosition(QPoint, int)
{
    if (!m_pParentWnd || !m_pList)
        return;
    const int first = data_windows::FirstRowHeight(*m_pList);
    if (first <= 0 || first == m_nRowHeight)
        return;
    const QPoint band = m_pParentWnd->mapToGlobal(QPoint(0, m_rcChart.y()));
    const int w = ClientRect().width();
    const int sum = m_nNameWidth + m_nValueWidth;
    const int width = sum > w ? sum + 2 : w;
    m_nRowHeight = first;
    PlaceWatch(m_rcChart.x() + band.x(), band.y(), width + (this->width() - w));
}

void CDataWatchDlg::ResizeWatchDlg()
{
    // Before a row was measured the rows are sized as the first placement sizes them.
    const int rowHeight = m_nRowHeight > 0 ? m_nRowHeight : 16;
    resize(width(), rowHeight * int(m_arrItemName.size()) + 5 + FrameHeight());
    if (m_pList)
        m_pList->setGeometry(ClientRect());
}

void CDataWatchDlg::ShowDataWindow(int show)
{
    setVisible(show != 0 && m_bValidStatus == 1);
}

int CDataWatchDlg::TopWindowOnOwner(const QRect& rect, QWidget* owner)
{
    if (!owner || rect.width() < 2)
        return 0;
    const QPoint origin = owner->mapToGlobal(QPoint(0, 0));
    move(origin.x(), origin.y() + rect.y());
    return 1;
}

void CDataWatchDlg::OnCancel()
{
    m_bValidStatus = 0;
    ShowDataWindow(0);
    if (const HWND chart = WindowFromObject(m_pParentWnd))
        SendMessage(chart, WM_CHART_DATAWATCH_UPDATE, WPARAM(-1), 0);
}

void CDataWatchDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
    OnCancel();
}

void CDataWatchDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    CKDialog::keyPressEvent(event);
}

void CDataWatchDlg::resizeEvent(QResizeEvent* event)
{
    CKDialog::resizeEvent(event);
    if (!m_pList)
        return;
    m_pList->setGeometry(ClientRect());
    m_pList->SetColumnWidth(1, ClientRect().width() - m_nNameWidth);
}

int CDataWatchDlg::OnNcHitTest(QPoint point) const
{
    // The window has no system frame: every point of it would be client area, so the edges
    // come first, then the skinned frame's caption band and close box.
    if (!rect().contains(point))
        return HTNOWHERE;
    if (point.x() <= 3)
        return HTLEFT;
    if (point.x() >= width() - 5)
        return HTRIGHT;
    if (point.y() <= 3)
        return HTTOP;
    if (point.y() >= height() - 5)
        return HTBOTTOM;
    return HitTest(point);
}

void CDataWatchDlg::mousePressEvent(QMouseEvent* event)
{
    if (m_pSizer && m_pSizer->Press(event, OnNcHitTest(event->position().toPoint())))
        return;
    CKDialog::mousePressEvent(event);
}

void CDataWatchDlg::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pSizer && m_pSizer->Move(event, OnNcHitTest(event->position().toPoint())))
        return;
    CKDialog::mouseMoveEvent(event);
}

void CDataWatchDlg::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_pSizer && m_pSizer->Release())
        return;
    CKDialog::mouseReleaseEvent(event);
}
