// The level line, the free line, the diagonal ray and the pair of mirrored lines.
#include "ChartPaint/ANALDraw.h"

#include "ChartKernel/ValueFormat.h"
#include "platform/GdiText.h"

namespace {

// Draws four line tools, taking anchors from m_ptDataPoint or its parameters and, for the free
// line, the turn points already held in m_pANALElement. The level line, the diagonal and the pair
// also register what they drew through AddToolElement, with the extension that matches the drawing
// call. Screen y grows downward, so a rise is subtracted from y.
struct Diagonal {
    double slope; // rise in pixels per pixel to the right
    const char* label;
};

// m_nDrawAngleType indexes this table. The three rising directions must stay in front, because the
// label placement tests the index and not the slope.
constexpr Diagonal kDiagonals[6] = {{1.0 / 3, "30˚"},   {1.0, "45˚"},   {3.0, "60˚"},
                                    {-1.0 / 3, "330˚"}, {-1.0, "315˚"}, {-3.0, "300˚"}};
constexpr int kDiagonalRun = 100;

} // namespace

void CANALDraw::DrawLevelLine(QPainter* dc)
{
    const CPoint first = m_ptDataPoint[0];
    const CPoint second = m_ptDataPoint[1];
    int startX = first.x;
    int endX = second.x;
    // 0 runs the line from the region's left edge to the first anchor, 1 from that anchor to the
    // right edge; another value joins the two anchors.
    if (m_nLeftRatio == 0) {
        startX = m_rcANALRegion.left;
        endX = first.x;
    } else if (m_nLeftRatio == 1) {
        endX = m_rcANALRegion.right;
    }
    const CPoint start(startX, first.y);
    const CPoint end(endX, second.y);
    Line(dc, start, end);
    m_pANALElement->AddToolElement(start, end, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_NONE);
    if (m_nRightValue != 1)
        return;
    const int decimals = m_pParentBlock ? m_pParentBlock->GetBlockFirstFloatPoint(m_nBlockIndex) : 0;
    const QString text = GetYPacketStringOfFormat(m_dDataYValue[0], decimals, 1);
    const CSize size = GetTextExtent(dc, text);
    CRect rect(startX + 1, first.y - size.cy - 1, startX + size.cx + 1, first.y + 1);
    // The label now ends one pixel before the second anchor: with second.x 300 and a text 40
    // pixels wide it spans 259 to 299.
    if (m_nLeftRatio == 1) {
        rect.left = second.x - size.cx - 1;
        rect.right = second.x - 1;
    }
    drawLabel(dc, rect, text, DT_LEFT);
}

void CANALDraw::DrawLineFree(QPainter* dc)
{
    const CAnalysisElement& turns = *m_pANALElement;
    const int count = turns.GetTurnElementCount();
    if (count < 2)
        return;
    const auto pointOf = [&](int i) {
        const CANALTurnElement* turn = turns.GetTurnElement(i);
        return CPoint(turn->m_nX, turn->m_nY);
    };
    // While dragged, the newest segment is drawn once more: with not-XOR it is the one
    // the drag moved.
    if (m_nDrawMode == ANAL_DRAW_NOT_XOR)
        Line(dc, pointOf(count - 2), pointOf(count - 1));
    for (int i = 0; i + 1 < count; ++i)
        Line(dc, pointOf(i), pointOf(i + 1));
}

void CANALDraw::DrawLineDiagonal(QPainter* dc)
{
    // Only six directions exist; another one has no slope to draw.
    if (m_nDrawAngleType < 0 || m_nDrawAngleType > 5)
        return;
    const Diagonal& diagonal = kDiagonals[m_nDrawAngleType];
    const CPoint first = m_ptDataPoint[0];
    // Replaces the stored second anchor on every draw. For type 0 the rise is int(33.33) = 33, so
    // an anchor at (200, 150) gives (300, 117); type 5 gives (300, 450).
    m_ptDataPoint[1] = CPoint(first.x + kDiagonalRun, first.y - int(diagonal.slope * kDiagonalRun));
    LineExtEnd(dc, first, m_ptDataPoint[1]);
    m_pANALElement->AddToolElement(first, m_ptDataPoint[1], 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_SECOND);
    if (m_nLeftRatio != 1)
        return;
    const QString text = QString::fromUtf8(diagonal.label);
    const CSize size = GetTextExtent(dc, text);
    const bool rising = m_nDrawAngleType <= 2;
    // The label takes the side the ray leaves free: under the anchor of a rising ray, above that
    // of a falling one.
    CRect rect(first.x - size.cx / 2 + 1, rising ? first.y + 1 : first.y - size.cy - 1, first.x + size.cx / 2 + 1,
               rising ? first.y + size.cy + 1 : first.y - 1);
    // Always XOR-blitted, in both modes.
    const COLORREF background = m_pParentBlock ? m_pParentBlock->GetBlockBGColor() : 0xFFFFFF;
    QString label = text;
    DrawTranspText(dc, rect, label, DT_LEFT, background == 0 ? 0xFFFFFF : background, background, 0);
}

// Both lines run through a, the point they share; the second takes its direction from the point
// GetSymmetryPoint returns.
int CANALDraw::DrawPairLine(QPainter* dc, const CPoint& a, const CPoint& b)
{
    LineExtBoth(dc, a, b);
    m_pANALElement->AddToolElement(a, b, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_BOTH);
    const CPoint mirror = GetSymmetryPoint(a, b);
    LineExtBoth(dc, a, mirror);
    m_pANALElement->AddToolElement(a, mirror, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_BOTH);
    return 1;
}
