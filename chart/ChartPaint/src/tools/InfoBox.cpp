// The position information box (one bar's date, close, change and volume, in the bar's
// rising or falling colour, with a dotted connector to the bar) and the range information
// box (a range rectangle, its figures and a hatched range candle). The owning block
// composes the texts; these renderers lay them out and never change them.
#include "ChartPaint/ANALDraw.h"
#include "MeasureSupport.h"
#include "ToolDcScope.h"

#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/TextUtil.h"
#include "platform/GdiColor.h"
#include "platform/GdiPen.h"
#include "platform/GdiRaster.h"
#include "platform/GdiText.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace {

// Draws two kinds of information box into the caller's painter, both with the tool's own font,
// which is selected first and put back last. The single-bar box keeps its rectangle in
// m_rcText_Sym_Rect: it is measured from the text while empty and reused on later draws. The range
// box is measured and placed anew on each draw from the two anchor points and the pane's region,
// and its hatched candle comes last, over the rectangle. Unfilled boxes pass through
// keepTextVisible before their text colour is selected.
constexpr COLORREF kInfoShadowColor = 0x7F7F7F;
constexpr int kInfoWideCandle = 20;

bool isOneLineInfo(const QString& text)
{
    return GetCharCount(text, QStringLiteral("\n")) == 0;
}

} // namespace

// Writes the inverted colour into the member itself, so the change outlasts this draw. Only a
// background of type 0 is compared, and the callers skip this for filled boxes, whose text lies on
// m_crBackColor instead.
void CANALDraw::keepTextVisible()
{
    if (m_pParentBlock && m_crTextColor == m_pParentBlock->GetBlockBGColor() && m_pParentBlock->GetBackGroundType() == 0)
        m_crTextColor = InvertColor(m_crTextColor);
}

// A filled box is outlined with the frame pen whatever framed says; framed counts only for an
// unfilled one, and with both false nothing is drawn. Pen and brush are put back at the end, but
// the background colour and mode set for a filled box stay, for the text that follows.
void CANALDraw::drawInfoBox(QPainter* dc, const CRect& box, const QPen& frame, bool filled, bool framed)
{
    CRect grown = box;
    grown.InflateRect(1, 1);
    const QPen previousPen = dc->pen();
    const QBrush previousBrush = dc->brush();
    dc->setPen(frame);
    if (filled) {
        dc->setBrush(MakeBrush(m_crBackColor));
        Rectangle(dc, grown);
        SetBkColor(dc, m_crBackColor);
        SetBkMode(dc, TRANSPARENT);
        dc->setPen(MakePen(PS_SOLID, 1, kInfoShadowColor));
        // The shadow runs along the bottom and right edges, shifted one pixel from the corner. A
        // box of 10,10 to 50,30 grows to 9,9 to 51,31, so the lines go from 10,31 to 52,31 and
        // from 51,10 to 51,31.
        Line(dc, grown.left + 1, grown.bottom, grown.right + 1, grown.bottom);
        Line(dc, grown.right, grown.top + 1, grown.right, grown.bottom);
    } else if (framed) {
        dc->setBrush(Qt::NoBrush);
        Rectangle(dc, grown);
    }
    dc->setPen(previousPen);
    dc->setBrush(previousBrush);
}

void CANALDraw::DrawInfoValue(QPainter* dc)
{
    ANALToolPane* pane = m_pParentBlock;
    if (!pane)
        return;
    SetChtDCFont(dc, m_textFont.strFontName, m_textFont.nFontSize, m_textFont.nFontWeight, m_textFont.nFontItalic);
    // Works on a copy, so that the stored text keeps its $Code$ mark and takes the current code
    // name at each draw.
    QString text = m_strTextString;
    text.replace(QStringLiteral("$Code$"), pane->GetBaseCodeName());
    // Measured only while no box exists, so a later, longer text does not resize it here. Point 1
    // takes the box's size, not a position. Halves are whole pixels: a width of 101 gives 50 on
    // either side of the centre, a box 100 wide.
    if (m_rcText_Sym_Rect.IsRectEmpty() && !m_strTextString.isEmpty()) {
        const CRect r = GetTextRect(dc, text);
        const CPoint centre = m_ptDataPoint[0];
        m_ptDataPoint[1] = CPoint(r.Width(), r.Height());
        m_rcText_Sym_Rect = CRect(centre.x - r.Width() / 2, centre.y - r.Height() / 2, centre.x + r.Width() / 2,
                                  centre.y + r.Height() / 2);
    }
    const CRect box = m_rcText_Sym_Rect;
    // Nothing to show (no text and no box yet): no frame in the pane's corner either.
    if (box.IsRectEmpty()) {
        SetChtDCOldFont(dc);
        return;
    }
    const ToolDcScope scope(*this, dc);

    if (m_nTextMemo == 1 || m_bANALSelected == 1) {
        const QPen dotted = MakePen(PS_DOT, 1, m_crTextColor);
        // For a filled box the connector starts at the centre, and the fill drawn afterwards
        // covers the part inside. Drawing the box first would leave the line running across the
        // text.
        CPoint from(box.left + box.Width() / 2, box.top + box.Height() / 2);
        if (m_nFillRegion == 0) {
            drawInfoBox(dc, box, dotted, false, m_nBorderShow == 1);
            const int middle = box.left + box.Width() / 2;
            // An unfilled box would show a line inside it, so the connector starts on an edge.
            // With a box from y 50 to 90, a point at y 120 is joined from the bottom edge; one at
            // y 60, level with the box, is joined from the top.
            from = m_ptDataPoint[2].y > box.bottom ? CPoint(middle, box.bottom) : CPoint(middle, box.top);
        }
        dc->setPen(dotted);
        Line(dc, from, m_ptDataPoint[2]);
        m_pANALElement->AddToolElement(from, m_ptDataPoint[2], 0, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_NONE);
        dc->setPen(scope.Pen());
    }
    drawInfoBox(dc, box, MakePen(PS_SOLID, 1, m_crBorderColor), m_nFillRegion == 1, m_nBorderShow == 1);
    if (m_nFillRegion != 1)
        keepTextVisible();

    SetTextColor(dc, m_crTextColor);
    CRect tb = box;
    const int lineHeight = GetTextHeight(dc, text);
    const int slack = tb.Height() - lineHeight;
    const bool priceLines = m_nFullMoving == 1 || m_nRightValue == 1 || m_nFullRegExtend == 1;
    if (isOneLineInfo(text) && slack > 0) {
        if (priceLines)
            SetTextColor(dc, pane->GetPriceCandleColor(m_strItemName, m_nLeftExtend));
        // Centres the single line by insetting both edges: a box 40 high with a line of 16 leaves
        // a slack of 24, so 12 go off the top and 12 off the bottom.
        tb.top += slack / 2;
        tb.bottom -= slack / 2;
        DrawTextW(dc, text, &tb, DT_VCENTER);
    } else {
        tb.left += 1;
        tb.top += 1;
        if (!priceLines) {
            DrawTextW(dc, text, &tb, DT_VCENTER);
        } else {
            // The price lines in the bar's colour, the others in the text colour; the
            // lines are taken in the order the block composed them.
            COLORREF candle = m_nLeftExtend == 1 ? pane->GetPriceCandleColor(m_strItemName, 1)
                                                 : pane->GetPriceCandlePosColor(m_strItemName, m_nDataXIndex[2]);
            // A bar colour equal to the plain background would make the price lines vanish, so it
            // is inverted for this draw only; no member changes.
            if (candle == pane->GetBlockBGColor() && pane->GetBackGroundType() == 0)
                candle = InvertColor(pane->GetBlockBGColor());
            const struct {
                bool on;
                COLORREF color;
            } order[5] = {{m_nLeftRatio == 1, m_crTextColor},
                          {m_nFullMoving == 1, candle},
                          {m_nRightValue == 1 || m_nFullRegExtend == 1, candle},
                          {m_nRightExtend == 1, m_crTextColor},
                          {m_nIndexInterval == 1, m_crTextColor}};
            const QStringList lines = text.split(QLatin1Char('\n'));
            qsizetype next = 0;
            for (const auto& line : order) {
                if (!line.on || next >= lines.size())
                    continue;
                SetTextColor(dc, line.color);
                DrawTextW(dc, lines[next++], &tb, DT_LEFT);
                tb.top += lineHeight;
            }
        }
    }
    SetChtDCOldFont(dc);
}

void CANALDraw::DrawInfoRegion(QPainter* dc)
{
    const CPoint first = m_ptDataPoint[0];
    const CPoint second = m_ptDataPoint[1];
    SetChtDCFont(dc, m_textFont.strFontName, m_textFont.nFontSize, m_textFont.nFontWeight, m_textFont.nFontItalic);
    const CRect measured = GetTextRect(dc, m_strTextString);
    // Under the range rectangle; above it where the pane's bottom would cut it, and
    // pulled down to the pane's top where that would cut it.
    CRect box(std::min(first.x, second.x), first.y, std::min(first.x, second.x) + measured.Width(),
              first.y + measured.Height());
    // The first point is taken as the rectangle's lower edge and the second as its upper edge.
    // With the pane's bottom at 300, a first point at y 290 and a text 30 high would end at 320,
    // so the box moves to end at the second point's y.
    if (box.bottom > m_rcANALRegion.bottom)
        box = CRect(box.left, second.y - measured.Height(), box.right, second.y);
    if (box.top < m_rcANALRegion.top)
        box = CRect(box.left, m_rcANALRegion.top + 1, box.right, m_rcANALRegion.top + 1 + measured.Height());

    const ToolDcScope scope(*this, dc);
    const tagANALElementProperty& outline = m_elements[0];
    dc->setPen(MakePen(outline.nStyle, outline.nWidth, m_crBorderColor));
    const bool filled = m_nFillRegion == 1;
    if (filled) {
        // Combined with the chart under it, so that the chart shows and a second drawing
        // removes the fill.
        dc->setBrush(MakeBrush(m_crBackColor));
        const int previousRop = SetROP2(dc, R2_NOTXORPEN);
        Rectangle(dc, first, second);
        // The mode goes back before the text and the candle, which are painted plainly and not
        // combined with the chart.
        SetROP2(dc, previousRop);
        SetBkColor(dc, m_crBackColor);
        SetBkMode(dc, TRANSPARENT);
    } else if (m_nBorderShow == 1 || m_eANALSelectType != ANAL_SELECT_NONE || m_nDrawMode == ANAL_DRAW_NOT_XOR) {
        dc->setBrush(Qt::NoBrush);
        Rectangle(dc, first, second);
    }
    if (!filled)
        keepTextVisible();
    SetTextColor(dc, m_crTextColor);
    CRect tb = box;
    const int slack = tb.Height() - GetTextHeight(dc, m_strTextString);
    if (isOneLineInfo(m_strTextString) && slack > 0) {
        tb.top += slack / 2;
        tb.bottom -= slack / 2;
    } else {
        tb.left += 1;
        tb.top += 1;
    }
    m_pANALElement->AddToolElement(first, second, 1, ANAL_SHAPE_RECT2, ANAL_EXTEND_NONE);
    // The text is left out while the tool is drawn in the combining mode, and also where the box
    // would be as high as the pane or higher.
    if (m_nDrawMode != ANAL_DRAW_NOT_XOR && box.Height() < m_rcANALRegion.Height())
        DrawTextW(dc, m_strTextString, &tb, DT_LEFT);

    // The candle from the range's first to its last value, with wicks to its extremes.
    const CRect candle(std::min(first.x, second.x), std::min(m_ptDataPoint[2].y, m_ptDataPoint[3].y),
                       std::max(first.x, second.x), std::max(m_ptDataPoint[2].y, m_ptDataPoint[3].y));
    // Equal values count as rising: 105 to 98 takes the falling colour, 100 to 100 the rising one.
    const COLORREF color = m_dDataYValue[2] > m_dDataYValue[3] ? ANAL_FALL_COLOR : ANAL_RISE_COLOR;
    dc->setPen(MakePen(PS_SOLID, candle.Width() > kInfoWideCandle ? 3 : 2, color));
    dc->setBrush(QBrush(ColorFromRef(color), Qt::DiagCrossPattern));
    // A body less than two pixels high has no room for a hatched rectangle and becomes a line.
    if (candle.Height() >= 2)
        Rectangle(dc, candle);
    else
        Line(dc, candle);
    // A body as high as the whole range leaves nothing for wicks. For a range from y 100 to 200
    // and a body from 120 to 170, the wicks run from 120 up to 100 and from 170 down to 200.
    if (candle.Height() != std::abs(second.y - first.y)) {
        const int middle = candle.left + candle.Width() / 2;
        Line(dc, middle, candle.top, middle, second.y);
        Line(dc, middle, candle.bottom, middle, first.y);
    }
    m_pANALElement->AddToolElement(first, second, 1, ANAL_SHAPE_RECT, ANAL_EXTEND_NONE);
    SetChtDCOldFont(dc);
}
