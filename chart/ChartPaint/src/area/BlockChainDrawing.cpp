#include "ChartPaint/BlockChain.h"

#include "drawing/DcState.h"

#include "ChartKernel/GlobalMemDC.h"

#include "platform/Window.h"

#include <QWidget>

namespace {

// From this many bars in view a real-time draw may take the pane's fast path.
constexpr int FAST_PATH_MIN_VIEW = 501;

} // namespace

void CBlockChain::DrawBlockChain(ENDataParsingType parsing)
{
    // What the window's drawing can reach: nothing (a hidden or covered window) draws
    // nothing at all.
    const CRect clip = m_WindowSurface.GetClipBox();
    if (clip.Width() <= 0 || clip.Height() <= 0)
        return;
    if (!m_pBasicBlock)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    const int view = pane.GetPacketViewSize();
    // A real-time record changes only the last two bars: a repaint that does not reach
    // them has nothing to do.
    if (parsing == 1 && clip.right < m_rcBlockChain.right) {
        const int x = pane.CalcXPos(view - 2) - 3;
        if (x > clip.right)
            return;
    }
    bool notify = true;
    bool selection = true;
    if (view >= FAST_PATH_MIN_VIEW && parsing != 0 && !pane.IsAnalysisChart() && view >= m_nFastModeViewSize) {
        switch (pane.GetEnableSkipDrawing()) {
        case 1:
            return;
        case -1:
            if (pane.IsFirstRealFastDraw() != 1) {
                pane.DrawFastBasicBlock();
                return;
            }
            // The display range changed: one full draw, then the fast one.
            notify = false;
            selection = false;
            break;
        case 0:
            break;
        default:
            pane.DrawFastBasicBlock();
            return;
        }
    }
    const bool fastAfter = !notify;
    if (notify && parsing == DPT_LAST_BAR && DrawLastBarPart()) {
        if (pane.GetChartFrameType() == 0)
            SendMessage(m_hParentWnd, WM_CHART_DATATRACE_SHOW, 0, 0);
        return;
    }
    if (selection && parsing != 0 && pane.IsANALSelected() == 1)
        pane.InitANALSelected();
    pane.SetFirstRealFastDraw(0);
    pane.DrawBasicBlock(ENDataParsingType(0));
    pane.LastBarPartKey(m_LastBarPartKey, &m_LastBarPartStarts);
    m_LastBarBands = QRegion();
    m_bLastBarPartReady = m_pMemDC && m_pMemDC->GetDibCDC();
    CopyToMemDC();
    if (!(pane.IsMouseTraceDrawStart() && pane.IsMouseRegionMoveStart()))
        pane.ReDrawScreenDC();
    pane.SetFirstRealFastDraw(1);
    if (fastAfter) {
        pane.SetFirstRealFastDraw(0);
        pane.DrawFastBasicBlock();
        return;
    }
    if (notify && pane.GetChartFrameType() == 0)
        SendMessage(m_hParentWnd, WM_CHART_DATATRACE_SHOW, 0, 0);
}

bool CBlockChain::DrawLastBarPart()
{
    CBasicBlock& pane = *m_pBasicBlock;
    QPainter* dib = m_pMemDC ? m_pMemDC->GetDibCDC() : nullptr;
    if (!m_bLastBarPartReady || !dib || !dib->isActive() || pane.IsANALSelected() == 1 || pane.HasWindowOverlay())
        return false;
    pane.LastBarPartKey(m_LastBarPartKeyNow, &m_LastBarPartStartsNow);
    if (m_LastBarPartKeyNow != m_LastBarPartKey)
        return false;
    const QRegion part = pane.LastBarPart();
    if (part.isEmpty())
        return false;
    // The same drawing as a full redraw, clipped to the part: inside it the pixels are the
    // full redraw's, and the renderers' fills and lines cost only what they cover of it.
    // A chart of elements draws its part whole; a chart of bars keeps strips of its blocks
    // and walks only the bars that reach the part.
    const bool special = pane.IsAnalysisChart();
    // The blocks whose scales or marks the last tick moved are drawn whole with the part at
    // once: a bar that holds a block's extreme (a volume the lowest of the view, as a bar
    // that just opened has it) moves them again with each tick.
    const QRegion bands = special ? QRegion() : m_LastBarBands;
    QRegion whole = part, kept;
    if (!bands.isEmpty())
        whole = part.united(bands).united(pane.ForgetLastBarPlans(bands));
    else if (!special)
        kept = pane.PlanPartBackdrops(part); // given back by the strips: left out until each block writes it back
    const QRegion device = dib->transform().map(whole);
    DrawPaneWithin(dib, kept.isEmpty() ? device : device.subtracted(dib->transform().map(kept)),
                   special ? nullptr : &whole);
    // A tick that moved a scale, a high or low, a title or a label row changed pixels
    // outside what was drawn: those blocks are drawn whole, or the full redraw follows.
    m_bLastBarPartReady = false;
    pane.LastBarPartKey(m_LastBarPartKeyNow, &m_LastBarPartStartsNow);
    if (m_LastBarPartKeyNow != m_LastBarPartKey)
        return DrawLastBarPartWithBands(dib, whole, bands);
    // A few ticks that leave the blocks as they were, and the part is drawn alone again.
    if (m_nLastBarBandTicksLeft > 0 && --m_nLastBarBandTicksLeft == 0)
        m_LastBarBands = QRegion();
    if (!pane.DrawnWithin(whole))
        return false;
    m_bLastBarPartReady = true;
    ++(bands.isEmpty() ? m_nLastBarPartDraws : m_nLastBarBandDraws);
    ShowPicturePart(device);
    return true;
}

void CBlockChain::DrawPaneWithin(QPainter* dib, const QRegion& clip, const QRegion* part)
{
    CBasicBlock& pane = *m_pBasicBlock;
    SetPartClip(dib, clip);
    if (part)
        pane.SetPartBars(pane.LastBarPartBars(*part), *part);
    pane.SetFirstRealFastDraw(0);
    pane.DrawBasicBlock(ENDataParsingType(0));
    pane.EndLastBarPlans();
    pane.SetPartBars({});
    SetPartClip(dib, QRegion());
    pane.SetFirstRealFastDraw(1);
}

void CBlockChain::ShowPicturePart(const QRegion& device)
{
    m_WindowSurface.CopyPicturePart(
        [this]() -> const QImage* {
            return m_pMemDC && m_pMemDC->GetDibCDC() ? m_pMemDC->GetMemDCHBitmap() : nullptr;
        },
        device.intersected(m_rcBlockChain.ToQRect()));
}

bool CBlockChain::DrawLastBarPartWithBands(QPainter* dib, const QRegion& drawn, const QRegion& drawnBands)
{
    CBasicBlock& pane = *m_pBasicBlock;
    const QRegion changed =
        pane.ChangedBlockBands(m_LastBarPartKey, m_LastBarPartStarts, m_LastBarPartKeyNow, m_LastBarPartStartsNow);
    if (changed.isEmpty())
        return false;
    m_LastBarBands = changed.united(drawnBands);
    m_nLastBarBandTicksLeft = kLastBarBandTicks;
    // The same drawing as a full redraw again, clipped to what was drawn and the bands of the
    // blocks not drawn whole yet, without their part's plans: inside them the pixels are the
    // full redraw's of the new scales.
    QRegion whole = drawn;
    if (!m_LastBarBands.subtracted(drawnBands).isEmpty()) {
        whole = drawn.united(m_LastBarBands).united(pane.ForgetLastBarPlans(m_LastBarBands));
        DrawPaneWithin(dib, dib->transform().map(whole), &whole);
    }
    // The picture now holds the new state's full redraw: its key is the next tick's.
    pane.LastBarPartKey(m_LastBarPartKey, &m_LastBarPartStarts);
    if (m_LastBarPartKey != m_LastBarPartKeyNow || !pane.DrawnWithin(whole))
        return false;
    m_bLastBarPartReady = true;
    ++m_nLastBarBandDraws;
    ShowPicturePart(dib->transform().map(whole));
    return true;
}

void CBlockChain::ResizeBlockChain(int mode)
{
    const CRect client = ParentClientRect();
    if (client.Width() < 1 || client.Height() < 1 || !m_pBasicBlock)
        return;
    if (mode == 1) {
        if (m_pBasicBlock->GetNowBasicBlock().IsRectEmpty()) {
            m_rcBlockChain = client;
            m_pBasicBlock->ResizeBasicBlock(client, 1);
        } else {
            m_pBasicBlock->ResizeBasicBlock(CRect(), 1);
        }
        return;
    }
    m_rcBlockChain = client;
    m_pBasicBlock->ResizeBasicBlock(client, mode);
}

void CBlockChain::ResizeMemDC(int cx, int cy)
{
    ResizeMemDC(0, 0, cx, cy);
}

void CBlockChain::ResizeMemDC(int x, int y, int cx, int cy)
{
    m_bLastBarPartReady = false;
    m_LastBarBands = QRegion();
    m_WindowSurface.Fit(x + cx, y + cy);
    if (!m_pMemDC)
        return;
    m_pMemDC->m_rcRegion = CRect(x, y, x + cx, y + cy);
    m_pMemDC->ResizeMemDC(cx, cy);
}

void CBlockChain::CopyToMemDC()
{
    if (!m_pMemDC)
        return;
    m_WindowSurface.CopyPicture(
        [this]() -> const QImage* {
            return m_pMemDC && m_pMemDC->GetDibCDC() ? m_pMemDC->GetMemDCHBitmap() : nullptr;
        },
        m_rcBlockChain);
}
