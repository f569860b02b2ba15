// The symbol tool's palette: a modeless window the chart control owns, editing the
// control's symbol settings; what it applies reaches every shown frame's chart area.
#include "ChartHost/ChartCtrl.h"

#include "ChartHostLog.h"

#include "ChartDialogs/AnalysisMarkDlgs.h"
#include "ChartKernel/ChartMessages.h"

#include "platform/WinMessages.h"
#include "platform/Window.h"

#include <utility>

namespace {

// Control event: the drawing mode ends (lParam 1: continuous drawing too).
constexpr WPARAM kCtrlEventDrawingEnds = 11;
// The palette's own settings, re-applied (wParam 100 with lParam 0).
constexpr int kApplyOwnSettings = 100;
constexpr int kApplyAndSave = 1;

} // namespace

CAnalysisSymbolDlg* CChartCtrl::SymbolDlg()
{
    if (m_pSymbolDlg)
        return m_pSymbolDlg;
    auto* palette = new CAnalysisSymbolDlg();
    palette->SetSymbolDlgMode(0);
    palette->m_pSymbolInfo = &m_symbolInfo;
    if (!palette->CreateSymbolToolDlg(this)) {
        qCWarning(lcChartHost) << "the symbol palette could not be made";
        delete palette;
        return nullptr;
    }
    m_pSymbolDlg = palette;
    m_pSymbolDlgOwner = m_pParentWnd ? m_pParentWnd->parentWidget() : nullptr;
    return palette;
}

void CChartCtrl::ChangeSymbolParent()
{
    if (!m_pSymbolDlg)
        return;
    QWidget* owner = m_pParentWnd ? m_pParentWnd->parentWidget() : nullptr;
    if (owner == m_pSymbolDlgOwner)
        return;
    const bool shown = m_pSymbolDlg->isVisible();
    // The palette's own apply or close may be what brought us here: the old one goes once
    // its handler has returned.
    CAnalysisSymbolDlg* old = std::exchange(m_pSymbolDlg, nullptr);
    old->hide();
    old->deleteLater();
    if (CAnalysisSymbolDlg* palette = SymbolDlg()) {
        if (shown)
            palette->show();
    }
}

void CChartCtrl::SetShowSymbolDlg(int show)
{
    m_bShowSymbolDlg = show;
    ChangeSymbolParent();
    if (!m_pSymbolDlg)
        return;
    if (show)
        m_pSymbolDlg->show();
    else
        m_pSymbolDlg->hide();
}

LRESULT CChartCtrl::OnANALSymbolChange(WPARAM wParam, LPARAM lParam)
{
    SymbolDlg();
    ChangeSymbolParent();
    const int mode = int(wParam);
    const tagANALSymbolInfo* record = reinterpret_cast<const tagANALSymbolInfo*>(lParam);
    if (mode == kApplyOwnSettings && !record)
        record = &m_symbolInfo;
    if (mode < 0) {
        SendMessage(GetSafeHwnd(), WM_CHART_CTRL_EVENT, kCtrlEventDrawingEnds, 1);
        return 1;
    }
    if (!record) {
        qCWarning(lcChartHost) << "symbol settings without their record ignored";
        return 1;
    }
    for (int i = 0; i < m_nChartFrameSize && i < m_arChartManager.size(); ++i) {
        ChartFrame* frame = m_arChartManager.at(i);
        if (!frame || !frame->GetSafeHwnd() || !frame->GetChartWnd())
            continue;
        // A save writes the settings once, through the focused frame; every frame takes
        // them for its selected symbol.
        if (mode == kApplyAndSave)
            frame->GetChartWnd()->ChangeANALInfo_Symbol(record, i == m_nCurrentChartIndex ? 1 : 0, 1);
        else if (mode == kApplyOwnSettings)
            frame->GetChartWnd()->ChangeANALInfo_Symbol(record, kApplyOwnSettings, 0);
        else
            frame->GetChartWnd()->ChangeANALInfo_Symbol(record, mode, 1);
    }
    return 1;
}
