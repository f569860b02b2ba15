// Pattern objects' symbols: one of the mark-symbol table (optionally with the pattern's
// name) above or below every bar where the pattern matched, clear of the symbols of the
// pattern objects drawn before; and what both pattern renderers start from.
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartDialogs/ToolRecords.h"
#include "platform/GdiPen.h"
#include "platform/GdiShapes.h"

bool CDrawBlock::StartPatternPass(const CObjectIndex* pObj, const CObjectElement* pElem, PatternPass& pass) const
{
    if (!pObj || !pElem || !m_pDC || m_pBasicBlock->GetPacketTotSize() <= 0 || pObj->GetObjSignalCount() <= 0)
        return false;
    pass.range = GetBlockStartedRange(pObj);
    if (pass.range.max == pass.range.min || !pass.range.IsDrawable())
        return false;
    pass.prices = m_pBasicBlock->GetPacket(0);
    pass.first = m_pBasicBlock->GetStartIndex();
    pass.last = m_pBasicBlock->GetEndIndex();
    pass.x0 = CalcXCenterPos(0, 0);
    pass.width = CalcXWidth(0);
    return pass.first >= 0 && pElem->GetElementPacket();
}

double CDrawBlock::PatternValue(const PatternPass& pass, ENPacketDataType column, int n) const
{
    const double v = pass.prices ? pass.prices->GetValue(column, n) : DBL_MAX;
    return v == DBL_MAX ? v : ToRendererValue(v, pass.range.percent);
}

CDrawBlock::PatternMarkBox CDrawBlock::PlacePatternMark(const QString& symbol, const QString* name, int x, int y,
                                                        int position, int textHeight) const
{
    // GetTextWidth changes no state of the block; the drawing helpers are not const.
    auto* self = const_cast<CDrawBlock*>(this);
    PatternMarkBox mark;
    const int tws = self->GetTextWidth(m_pDC, symbol);
    if (!name) {
        mark.text = symbol;
        mark.box.left = x - tws / 2 - 1;
        mark.box.right = mark.box.left + tws + 1;
    } else {
        mark.text = QStringLiteral("%1(%2)").arg(symbol, *name);
        const int tw = self->GetTextWidth(m_pDC, mark.text);
        mark.box.left = x - 1;
        mark.box.right = x - 1 + tw;
        if (mark.box.right > m_rcBlock.right) {
            // The name runs left of the bar and the symbol stays on it.
            mark.text = mark.text.mid(symbol.size()) + symbol;
            mark.box.right = x + tws / 2;
            mark.box.left = mark.box.right - tw;
        }
    }
    if (position == 1) {
        mark.box.top = y + 1;
        mark.box.bottom = mark.box.top + textHeight;
    } else {
        mark.box.bottom = y - 1;
        mark.box.top = y - textHeight - 1;
    }
    return mark;
}

void CDrawBlock::DrawPatternMarks(CObjectIndex* pObj, CObjectElement* pElem, int bSelected, int nPrevPatterns)
{
    PatternPass pass;
    if (!StartPatternPass(pObj, pElem, pass))
        return;
    pElem->RemoveAllSignal();
    const CBasicBlock& pane = *m_pBasicBlock;
    const MarkTextState text = BeginMarkText(pElem->GetLineColor());

    const QString symbol = GetANALSymbolText(pElem->GetSubInfo1());
    const QString name = pObj->GetObjLogicName();
    const QString* shownName = pObj->IsIchimokuFiilBand() == 1 ? &name : nullptr;
    RendererDC dc(*this, false);
    if (bSelected == 1) {
        // The symbols stand on plates of the element colour, in the inverted text colour.
        SetTextColor(m_pDC, InvertColor(pane.GetBlockTextColor()));
        dc.Select(dc.MakePen(PS_SOLID, 1, pElem->GetLineColor()));
        dc.Select(dc.MakeBrush(pElem->GetLineColor()));
    }
    const int position = pElem->GetSubInfo2();
    const bool lineType = IsLineTypeStyle() == 1;
    ENPacketDataType column = PDT_CLOSE;
    if (!lineType && (position == 0 || position == 1))
        column = (position == 0) != (m_bInvertScale == 1) ? PDT_HIGH : PDT_LOW;
    const CPacketMemory* store = pElem->GetElementPacket();

    int k = 0;
    // The symbols, one a bar where the pattern holds, change no clip: it is read once for all.
    const DirectClipHold held(m_pDC);
    for (int n = pass.first; n <= pass.last; ++n) {
        if (store->GetValue(PDT_CLOSE, n) != 1.0)
            continue;
        int y = m_rcBlock.bottom - 2;
        if (position != 2) {
            const double v = PatternValue(pass, column, n);
            // A bar without the price has nowhere to put its symbol.
            if (v == DBL_MAX)
                continue;
            y = CalcYPosInRange(v, pass.range.max, pass.range.min, 0) + (position == 1 ? 1 : -1);
        }
        const int x = MarkBarX(n - pass.first, pass.x0, pass.width);
        PatternMarkBox mark = PlacePatternMark(symbol, shownName, x, y, position, text.textHeight);
        // Clear of the symbols the earlier pattern objects put on this bar.
        for (int j = 0; j < nPrevPatterns; ++j) {
            const CObjectIndex* earlier = GetKindObject(OBJECT_KIND_PATTERN, j);
            if (!earlier || earlier->GetObjLogicData(0, n) != 1.0)
                continue;
            const CPoint centre = MarkCentre(mark.box);
            CRect found;
            GetSignalMarkRect(found, earlier, OBJECT_KIND_PATTERN, n, centre.x, centre.y);
            if (found.IsRectEmpty())
                continue;
            y = position == 1 ? found.bottom + 1 : found.top - 1;
            mark = PlacePatternMark(symbol, shownName, x, y, position, text.textHeight);
        }
        pElem->SetSignal(k++, mark.box);
        CRect box = mark.box;
        if (bSelected == 1) {
            box.left -= 1;
            box.top -= 1;
            box.right += 1;
            Rectangle(m_pDC, box);
        }
        DrawTextW(m_pDC, mark.text, &box, 0);
    }
    EndMarkText(text);
}
