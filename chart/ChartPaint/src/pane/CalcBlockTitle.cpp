// The title line along the top of a special-chart block: one item per titled object, laid
// out one after another (or one per line), each object's title rectangle kept for the
// title hit test.
#include "CalcBlock.h"

#include "LeadingNumber.h"
#include "TitlePieces.h"

#include "ChartDataStore/ObjectIndex.h"

#include <QPainter>

#include <algorithm>
#include <climits>

namespace {

constexpr int kTitleBuyItem = -100;
constexpr int kTitleSellItem = -200;

bool ShowsOneTitle(ENPriceKindType kind)
{
    return kind == 24 || kind == 25 || kind == 42;
}

} // namespace

void CCalcBlock::SetTitleFont(QPainter* pDC, int bBold)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    SetChtDCFont(pDC, pane.GetBlockFontName(), pane.GetBlockFontSize(), bBold ? 700 : pane.GetBlockFontWeight());
}

void CCalcBlock::DrawBlockTitle(QPainter* pDC, int nIndex)
{
    if (!pDC || !m_pBasicBlock)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    (m_bTitleLayoutOnly ? m_TitleTextsPlanned : m_TitleTextsDrawn).clear();
    const int oldMode = SetBkMode(pDC, 1);
    int L = m_rcBlock.left, R = m_rcBlock.right;
    int y = m_rcBlock.top + (m_nSlot == 0 ? 2 : 3);
    if (pane.IsBlockOverlap())
        --y;
    // The first line keeps clear of the caption buttons: it ends before them on the right
    // (starts after them on the left with the left axis), so that no text runs under them.
    int buttonsLeft = INT_MAX, buttonsRight = INT_MIN;
    for (const CRect& rc : m_rcCaptionBtn)
        if (!rc.IsRectEmpty()) {
            buttonsLeft = std::min(buttonsLeft, int(rc.left));
            buttonsRight = std::max(buttonsRight, int(rc.right));
        }
    if (buttonsLeft <= buttonsRight) {
        if (buttonsLeft > (L + R) / 2)
            R = std::min(R, buttonsLeft - 2);
        else
            L = std::max(L, buttonsRight);
    }
    CRect start(L + 2, y, R, m_rcBlock.bottom);
    int gap = 5;
    if (m_nSelObject < 0)
        SetTitleFont(pDC, 0);
    const auto textHeight = [&] { return GetTextHeight(pDC, QStringLiteral("차트")); };
    int lineHeight = textHeight();
    // A one-tick chart of the buy/sell kind titles every object, the price with its side first.
    const bool fx = pane.IsOneTickChart() == 1;
    const bool oneTickMarket = LeadingNumber(pane.GetBaseCodeMarket()) == TITLE_ONE_TICK_MARKET;
    const int count = int(m_arrObject.size());
    for (int i = 0; i < count; ++i) {
        CObjectIndex* object = m_arrObject.at(i);
        if (!object || !(object->IsShowTitleName() || fx))
            continue;
        const bool price = object->GetObjectKindType() == OBJECT_KIND_PRICE;
        if (price && pane.IsShowTitleBar() && pane.GetTitleChgType() > 2) {
            // The pane's own title bar shows the price.
            object->SetObjTitleRect(CRect());
            continue;
        }
        if (price && oneTickMarket && fx) {
            const int side = int(pane.Get1TickBSImpType()) == 1 ? kTitleBuyItem : kTitleSellItem;
            start.left = DrawObjTitle(pDC, i, start, side, &gap).left;
        }
        if (!object->IsShowTitleName())
            continue;

        const bool bold = i == m_nSelObject && object->GetElmSelectedIndex() == 1000;
        if (bold) {
            SetTitleFont(pDC, 1);
            if (i != count - 1)
                lineHeight = textHeight() + 1;
        } else if (m_nSelObject >= 0) {
            SetTitleFont(pDC, 0);
            lineHeight = textHeight();
        }
        CRect next = DrawObjTitle(pDC, i, start, nIndex, &gap);
        if (next.bottom >= m_rcBlock.bottom)
            break;
        if (bold)
            ++next.bottom;
        // The line the item ended on: the result's, or the one above when the result moved a
        // line down for want of room.
        const int lastRow = next.left < R - gap ? int(next.top) : int(next.top) - lineHeight;
        int right = R;
        if (next.left < R - gap) {
            right = next.left - 1;
        } else {
            next.left = L + 2;
            next.right = R;
        }
        object->SetObjTitleRect(CRect(start.left, start.top, right, start.top + next.Height()));
        if (pane.GetTitleDirectType() != 0) {
            // One item a line, all from the same x: the next one below the last line this
            // one took (an item that wrapped takes more than one).
            const int down = std::max(int(start.top), lastRow) + lineHeight - int(start.top);
            start.top += down;
            start.bottom += down;
        } else {
            start = next;
        }
        if (ShowsOneTitle(m_nPriceKind))
            break;
    }
    SetBkMode(pDC, oldMode);
}
