// The caption buttons of a special-chart block: maximise/restore and close (or, on a block
// with a price object, "B" and "S" in place of close), log and inverted scale. Their
// rectangles are kept for the block's button hit tests.
#include "CalcBlock.h"

#include "CaptionPieces.h"

#include "platform/GdiColor.h"
#include "platform/GdiPen.h"
#include "platform/GdiText.h"

#include <QPainter>

namespace {

// ButtonAt uses this for both sides. The window buttons repeat every 12 pixels, so neighbours
// stand one pixel apart; the offsets in LayoutCaptionButtons are written out for 11 and must
// change with it.
constexpr int kCalcButtonSize = 11;

// Slots of m_rcCaptionBtn. The same numbers serve as nGlyph in DrawBlockButton, but m_nPressedBtn
// counts differently (see IsBlockButtonPressed).
enum CaptionRect { MaximizeRect = 0, CloseRect = 1, LogRect = 2, InvertScaleRect = 3, BuyRect = 4, SellRect = 5 };

CRect ButtonAt(int left, int top)
{
    return CRect(left, top, left + kCalcButtonSize, top + kCalcButtonSize);
}

} // namespace

// Each argument works on its own group: negative leaves that group's rectangles as they are, 0
// empties them, positive lays them out anew. DrawBlockTitle keeps its first line clear of every
// non-empty rectangle here, so a stale one would still push the title aside.
void CCalcBlock::LayoutCaptionButtons(int bWindowButtons, int bScaleButtons)
{
    // One pixel above the y at which DrawBlockTitle starts its text for the same slot.
    const int top = m_rcBlock.top + (m_nSlot == 0 ? 1 : 2);
    // All four are emptied first, because a switch between close and "B"/"S" fills a different set
    // and the old one must not stay behind.
    if (bWindowButtons >= 0)
        for (int i : {MaximizeRect, CloseRect, BuyRect, SellRect})
            m_rcCaptionBtn[size_t(i)].SetRectEmpty();
    if (bWindowButtons > 0) {
        const bool tradeButtons = m_bTitleBtnSet2 == 1;
        if (m_nYLayerMode == 1) {
            // Mirrored from the chart area's left edge: close (or "B", "S"), then maximise.
            const int x = GetChartRect().left;
            if (tradeButtons) {
                m_rcCaptionBtn[BuyRect] = ButtonAt(x + 1, top);
                m_rcCaptionBtn[SellRect] = ButtonAt(x + 13, top);
                m_rcCaptionBtn[MaximizeRect] = ButtonAt(x + 25, top);
            } else {
                m_rcCaptionBtn[CloseRect] = ButtonAt(x + 1, top);
                m_rcCaptionBtn[MaximizeRect] = ButtonAt(x + 13, top);
            }
        } else {
            // With the right edge x at 500, maximise and close start at 475 and 487, the last
            // ending at 498; with "B" and "S" the three start at 463, 475 and 487.
            const int x = m_nYLayerMode == -1 ? m_rcBlock.right : GetChartRect().right;
            if (tradeButtons) {
                m_rcCaptionBtn[MaximizeRect] = ButtonAt(x - 37, top);
                m_rcCaptionBtn[BuyRect] = ButtonAt(x - 25, top);
                m_rcCaptionBtn[SellRect] = ButtonAt(x - 13, top);
            } else {
                m_rcCaptionBtn[MaximizeRect] = ButtonAt(x - 25, top);
                m_rcCaptionBtn[CloseRect] = ButtonAt(x - 13, top);
            }
        }
    }
    if (bScaleButtons < 0)
        return;
    m_rcCaptionBtn[LogRect].SetRectEmpty();
    m_rcCaptionBtn[InvertScaleRect].SetRectEmpty();
    // Both scale rectangles stay empty here, which DrawScaleButtons takes as nothing to draw.
    if (bScaleButtons == 0 || top > m_rcBlock.bottom)
        return;
    // Past the window buttons when they are laid out: two of them, or three with "B" and "S".
    int shift = 0;
    // Reads the rectangles the window group holds now, also when this call left them alone. The
    // window buttons must therefore be laid out first for the scale buttons to move past them.
    if (!m_rcCaptionBtn[CloseRect].IsRectEmpty())
        shift = 24;
    else if (!m_rcCaptionBtn[BuyRect].IsRectEmpty())
        shift = 36;
    int log = 0;
    const CRect data = GetBlockDataRect();
    if (m_nYLayerMode == 1) {
        const int x = data.left + 12;
        log = shift == 0 ? x - 11 : x + shift - 2;
    } else {
        // With data.right at 500 and no window buttons, log starts at 475 and inverted scale at
        // 487. Beside maximise and close the shift of 24 moves them to 451 and 463.
        const int x = data.right - 14;
        log = x - 11 - shift;
    }
    m_rcCaptionBtn[LogRect] = ButtonAt(log, top);
    m_rcCaptionBtn[InvertScaleRect] = ButtonAt(log + kCalcButtonSize + 1, top);
}

// Lays out only the window group (the -1 keeps the scale rectangles), then draws the set that
// m_bTitleBtnSet2 chose in the layout.
void CCalcBlock::DrawWindowButtons()
{
    LayoutCaptionButtons(1, -1);
    DrawBlockButton(m_rcCaptionBtn[MaximizeRect], 0);
    if (m_bTitleBtnSet2 == 1) {
        DrawBlockButton(m_rcCaptionBtn[BuyRect], 4);
        DrawBlockButton(m_rcCaptionBtn[SellRect], 5);
    } else {
        DrawBlockButton(m_rcCaptionBtn[CloseRect], 1);
    }
}

void CCalcBlock::DrawScaleButtons()
{
    LayoutCaptionButtons(-1, 1);
    if (m_rcCaptionBtn[LogRect].IsRectEmpty())
        return;
    DrawBlockButton(m_rcCaptionBtn[LogRect], 2);
    DrawBlockButton(m_rcCaptionBtn[InvertScaleRect], 3);
}

// Maximise, close, "B" and "S" look pressed only while the left button is down. Log and inverted
// scale also stay pressed as long as their mode is on, so they show a state as well as a click.
int CCalcBlock::IsBlockButtonPressed(int nGlyph) const
{
    const bool down = m_pBasicBlock->IsLButtonDownStatus() == 1;
    switch (nGlyph) {
    case 0:
        // The held number is not the glyph number: 1 belongs to maximise and 0 to close.
        return down && m_nPressedBtn == 1 ? 1 : 0;
    case 1:
        return down && m_nPressedBtn == 0 ? 1 : 0;
    case 2:
        return m_nPressedBtn == 2 || m_bLogScale == 1 ? 1 : 0;
    case 3:
        return m_nPressedBtn == 3 || m_bInvertScale == 1 ? 1 : 0;
    // The numbers the button hit test gives "B" and "S" while held.
    case 4:
        return down && m_nPressedBtn == 3 ? 1 : 0;
    case 5:
        return down && m_nPressedBtn == 4 ? 1 : 0;
    default:
        return 0;
    }
}

void CCalcBlock::DrawBlockButton(const CRect& rc, int nGlyph)
{
    QPainter* dc = m_pDC;
    if (!dc || rc.IsRectEmpty())
        return;
    const bool pressed = IsBlockButtonPressed(nGlyph) == 1;
    const int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
    // Saved before either face is drawn and put back at the end, as the painter is shared with the
    // rest of the block's drawing.
    const QPen oldPen = dc->pen();
    const QBrush oldBrush = dc->brush();
    if (pressed) {
        // COLORREF holds blue in the high byte and red in the low one: 0xE6D8AD is a light blue
        // for "B", 0xFF00FF magenta for "S".
        const COLORREF face = nGlyph == 4 ? COLORREF(0xE6D8AD) : nGlyph == 5 ? COLORREF(0xFF00FF) : GetSysColor(COLOR_BTNFACE);
        DrawPressedButtonFace(*this, dc, rc, face);
    } else {
        COLORREF colours[2] = {0xA9A9A9, GetSysColor(COLOR_BTNHIGHLIGHT)};
        // In the same byte order 0xFF0000 is blue for "B" and 0x0000FF red for "S".
        if (nGlyph == 4)
            colours[0] = 0xFF0000;
        else if (nGlyph == 5)
            colours[0] = 0x0000FF;
        if (nGlyph >= 4)
            colours[1] = 0xFFFFFF;
        const RECT face{l, t, r, b};
        FillGradientRect(dc, 3, &face, colours);
        dc->setBrush(Qt::NoBrush);
        dc->setPen(MakePen(PS_SOLID, 1, m_pBasicBlock->GetBlockTextColor()));
        Rectangle(dc, l, t, r, b);
        dc->setPen(MakePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW)));
        Line(dc, l + 1, b - 2, r - 2, b - 2);
        Line(dc, r - 2, b - 2, r - 2, t);
        dc->setPen(MakePen(PS_SOLID, 1, 0x000000));
        Line(dc, l, b, r, b);
        Line(dc, r, b, r, t - 1);
    }
    dc->setPen(MakePen(PS_SOLID, 1, 0x000000));
    // A pressed button's glyph or letter moves one pixel right and down with the face.
    const int p = pressed ? 1 : 0;
    if (nGlyph <= 3) {
        DrawCaptionGlyph(*this, dc, rc, nGlyph, p, m_bCaptionToggle1 == 1 && !HasPriceObject());
    } else {
        const COLORREF old = SetTextColor(dc, 0x000000);
        RECT box{l + p, t + p, r + p, b + p};
        DrawTextW(dc, nGlyph == 4 ? QStringLiteral("B") : QStringLiteral("S"), &box,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SetTextColor(dc, old);
    }
    dc->setPen(oldPen);
    dc->setBrush(oldBrush);
}
