// The designer's line drawing on a shape: the drawing mode, the mouse and cell filling.
#include "FormControls/StdShapeCtrl.h"

#include "CommonKit/ContextMenu.h"
#include "CtrlWindowOps.h"
#include "Memory/MemoryImpl.h"
#include "ResourceStore/ColorRes.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <algorithm>
#include <cstdlib>

using namespace formcontrols;

namespace {

// Points closer than this snap together.
constexpr int kSnapDistance = 10;
// The start of a nearest-edge search: farther than any shape.
constexpr int kFarDistance = 9990;
const QString kColorDialogType = QStringLiteral("Design.SelectColor.1");

bool Near(int a, int b)
{
    // The limit is exclusive: points 9 apart snap, points 10 apart do not.
    return std::abs(a - b) < kSnapDistance;
}

} // namespace

bool CStdShapeCtrl::LineInProgress() const
{
    // An x of -100 marks that no line has been started. ResetLine sets it, and the first click
    // overwrites it with a snapped point.
    return m_ptLineStart.x != -100;
}

void CStdShapeCtrl::ResetLine()
{
    m_ptLineStart = CPoint(-100, -100);
    m_ptLineEnd = CPoint(-100, -100);
    m_ptLastRubber = CPoint(0, 0);
}

CPoint CStdShapeCtrl::PointInShape(const MSG& message)
{
    const CPoint client = ScreenToClient(m_hParentWnd, CPoint(message.pt.x, message.pt.y));
    // Line entries are relative to the shape, so its origin is subtracted and the vertical scroll
    // added back: client y 80 with scroll 120 and a shape top of 150 gives 50.
    return CPoint(client.x - m_rcReal.Left(), client.y - m_rcReal.Top() + ScrollPosition(m_hParentWnd).y);
}

void CStdShapeCtrl::OnContextMenu(CContextMenu* menu, CPoint&)
{
    if (!menu)
        return;
    const QString mode = m_bDrawMode ? QStringLiteral("Selective Mode") : QStringLiteral("Drawing mode");
    menu->AddRMenu(I18NScreen(mode), CmdDrawingMode, CContextMenu::KindDesign, this, &CStdShapeCtrl::OnModeSwitch, 0);
    menu->AddRMenu(I18NScreen(QStringLiteral("Painting")), CmdPainting, CContextMenu::KindDesign, this,
                   &CStdShapeCtrl::OnPainting, 0);
}

void CStdShapeCtrl::OnModeSwitch(int, const QString&, const CPoint&)
{
    // The entry always offers the other mode, so choosing it toggles the current one.
    if (!m_bDrawMode) {
        m_bDrawMode = 1;
        return;
    }
    m_bDrawMode = 0;
    // A line with only its start set is dropped on leaving the mode; otherwise the next session
    // would take its first click as that line's end.
    ResetLine();
    m_strCursorPos.clear();
    InvalidateWhole(WidgetOf(m_hParentWnd));
}

void CStdShapeCtrl::OnPainting(int, const QString&, const CPoint& point)
{
    IApplication* application = m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr;
    IComDialog* dialog = application ? application->CreateDialogByType(kColorDialogType, 0, nullptr) : nullptr;
    if (!dialog)
        return;
    QString colorText;
    const bool chosen = dialog->DoModalDlg(nullptr) == 1 && dialog->GetValueString(QString(), colorText);
    // The dialog is destroyed before the result is examined, so a cancelled choice releases it
    // too. The colour text has already been copied out.
    application->DestroyDialogByType(kColorDialogType, dialog, 0);
    if (!chosen)
        return;
    CColorRes color;
    color.FromPropertyString(colorText);
    const CPoint client = ScreenToClient(m_hParentWnd, point);
    FillCellAt(CPoint(client.x - m_rcReal.Left(), client.y - m_rcReal.Top()), color.GetColor());
}

// Finds the rectangle around the point that is bounded by the nearest straight lines, or by the
// shape's edges where there are none, and appends it as a coloured entry. In a shape 200 wide with
// vertical lines at 50 and 120, a point at x 80 gives a cell from 50 to 120.
void CStdShapeCtrl::FillCellAt(CPoint point, COLORREF color)
{
    // One axis of the cell: the nearest line before the point and the nearest after it.
    struct Bounds {
        int low;
        int high;
        int toLow = kFarDistance;
        int toHigh = kFarDistance;
        void Take(int at, int lineLow, int lineHigh)
        {
            // Distances must be positive, so a line exactly at the point bounds neither side.
            if (const int d = at - lineLow; d > 0 && d < toLow) {
                toLow = d;
                low = lineLow;
            }
            if (const int d = lineHigh - at; d > 0 && d < toHigh) {
                toHigh = d;
                high = lineHigh;
            }
        }
    };
    // The shape's own edges are the starting bounds and remain where no line is found.
    Bounds across{0, m_rcReal.Width()};
    Bounds down{0, m_rcReal.Height()};
    // Min and max are needed because a line may have been drawn in either direction.
    auto within = [](int at, int a, int b) { return at >= std::min(a, b) && at <= std::max(a, b); };
    for (const LineEntry& entry : std::as_const(m_arrLine)) {
        // A line counts only if it is exactly straight and passes beside the point; slanted lines
        // are ignored.
        if (entry.x1 == entry.x2 && within(point.y, entry.y1, entry.y2))
            across.Take(point.x, entry.x1, entry.x2);
        else if (entry.y1 == entry.y2 && within(point.x, entry.x1, entry.x2))
            down.Take(point.y, entry.y1, entry.y2);
    }
    const int left = across.low;
    const int right = across.high;
    const int top = down.low;
    const int bottom = down.high;
    // The cell reaches under the far lines' pens.
    const int pen = m_nBorderWeight / 2;
    // With a border weight of 3, pen is 1 and a right bound of 120 becomes 122.
    LineEntry cell{left, top, right + pen + 1, bottom + pen + 1, color};
    // Text and list must grow together, in the form ParseLineArray reads, since the text is what
    // the property returns.
    m_strLineArray += QStringLiteral("[%1,%2,%3,%4,RGB(%5,%6,%7)]")
                          .arg(cell.x1)
                          .arg(cell.y1)
                          .arg(cell.x2)
                          .arg(cell.y2)
                          .arg(GetRValue(color))
                          .arg(GetGValue(color))
                          .arg(GetBValue(color));
    m_arrLine.append(cell);
    InvalidateWhole(WidgetOf(m_hParentWnd));
}

int CStdShapeCtrl::OnMouseProc(MSG* message)
{
    // Returning 0 tells the caller the message was not used; outside drawing mode, or for a hidden
    // shape, that holds for each message.
    if (!message || !m_bDrawMode || !m_bShow)
        return 0;
    switch (message->message) {
    case WM_MOUSEMOVE: {
        if (!m_hParentWnd)
            return 0;
        const CPoint client = ScreenToClient(m_hParentWnd, CPoint(message->pt.x, message->pt.y));
        m_strCursorPos = QStringLiteral("(%1,%2)").arg(client.x - m_rcReal.Left()).arg(client.y);
        // The moving end is kept in client coordinates, unlike the line's start, which is relative
        // to the shape.
        if (LineInProgress())
            m_ptLastRubber = client;
        InvalidateWhole(WidgetOf(m_hParentWnd));
        return 1;
    }
    case WM_LBUTTONDOWN: {
        CPoint point = PointInShape(*message);
        // The first click fixes the start and the second the end, with ResetLine preparing for the
        // next pair.
        if (!LineInProgress()) {
            // A line starts on the start of a line near it, or on the shape's edge.
            for (const LineEntry& entry : std::as_const(m_arrLine)) {
                // The two axes snap separately, perhaps to different lines, and later entries are
                // compared with the point as already moved.
                if (Near(point.x, entry.x1))
                    point.x = entry.x1;
                if (Near(point.y, entry.y1))
                    point.y = entry.y1;
            }
            // This also pulls a negative position to the edge.
            if (point.x < kSnapDistance)
                point.x = 0;
            if (point.y < kSnapDistance)
                point.y = 0;
            m_ptLineStart = point;
            return 1;
        }
        for (const LineEntry& entry : std::as_const(m_arrLine)) {
            if (Near(point.x, entry.x2))
                point.x = entry.x2;
            if (Near(point.y, entry.y2))
                point.y = entry.y2;
        }
        if (Near(point.x, m_rcReal.Width()))
            point.x = m_rcReal.Width();
        if (Near(point.y, m_rcReal.Height()))
            point.y = m_rcReal.Height();
        // Nearly straight lines come out straight.
        if (Near(point.x, m_ptLineStart.x))
            point.x = m_ptLineStart.x;
        // Straightening comes last so that it overrides the other snaps: from (0,40), a click at
        // (150,46) stores [0,40,150,40]. FillCellAt needs this exact equality to accept a line as
        // a bound.
        if (Near(point.y, m_ptLineStart.y))
            point.y = m_ptLineStart.y;
        const LineEntry line{m_ptLineStart.x, m_ptLineStart.y, point.x, point.y, 0};
        m_strLineArray += QStringLiteral("[%1,%2,%3,%4]").arg(line.x1).arg(line.y1).arg(line.x2).arg(line.y2);
        m_arrLine.append(line);
        ResetLine();
        InvalidateWhole(WidgetOf(m_hParentWnd));
        return 1;
    }
    case WM_LBUTTONDBLCLK:
        // Takes back the last line or cell.
        ResetLine();
        if (!m_arrLine.isEmpty()) {
            m_arrLine.removeLast();
            // The text is cut at its last '[' to match the removed entry:
            // "[0,10,90,10][0,20,90,20]" becomes "[0,10,90,10]". If no bracket is found, the -1 is
            // raised to 0 and the text is emptied.
            m_strLineArray.truncate(std::max<qsizetype>(0, m_strLineArray.lastIndexOf(QLatin1Char('['))));
        }
        InvalidateWhole(WidgetOf(m_hParentWnd));
        return 1;
    default:
        return 0;
    }
}
