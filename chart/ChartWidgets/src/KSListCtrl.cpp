/*
 * Draws the rows of a report list itself, in alternating colours, with the system highlight colour
 * replacing the stripe on a highlighted row. The row height is tied to the font: it is set at
 * construction and again at each font change.
 */
#include "ChartWidgets/KSListCtrl.h"

#include "ChartWidgets/ListNotify.h"

#include "platform/GdiColor.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"

#include <QEvent>
#include <QPainter>

CKSListCtrl::CKSListCtrl(QWidget* parent) : CReportListCtrl(parent)
{
    SetOwnerDraw(true);
    SetRowHeight(fontMetrics().height() + 4);
}

CKSListCtrl::~CKSListCtrl() = default;

void CKSListCtrl::changeEvent(QEvent* event)
{
    CReportListCtrl::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        SetRowHeight(fontMetrics().height() + 4);
}

void CKSListCtrl::DrawItem(LPDRAWITEMSTRUCT item)
{
    QPainter* dc = item->hDC;
    const int row = item->itemID;
    // Rows count from 0, so the first one takes the even colours.
    const bool odd = row % 2 == 1;
    const bool highlighted = IsRowHighlighted(row);
    const CRect bounds = GetItemRect(row, LVIR_BOUNDS);
    const CRect icon = GetItemRect(row, LVIR_ICON);
    const COLORREF background = highlighted ? GetSysColor(COLOR_HIGHLIGHT) : odd ? m_crOddRow : m_crEvenRow;
    // The fill reaches the viewport's edge when the columns end before it: columns ending at 300
    // in a viewport of 420 are filled to 420. It has to come before the picture and texts, which
    // it would otherwise cover.
    FillSolidRect(dc, CRect(bounds.left, bounds.top, std::max(bounds.right, viewport()->width()), bounds.bottom),
                  background);
    DrawRowImage(dc, row, QPoint(icon.left, icon.top), highlighted);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, odd ? m_crOddText : m_crEvenText);
    CRect label = GetItemRect(row, LVIR_LABEL);
    DrawText(dc, GetItemText(row, 0), &label, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP | DT_END_ELLIPSIS);
    // Each further column in its own span, so that the texts never overlap.
    for (int column = 1; column < GetColumnCount(); ++column) {
        const QString text = GetItemText(row, column);
        if (text.isEmpty())
            continue;
        CRect span = GetSubItemRect(row, column);
        span.left += 2;
        DrawText(dc, text, &span,
                 DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS | DrawTextAlignment(GetColumnFormat(column)));
    }
}
