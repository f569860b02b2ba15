// The transient marks over the stored chart picture (cross-hair and region band) taken off
// and put back, the zoom history emptied, and what the mouse handling asks of the point
// under the mouse.
#include "ChartPaint/BasicBlock.h"

#include "CalcBlock.h"
#include "DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BlockChain.h"
#include "platform/Window.h"

#include <QCursor>
#include <QWidget>

#include <cmath>

void CBasicBlock::InitMouseRegionPos()
{
    m_MouseRegionStart.clear();
    m_MouseRegionEnd.clear();
}

void CBasicBlock::CopyMemDC()
{
    if (m_pBlockChain)
        m_pBlockChain->CopyToMemDC();
}

void CBasicBlock::RedrawBlockChain()
{
    if (m_pBlockChain)
        m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
}

// The unnamed int only selects this overload, which takes the marks off. m_MouseStartTracing stays
// as it is, so ReDrawScreenDC() can bring the cross-hair back later, while the hover flag is
// dropped here.
void CBasicBlock::ReDrawScreenDC(int)
{
    if (m_HighLowLabelHover != 1 && m_MouseStartTracing != 1)
        return;
    m_MouseTraceDrawStart = 0;
    m_HighLowLabelHover = 0;
    InitOldMouseTracePos();
    CopyMemDC();
}

void CBasicBlock::ReDrawScreenDC()
{
    // A drawn region keeps the cross-hair from coming back. The region band further down has its
    // own condition and does not depend on this one.
    if (m_MouseRegionDrawn != 1 && (m_HighLowLabelHover == 1 || m_MouseStartTracing == 1)) {
        m_MouseTraceDrawStart = 1;
        // The cross-hair comes back only while the mouse is over the chart window.
        const auto* window = qobject_cast<QWidget*>(WindowOwner(m_ParentWnd));
        if (window && QRect(window->mapToGlobal(QPoint(0, 0)), window->size()).contains(QCursor::pos()))
            DrawMouseTraceLine(m_OldMouseTracePos, 1);
    }
    if (!IsMouseRegionDrawStart()) {
        SetMouseRegionDrawStart(1);
        DrawMouseRegionBlock(m_LastMousePos);
    }
}

int CBasicBlock::IsMouseTraceActive() const
{
    // Only (-1, -1) stands for no position, so (-1, 40) still counts as an active trace.
    return m_MouseTraceType != -1 && (m_OldMouseTracePos.x != -1 || m_OldMouseTracePos.y != -1) ? 1 : 0;
}

void CBasicBlock::ReposMouseTrace(int back)
{
    // The argument back counts from the last bar: of 100 bars, back 0 is bar 99 and back 99 is bar
    // 0. A back of 100 gives -1 and a negative back gives 100 or more, and both are turned away
    // below.
    const int bar = m_PacketTotSize - back - 1;
    const CPacketMemory* prices = GetPacket(0);
    if (bar < 0 || bar >= m_PacketTotSize || !prices)
        return;
    CopyMemDC();
    CPoint point(CalcXCenter_EquiItem(bar), m_OldMouseTracePos.y);
    // The price packet can hold fewer bars than the pane's total. Such a bar has no close, and the
    // cross-hair then keeps its old height.
    double close = bar < prices->GetPacketSize() ? prices->GetValue(PDT_CLOSE, bar) : CHART_EMPTY_VALUE;
    if (close != CHART_EMPTY_VALUE) {
        if (m_AnalysisChart == 1) {
            if (const CCalcBlock* special = GetCalcBlock(0))
                point.y = special->CalcYPos(close);
        } else if (const CDrawBlock* price = GetPriceChtBlock(0)) {
            // With a base of 200 a close of 210 becomes 5 percent. Dividing by the absolute base
            // keeps a rise positive for a negative base too: from -50 to -40 gives 20.
            const double base = price->m_dCompareBaseValue;
            // A compare chart's price on the rate scale is drawn as percent of the base.
            if (m_PriceKind == 3 && price->IsRateScaleObject(nullptr) == 1 && base != CHART_EMPTY_VALUE && base != 0.0)
                close = (close - base) / std::fabs(base) * 100.0;
            point.y = price->CalcYPos(close, price->GetPriceObject());
        }
    }
    m_MouseTraceDrawStart = 1;
    DrawMouseTraceLine(point, 0);
}

int CBasicBlock::IsHighLowestDrawing(CPoint point) const
{
    if (m_HighLowLabelHover != 1 || m_AnalysisChart == 1)
        return 0;
    const CDrawBlock* price = GetPriceChtBlock(0);
    if (!price || price->m_bShowHighLow != 1)
        return 0;
    CRect label = price->m_rcHighLow;
    // The label is a copy, so widening it by one on each side for the hit test leaves the block's
    // own rectangle alone.
    label.left -= 1;
    label.right += 1;
    return label.PtInRect(point) ? 1 : 0;
}

int CBasicBlock::IsExistPriceRegion(CPoint point) const
{
    if (m_AnalysisChart == 1) {
        // A point over no block counts as price region, here and in the ordinary pane below.
        const CCalcBlock* special = GetGraphPosBlock(point);
        return !special || special->HasPriceObject() ? 1 : 0;
    }
    const CDrawBlock* block = GetChartPosBlock(point);
    return !block || block->GetPriceObjIndex() >= 0 ? 1 : 0;
}
