#include "ChartManager.h"

#include <QScrollBar>

#include "ChartHostLog.h"
#include "ChartWnd.h"

#include "ChartHost/ChartCtrlInterface.h"
#include "ChartHost/ChartHostResources.h"
#include "ChartHost/GraphCtrlInterface.h"
#include "ChartHost/ToolBarLinks.h"
#include "ChartWidgets/QuoteWnd.h"

#include "platform/DlgCtrlId.h"
#include "platform/WinMessages.h"
#include "platform/WinStyles.h"

#include <QResizeEvent>

#include <cfloat>

namespace {

// The function tool the scroll bar's "추가데이터" runs.
constexpr int kScrollMoreDataTool = 144;

// The unit names of the period types 0-8.
const char16_t* const kPeriodUnits[] = {u"틱", u"초", u"분", u"시", u"일", u"주", u"월", u"분기", u"년"};

void Place(QWidget* widget, int x, int y, int width, int height)
{
    if (widget)
        widget->setGeometry(x, y, width, height);
}

} // namespace

CChartManager::CChartManager() = default;

CChartManager::~CChartManager()
{
    delete m_pTitleBar;
    m_pTitleBar = nullptr;
    // The pane forgets the quote window before the scroll bar that owns it goes.
    if (m_pScrollBar && m_pScrollBar->GetQuoteWndCtrl() && m_pChartWnd)
        m_pChartWnd->SetQuoteWnd(nullptr);
    delete m_pScrollBar;
    m_pScrollBar = nullptr;
    OnDestroy();
    m_hWnd.Reset();
}

BOOL CChartManager::Create(DWORD style, const CRect& rect, QWidget* parent, UINT id, ChartFrameOwner owner)
{
    chart_host::DllInstanceSwitcher resources;
    if (!parent || m_hWnd.Get())
        return FALSE;
    setParent(parent);
    setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    SetDlgCtrlID(this, int(id));
    m_hWnd.Create(this, this);
    if (!m_hWnd.Get())
        return FALSE;
    m_pOwner = parent;
    m_eOwner = owner;
    m_pChartWnd = new CChartWnd;
    if (!m_pChartWnd->Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, CRect(0, 0, 1, 1), this,
                             CHART_WND_ID))
        return FALSE;
    if (style & WS_VISIBLE)
        show();
    return TRUE;
}

int CChartManager::GetDlgCtrlID() const
{
    return ::GetDlgCtrlID(this);
}

void CChartManager::OnDestroy()
{
    if (!m_pChartWnd)
        return;
    // The chart window goes with the frame's window; the bars stay until the frame is deleted.
    try {
        delete m_pChartWnd;
    } catch (...) {
    }
    m_pChartWnd = nullptr;
}

BOOL CChartManager::DestroyWindow()
{
    if (!m_hWnd.Get())
        return FALSE;
    OnDestroy();
    m_hWnd.Reset();
    // The control deletes the frame object itself, at once, while it is still the control's
    // child: taken out as a window of its own first, it was made a top-level window and its
    // focus chain walked only to be deleted.
    hide();
    return TRUE;
}

ChartFrameWindow* CChartManager::GetChartWnd()
{
    return m_pChartWnd;
}

void CChartManager::SetShowBars(int scrollBar, int titleBar)
{
    m_nShowScrollBar = scrollBar;
    m_nShowTitleBar = titleBar;
}

void CChartManager::CreateDlgBars(QWidget* owner, int)
{
    m_pOwner = owner;
    m_eOwner = ChartFrameOwner::Chart;
    if (m_nShowScrollBar == 1 && !m_pScrollBar) {
        MakeScrollBar();
        // The chart window takes the quote window when the frame is initialised.
        m_pScrollBar->ChangeShowQuoteWnd(m_bShowQuoteWnd);
    }
    if (m_nShowTitleBar == 1 && !m_pTitleBar)
        MakeTitleBar();
}

void CChartManager::CreateGraphDlgBars(QWidget* owner, int)
{
    m_pOwner = owner;
    m_eOwner = ChartFrameOwner::Graph;
    if (m_nShowScrollBar == 1 && !m_pScrollBar) {
        MakeScrollBar();
        // The chart window takes the quote window when the frame is initialised.
        m_pScrollBar->ChangeShowQuoteWnd(m_bShowQuoteWnd);
    }
    if (m_nShowTitleBar == 1 && !m_pTitleBar)
        MakeTitleBar();
}

void CChartManager::MakeTitleBar()
{
    m_pTitleBar = new CChartTitleBar(this);
    m_pTitleBar->SetParentCtrl(m_pOwner);
    m_pTitleBar->SetParentWnd(m_pChartWnd);
    m_pTitleBar->SetPathChtSys(m_strPathChtSys);
    m_pTitleBar->SetPathChtUser(m_strPathChtUser);
    m_pTitleBar->SetChtTRNumber(m_strChtTRNumber);
    m_pTitleBar->CreateTitleDlg(this);
    m_pTitleBar->SetFrameCount(m_nFrameCount < 1 ? 1 : m_nFrameCount);
}

void CChartManager::MakeScrollBar()
{
    m_pScrollBar = new CChartScrollBar(this);
    m_pScrollBar->SetParentCtrl(m_pOwner);
    m_pScrollBar->SetParentWnd(m_pChartWnd);
    m_pScrollBar->SetPathChtSys(m_strPathChtSys);
    m_pScrollBar->SetPathChtUser(m_strPathChtUser);
    m_pScrollBar->SetChtTRNumber(m_strChtTRNumber);
    // The owning control's frame type (a chart control's, else a graph control's; 0 under
    // any other owner).
    m_pScrollBar->frameType = [this] {
        if (auto* chart = dynamic_cast<IChartCtrl*>(m_pOwner))
            return int(chart->GetChartFrameType());
        if (auto* graph = dynamic_cast<IGraphCtrl*>(m_pOwner))
            return int(graph->GetChartFrameType());
        return 0;
    };
    m_pScrollBar->frameCount = [this] { return m_nFrameCount < 1 ? 1 : m_nFrameCount; };
    // The trend-line buttons and the settings and more-data buttons are the control's tools
    // (every frame follows them); delete, export and image save are this chart window's.
    m_pScrollBar->currentAnalTool = [this] { return m_pChartWnd ? m_pChartWnd->GetANALToolType() : -1; };
    m_pScrollBar->onControlAnalTool = [this](int tool, int on) {
        if (m_pControlTools)
            m_pControlTools->ChangeANALToolType(tool, on, 0);
    };
    m_pScrollBar->onControlFuncTool = [this](int tool) {
        // More data is the chart control's alone.
        if (m_pControlTools && (tool != kScrollMoreDataTool || m_eOwner == ChartFrameOwner::Chart))
            m_pControlTools->ChangeFUNCToolType(tool, 1, 0);
    };
    m_pScrollBar->onWindowTool = [this](int code) {
        if (!m_pChartWnd)
            return;
        switch (code) {
        case 9:
            m_pChartWnd->ChangeANALToolType(ENANALToolType(3), 1);
            break;
        case 10:
            m_pChartWnd->ChangeANALToolType(ENANALToolType(2), 1);
            break;
        case 11:
            m_pChartWnd->ChangeFUNCToolType(122, 1, DBL_MAX);
            break;
        case 12:
            m_pChartWnd->ChangeFUNCToolType(120, 1, DBL_MAX);
            break;
        default:
            break;
        }
    };
    // The row is read once, from the frame's user folder for its frame type.
    m_pScrollBar->CreateScrollDlg(this);
    m_pScrollBar->show();
}

void CChartManager::ChangeMainTheme(int theme)
{
    if (m_pTitleBar)
        m_pTitleBar->ChangeMainTheme(theme);
}

int CChartManager::GetScrollBtnLayout() const
{
    return m_pScrollBar ? m_pScrollBar->IsMoreDataBtn() : -1;
}

void CChartManager::SetScrollBtnLayout(int moreData)
{
    // The row itself is built again by ReloadBtnList.
    if (m_pScrollBar)
        m_pScrollBar->SetMoreDataBtn(moreData);
}

void CChartManager::InitChartManager(const QString& system, const QString& user, const QString& number, int mode)
{
    if (!m_pChartWnd)
        return;
    m_pChartWnd->SetFramePaths(system, user, number, m_pOwner, m_eOwner);
    // The bars read their row and skin when they are made, from the frame's folders: they
    // read them again for other folders only (a control makes a frame with its own folders
    // and its bars, and then starts it with the same).
    if (m_pScrollBar && (m_pScrollBar->GetPathChtSys() != system || m_pScrollBar->GetPathChtUser() != user)) {
        m_pScrollBar->SetPathChtSys(system);
        m_pScrollBar->SetPathChtUser(user);
        m_pScrollBar->UnLoadBtnList_ToolTip();
        m_pScrollBar->ReloadBtnList();
    }
    if (m_pTitleBar && (m_pTitleBar->GetPathChtSys() != system || m_pTitleBar->GetPathChtUser() != user)) {
        m_pTitleBar->SetPathChtSys(system);
        m_pTitleBar->SetPathChtUser(user);
        m_pTitleBar->ChangeTitleSkin(-1);
    }
    // The chart area scrolls through the bar's own scroll-bar control.
    m_pChartWnd->InitChartWnd(m_pScrollBar ? m_pScrollBar->GetScrollBarCtrl() : nullptr,
                              m_pScrollBar ? m_pScrollBar->GetQuoteWndCtrl() : nullptr);
    // The start-up property: a mini chart waits for its workspace (1), an added frame takes
    // the screen's last status (0 and above), a control's first frames the defaults.
    m_pChartWnd->SetChartWorkspacePropMode(mode == 1 ? 1 : 0);
    if (mode >= 0)
        m_pChartWnd->InitChartProperty(3, QString(), QString(), 1);
    else
        m_pChartWnd->InitChartProperty(0, QString(), QString(), 0);
}

void CChartManager::SetFrameFocus(int focus)
{
    if (m_pChartWnd)
        m_pChartWnd->SetFrameFocus(focus);
    if (m_pTitleBar) {
        m_pTitleBar->SetFocusStatus(focus);
        m_pTitleBar->update();
    }
}

void CChartManager::SetFrameIndex(int index)
{
    if (m_pTitleBar)
        m_pTitleBar->SetFrameIndex(index);
    if (m_pChartWnd)
        m_pChartWnd->SetFrameIndex(index);
}

void CChartManager::SetFrameCount(int count)
{
    m_nFrameCount = count;
    if (m_pTitleBar)
        m_pTitleBar->SetFrameCount(count);
    if (m_pChartWnd)
        m_pChartWnd->SetFrameCount(count);
}

void CChartManager::SetFrameSync(int sync)
{
    if (!m_pTitleBar)
        return;
    m_bFrameSync = sync;
    m_pTitleBar->CheckFrameSync(sync);
}

void CChartManager::SetFrameMaxStatus(int maximised)
{
    if (m_pTitleBar)
        m_pTitleBar->SetFrameMaxStatus(maximised);
}

void CChartManager::RedrawBars(int titleBar, int scrollBar)
{
    if (titleBar == 1 && m_pTitleBar) {
        m_pTitleBar->RedrawControls();
        m_pTitleBar->update();
    }
    if (scrollBar == 1 && m_pScrollBar) {
        m_pScrollBar->RedrawControls();
        m_pScrollBar->update();
    }
}

void CChartManager::ReShowScrollBar(int state, int recalc)
{
    m_nShowScrollBar = state;
    if (recalc == 1)
        PlaceChildWindows(CRect(0, 0, width(), height()));
}

void CChartManager::ReShowTitleBar(int state, int recalc)
{
    m_nShowTitleBar = state;
    if (recalc == 1)
        PlaceChildWindows(CRect(0, 0, width(), height()));
}

void CChartManager::HideBars()
{
    Place(m_pTitleBar, 0, 0, 0, 0);
    Place(m_pScrollBar, 0, 0, 0, 0);
}

void CChartManager::PlaceChildWindows(const CRect& rect)
{
    if (rect.IsRectEmpty())
        return;
    CRect work = rect;
    int titleBottom = 0;
    if (m_pTitleBar) {
        if (m_nShowTitleBar == 1) {
            // One pixel past the frame on the left, the top and the right.
            Place(m_pTitleBar, rect.left - 1, rect.top - 1, rect.Width() + 2, CHART_BAR_HEIGHT);
            work.top += CHART_BAR_HEIGHT - 1;
            titleBottom = rect.top + CHART_BAR_HEIGHT - 1;
        } else {
            Place(m_pTitleBar, 0, 0, 0, 0);
        }
    }
    if (m_pScrollBar) {
        const bool room = titleBottom + CHART_BAR_HEIGHT < rect.bottom;
        const bool shared = m_bOneScrollBar == 0 || m_bScrollBarOwner == 1 || m_nFrameCount == 1;
        const bool shown = m_nShowScrollBar == 1 || (m_bOneScrollBar == 1 && m_bScrollBarOwner == 1);
        if (m_nShowScrollBar >= 0 && room && shared && shown) {
            Place(m_pScrollBar, rect.left, rect.bottom - CHART_BAR_HEIGHT, rect.Width(), CHART_BAR_HEIGHT);
            work.bottom -= CHART_BAR_HEIGHT;
        } else {
            Place(m_pScrollBar, 0, 0, 0, 0);
        }
    }
    if (m_pChartWnd) {
        m_pChartWnd->setGeometry(work.left, work.top, work.Width(), work.Height());
        m_pChartWnd->update();
    }
}

int CChartManager::GetScrollBarWidth() const
{
    return m_pScrollBar ? m_pScrollBar->width() : 0;
}

void CChartManager::SetScrollBoundary(int type, int total, int view, int, int notify)
{
    // An unknown count is the chart's record count: the main pane's bars (of a special chart
    // its own series), not the price records.
    const bool totalUnknown = total < 0;
    if (totalUnknown && m_pChartWnd)
        total = m_pChartWnd->GetPacketTotSize();
    if (m_pScrollBar)
        m_pScrollBar->SetScrollBoundary(4, total, view);
    if ((type == 5 || totalUnknown) && m_pChartWnd)
        m_pChartWnd->CalcEquiXWidthSize(-1);
    if (view < 0) {
        view = m_pChartWnd ? m_pChartWnd->GetPacketTotSize() : 0;
        notify = 1;
    }
    if (notify != 1 || !m_pOwner)
        return;
    const HWND host = WindowFromObject(m_pOwner->parentWidget());
    if (!host)
        return;
    int high = 0;
    if (m_pChartWnd && m_pChartWnd->GetObjPriceType() >= 10)
        high = qMax(0, m_pChartWnd->GetPacketTotSize(0));
    const LPARAM range = LPARAM((DWORD(high & 0xFFFF) << 16) | DWORD(view & 0xFFFF));
    ::SendMessage(host, WM_CHART_HOST_NOTIFY, WPARAM((DWORD(GetDlgCtrlID()) << 16) | 12), range);
}

int CChartManager::IsFrameSync()
{
    if (m_pTitleBar && m_pTitleBar->GetFrameSyncChecked() >= 0 && m_pTitleBar->GetFrameSyncChecked() != m_bFrameSync)
        m_bFrameSync = m_pTitleBar->GetFrameSyncChecked();
    return m_bFrameSync;
}

void CChartManager::SetChartTitle(const QString& title)
{
    if (m_pTitleBar)
        m_pTitleBar->SetChartTitle(title);
}

QString CChartManager::GetChartTitle() const
{
    return m_pTitleBar ? m_pTitleBar->GetChartTitle() : QString();
}

void CChartManager::SetCodePeriodValue(const QString& code, const QString& name, int periodType, int periodValue)
{
    if (!m_pTitleBar)
        return;
    if (periodType < 0 || periodType > 8) {
        qCWarning(lcChartHost) << "period type out of range:" << periodType;
        return;
    }
    const QString unit = QString::fromUtf16(kPeriodUnits[periodType]);
    QString period = unit;
    if (periodValue >= 0) {
        period = QString::number(periodValue) + unit;
        if (m_pChartWnd)
            m_pChartWnd->SetPeriodTypeValue(periodType, periodValue);
    }
    m_pTitleBar->SetCodePeriodValue(code, name, period);
    m_pTitleBar->update();
}

void CChartManager::ShowWarningStatus(const QString& text)
{
    if (!m_pTitleBar)
        return;
    m_pTitleBar->SetWarningText(text);
    m_pTitleBar->update();
}

int CChartManager::SetEventObserveStatus(int status)
{
    if (!m_pTitleBar)
        return -1;
    const int result = m_pTitleBar->SetEventObserveStatus(status);
    if (result == 1)
        m_pTitleBar->update();
    return result;
}

QString CChartManager::MakeChartTitle()
{
    return m_pTitleBar ? m_pTitleBar->MakeChartTitle() : QString();
}

void CChartManager::ShowHideCloseBtn(int show)
{
    if (m_pTitleBar)
        m_pTitleBar->ShowHideCloseBtn(show);
}

void CChartManager::ReloadBtnList()
{
    if (!m_pScrollBar)
        return;
    m_pScrollBar->UnLoadBtnList_ToolTip();
    m_pScrollBar->ReloadBtnList();
}

void CChartManager::SetShowAllStatus(int showAll)
{
    if (m_pScrollBar)
        m_pScrollBar->SetShowAllStatus(showAll);
}

void CChartManager::SetSliderPos(int unused, int max, int pos)
{
    if (m_pScrollBar)
        m_pScrollBar->SetSliderPos(unused, max, pos);
}

void CChartManager::ChangeShowQuoteWnd(int show)
{
    if (m_bQuoteWndSwitch == 0)
        return;
    m_bShowQuoteWnd = show;
    if (!m_pScrollBar)
        return;
    // A quote window made by this show is handed to the chart window, whose pane writes the
    // values under the mouse into it.
    const bool had = m_pScrollBar->GetQuoteWndCtrl() != nullptr;
    m_pScrollBar->ChangeShowQuoteWnd(show);
    if (!had && m_pScrollBar->GetQuoteWndCtrl() && m_pChartWnd)
        m_pChartWnd->SetQuoteWnd(m_pScrollBar->GetQuoteWndCtrl());
}

LRESULT CChartManager::OnMsgBarResize(WPARAM wParam, LPARAM lParam)
{
    const int state = int(lParam);
    if (wParam == 6) {
        if (state != m_nShowTitleBar && m_nShowTitleBar != -1) {
            m_nShowTitleBar = state;
            ::SendMessage(m_hWnd.Get(), WM_SIZE, 0, 0x10001);
        }
    } else if (wParam == 3) {
        if (state != m_nShowScrollBar) {
            if (m_nShowScrollBar == -1 && !m_pScrollBar) {
                MakeScrollBar();
                // Made after the frame was initialised: the chart window is handed the
                // quote window this makes.
                ChangeShowQuoteWnd(m_bShowQuoteWnd);
            }
            m_nShowScrollBar = state;
            ::SendMessage(m_hWnd.Get(), WM_SIZE, 0, 0x10001);
        }
    }
    return 1;
}

LRESULT CChartManager::OnFrameSync(WPARAM, LPARAM lParam)
{
    m_bFrameSync = int(lParam);
    return 1;
}

LRESULT CChartManager::OnMsgQuoteInfo(WPARAM wParam, LPARAM)
{
    // ChangeShowQuoteWnd hands a quote window this show made to the chart window.
    ChangeShowQuoteWnd(int(wParam));
    return 1;
}

LRESULT CChartManager::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        return 0;
    case WM_SIZE:
        OnSize(int(lParam & 0xFFFF), int((lParam >> 16) & 0xFFFF));
        return 0;
    case WM_CHART_BAR_RESIZE:
        return OnMsgBarResize(wParam, lParam);
    case WM_CHART_FRAME_SYNC:
        return OnFrameSync(wParam, lParam);
    case WM_CHART_QUOTE_INFO:
        return OnMsgQuoteInfo(wParam, lParam);
    default:
        return 0;
    }
}

void CChartManager::OnSize(int cx, int cy)
{
    if (m_hWnd.Get() && m_pChartWnd && m_pChartWnd->GetSafeHwnd() && cx > 0 && cy > 0)
        PlaceChildWindows(CRect(0, 0, width(), height()));
}

void CChartManager::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    OnSize(event->size().width(), event->size().height());
}

void InstallChartManagerFactory()
{
    SetChartFrameFactory([]() -> ChartFrame* { return new CChartManager; });
}

void CChartManager::SetChartTitleHighLowest(int state, int redraw)
{
    if (!m_pTitleBar)
        return;
    m_pTitleBar->SetChartTitleHighLowest(state);
    if (redraw == 1)
        m_pTitleBar->update();
}

int CChartManager::GetChartTitleHighLowest() const
{
    return m_pTitleBar ? m_pTitleBar->GetChartTitleHighLowest() : 0;
}

int CChartManager::SetRealCommStatus(int status)
{
    if (!m_pTitleBar)
        return -1;
    const int result = m_pTitleBar->SetRealCommStatus(status);
    if (result == 1)
        m_pTitleBar->update();
    return result;
}

void CChartManager::ChangeTitleSkin(int redraw)
{
    if (!m_pTitleBar)
        return;
    m_pTitleBar->ChangeTitleSkin(-1);
    if (redraw == 1)
        m_pTitleBar->update();
}

void CChartManager::ChangeANALToolImage(int kind, int param)
{
    if (m_pScrollBar)
        m_pScrollBar->ChangeANALToolImage(kind, param);
}
