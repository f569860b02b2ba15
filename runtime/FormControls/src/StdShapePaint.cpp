// Drawing a shape on its container and on a report page.
#include "FormControls/StdShapeCtrl.h"

#include "ControlText.h"
#include "CtrlWindowOps.h"
#include "RuntimeInterfaces/PrintInfo.h"
#include "platform/GdiColor.h"
#include "platform/GdiPen.h"
#include "platform/GdiRect.h"
#include "platform/GdiShapes.h"
#include "platform/GdiText.h"

#include <QPainter>

#include <algorithm>

using namespace formcontrols;

namespace {

// Caption margin from the left and right edges.
constexpr int kCaptionInset = 20;

// A point of the line array on the drawing rectangle, kept inside it.
CPoint ClampedPoint(const CRect& rect, int x, int y)
{
    // The upper bound is never below the lower one, because std::clamp has no defined result when
    // its bounds are reversed. With left 10 and right 110, an x of 150 gives 160 and is cut to
    // 110; on a rectangle whose right lies before its left, every x lands on the left edge.
    return CPoint(std::clamp(rect.left + x, rect.left, std::max(rect.left, rect.right)),
                  std::clamp(rect.top + y, rect.top, std::max(rect.top, rect.bottom)));
}

} // namespace

// Expects rect in the painter's own units, so scale applies just to what is stored unscaled: the
// border weight and the line array's coordinates. OnDrawProc passes 1.0 and ReportPrint the
// report's scale. The pen and brush stay selected on return, which is why both callers take a
// CDCStateGuard first.
void CStdShapeCtrl::DrawFigure(QPainter* dc, const CRect& rect, double scale)
{
    // The scaled weight is cut, not rounded: 3 at a scale of 1.5 gives 4.
    const QPen pen = MakePen(PS_SOLID, int(m_nBorderWeight * scale), m_clrBorder);
    const QBrush brush = m_bTransparent ? QBrush(Qt::NoBrush) : MakeBrush(m_BackColor);
    auto scaled = [scale](int value) { return int(value * scale); };
    switch (m_nShape) {
    case Rectangle: {
        // The text decides whether the array is drawn at all; while it is empty both passes are
        // skipped, whatever m_arrLine holds.
        if (!m_strLineArray.isEmpty()) {
            // Cells first, so that every line stays visible over them.
            for (const LineEntry& entry : std::as_const(m_arrLine)) {
                // A colour of 0 marks the entry as a line, and other values make it a filled cell
                // with (x1, y1) and (x2, y2) as opposite corners. The second loop applies the
                // opposite test, so an entry is drawn in exactly one pass.
                if (!entry.color)
                    continue;
                const CPoint from = ClampedPoint(rect, scaled(entry.x1), scaled(entry.y1));
                const CPoint to = ClampedPoint(rect, scaled(entry.x2), scaled(entry.y2));
                FillSolidRect(dc, CRect(from.x, from.y, to.x, to.y), entry.color);
            }
            dc->setPen(pen);
            for (const LineEntry& entry : std::as_const(m_arrLine)) {
                if (entry.color)
                    continue;
                // Entries are relative to the shape's corner: x1 of 40 at scale 1.5 on a rectangle
                // starting at 100 gives 160.
                const CPoint from = ClampedPoint(rect, scaled(entry.x1), scaled(entry.y1));
                const CPoint to = ClampedPoint(rect, scaled(entry.x2), scaled(entry.y2));
                LineSegment(dc, from.x, from.y, to.x, to.y);
            }
        }
        dc->setPen(pen);
        dc->setBrush(brush);
        // Line mode replaces the whole rectangle, so the brush fills nothing here and what lies
        // inside stays visible.
        if (m_bLineMode) {
            // The named sides only, each on the rectangle's inside edge.
            const int right = rect.right - 1;
            const int bottom = rect.bottom - 1;
            // The letters are matched in upper case, and their order or repetition makes no
            // difference: "TL", "LT" and "12" all draw the top and left sides. Right and bottom
            // have no digit form.
            if (m_strLineMode.contains(QLatin1Char('T')) || m_strLineMode.contains(QLatin1Char('1')))
                LineSegment(dc, rect.left, rect.top, rect.right, rect.top);
            if (m_strLineMode.contains(QLatin1Char('L')) || m_strLineMode.contains(QLatin1Char('2')))
                LineSegment(dc, rect.left, rect.top, rect.left, rect.bottom);
            if (m_strLineMode.contains(QLatin1Char('R')))
                LineSegment(dc, right, rect.top, right, rect.bottom);
            if (m_strLineMode.contains(QLatin1Char('B')))
                LineSegment(dc, rect.left, bottom, rect.right, bottom);
        } else {
            ::Rectangle(dc, rect);
        }
        break;
    }
    case Ellipse:
        dc->setPen(pen);
        dc->setBrush(brush);
        ::Ellipse(dc, rect);
        break;
    case Triangle: {
        dc->setPen(pen);
        dc->setBrush(brush);
        // The apex uses an integer midpoint: left 10 and right 21 put it at 15.
        const POINT points[] = {{(rect.left + rect.right) / 2, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
        ::Polygon(dc, points, 3);
        break;
    }
    case Diamond: {
        dc->setPen(pen);
        dc->setBrush(brush);
        const CPoint centre((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        const POINT points[] = {
            {centre.x, rect.top}, {rect.right, centre.y}, {centre.x, rect.bottom}, {rect.left, centre.y}};
        ::Polygon(dc, points, 4);
        break;
    }
    // An unknown shape value draws nothing.
    default:
        break;
    }
}

// Has to run after DrawFigure, since the caption's opaque background covers the stretch of top
// border behind it. Other shapes than the rectangle show no caption.
void CStdShapeCtrl::DrawCaption(QPainter* dc, const CRect& rect)
{
    const QString text = IsRunMode() ? m_strDisplay : m_strText;
    if (m_nShape != Rectangle || text.isEmpty())
        return;
    dc->setFont(m_ZoomFont.IsEmpty() ? m_Font.GetFont() : m_ZoomFont.GetFont());
    SetTextColor(dc, m_ForeColor);
    SetBkColor(dc, m_BackColor);
    SetBkMode(dc, OPAQUE);
    // The added spaces widen that opaque background, leaving a small gap between the border and
    // the text.
    const QString shown = QLatin1Char(' ') + text + QLatin1Char(' ');
    // With a height of 15 the area runs from 7 above the top edge to 8 below it, so the upper half
    // of the caption lies outside the shape's rectangle.
    const int height = TextHeight(dc, shown);
    // Centred on the top edge, one text line tall.
    CRect area(rect.left + kCaptionInset, rect.top - height / 2, rect.right - kCaptionInset,
               rect.top - height / 2 + height);
    DrawText(dc, shown, &area, UINT(DT_SINGLELINE | DT_VCENTER | AlignTextFormat(m_nAlign)));
}

void CStdShapeCtrl::OnDrawProc(QPainter* dc, RECT*, CColorRes&)
{
    if (!dc || !m_bShow)
        return;
    const CRect rect = DrawRect();
    CDCStateGuard guard(dc);
    DrawFigure(dc, rect, 1.0);
    DrawCaption(dc, rect);
    if (m_bDrawMode && !m_strCursorPos.isEmpty()) {
        // Where the cursor is, in the parent's top-left corner.
        CRect corner(0, 0, 100, 40);
        SetBkColor(dc, RGB(255, 0, 0));
        SetBkMode(dc, OPAQUE);
        SetTextColor(dc, RGB(0, 0, 0));
        DrawText(dc, m_strCursorPos, &corner, DT_SINGLELINE);
    }
    // A last point of (0, 0) counts as no point yet. The start point is relative to the shape and
    // gets the rectangle's corner added, while the last point is used as it is, in the painter's
    // coordinates.
    if (m_bDrawMode && LineInProgress() && m_ptLastRubber != CPoint(0, 0)) {
        // The line being drawn, inverted so that it shows on any background.
        dc->setCompositionMode(QPainter::RasterOp_NotDestination);
        dc->setPen(QPen(Qt::black, 1));
        LineSegment(dc, rect.left + m_ptLineStart.x, rect.top + m_ptLineStart.y, m_ptLastRubber.x, m_ptLastRubber.y);
    }
}

// ---- printing

int CStdShapeCtrl::ReportGetMaxPage(int pageHeight)
{
    // The page that prints the shape (that of its bottom) must be one of the report's.
    return PageOfBottom(m_rcPrint, pageHeight) + 1;
}

void CStdShapeCtrl::ReportPrint(QPainter* dc, CPrintInfo* info, int pageHeight, double scale, int, int printAll, int)
{
    CRect rect;
    // ReportTargetOnPage both decides whether this page shows the shape and fills in rect, so rect
    // has no meaning before the call or when it returns false.
    if (!dc || !m_bShow || !ReportTargetOnPage(m_rcPrint, info, pageHeight, scale, printAll, rect))
        return;
    CDCStateGuard guard(dc);
    // The caption is left out of reports.
    DrawFigure(dc, rect, scale);
}
