// The caption buttons of a special-chart block under the mouse. The title line lays out the
// rectangles: 0 maximise/restore (button 1), 1 close (button 0), 2 log scale, 3 inverted
// scale, and on a block with a price object 4 "B" and 5 "S" instead of the close button.
#include "CalcBlock.h"

namespace {

enum CaptionRect { MaximizeBtnRect = 0, CloseBtnRect, LogBtnRect, InvertBtnRect, BuyBtnRect, SellBtnRect };

} // namespace

int CCalcBlock::CheckBlockButtons(int x, int y, int bPress)
{
    m_nPressedBtn = -1;
    const CPoint point(x, y);
    const auto in = [&](int rect) { return m_rcCaptionBtn[size_t(rect)].PtInRect(point); };
    // The press shows the button pressed; the release carries out the toggles.
    if (in(MaximizeBtnRect)) {
        if (bPress == 1)
            m_nPressedBtn = 1;
        else
            m_bCaptionToggle1 = !m_bCaptionToggle1;
        return 1;
    }
    if (!m_bTitleBtnSet2 && in(CloseBtnRect)) {
        if (bPress == 1)
            m_nPressedBtn = 0;
        return 0;
    }
    if (in(LogBtnRect)) {
        if (bPress == 1)
            m_nPressedBtn = 2;
        else
            m_bLogScale = !m_bLogScale;
        return 2;
    }
    if (in(InvertBtnRect)) {
        if (bPress == 1)
            m_nPressedBtn = 3;
        else
            m_bInvertScale = !m_bInvertScale;
        return 3;
    }
    if (m_bTitleBtnSet2) {
        // "B" and "S" answer one below their glyphs and toggle nothing.
        if (in(BuyBtnRect)) {
            if (bPress == 1)
                m_nPressedBtn = 3;
            return 3;
        }
        if (in(SellBtnRect)) {
            if (bPress == 1)
                m_nPressedBtn = 4;
            return 4;
        }
    }
    return -1;
}

int CCalcBlock::CheckBlockButtonOver(int x, int y)
{
    const CPoint point(x, y);
    const auto in = [&](int rect) { return m_rcCaptionBtn[size_t(rect)].PtInRect(point); };
    if (in(MaximizeBtnRect))
        return 1;
    if (!m_bTitleBtnSet2 && in(CloseBtnRect))
        return 0;
    if (in(LogBtnRect))
        return 2;
    if (in(InvertBtnRect))
        return 3;
    if (m_bTitleBtnSet2 && in(BuyBtnRect))
        return 4;
    if (m_bTitleBtnSet2 && in(SellBtnRect))
        return 5;
    return -1;
}

int CCalcBlock::CheckBlockButtonPos(int x, int y)
{
    const CPoint point(x, y);
    for (int rect : {CloseBtnRect, MaximizeBtnRect, LogBtnRect, InvertBtnRect})
        if (m_rcCaptionBtn[size_t(rect)].PtInRect(point))
            return 1;
    return 0;
}
