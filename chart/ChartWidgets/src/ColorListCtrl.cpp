/*
 * Draws the rows of an owner-drawn report list with row backgrounds, text colours and a focus
 * frame. DrawItem does the painting and reads the state that the setters leave behind: stripes,
 * highlight type, head-group switch and a colour per column. CellTextColour picks the text colour
 * for the columns after the first. Mouse moves are passed on to the parent widget before the base
 * class handles them.
 */
#include "ChartWidgets/ColorListCtrl.h"

#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/WidgetMessages.h"

#include "platform/GdiColor.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Default text colours by column index: with the head group on, column 1 starts out red and column
// 4 blue.
const COLORREF kDefaultGroup[CColorListCtrl::kGroupColours] = {
    RGB(0, 0, 0),     RGB(255, 0, 0),     RGB(0, 128, 0),     RGB(255, 0, 255),   RGB(0, 0, 255),
    RGB(0, 0, 94),    RGB(128, 128, 0),   RGB(189, 183, 107), RGB(255, 165, 0),   RGB(169, 169, 169),
};

} // namespace

CColorListCtrl::CColorListCtrl(QWidget* parent) : CReportListCtrl(parent)
{
    std::copy(std::begin(kDefaultGroup), std::end(kDefaultGroup), m_crGroup);
    SetOwnerDraw(true);
}

CColorListCtrl::~CColorListCtrl() = default;

void CColorListCtrl::SetEvenGraphBgFill(BOOL striped)
{
    m_bStriped = striped;
    viewport()->update();
}

int CColorListCtrl::SetHighlightType(int type)
{
    // An unknown type changes nothing and returns the type in force; a valid one returns the type
    // it replaces, so a caller can restore it later.
    if (type < 0 || type > HIGHLIGHT_ROW)
        return m_nHighlight;
    const int previous = m_nHighlight;
    m_nHighlight = type;
    viewport()->update();
    return previous;
}

void CColorListCtrl::SetHeadGroup(BOOL on)
{
    m_bHeadGroup = on;
    viewport()->update();
}

void CColorListCtrl::SetGroupColorInfo(int column, COLORREF colour)
{
    if (column >= 0 && column < kGroupColours)
        m_crGroup[column] = colour;
}

COLORREF CColorListCtrl::CellTextColour(int column, const QString& text) const
{
    // Direction marks are tested before the group colours, so they win over them. Red is tested
    // first, so a cell holding both ▲ and ▼ comes out red.
    if (text.contains(u'▲') || text.contains(u'＋'))
        return RGB(255, 0, 0);
    if (text.contains(u'▼') || text.contains(u'－'))
        return RGB(0, 0, 255);
    if (m_bHeadGroup && column >= 0 && column < kGroupColours)
        return m_crGroup[column];
    return RGB(0, 0, 0);
}

void CColorListCtrl::DrawItem(LPDRAWITEMSTRUCT item)
{
    QPainter* dc = item->hDC;
    const int row = item->itemID;
    const bool highlighted = IsRowHighlighted(row);
    const CRect bounds = GetItemRect(row, LVIR_BOUNDS);
    const CRect label = GetItemRect(row, LVIR_LABEL);
    const CRect icon = GetItemRect(row, LVIR_ICON);
    // The width of two spaces. Text starts half of this in from the left edge of its cell and ends
    // the full amount before the right edge.
    const int offset = 2 * GetTextExtent(dc, QStringLiteral(" ")).cx;

    const CRect focus = HighlightRect(dc, row, m_nHighlight);
    const QString text0 = GetItemText(row, 0);

    // Highlight beats stripes, and stripes beat the marker in column 1. With stripes on, row 0
    // keeps the window colour and row 1 turns grey, whatever the marker says.
    COLORREF background = GetSysColor(COLOR_WINDOW);
    if (highlighted) {
        background = RGB(112, 205, 119);
    } else if (m_bStriped) {
        background = row % 2 ? RGB(233, 233, 233) : GetSysColor(COLOR_WINDOW);
    } else {
        const QString marker = GetItemText(row, 1).trimmed();
        if (marker == QLatin1String("@"))
            background = RGB(243, 207, 218);
        else if (marker.isEmpty())
            background = RGB(222, 222, 222);
    }
    // The fill reaches at least to the viewport's right edge, so the area beyond the last column
    // gets the row colour too.
    FillSolidRect(dc, CRect(bounds.left, bounds.top, std::max(bounds.right, viewport()->width()), bounds.bottom),
                  background);

    const UINT format = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;
    // The clip keeps the row image and first text inside column 0; it must be restored before the
    // loop, or the other columns would be cut away.
    dc->save();
    dc->setClipRect(QRect(bounds.left, bounds.top, GetColumnWidth(0), bounds.Height()));
    DrawRowImage(dc, row, QPoint(icon.left, icon.top), highlighted);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, m_bHeadGroup ? m_crGroup[0] : RGB(0, 0, 0));
    CRect text = label;
    text.left += offset / 2;
    text.right -= offset;
    DrawText(dc, text0, &text, format);
    dc->restore();

    for (int column = 1; column < GetColumnCount(); ++column) {
        const QString cell = GetItemText(row, column);
        // "@" is a row marker that selects the background above, so it is not drawn as text.
        if (cell.isEmpty() || cell == QLatin1String("@"))
            continue;
        CRect span = GetSubItemRect(row, column);
        span.left += offset / 2;
        span.right -= offset;
        SetTextColor(dc, CellTextColour(column, cell));
        DrawText(dc, cell, &span, format | DrawTextAlignment(GetColumnFormat(column)));
    }
    if ((item->itemState & ODS_FOCUS) && HasFocusWithin())
        DrawFocusRect(dc, focus);
}

void CColorListCtrl::paintEvent(QPaintEvent* event)
{
    CReportListCtrl::paintEvent(event);
}

void CColorListCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bNeedMousePos && parentWidget()) {
        const QPoint point = viewport()->mapTo(parentWidget(), event->position().toPoint());
        // The position is in parent coordinates, x in the low word and y in the high word. Each is
        // cut to 16 bits, so -5 travels as 65531 and must be read back as signed.
        NotifyParent(WM_COLORLIST_MOUSEMOVE, WPARAM(event->buttons() & Qt::LeftButton ? 1 : 0),
                     MAKELPARAM(WORD(point.x()), WORD(point.y())));
    }
    CReportListCtrl::mouseMoveEvent(event);
}
