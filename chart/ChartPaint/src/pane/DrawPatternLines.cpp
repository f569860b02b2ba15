// Category-6 pattern objects: the close path over the pattern's length from every bar where
// it matched, with the pattern's name at the path's start.
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"

void CDrawBlock::DrawPatternLines(CObjectIndex* pObj, CObjectElement* pElem, int bSelected)
{
    PatternPass pass;
    if (!StartPatternPass(pObj, pElem, pass))
        return;
    pElem->RemoveAllPatternLine();
    const MarkTextState text = BeginMarkText(pElem->GetLineColor());
    RendererDC dc(*this, false);
    dc.Select(dc.MakePen(pElem->GetLineStyle(), pElem->GetLineWeight() + (bSelected == 1 ? 1 : 0),
                         pElem->GetLineColor()));

    const bool names = pObj->IsIchimokuFiilBand() == 1;
    const QString name = pObj->GetObjLogicName();
    const int nameWidth = names ? GetTextWidth(m_pDC, name) : 0;
    const int length = pObj->GetLogicPatternCount();
    const CPacketMemory* store = pElem->GetElementPacket();
    int k = 0;
    for (int n = pass.first; n <= pass.last; ++n) {
        if (store->GetValue(PDT_CLOSE, n) != 1.0)
            continue;
        const int i = n - pass.first;
        pElem->SetPatternLine(k++, {n});
        const double c = PatternValue(pass, PDT_CLOSE, n);
        // A match without its close has no start for the path.
        if (c == DBL_MAX)
            continue;
        const int x = MarkBarX(i, pass.x0, pass.width);
        const int y = CalcYPosInRange(c, pass.range.max, pass.range.min, 0);
        LineToMove(m_pDC, x, y);
        if (names) {
            CRect box(x - 1, y + 1, x - 1 + nameWidth, y + 1 + text.textHeight);
            DrawTextW(m_pDC, name, &box, 0);
        }
        // The path runs on past the view as far as closes exist; empty ones are bridged.
        for (int j = i + 1; j <= i + length - 1; ++j) {
            const double v = PatternValue(pass, PDT_CLOSE, pass.first + j);
            if (v != DBL_MAX)
                LineToLine(m_pDC, MarkBarX(j, pass.x0, pass.width),
                           CalcYPosInRange(v, pass.range.max, pass.range.min, 0));
        }
    }
    EndMarkText(text);
}
