// The splitter's built-in metrics and painting.
#include "FormContainers/SplitterCtrl.h"

#include "platform/GdiColor.h"

#include <QPainter>

// Empty defaults, so a draw manager overrides just the stages it paints.
void SplitterCtrlDraw::DrawBegin(QPainter*) {}
void SplitterCtrlDraw::DrawSplitter(QPainter*, bool, int, const CRect*) {}
void SplitterCtrlDraw::DrawDragRect(QPainter*, bool, bool, const CRect*, const CRect*) {}
void SplitterCtrlDraw::DrawBorder(QPainter*, const CRect*) {}
void SplitterCtrlDraw::DrawEnd(QPainter*) {}

SplitterCtrl::SplitterCtrl(QWidget* parent) : SplitterCtrlBase(parent)
{
    // The control is its own manager for metrics and painting. SetRecalcManager also renews the
    // border margins, which the base constructor took from the built-in service.
    SetRecalcManager(this);
    SetDrawManager(this);
}

int SplitterCtrl::GetSplitterWidth(ISplitterCtrlRecalc* base)
{
    // The two extra pixels hold the lines DrawEnd draws along both edges of a bar.
    return base->GetSplitterWidth(nullptr) + 2;
}

int SplitterCtrl::GetSplitterHeight(ISplitterCtrlRecalc* base)
{
    return base->GetSplitterHeight(nullptr) + 2;
}

int SplitterCtrl::GetBorderWidth(ISplitterCtrlRecalc* base)
{
    return base->GetBorderWidth(nullptr);
}

QColor SplitterCtrl::GetSplitterColor()
{
    return ColorFromRef(GetSysColor(COLOR_WINDOW));
}

QColor SplitterCtrl::GetInnerBorderColor()
{
    return ColorFromRef(GetSysColor(COLOR_BTNSHADOW));
}

QColor SplitterCtrl::GetOuterBorderColor()
{
    return ColorFromRef(GetSysColor(COLOR_BTNSHADOW));
}

void SplitterCtrl::DrawSplitter(QPainter* dc, bool, int, const CRect* rect)
{
    dc->fillRect(rect->ToQRect(), GetSplitterColor());
}

void SplitterCtrl::DrawDragRect(QPainter* dc, bool horizontal, bool, const CRect*, const CRect* current)
{
    // One pixel in from both long sides, as a solid half-tone band.
    CRect band = *current;
    // A horizontal bar 6 pixels high gives a band 4 high; one of 2 pixels or less gives nothing to
    // fill.
    if (horizontal)
        band.DeflateRect(0, 1);
    else
        band.DeflateRect(1, 0);
    if (!band.IsRectEmpty())
        dc->fillRect(band.ToQRect(), QBrush(Qt::black, Qt::Dense4Pattern));
}

void SplitterCtrl::DrawBorder(QPainter* dc, const CRect* rect)
{
    dc->setPen(GetOuterBorderColor());
    dc->setBrush(Qt::NoBrush);
    // drawRect with a one-pixel pen covers one pixel more than the given size, so a frame 100 wide
    // from 0 is passed as 99 and ends on pixel 99.
    dc->drawRect(rect->left, rect->top, rect->Width() - 1, rect->Height() - 1);
}

void SplitterCtrl::DrawEnd(QPainter* dc)
{
    // A line just outside every side of a cell that faces a bar.
    const int rows = GetCountRow();
    const int columns = GetCountColumn();
    dc->setPen(GetInnerBorderColor());
    for (int r = 0; r < rows; ++r) {
        // Snapped to the bottom, row 0 is the lowest. With three rows, row 0 then has a bar above
        // only, row 1 on both sides and row 2 below only; otherwise above and below swap.
        const bool barAbove = SnappedBottom() ? r <= rows - 2 : r >= 1;
        const bool barBelow = SnappedBottom() ? r >= 1 : r <= rows - 2;
        for (int c = 0; c < columns; ++c) {
            // Columns follow the same rule: snapped to the right, column 0 is the rightmost and
            // has its bar on the left.
            const bool barLeft = SnappedRight() ? c <= columns - 2 : c >= 1;
            const bool barRight = SnappedRight() ? c >= 1 : c <= columns - 2;
            const CRect& rc = GetCell(r, c).cur.rc;
            // Qt's lines include their end point; the Windows ones stop before it.
            if (barAbove)
                dc->drawLine(rc.left - 1, rc.top - 1, rc.right - 1, rc.top - 1);
            if (barBelow)
                dc->drawLine(rc.left - 1, rc.bottom, rc.right - 1, rc.bottom);
            if (barLeft)
                dc->drawLine(rc.left - 1, rc.top - 1, rc.left - 1, rc.bottom - 1);
            // This line runs down to rc.bottom inclusive, which closes the corner that the line
            // below the cell leaves open at rc.right - 1.
            if (barRight)
                dc->drawLine(rc.right, rc.top - 1, rc.right, rc.bottom);
        }
    }
}
