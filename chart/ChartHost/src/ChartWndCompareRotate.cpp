// The item rotation of a comparison chart and its region split. A timer highlights the
// items one after another; the split gives every compared item a pane of its own. The
// two exclude each other: each refuses while the other is on.
#include "ChartWnd.h"

#include "ChartToolKinds.h"

#include "ChartPaint/BasicBlock.h"

namespace {

constexpr int kRotateMinimumMs = 1000;
constexpr int kHostRotateCode = 26;
constexpr int kRefusalMs = 1000;
constexpr int kHighlightStyle = 5;
constexpr int kNormalStyle = 0;

void RunRotateTimer(CChartWnd* wnd, int elapse)
{
    wnd->ArmChartTimer(chart_tools::kRotateTimerId, elapse);
}

} // namespace

int CChartWnd::GetCompareScaleType()
{
    return m_pBasicBlock ? m_pBasicBlock->GetCompareScaleType() : -1;
}

void CChartWnd::RestartCompareAutoRotate()
{
    if (m_nBlinkTime < kRotateMinimumMs)
        return;
    m_bBlink = 1;
    m_nBlinkCount = -1;
    m_strBlinkCode.clear();
    m_nBlinkScaleType = GetCompareScaleType();
    RunRotateTimer(this, m_nBlinkTime);
}

void CChartWnd::KillCompareAutoRotate()
{
    m_bBlink = 0;
    m_nBlinkCount = -1;
    m_strBlinkCode.clear();
    RunRotateTimer(this, 0);
    m_nBlinkScaleType = -1;
}

void CChartWnd::ChangeSpeedAutoRotate(int milliseconds)
{
    if (m_bBlink && milliseconds != m_nBlinkTime)
        KillCompareAutoRotate();
    if (milliseconds > 0)
        m_nBlinkTime = milliseconds;
    if (!m_bBlink)
        RestartCompareAutoRotate();
}

void CChartWnd::InitRotateLineStyle()
{
    if (!m_pBasicBlock)
        return;
    const int count = m_pBasicBlock->GetBlockObjectCount(-1, -1);
    if (count <= 0)
        return;
    m_nBlinkCount = -1;
    m_pBasicBlock->SetComparePrcLineStyle(kNormalStyle);
    for (int i = 0; i < count; ++i)
        m_pBasicBlock->SetCompareObjLineStyle(i, kNormalStyle);
    RedrawChart();
}

int CChartWnd::DoCompareAutoRotate()
{
    if (m_bCompareSplit && !m_bBlink) {
        ShowChartMessage(QStringLiteral("[오류]영역분할에서는 종목순환을 할수 없습니다"), kRefusalMs);
        return 0;
    }
    if (!m_bBlink) {
        RestartCompareAutoRotate();
    } else {
        KillCompareAutoRotate();
        InitRotateLineStyle();
    }
    // The host hears the state even when a short interval kept the rotation off.
    SendHostEvent(kHostRotateCode, LPARAM(m_bBlink));
    return 1;
}

int CChartWnd::ReposCompareLists(int split, int resize)
{
    if (m_bBlink && split == 1) {
        ShowChartMessage(QStringLiteral("[오류]종목순환중에는 영역분할을 할수 없습니다"), kRefusalMs);
        return -1;
    }
    m_bCompareSplit = split;
    if (m_pBasicBlock)
        m_pBasicBlock->ReposCompareLists(split, resize);
    RedrawChart();
    return split;
}

void CChartWnd::RotateCompareItem()
{
    if (!m_pBasicBlock)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    const int count = pane.GetBlockObjectCount(-1, -1);
    if (count <= 0)
        return;
    ++m_nBlinkCount;
    if (m_nBlinkCount < count) {
        if (pane.GetCompareScaleType() == 2)
            pane.SetCompareBaseScale(1, 1);
        const int lit = m_nBlinkCount;
        pane.SetComparePrcLineStyle(lit == 0 ? kNormalStyle : kHighlightStyle);
        m_strBlinkCode = lit == 0 ? m_strItemCode : pane.GetCompareSubCode(lit);
        for (int i = 1; i < count; ++i)
            pane.SetCompareObjLineStyle(i, i == lit ? kNormalStyle : kHighlightStyle);
    } else {
        // Every item had its turn: the chart shows them all as before.
        if (m_nBlinkScaleType == 2)
            pane.SetCompareBaseScale(2, 1);
        pane.SetComparePrcLineStyle(kNormalStyle);
        m_nBlinkCount = -1;
        for (int i = 0; i < count; ++i)
            pane.SetCompareObjLineStyle(i, kNormalStyle);
        pane.InitMiniScaleObjLists(-1);
    }
    RedrawChart();
}
