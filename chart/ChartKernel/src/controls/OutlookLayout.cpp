#include "ChartKernel/OutlookLayout.h"

#include <QWidget>

#include <algorithm>

namespace {

constexpr int kLeastWindowHeight = 30;

void LayoutSubItems(COLTLItem& item, CRect& rc, int topRow, int subItemHeight, OutlookItemsLayout& layout)
{
    if (rc.top > rc.bottom - subItemHeight)
        return;
    for (COLTLSubItem* sub : item.m_arSubItems) {
        if (sub->m_nRowNumber < topRow)
            continue; // before the scroll position: neither laid out nor moved
        if (sub->m_nKind != OLTL_WINDOW) {
            sub->m_rcRect = CRect(rc.left + 1, rc.top, rc.right - 1, rc.top + subItemHeight);
            layout.drawnSubItems << sub;
            rc.top += subItemHeight;
        } else {
            const int height = sub->m_nCmdID == -1 ? rc.bottom - rc.top : sub->m_nCmdID;
            sub->m_rcRect = CRect(rc.left + 1, rc.top - 1, rc.right - 1, rc.top + height);
            if (sub->m_hWnd) {
                OutlookWindowPlacement placement;
                placement.subItem = sub;
                placement.geometry = QRect(sub->m_rcRect.left, sub->m_rcRect.top, sub->m_rcRect.Width() - 1,
                                           sub->m_rcRect.Height());
                placement.visible = height >= kLeastWindowHeight;
                layout.windows << placement;
            }
            rc.top += height;
        }
        ++layout.rowsDrawn;
        if (rc.top >= rc.bottom - subItemHeight)
            break;
    }
}

} // namespace

OutlookButtonLayout LayoutOutlookButtons(int mode, int folderCount, int current, int buttonHeight, const CRect& area)
{
    OutlookButtonLayout layout;
    layout.buttons = QList<CRect>(std::max(folderCount, 0));
    CRect rc = area;
    const int step = buttonHeight + 1;
    if (rc.top > rc.bottom - buttonHeight || folderCount < 1) {
        layout.itemsArea = rc;
        return layout;
    }
    if (mode == 1) {
        int y = rc.top;
        const int h0 = rc.bottom - rc.top;
        for (int i = 0; i < folderCount; ++i) {
            layout.buttons[i] = CRect(rc.left, y, rc.right, y + buttonHeight);
            y += step;
            if (i <= current)
                rc.top += step;
            if (i == current && current != folderCount - 1) {
                y += h0 - step * folderCount;
                rc.bottom -= (folderCount - 1 - current) * step;
            }
            if (rc.bottom + buttonHeight <= rc.top)
                break;
        }
    } else {
        for (int i = folderCount - 1; i >= 0; --i) {
            layout.buttons[i] = CRect(rc.left, rc.bottom - buttonHeight, rc.right, rc.bottom);
            rc.bottom -= step;
            if (rc.bottom - buttonHeight <= rc.top)
                break;
        }
    }
    layout.itemsArea = rc;
    return layout;
}

OutlookItemsLayout LayoutOutlookItems(COLTLFolder& folder, const CRect& area, int topRow, int itemHeight,
                                      int subItemHeight)
{
    OutlookItemsLayout layout;
    CRect rc = area;
    if (rc.bottom - itemHeight < rc.top)
        return layout;
    layout.laidOut = true;
    for (qsizetype i = 0; i < folder.m_arItems.size(); ++i) {
        COLTLItem* item = folder.m_arItems[i];
        if (i > 0)
            rc.top += 1;
        if (item->m_strName.isEmpty()) {
            // No header row; the rest of the folder is wider.
            item->m_rcRect = CRect(rc.left + 1, rc.top, rc.right - 1, rc.top);
            rc.left -= 3;
            rc.right += 2;
        } else if (item->m_strName != QLatin1String("@") && item->m_nRowNumber >= topRow) {
            item->m_rcRect = CRect(rc.left + 1, rc.top, rc.right - 1, std::min(rc.top + itemHeight, int(rc.bottom)));
            rc.top += itemHeight;
        }
        if (item->m_nRowNumber >= topRow) {
            ++layout.rowsDrawn;
            layout.drawnItems << item;
        }
        LayoutSubItems(*item, rc, topRow, subItemHeight, layout);
        if (rc.top >= rc.bottom - itemHeight)
            break;
    }
    return layout;
}

OutlookScrollAction DecideOutlookScrollBar(bool shown, int lastRow, int rowsDrawn, int page, int maximum)
{
    const bool needsUpdate = shown && lastRow >= 0 && (rowsDrawn != page || lastRow != maximum);
    if (lastRow >= 0 && (needsUpdate || (rowsDrawn - 1 != lastRow && !shown)))
        return OutlookScrollAction::Show;
    if (rowsDrawn - 1 == lastRow && shown)
        return OutlookScrollAction::Hide;
    return OutlookScrollAction::Keep;
}

OutlookScrollStep OutlookScrollTo(int code, int position, int topRow, int lastRow, int rowsDrawn)
{
    OutlookScrollStep step{topRow, false};
    if (lastRow < 1 || rowsDrawn < 1)
        return step;
    const int last = lastRow - rowsDrawn + 1;
    switch (code) {
    case OLTL_SB_LINEUP:
        if (topRow - 1 < 0) {
            step.topRow = 0;
            return step;
        }
        step.topRow = topRow - 1;
        break;
    case OLTL_SB_LINEDOWN:
        if (topRow + 1 > last) {
            step.topRow = last;
            return step;
        }
        step.topRow = topRow + 1;
        break;
    case OLTL_SB_PAGEUP:
        if (topRow < 1)
            return step;
        step.topRow = std::max(topRow - rowsDrawn, 0);
        break;
    case OLTL_SB_PAGEDOWN:
        if (topRow >= last)
            return step;
        step.topRow = std::min(topRow + rowsDrawn, last);
        break;
    case OLTL_SB_THUMBPOSITION:
    case OLTL_SB_THUMBTRACK:
        if (position == topRow)
            return step;
        step.topRow = position;
        break;
    default:
        return step;
    }
    step.repaint = true;
    return step;
}

QList<QPair<int, int>> OutlookAnimationSteps(int itemsBottom)
{
    QList<QPair<int, int>> steps;
    if (itemsBottom <= 10)
        return steps;
    const int stride = itemsBottom / 8;
    int y = itemsBottom - 10;
    int rows = 10;
    do {
        steps.append({y, rows});
        y -= stride;
        rows += stride;
    } while (y > 0 && stride > 0);
    return steps;
}
