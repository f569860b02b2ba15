/*
 * Counts the live graph controls and passes calls on to the shared chart control base. The count
 * is static: the constructor raises it, and the destructor or OnDeleteChartGDIs lowers it.
 * Whichever takes it to 0 asks for the shared drawing objects to be released.
 */
#include "ChartHost/GraphCtrl.h"

#include "ChartHost/ChartCtrl.h"

#include "LiveCount.h"

int CGraphCtrl::m_nGraphRefCount = 0;

CGraphCtrl::CGraphCtrl()
{
    ++m_nGraphRefCount;
}

CGraphCtrl::~CGraphCtrl()
{
    if (chart_host::LowerLiveCount(m_nGraphRefCount))
        DeleteAllStaticGDI();
}

void CGraphCtrl::InitGraphCtrl(int)
{
    InitControl(false, 0, 0, 0, 0);
}

void CGraphCtrl::InitMiniGraphCtrl(ENTopBarStatus top, ENTaskBarPos task, ENToolBarPos tool, int load)
{
    InitControl(true, top, task, tool, load);
}

// Returns 1 when it lowered the count, even if other controls remain and nothing was released. If
// it took a lone control's count to 0, the destructor finds 0 and does not ask for a second
// release.
int CGraphCtrl::OnDeleteChartGDIs()
{
    if (m_nGraphRefCount < 1)
        return 0;
    if (chart_host::LowerLiveCount(m_nGraphRefCount))
        DeleteAllStaticGDI();
    return 1;
}

void CGraphCtrl::DeleteAllStaticGDI()
{
    chart_host::ReleaseStaticGdiIfNoControl();
}

void CGraphCtrl::ChangeChartTitle(int frameId, QString title, QString code, int periodType, int periodValue)
{
    CChartCtrlBase<IGraphCtrl>::ChangeChartTitle(frameId, title, code, periodType, periodValue);
}

int CGraphCtrl::ReceiveQuery(int frameId, const char16_t* code, const char16_t* name, short market, short kind,
                             void* data, int last)
{
    ChartFrameWindow* wnd = AnsweringWindow(frameId);
    if (!wnd)
        return -1;
    const auto text = [](const char16_t* value) { return value ? QString::fromUtf16(value) : QString(); };
    int result = wnd->ReceiveGraphQuery(text(code), text(name), market, kind, data, last);
    // The answering window has taken the data by now; if a focused price window is found as well,
    // its packet size replaces the first result.
    if (ChartFrameWindow* focusWnd = FocusedPriceAnswerWindow(frameId, kind))
        result = focusWnd->GetPacketTotSize();
    return result;
}
