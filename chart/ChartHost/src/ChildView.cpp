/*
 * Turns routed command ids into chart kind changes and into check marks on actions. One entry
 * point sorts each id by range and hands it to the handler for the main kind, the overlap kind or
 * an added indicator. The handlers compare the wanted kind with two cached kinds, which must be
 * refreshed when the chart window changes, or a real change could be taken for a repeat. A main
 * kind from 10 up and an overlap exclude each other.
 */
#include "ChildView.h"

#include "ChartHost/ChartFrame.h"

#include "platform/Sound.h"

#include <QAction>

using namespace child_view;

namespace {

constexpr int kChildViewSpecialFirst = 10;
constexpr int kChildViewCycleChart = 17;
constexpr int kChildViewTick = 0, kChildViewYear = 8;
constexpr int kChildViewIndicator = 2;

bool IsPriceKindCommand(UINT id)
{
    return (id >= kPriceFirst && id <= kPriceLast) || id == kMarketMapCommand;
}

int ChildViewOverlapOf(UINT id)
{
    // 32799 needs its own case, as the subtraction would give 9; 32800 gives 10.
    return id == kOverlapNone ? -1 : int(id) - 32790;
}

} // namespace

BOOL CChildView::OnCmdMsg(UINT nID, int nCode, QAction* update)
{
    if (nCode == kUpdateQuery) {
        bool checked = false;
        bool marks = false;
        if (IsPriceKindCommand(nID)) {
            marks = true;
            checked = int(nID - kPriceFirst) == m_nPriceKind;
        } else if (nID >= kOverlapNone && nID <= kOverlapLast) {
            marks = true;
            checked = ChildViewOverlapOf(nID) == m_nOverlapKind;
        }
        // Every query counts as answered; an item outside the ranges keeps its state.
        if (update && marks) {
            update->setCheckable(true);
            update->setChecked(checked);
        }
        return TRUE;
    }
    if (nCode == kCommand) {
        // The order matters: the overlap ids also lie above 600, so testing the indicator range
        // first would swallow them.
        if (IsPriceKindCommand(nID))
            OnPriceKind(int(nID - kPriceFirst));
        else if (nID >= kOverlapNone && nID <= kOverlapLast)
            OnOverlapKind(nID);
        else if (nID >= kAddObjectFirst)
            OnAddObject();
    }
    return FALSE;
}

void CChildView::SetFMChartObjInfo(const QString& name, int kind, int number)
{
    m_strObjName = name;
    m_nObjKind = kind;
    m_nObjNumber = number;
}

void CChildView::RefreshPriceKind()
{
    if (!m_pChartWnd)
        return;
    m_nPriceKind = m_pChartWnd->GetObjPriceType();
    m_nOverlapKind = m_pChartWnd->GetCalcPriceKind();
}

// Needs a chart window: both callers return early without one.
void CChildView::Refuse(const char* text)
{
    MessageBeep(0xFFFFFFFF);
    m_pChartWnd->ShowUserMessage(QString::fromUtf8(text), kMessageMs);
}

void CChildView::OnPriceKind(int kind)
{
    if (!m_pChartWnd || kind == m_nPriceKind)
        return;
    const int period = m_pChartWnd->GetPacketPeriodType();
    if (m_pChartWnd->GetCalcPriceKind() != -1 && kind >= kChildViewSpecialFirst) {
        // A special chart cannot lie under an overlap: the overlap goes, the kind stays.
        Refuse("해당차트와 중첩은 지원하지 않습니다");
        m_nOverlapKind = -1;
        // The second argument is 1 for the overlap and 0 for the main kind. m_nPriceKind is
        // untouched here, so the call after the branches applies the old main kind again.
        m_pChartWnd->ChangePriceKind(-1, 1);
    } else if (kind == kChildViewCycleChart && period == kChildViewTick) {
        Refuse("주기차트는 틱을 지원하지 않습니다");
    } else if (kind == kChildViewCycleChart && period == kChildViewYear) {
        Refuse("주기차트는 년을 지원하지 않습니다");
    } else {
        m_nPriceKind = kind;
    }
    m_pChartWnd->ChangePriceKind(m_nPriceKind, 0);
    if (m_pChartCtrl)
        m_pChartCtrl->ChangePriceKindTopInfo(m_nPriceKind, 0, 0);
}

void CChildView::OnOverlapKind(UINT id)
{
    if (!m_pChartWnd)
        return;
    int kind = ChildViewOverlapOf(id);
    // The fallback to -1 also removes an overlap still recorded, because the comparison below then
    // finds a difference.
    if (m_pChartWnd->GetObjPriceType() >= kChildViewSpecialFirst && kind != -1) {
        Refuse("해당차트와 중첩은 지원하지 않습니다");
        kind = -1;
    }
    // "None" always clears and applies again.
    if (kind != m_nOverlapKind || id == kOverlapNone) {
        m_nOverlapKind = id == kOverlapNone ? -1 : kind;
        m_pChartWnd->ChangePriceKind(m_nOverlapKind, 1);
    }
}

void CChildView::OnAddObject()
{
    if (m_nObjKind != kChildViewIndicator || !m_pChartCtrl || !m_pChartWnd)
        return;
    // Under frame sync the control adds the indicator instead of this one window.
    if (m_pChartCtrl->IsFrameSyncEvent() == 1)
        m_pChartCtrl->AddFMChartObj(m_nObjKind, m_nObjNumber, m_strObjName, 0);
    else
        m_pChartWnd->AddFMChartObject(m_nObjKind, m_nObjNumber, m_strObjName, 0);
}
