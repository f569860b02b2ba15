// The caption buttons in the block's top corner (maximise, close, log scale, invert scale)
// and the frame lines that set a block off from its neighbours.
#include "DrawBlock.h"

#include "CaptionPieces.h"

#include "platform/GdiColor.h"
#include "platform/GdiKeptDrawing.h"
#include "platform/GdiPaintPart.h"
#include "platform/GdiPen.h"
#include "platform/GdiRaster.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kButtonSize = 11;
constexpr COLORREF kRaisedFace = 0xF5F5F5;
constexpr COLORREF kFrameGrey = 0x7F7F7F;
constexpr COLORREF kDividerLight = 0xD3D3D3;

} // namespace

// The buttons and frame lines are laid out on the block widened over its shown value axes.
static CRect chartRect(const CDrawBlock& block)
{
    CRect chart;
    block.GetChartRect(chart);
    return chart;
}

void CDrawBlock::DrawCaptionButtons()
{
    m_rcButton1.SetRectEmpty();
    m_rcButton0.SetRectEmpty();
    m_rcButton2.SetRectEmpty();
    m_rcButton3.SetRectEmpty();
    DrawCaptionButtons(m_pBasicBlock->GetBlockCount());
}

// The first button's rectangle and the second's beside it: rightwards from the anchor with a
// one-pixel gap, or with only a left axis leftwards of the first.
static void layOutPair(const CDrawBlock& block, int shift, CRect& first, CRect& second)
{
    const CRect chart = chartRect(block);
    const bool left = block.m_nYLayerExist == 1;
    const int top = block.m_rcBlock.top + (block.m_byBlockIndex == 0 ? 1 : 2);
    const int bottom = top + kButtonSize;
    if (left) {
        const int x = chart.left + 12 + shift;
        first.SetRect(x, top, x + kButtonSize, bottom);
        second.SetRect(first.left - kButtonSize, top, first.left, bottom);
    } else {
        const int right = block.m_nYLayerExist == -1 ? block.m_rcBlock.right : chart.right;
        const int x = right - 15 - shift;
        first.SetRect(x - kButtonSize, top, x, bottom);
        second.SetRect(first.right + 1, top, first.right + 1 + kButtonSize, bottom);
    }
}

CRect CDrawBlock::CaptionButtonsArea() const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    CRect area;
    if (!pane.IsShowBlockExBtn())
        return area;
    CRect first, second;
    const auto add = [&area](const CRect& rect) {
        if (area.IsRectEmpty()) {
            area = rect;
            return;
        }
        area.left = std::min(area.left, rect.left);
        area.top = std::min(area.top, rect.top);
        area.right = std::max(area.right, rect.right);
        area.bottom = std::max(area.bottom, rect.bottom);
    };
    const bool window = pane.GetBlockCount() > 1;
    if (window) {
        layOutPair(*this, 0, first, second);
        add(first);
        add(second);
    }
    if (pane.GetChartFrameType() == 0) {
        layOutPair(*this, window ? 24 : 0, first, second);
        add(first);
        add(second);
    }
    return area;
}

int CDrawBlock::TitleRowRight(int top, int bottom) const
{
    const CRect buttons = CaptionButtonsArea();
    if (!buttons.IsRectEmpty() && top < buttons.bottom && buttons.top < bottom)
        return buttons.left - 2;
    return m_rcBlock.right - 1;
}

void CDrawBlock::DrawBlockBtnWindow()
{
    layOutPair(*this, 0, m_rcButton1, m_rcButton0);
    DrawBlockButton(m_rcButton1.left, m_rcButton1.top, m_rcButton1.right, m_rcButton1.bottom, 0);
    DrawBlockButton(m_rcButton0.left, m_rcButton0.top, m_rcButton0.right, m_rcButton0.bottom, 1);
}

void CDrawBlock::DrawBlockBtnScale()
{
    layOutPair(*this, m_rcButton0.IsRectEmpty() ? 0 : 24, m_rcButton2, m_rcButton3);
    if (m_rcButton2.top > m_rcBlock.bottom)
        return;
    DrawBlockButton(m_rcButton2.left, m_rcButton2.top, m_rcButton2.right, m_rcButton2.bottom, 2);
    DrawBlockButton(m_rcButton3.left, m_rcButton3.top, m_rcButton3.right, m_rcButton3.bottom, 3);
}

void CDrawBlock::DrawBlockButton(int l, int t, int r, int b, int kind)
{
    if (!m_pDC)
        return;
    bool pressed = false;
    if (kind == 0 || kind == 1)
        pressed = m_pBasicBlock->IsLButtonDownStatus() == 1 && m_nHotButton == (kind == 0 ? 1 : 0);
    else if (kind == 2)
        pressed = m_nHotButton == 2 || m_bLogScale == 1;
    else if (kind == 3)
        pressed = m_nHotButton == 3 || m_bInvertScale == 1;

    // A partial redraw whose part misses the button leaves it as it is; the pen mode is
    // what drawing it leaves.
    if (OutsidePaintPart(m_pDC, l - 1, t - 2, r + 1, b + 1)) {
        if (!pressed || kind == 1)
            SetPenMode(m_pDC, R2_COPYPEN);
        return;
    }
    const CRect rc(l, t, r, b);
    const COLORREF face = GetSysColor(COLOR_BTNFACE), shadow = GetSysColor(COLOR_BTNSHADOW),
                   highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    // The glyph moves one pixel right and down when pressed; a price block cannot be closed:
    // its cross is drawn disabled.
    const int p = pressed ? 1 : 0;
    const bool disabled = kind == 1 && GetPriceObjIndex() >= 0;
    const bool restore = kind != 1 && m_bExpanded == 1;
    const auto draw = [&](QPainter* on) {
        const QPen pen = on->pen();
        const QBrush brush = on->brush();
        if (pressed) {
            DrawPressedButtonFace(*this, on, rc, face);
        } else {
            on->setBrush(MakeBrush(kRaisedFace));
            const RECT box{l, t, r, b};
            const COLORREF colors[2] = {face, kRaisedFace};
            FillGradientRect(on, 1, &box, colors);
            on->setPen(MakePen(PS_SOLID, 1, shadow));
            Line(on, l + 1, b - 1, r - 1, b - 1);
            Line(on, r - 1, b - 1, r - 1, t);
            on->setPen(MakePen(PS_SOLID, 1, 0x000000));
            Line(on, l, b, r, b);
            Line(on, r, b, r, t - 1);
        }
        if (kind == 1) {
            on->setPen(MakePen(PS_SOLID, 1, 0x000000));
            if (disabled) {
                const int x1 = l + 3 + p, y1 = t + 2 + p, x2 = r - 3 + p, y2 = b - 3 + p;
                on->setPen(MakePen(PS_SOLID, 1, highlight));
                Line(on, x2 + 1, y1 + 1, x1 - 1, y2 + 2);
                on->setPen(MakePen(PS_SOLID, 1, shadow));
            }
        }
        DrawCaptionGlyph(*this, on, rc, kind, p, restore);
        on->setPen(pen);
        on->setBrush(brush);
    };
    // The buttons are drawn again as they were on every repaint: their pixels are kept by
    // place, kind, state and colours. One table per thread: painting on images may happen on
    // any thread.
    thread_local KeptDrawings kept(64);
    QString key;
    for (const unsigned value : {unsigned(l), unsigned(t), unsigned(r), unsigned(b), unsigned(kind), unsigned(p),
                                 unsigned(disabled), unsigned(restore), unsigned(face), unsigned(shadow),
                                 unsigned(highlight)}) {
        key += QChar(char16_t(value & 0xFFFFu));
        key += QChar(char16_t(value >> 16));
    }
    // Drawn with the copy pen mode, which it leaves.
    if (!pressed || kind == 1)
        SetPenMode(m_pDC, R2_COPYPEN);
    kept.Draw(m_pDC, key, QRect(QPoint(l - 1, t - 2), QPoint(r + 1, b + 1)), draw);
}

void CDrawBlock::DrawFrameLine(int bCurrent)
{
    if (!m_pDC)
        return;
    const CRect chart = chartRect(*this);
    const CBasicBlock& pane = *m_pBasicBlock;
    RendererDC dc(*this);
    CPen* text = dc.MakePen(PS_SOLID, 1, pane.GetBlockTextColor());
    const auto topLine = [&] {
        dc.Select(text);
        Line(m_pDC, chart.left, m_rcBlock.top - 1, chart.right + 1, m_rcBlock.top - 1);
    };
    if (bCurrent == 1) {
        dc.Select(dc.MakePen(PS_SOLID, 2, kFrameGrey));
        dc.HollowBrush();
        Rectangle(m_pDC, chart.left + 1, m_rcBlock.top + 1, chart.right - 1, m_rcBlock.bottom);
    } else if (m_bExpanded == 1 && pane.GetFrameMargin() != 0) {
        topLine();
    } else if (!pane.IsBlockOverlap() && pane.IsBlockDivLine()) {
        const bool first = m_byBlockIndex == 0;
        if ((chart.top == pane.GetFrameMargin() || (first && pane.GetFrameMargin() != 0)) && m_rcBlock.top > 0)
            topLine();
        if (m_byBlockIndex != pane.GetBlockCount() - 1) {
            dc.Select(dc.MakePen(PS_SOLID, 1, kFrameGrey));
            Line(m_pDC, chart.left, m_rcBlock.bottom, chart.right + 1, m_rcBlock.bottom);
            dc.Select(dc.MakePen(PS_SOLID, 1, kDividerLight));
            Line(m_pDC, chart.left, m_rcBlock.bottom + 1, chart.right + 1, m_rcBlock.bottom + 1);
        }
    }
}
