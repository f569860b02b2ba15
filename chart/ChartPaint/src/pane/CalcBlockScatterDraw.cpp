// The scatter and bubble charts: every visible price bar a marker at its close against its
// volume, coloured by its direction, the last one larger; bubbles sized by their share of the
// visible sizes. Packet 7 keeps each marker's centre for the hit tests and selection marks.
#include "CalcBlock.h"
#include "CalcBlockValueAxisPlot.h"
#include "RendererObjects.h"
#include "ScatterMarks.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiRaster.h"

#include <vector>

namespace {

constexpr int kBubbleKind = 36;

} // namespace

void CCalcBlock::DrawScatterChart(CObjectIndex* pObj, int bSelected)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    CPacketMemory* positions = pane.GetPacket(7);
    if (positions)
        positions->ClearPacket();
    m_strWork.clear();
    if (m_pDC)
        SetROP2(m_pDC, R2_COPYPEN);
    const int view = pane.GetPacketViewSize();
    if (view <= 0 || pane.GetPacketTotSize() <= 0)
        return;
    const CPacketMemory* prices = pane.GetPacket(0);
    const CObjectElement* element = pObj ? pObj->GetObjElement(0) : nullptr;
    const CalcValueAxisPlot plot(*this);
    const int first = pane.GetStartIndex();
    const int last = pane.GetEndIndex();
    const double w = m_dColumnWidth;
    if (!m_pDC || !positions || !prices || !element || !plot.IsUsable() || first < 0 || first > last
        || w == DBL_MAX)
        return;

    // The bubbles' shares of the visible sizes, worked out aside: packet 5 keeps the sizes
    // the user gave, which the next paint and the hit tests read again.
    const CPacketMemory* sizes = m_nPriceKind == kBubbleKind ? pane.GetPacket(5) : nullptr;
    const bool bubbles = sizes && m_dVolSum != DBL_MAX && m_dVolSum != 0.0;
    std::vector<double> shares;
    if (bubbles)
        for (int i = first; i <= last; ++i) {
            const double q = sizes->GetValue(PDT_CLOSE, i);
            shares.push_back(q == DBL_MAX ? DBL_MAX : q / m_dVolSum);
        }

    const CRect& r = m_rcBlock;
    const double span = r.right - r.left;
    const double usable = span - span / view * pane.GetSpaceViewSize();
    const int W = int(w);
    int m = ScatterMarkHalfSize(w);
    const int shape = element->GetSubInfo1();
    const int style = element->GetLineStyle();
    const int weight = element->GetLineWeight();
    double sumV = 0.0;
    double sumC = 0.0;
    int summed = 0;
    {
        RendererObjects dc(*this, m_pMemDC, m_pDC);
        CPen* risingPen = dc.MakePen(style, weight, element->GetUpOutSideColor());
        CPen* fallingPen = dc.MakePen(style, weight, element->GetDnOutSideColor());
        CPen* lastPen = dc.MakePen(style, weight + 2, element->GetOffOutSideColor());
        CBrush* risingBrush = dc.MakeBrush(element->GetUpInSideColor());
        CBrush* fallingBrush = dc.MakeBrush(element->GetDnInSideColor());
        CBrush* lastBrush = dc.MakeBrush(element->GetOffInSideColor());
        const COLORREF oldText = SetTextColor(m_pDC, IndicaAvoidBackground(pane.GetBlockTextColor()));
        CPen* current = nullptr;
        const auto use = [&](CPen* pen, CBrush* brush, int fill) {
            dc.Select(current = pen);
            if (W <= 1)
                return;
            if (fill == 1)
                dc.Select(brush);
            else
                dc.HollowBrush();
        };
        // Columns of a pixel or less draw the markers' outlines only.
        dc.HollowBrush();
        use(risingPen, risingBrush, element->IsUpInSideFill());

        for (int i = first; i <= last; ++i) {
            const double o = prices->GetValue(PDT_OPEN, i);
            const double c = prices->GetValue(PDT_CLOSE, i);
            const double v = prices->GetValue(PDT_VOLUME, i);
            tagPacketCoreData at;
            if (!plot.InRange(c, v)) {
                positions->AddBasic(at);
                continue;
            }
            if (i == last && pane.IsShowScatterLastPos() == 1) {
                dc.Select(current = lastPen);
                dc.Select(lastBrush);
                m += 2;
            } else if (c > o && current != risingPen) {
                use(risingPen, risingBrush, element->IsUpInSideFill());
            } else if (c < o && current != fallingPen) {
                use(fallingPen, fallingBrush, element->IsDnInSideFill());
            }
            sumV += v;
            sumC += c;
            ++summed;
            const int x = plot.X(v);
            const int y = plot.Y(c);
            at.dHigh = x;
            at.dLow = y;
            positions->AddBasic(at);
            int h = m;
            if (bubbles) {
                const double share = shares[size_t(i - first)];
                if (share != DBL_MAX)
                    h = int(share * usable * 0.5);
            }
            DrawScatterMarkShape(*this, m_pDC, shape, x, y, h);
        }

        // The means over the points drawn, not over the view with its missing points.
        if (pane.IsShowScatterLinearLine() == 1 && sumV != 0.0 && summed > 0) {
            ClipToBlock();
            plot.DrawLeastSquaresLine(*this, *prices, first, last, sumV / summed, sumC / summed);
            Unclip();
        }
        SetTextColor(m_pDC, oldText);
    }
    if (bSelected == 1)
        DrawSelectMark(m_dVolMax, m_dVolMin, first, last, m_dColumnWidth, 1);
}
