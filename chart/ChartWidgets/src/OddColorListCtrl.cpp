/*
 * Draws a report list with its odd rows tinted, sorts it when a header is clicked and lets cells
 * be edited in place. A left press runs through HitTestEx to EditSubLabel, which lays a
 * CInListEdit over the cell; the new text comes back as a WM_NOTIFY that WindowProc stores.
 * m_bEditable gates each step of that path. Sorting takes the row items out of the tree and puts
 * them back, while DrawItem paints a row in layers, from background to focus frame.
 */
#include "ChartWidgets/OddColorListCtrl.h"

#include "ChartWidgets/InListEdit.h"
#include "ChartWidgets/ListNotify.h"

#include "platform/GdiColor.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"
#include "platform/WinMessages.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QTreeWidgetItem>

#include <algorithm>
#include <vector>

COddColorListCtrl::COddColorListCtrl(QWidget* parent) : CReportListCtrl(parent)
{
    SetOwnerDraw(true);
    header()->setSectionsClickable(true);
    connect(header(), &QHeaderView::sectionClicked, this, [this](int column) { OnHeaderClick(column); });
}

COddColorListCtrl::~COddColorListCtrl() = default;

void COddColorListCtrl::SetDisableSortCol(int column, int disabled)
{
    if (column >= 0 && column < kSortColumns)
        m_nDisableSort[column] = disabled;
}

int COddColorListCtrl::IsDisableSortCol(int column) const
{
    return column >= 0 && column < kSortColumns ? m_nDisableSort[column] : 0;
}

int COddColorListCtrl::SetHighlightType(int type)
{
    const int previous = m_nHighlight;
    if (type > HIGHLIGHT_ROW)
        return previous;
    m_nHighlight = type;
    if (type != previous)
        viewport()->update();
    return previous;
}

void COddColorListCtrl::OnHeaderClick(int column)
{
    if (!m_bRequireSort || IsDisableSortCol(column))
        return;
    if (column == m_nSortColumn) {
        m_bSortAscending = !m_bSortAscending;
    } else {
        m_nSortColumn = column;
        m_bSortAscending = TRUE;
    }
    SortTextItems(m_nSortColumn, m_bSortAscending, 0, -1);
}

BOOL COddColorListCtrl::SortTextItems(int column, BOOL ascending, int low, int high)
{
    if (column < 0 || column >= GetColumnCount())
        return FALSE;
    // -1 stands for the last row. An empty list or a single row ends with high <= low and returns
    // FALSE.
    if (high == -1)
        high = GetItemCount() - 1;
    if (low < 0 || high >= GetItemCount() || high <= low)
        return FALSE;
    struct Entry {
        QTreeWidgetItem* item;
        QString text;
        double number;
        bool selected;
        bool current;
    };
    std::vector<Entry> rows;
    for (int row = low; row <= high; ++row) {
        QTreeWidgetItem* item = Row(row);
        QString text = item->text(column);
        // Grouping commas are dropped, so "1,234" counts as 1234 and comes after "999" in
        // ascending order; text that is no number counts as 0.
        const double number = m_bNumericSort ? QString(text).remove(u',').toDouble() : 0.0;
        // Selection and current row are saved here because taking an item out of the tree loses
        // them.
        rows.push_back({item, text, number, item->isSelected(), currentItem() == item});
    }
    const bool numeric = m_bNumericSort;
    // A stable sort: rows of equal value keep their order.
    std::stable_sort(rows.begin(), rows.end(), [numeric, ascending](const Entry& a, const Entry& b) {
        if (numeric)
            return ascending ? a.number < b.number : a.number > b.number;
        return ascending ? a.text < b.text : a.text > b.text;
    });
    // Rows are taken from the bottom up so the indices still to come stay valid: for 2 to 4 the
    // order is 4, 3, 2. Until the reinsertion only the rows vector holds the items.
    for (int row = high; row >= low; --row)
        takeTopLevelItem(row);
    for (size_t i = 0; i < rows.size(); ++i)
        insertTopLevelItem(low + int(i), rows[i].item);
    for (const Entry& entry : rows) {
        entry.item->setSelected(entry.selected);
        // NoUpdate moves the current row without changing the selection being restored.
        if (entry.current)
            setCurrentItem(entry.item, 0, QItemSelectionModel::NoUpdate);
    }
    return TRUE;
}

int COddColorListCtrl::HitTestEx(const QPoint& point, int* column) const
{
    if (!m_bEditable)
        return -1;
    if (column)
        *column = 0;
    return HitTestCell(point, column);
}

QLineEdit* COddColorListCtrl::EditSubLabel(int row, int column)
{
    if (!m_bEditable)
        return nullptr;
    QPoint start;
    int width = 0;
    // Scroll first: it moves the row, so bounds read earlier would be stale, and scrollContentsBy
    // would pull the focus from an edit already open. Cells under 5 pixels wide are refused.
    if (!ScrollCellIntoView(row, column, start, width) || width < 5)
        return nullptr;
    const CRect bounds = GetItemRect(row, LVIR_BOUNDS);
    const int left = start.x() + 4;
    // With start.x() 100 and width 60 the edit runs from 104 to 161, or to the viewport edge if
    // that comes sooner.
    const int right = std::min(left + width - 3, viewport()->width());
    auto* edit = new CInListEdit(this, row, column, GetItemText(row, column), kEditId);
    edit->setGeometry(left, bounds.top, right - left, bounds.Height());
    edit->setAlignment(Qt::Alignment(TextFlagsFromDrawText(DrawTextAlignment(GetColumnFormat(column)) | DT_VCENTER)));
    edit->show();
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    return edit;
}

void COddColorListCtrl::mousePressEvent(QMouseEvent* event)
{
    // The list handles the press first: the pressed row has the focus then.
    CReportListCtrl::mousePressEvent(event);
    if (!m_bEditable || event->button() != Qt::LeftButton)
        return;
    int column = 0;
    const int row = HitTestEx(event->position().toPoint(), &column);
    if (row < 0)
        return;
    // A cell opens for editing only if its row has the focus and the column is neither 0 nor past
    // m_nLastEditColumn. A press in column 0 just selects and focuses the row.
    if (GetItemState(row, LVIS_FOCUSED) && column != 0) {
        if (column <= m_nLastEditColumn)
            EditSubLabel(row, column);
        return;
    }
    SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void COddColorListCtrl::scrollContentsBy(int dx, int dy)
{
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason); // ends an open edit
    CReportListCtrl::scrollContentsBy(dx, dy);
}

LRESULT COddColorListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY && lParam) {
        const auto* info = reinterpret_cast<const NMLVDISPINFO*>(lParam);
        if (info->hdr.hwndFrom == GetSafeHwnd() && info->hdr.code == LVN_ENDLABELEDITW && info->hdr.idFrom == kEditId) {
            // A null text means that the edit was cancelled, and the cell keeps its value. The
            // length comes from cchTextMax, so no terminator is needed.
            if (m_bEditable && info->item.pszText)
                SetItemText(info->item.iItem, info->item.iSubItem,
                            QString::fromUtf16(info->item.pszText, info->item.cchTextMax));
            return 0;
        }
    }
    return CReportListCtrl::WindowProc(message, wParam, lParam);
}

void COddColorListCtrl::DrawItem(LPDRAWITEMSTRUCT item)
{
    QPainter* dc = item->hDC;
    const int row = item->itemID;
    const bool highlighted = IsRowHighlighted(row);
    const CRect bounds = GetItemRect(row, LVIR_BOUNDS);
    const CRect icon = GetItemRect(row, LVIR_ICON);
    const CRect focus = HighlightRect(dc, row, m_nHighlight);
    // A highlight beats the stripes; otherwise rows 1, 3, 5 get m_crOdd and the even ones the
    // window colour.
    const COLORREF background = highlighted ? m_crHot : row % 2 ? m_crOdd : GetSysColor(COLOR_WINDOW);
    FillSolidRect(dc, CRect(bounds.left, bounds.top, std::max(bounds.right, viewport()->width()), bounds.bottom),
                  background);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    const UINT format = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;

    dc->save();
    // DT_NOCLIP is set for the label, so this clip is what keeps it and the image inside column 0.
    dc->setClipRect(QRect(bounds.left, bounds.top, GetColumnWidth(0), bounds.Height()));
    DrawRowImage(dc, row, QPoint(icon.left, icon.top), highlighted);
    CRect label = GetItemRect(row, LVIR_LABEL);
    DrawText(dc, GetItemText(row, 0), &label, format | DT_LEFT | DT_NOCLIP);
    dc->restore();

    // In this mode only column 0 stays highlighted: the rest is wiped before its text is drawn.
    if (m_nHighlight == HIGHLIGHT_NORMAL && highlighted)
        FillSolidRect(dc, CRect(bounds.left + GetColumnWidth(0), bounds.top, std::max(bounds.right, viewport()->width()), bounds.bottom),
                      GetSysColor(COLOR_WINDOW));
    // Widths add up from the row's left edge: with 80, 50 and 60, column 1 spans 80 to 130 and
    // column 2 spans 130 to 190.
    int left = bounds.left + GetColumnWidth(0);
    for (int column = 1; column < GetColumnCount(); ++column) {
        const int width = GetColumnWidth(column);
        CRect cell(left, bounds.top, left + width, bounds.bottom);
        left += width;
        const QString text = GetItemText(row, column);
        if (!text.isEmpty())
            DrawText(dc, text, &cell, format | DrawTextAlignment(GetColumnFormat(column)));
    }
    if ((item->itemState & ODS_FOCUS) && HasFocusWithin())
        DrawFocusRect(dc, focus);
}
