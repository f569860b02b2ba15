// The library's start, its resource module and its creation exports.

#include "ChartHost/ChartCtrl.h"
#include "ChartHost/ChartHostExports.h"
#include "ChartHost/ChartHostResources.h"
#include "ChartHost/GraphCtrl.h"

#include "ChartManager.h"
#include "EventAlarmDlg.h"
#include "LiveCount.h"

#include "ChartDialogs/ChartDialogFactory.h"
#include "ChartDialogs/DataGridDlg.h"
#include "ChartOverlay/ChartOverlay.h"

#include "platform/WinStyles.h"

#include <QList>

namespace chart_host {

chart_dialogs::ResourceModule& ChartHostResources()
{
    static chart_dialogs::ResourceModule module(QStringLiteral("ChartHost.dll"));
    return module;
}

namespace {

// The library joins the resource chain when it is loaded, so that its resources are found
// by the lookups of every library.
const bool g_joined = [] {
    chart_dialogs::InsertIntoResourceChain(&ChartHostResources());
    // The controls' frames are chart frames with chart windows.
    InstallChartManagerFactory();
    // The configuration dialogs' preview chart.
    InstallChartOverlay();
    // The panes' settings dialogs: the drawn tools', the order lines' and the objects'.
    InstallChartDialogFactory();
    // The event alarm list's template.
    event_alarm::AddEventAlarmTemplate(ChartHostResources());
    return true;
}();

QList<StaticGdiRelease>& Releases()
{
    static QList<StaticGdiRelease> releases;
    return releases;
}

// Makes the control's window with ChartHost's resources in force; a control whose window
// cannot be made is deleted again, which also takes it out of the count.
template <class Control> Control* CreateControl(QWidget* parent, UINT id)
{
    auto* control = new Control;
    bool created = false;
    {
        DllInstanceSwitcher resources;
        created = control->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), parent, id);
    }
    if (!created) {
        delete control;
        return nullptr;
    }
    return control;
}

template <class Control> void DeleteControl(Control* control)
{
    if (!control)
        return;
    if (control->GetSafeHwnd())
        ::DestroyWindow(control->GetSafeHwnd());
    delete control;
}

} // namespace

DllInstanceSwitcher::DllInstanceSwitcher() : m_saved(chart_dialogs::AfxGetResourceHandle())
{
    chart_dialogs::AfxSetResourceHandle(&ChartHostResources());
}

DllInstanceSwitcher::~DllInstanceSwitcher()
{
    chart_dialogs::AfxSetResourceHandle(m_saved);
}

void AddStaticGdiRelease(StaticGdiRelease release)
{
    if (release)
        Releases().append(std::move(release));
}

void ClearStaticGdiReleases()
{
    Releases().clear();
}

void ReleaseStaticGdi()
{
    CDataGridDlg::DestroyBitmap();
    for (const StaticGdiRelease& release : std::as_const(Releases()))
        release();
}

void ReleaseStaticGdiIfNoControl()
{
    if (CChartCtrl::m_nChartRefCount > 0 || CGraphCtrl::m_nGraphRefCount > 0)
        return;
    ReleaseStaticGdi();
}

} // namespace chart_host

extern "C" {

IChartCtrl* MakeChartCtrl(QWidget* parent)
{
    return chart_host::CreateControl<CChartCtrl>(parent, CHART_CTRL_ID);
}

void DeleteChartCtrl(IChartCtrl* control)
{
    chart_host::DeleteControl(static_cast<CChartCtrl*>(control));
}

int GetChartRefCount()
{
    return CChartCtrl::m_nChartRefCount;
}

IGraphCtrl* MakeGraphCtrl(QWidget* parent)
{
    return chart_host::CreateControl<CGraphCtrl>(parent, GRAPH_CTRL_ID);
}

void DeleteGraphCtrl(IGraphCtrl* control)
{
    chart_host::DeleteControl(static_cast<CGraphCtrl*>(control));
}

int GetGraphRefCount()
{
    return CGraphCtrl::m_nGraphRefCount;
}

int AddChartCtrlUserYDTString(IChartCtrl* control, int frameId, const char16_t* text, int front)
{
    if (!control)
        return -1;
    return static_cast<CChartCtrl*>(control)->AddUserYDTString(short(frameId), text ? QString::fromUtf16(text) : QString(),
                                                                front);
}

void ChangeGraphCtrlTitle(IGraphCtrl* control, int frameId, const char16_t* title, const char16_t* code, int periodType,
                          int periodValue)
{
    if (!control)
        return;
    const auto text = [](const char16_t* s) { return s ? QString::fromUtf16(s) : QString(); };
    static_cast<CGraphCtrl*>(control)->ChangeChartTitle(frameId, text(title), text(code), periodType, periodValue);
}

} // extern "C"
