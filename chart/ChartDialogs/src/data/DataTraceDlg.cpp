#include "ChartDialogs/DataTraceDlg.h"

#include "ChartDialogs/DataWindowIds.h"
#include "ChartDialogs/DialogResources.h"
#include "data/DataText.h"
#include "data/DataWindowRows.h"
#include "framework/UserOpacity.h"

#include "ChartWidgets/ColorListCtrl.h"
#include "ChartWidgets/WidgetMessages.h"

#include <QFontMetrics>

using namespace data_windows;

CDataTraceDlg::CDataTraceDlg(QWidget* parent) : CDialog(IDD_DATA_TRACE, parent), m_pParentWnd(parent) {}

CDataTraceDlg::~CDataTraceDlg() = default;

BOOL CDataTraceDlg::CreateDataTraceDlg(QWidget* chartWindow)
{
    m_pParentWnd = chartWindow;
    chart_dialogs::DllInstanceSwitcher switcher;
    return Create(IDD_DATA_TRACE, chartWindow);
}

BOOL CDataTraceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Tool);
    SetTransParent();
    m_pList = BindDlgItem<CColorListCtrl>(IDC_TRACE_LIST);
    data_windows::SetUpValueList(*m_pList);
    m_pList->SetNeedMousePos(TRUE);
    m_arrItemName = {QStringLiteral("지표명")};
    m_arrItemValue = {QStringLiteral("지표값")};
    DrawCurrentDataList();
    return TRUE;
}

void CDataTraceDlg::SetTransParent()
{
    chart_dialogs::ApplyUserOpacity(*this, m_strPathChtInfo, m_strChtTRNumber);
}

int CDataTraceDlg::TextWidth(const QString& text) const
{
    return QFontMetrics(m_pParentWnd ? m_pParentWnd->font() : font()).horizontalAdvance(text);
}

void CDataTraceDlg::SetMousePosDatas(const QString& text)
{
    const int oldCount = int(m_arrItemName.size());
    m_arrItemName.clear();
    m_arrItemValue.clear();
    if (text.isEmpty())
        return;
    const data_text::DataRows rows =
        data_text::ParseDataText(text, [this](const QString& t) { return TextWidth(t); });
    m_arrItemName = rows.names;
    m_arrItemValue = rows.values;
    if (data_text::TraceNeedsResize(oldCount, int(rows.names.size()), m_nNameWidth, rows.nameWidth, m_nValueWidth,
                                    rows.valueWidth))
        ResizeTraceDlg();
    m_nNameWidth = rows.nameWidth;
    m_nValueWidth = rows.valueWidth;
}

void CDataTraceDlg::DrawCurrentDataList()
{
    if (m_pList)
        data_windows::FillValueList(*m_pList, m_arrItemName, m_arrItemValue);
}

void CDataTraceDlg::ResizeTraceDlg()
{
    const int h = m_pList ? data_windows::FirstRowHeight(*m_pList) : 0;
    resize(width(), h * int(m_arrItemName.size()) + 5);
    if (m_pList)
        m_pList->setGeometry(rect());
}

int CDataTraceDlg::SizingHeight() const
{
    const int h = data_text::SizingRowHeight(m_pList ? data_windows::FirstRowHeight(*m_pList) : 0, 13);
    return h * int(m_arrItemName.size()) + 5;
}

QPoint CDataTraceDlg::BandOrigin(const QRect& chart) const
{
    const QPoint top(0, chart.y());
    return m_pParentWnd ? m_pParentWnd->mapToGlobal(top) : top;
}

void CDataTraceDlg::PlaceAt(int x, int width, const QRect& chart, bool raised)
{
    const QPoint origin = BandOrigin(chart);
    setGeometry(x + origin.x(), origin.y(), width, SizingHeight());
    if (raised && m_pList) {
        m_pList->setGeometry(rect());
        m_pList->SetColumnWidth(0, m_nNameWidth + 1);
        m_pList->SetColumnWidth(1, m_nValueWidth);
    }
}

void CDataTraceDlg::InitMousePosition(const QRect& chart, QPoint mouse)
{
    if (!m_pParentWnd)
        return;
    m_rcChart = chart;
    const int sum = m_nNameWidth + m_nValueWidth;
    const int w = std::max(width(), sum);
    const data_text::TracePlace place = data_text::PlaceTraceFirst(chart, mouse, w);
    m_nSide = place.side;
    PlaceAt(place.x, w, chart, false);
    if (m_pList) {
        m_pList->setGeometry(rect());
        m_pList->SetColumnWidth(0, m_nNameWidth + 1);
        m_pList->SetColumnWidth(1, sum < w - 4 ? w - m_nNameWidth : m_nValueWidth);
    }
}

int CDataTraceDlg::SetMousePosition(const QRect& chart, QPoint mouse, int force)
{
    m_rcChart = chart;
    const int w = width();
    const int sum = m_nNameWidth + m_nValueWidth;
    const int target = std::max(w, sum);
    const data_text::TracePlace place = data_text::PlaceTraceOnMove(chart, mouse, m_nSide, force, w, target);
    if (!place.moved)
        return 0;
    m_nSide = place.side;
    PlaceAt(place.x, target, chart, sum > w);
    return 1;
}

int CDataTraceDlg::OnUserMouseMove(QPoint point)
{
    if (!m_pParentWnd)
        return 0;
    const QPoint mouse = m_pParentWnd->mapFromGlobal(mapToGlobal(point));
    const int w = width();
    const int sum = m_nNameWidth + m_nValueWidth;
    const int target = std::max(w, sum);
    const data_text::TracePlace place = data_text::DodgeTrace(m_rcChart, mouse, m_nSide, w, target);
    if (place.moved) {
        m_nSide = place.side;
        PlaceAt(place.x, target, m_rcChart, sum > w);
    }
    return 0;
}

LRESULT CDataTraceDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COLORLIST_MOUSEMOVE) {
        const DWORD point = DWORD(lParam);
        return OnUserMouseMove(QPoint(short(LOWORD(point)), short(HIWORD(point))));
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

void CDataTraceDlg::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    if (m_pList)
        m_pList->setGeometry(rect());
}
