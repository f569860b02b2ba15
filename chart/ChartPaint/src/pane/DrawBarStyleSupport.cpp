// What the bar graph styles share: the range started from the block's own, pixels kept in
// range, gradient pairs, the faces of three-dimensional bars, the stepping across the bars in
// view, the shapes of one bar and the places of value labels.
#include "DrawBlock.h"

#include "BandPlacing.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/ValueFormat.h"
#include "platform/GdiPen.h"
#include "platform/GdiText.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// How much darker and lighter a bar's faces are, per channel.
constexpr int BAR_FACE_SHIFT = 35;
// The frame type that puts the base in the middle of the range when no base line is chosen.
constexpr int FRAME_BASE_IN_MIDDLE = 3;
// Marks that no base line is chosen; it is tested before the type is cast to ENBaseLineType.
constexpr int NO_RISE_FALL_BASE = -1;

COLORREF FaceShifted(COLORREF colour, int by)
{
    const auto shift = [by](int channel) { return std::clamp(channel + by, 0, 255); };
    return RGB(shift(GetRValue(colour)), shift(GetGValue(colour)), shift(GetBValue(colour)));
}

} // namespace

// max and min start as the block's user range and are then handed to GetObjYScaleMaxMin, whose
// result is kept as percent.
CDrawBlock::RendererRange CDrawBlock::GetBlockStartedRange(const CObjectIndex* object) const
{
    RendererRange range;
    range.max = m_dUserYMax;
    range.min = m_dUserYMin;
    range.percent = GetObjYScaleMaxMin(object, range.max, range.min);
    return range;
}

// The element tells whether the source can be drawn: it is set last, after the store, dc, view and
// range have passed. The store may be set while the element is not, so a store alone doesn't mean
// there is something to draw.
CDrawBlock::BarStyleSource CDrawBlock::GetBarStyleSource(const CObjectIndex* object, bool blockRange) const
{
    BarStyleSource source;
    const CObjectElement* element = object ? object->GetObjElement(0) : nullptr;
    source.store = m_pBasicBlock ? m_pBasicBlock->GetPacket(0) : nullptr;
    if (!element || !source.store || !m_pDC)
        return source;
    source.first = m_pBasicBlock->GetStartIndex();
    source.last = m_pBasicBlock->GetEndIndex();
    source.range = blockRange ? GetBlockStartedRange(object) : GetRendererRange(object);
    if (source.first >= 0 && source.first <= source.last && source.range.IsDrawable())
        source.element = element;
    return source;
}

// The base is a value, not a pixel row. With no base line chosen it is 0, or the middle of the
// range where the caller allows it and the frame type asks for it: 120 and 80 give 100.
double CDrawBlock::GetBarStyleBase(double max, double min, bool middleInFrame) const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const int type = pane.GetRiseFallBaseType();
    if (type == NO_RISE_FALL_BASE)
        return middleInFrame && pane.GetChartFrameType() == FRAME_BASE_IN_MIDDLE ? (max + min) / 2 : 0.0;
    const double base = pane.GetBaseLineValue(ENBaseLineType(type), 0);
    // DBL_MAX means the base line has no value; used as a base it would put the bars' feet far
    // outside any range.
    return base == DBL_MAX ? 0.0 : base;
}

// End 0 gives {to, body} and end 1 gives {body, to}. For other ends the pair stays as it was,
// which also keeps the index within the two entries.
void CDrawBlock::PlaceGradient(std::array<COLORREF, 2>& pair, int end, COLORREF to, COLORREF body)
{
    if (end != 0 && end != 1)
        return;
    pair[size_t(end)] = to;
    pair[size_t(1 - end)] = body;
}

// The outline colour gives the pens and the body colour the brushes: a channel of 100 becomes 65
// on the dark face and 135 on the light one. Nothing is selected here; the caller picks a face's
// pen and brush as it draws it.
CDrawBlock::BarFaces CDrawBlock::MakeBarFaces(RendererDC& dc, int style, int weight, COLORREF outline,
                                              COLORREF body)
{
    BarFaces faces;
    faces.darkPen = dc.MakePen(style, weight, FaceShifted(outline, -BAR_FACE_SHIFT));
    faces.darkBrush = dc.MakeBrush(FaceShifted(body, -BAR_FACE_SHIFT));
    faces.lightPen = dc.MakePen(style, weight, FaceShifted(outline, BAR_FACE_SHIFT));
    faces.lightBrush = dc.MakeBrush(FaceShifted(body, BAR_FACE_SHIFT));
    return faces;
}

// ---- stepping across the bars in view

CDrawBlock::BarWalk::BarWalk(CDrawBlock& block)
    : w(block.CalcXWidth(0)), x(block.CalcXPos(0, 0)), inset(0), m_block(block),
      m_margin(block.m_pBasicBlock->GetBongMargin()), m_lastRight(INT_MIN)
{
    // Set in the body because marginPart reads w and m_margin, which must both have their values
    // first.
    inset = marginPart();
}

int CDrawBlock::BarWalk::marginPart() const
{
    // The width is cut to whole pixels before the test, so 3.9 counts as 3 and gets no margin; at
    // a width of 4 a margin of 3 gives 2.
    return int(w) > 3 && m_margin > 1 ? m_margin - 1 : 0;
}

// rel is the bar just finished, as the position and width asked for are those of rel + 1.
void CDrawBlock::BarWalk::Next(int rel, bool newWidth)
{
    if (m_block.IsFixedBarStep()) {
        // With a fixed step x is carried on from the bar before (a width of 4.7 moves it by 5), so
        // Next has to be called once for every bar, skipped ones included.
        x += int(w) + 1;
        inset = 0;
    } else {
        x = m_block.CalcXPos(rel + 1, 0);
        // Bars differ in width only with volume candles; w must be renewed before marginPart reads
        // it below.
        if (m_block.m_bVolumeCandle == 1 && newWidth)
            w = m_block.CalcXWidth(rel + 1);
        // A bar that would begin on column m_lastRight is moved in by one pixel, so the two don't
        // share that column.
        inset = x == m_lastRight ? 1 : 0;
    }
    inset += marginPart();
}

// ---- one bar and its label

CDrawBlock::StyleBar CDrawBlock::DrawStyleBar(int left, int right, int y, int base, double w, bool flat,
                                              const COLORREF* gradient)
{
    // Too narrow for a body: a single upright line at right. The rectangle returned has no width,
    // so a label centred on it stands over that line.
    if (w < 2.0) {
        Line(m_pDC, right, y, right, base);
        return {CRect(right, y, right, base), false};
    }
    const CRect rect(left, y, right, base);
    if (flat) {
        Line(m_pDC, left, y, right, y);
        return {rect, false};
    }
    // The base can lie above or below y, so only the distance counts. At 0 one line is drawn, at 1
    // one on each of the two rows.
    const int height = std::abs(base - y);
    if (height <= 1) {
        Line(m_pDC, left, y, right, y);
        if (height == 1)
            Line(m_pDC, left, base, right, base);
        return {rect, false};
    }
    if (gradient) {
        // A bar hanging below its base has y under base, which leaves the rectangle upside down
        // until it is normalized.
        const RECT area = NormalizedRect(rect);
        FillGradientRect(m_pDC, m_pBasicBlock->GetGradientType(), &area, gradient);
    } else {
        Rectangle(m_pDC, rect);
    }
    // true tells the caller that a body was drawn, not just lines; the rectangle keeps y as top
    // and base as bottom, even when reversed.
    return {rect, true};
}

void CDrawBlock::DrawBarLabel(const CRect& bar, double value, int textHeight, bool below)
{
    // Normalized first, so that above and below refer to the screen whichever way the bar runs.
    // For a text 12 high, a bar ending at row 50 has its label at 52..64 below, and one starting
    // at row 20 has it at 7..19 above.
    const CRect r = NormalizedRect(bar);
    const QString text = GetYPacketStringOfFormat(value, m_pBasicBlock->GetPacketFloatingPoint(), 1);
    const int tw = GetTextWidth(m_pDC, text);
    CRect box;
    box.left = (r.left + r.right) / 2 - tw / 2 + 1;
    box.right = box.left + tw + 1;
    if (below) {
        box.top = r.bottom + 2;
        box.bottom = box.top + textHeight;
    } else {
        box.top = r.top - textHeight - 1;
        box.bottom = r.top - 1;
    }
    DrawTextW(m_pDC, text, &box, 0);
}

CRect CDrawBlock::HorzBarLabelBox(const CRect& bar, int textWidth, int textHeight, int baseX, bool runsRight,
                                  bool& outside)
{
    CRect box = bar;
    box.top = bar.top - int(0.5 * textHeight - 0.5 * bar.Height());
    if (runsRight) {
        // The text goes inside only if it fits between the base and the bar's end. With the base
        // at 100 and a text 40 wide, a bar to 130 is too short (88 < 100) and the label takes
        // 132..172; a bar to 150 holds it, ending at 148.
        outside = bar.right - textWidth - 2 < baseX;
        if (outside) {
            box.left = bar.right + 2;
            box.right = box.left + textWidth;
        } else {
            box.right = bar.right - 2;
        }
    } else {
        outside = bar.left + textWidth - 2 > baseX;
        if (outside) {
            box.left = bar.left - 2 - textWidth;
            box.right = bar.left - 2;
        } else {
            box.right = bar.left + textWidth + 2;
        }
    }
    return box;
}

void CDrawBlock::DrawHorzBarLabel(const QString& text, CRect box, bool outside)
{
    const COLORREF textColour = m_pBasicBlock->GetBlockTextColor();
    const bool hidden = textColour == m_pBasicBlock->GetBlockBGColor();
    // Outside the bar the text stands on the block's background, where a text of the same colour
    // would not show, so it is inverted. Inside, the bar is behind it and the colour is kept. The
    // colour stays set on the dc afterwards.
    SetTextColor(m_pDC, outside && hidden ? InvertColor(textColour) : textColour);
    DrawTextW(m_pDC, text, &box, DT_RIGHT | DT_VCENTER);
}
