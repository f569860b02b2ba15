// News bars: wherever a news count is not zero, a bar over the whole height of the news
// scale, with the count written down the bar when it is wide enough.
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/TextUtil.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"
#include "platform/GdiText.h"

namespace {

// Bars wider than this get their count written in them.
constexpr double NEWS_LABEL_MIN_WIDTH = 7.0;

} // namespace

void CDrawBlock::DrawIndicaNewsBar(CObjectIndex* pObj, CObjectElement* pElm, int bSelected)
{
    if (!pObj || !pElm || !m_pDC || pObj->GetObjYScaleType() != YSCALE_NEWS_NOTICE)
        return;
    // A frozen or dragged scale has no news range of its own.
    if (m_nYScaleMode == 2 || m_nYScaleMode == 3 || !IsDrawableRange(m_dEtcYMax, m_dEtcYMin))
        return;
    const CPacketMemory* store = pElm->GetElementPacket();
    const int start = m_pBasicBlock->GetStartIndex();
    if (!store || start < 0)
        return;

    RendererDC dc(*this);
    const COLORREF colour = pElm->GetLineColor();
    dc.Select(dc.MakePen(PS_SOLID, 1, colour));
    if (pObj->IsN_MAPeriodSignal() == 1)
        dc.Select(dc.MakeBrush(colour));
    else
        dc.HollowBrush();

    const double max = m_dEtcYMax, min = m_dEtcYMin;
    const int th = GetTextHeight(m_pDC, QStringLiteral("텍스트"));
    int top = m_rcBlock.top, bottom = m_rcBlock.bottom;
    if (max == min) {
        bottom = BlockMiddleY();
    } else if (m_rcBlock.Height() > 2 * th) {
        top = CalcYPosInRange(max, max, min, 0);
        bottom = CalcYPosInRange(min, max, min, 0);
    }
    const bool labels = pObj->IsIchimokuFiilBand() == 1;
    const bool freeLayout = m_bVolumeCandle == 1 || m_bWideBar == 0;
    const int margin = m_pBasicBlock->GetBongMargin();
    const int last = m_pBasicBlock->GetEndIndex() + m_pBasicBlock->GetWeightDataSize();
    int x = CalcXPos(0, 0);
    double w = CalcXWidth(0);
    int adj = 0;
    int previousRight = 0;
    for (int i = start, k = 1; i <= last; ++i, ++k) {
        const double v = (*store)[i];
        if (v == 0 || v == DBL_MAX) {
            if (freeLayout) {
                x = CalcXPos(k, 0);
                adj = x == previousRight ? 1 : 0;
            } else {
                x += 1 + int(w);
            }
            continue;
        }
        const int right = x + int(w);
        previousRight = right;
        if (w < 2.0) {
            Line(m_pDC, right, bottom, right, top);
        } else {
            Rectangle(m_pDC, x + adj, top, right, bottom);
            if (labels && w > NEWS_LABEL_MIN_WIDTH) {
                // The count's digits one below the other, centred on the bar.
                const QString text = ChangeMultiString(QString::number(v, 'f', 0));
                const int lines = GetCharCount(text, QStringLiteral("\n")) + 1;
                CRect box(x + adj, (top + bottom) / 2 - (th / 2) * lines + 1, right, 0);
                box.bottom = box.top + th * lines;
                DrawTextW(m_pDC, text, &box, DT_CENTER);
            }
        }
        adj = 0;
        if (freeLayout) {
            x = CalcXPos(k, 0);
            if (m_bVolumeCandle == 1)
                w = CalcXWidth(k);
            adj = previousRight == x ? 1 : 0;
        } else {
            x = right + 1;
        }
        if (int(w) > 3)
            adj += margin - 1;
    }
    if (bSelected == 1)
        DrawIndicaSelectMarks(pObj, pElm, max, min, w, 0);
}
