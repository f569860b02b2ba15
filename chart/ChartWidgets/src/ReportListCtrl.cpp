/*
 * Presents a tree widget as a flat report list with Win32-style calls, where rows are top-level
 * items. Images and extra state bits are kept as data on column 0 and column formats on the
 * header, while selection and focus live in Qt's selection model. Painting, cell hit testing and
 * cell scrolling build on GetItemRect, whose rectangles are in viewport coordinates and shift as
 * the list scrolls. drawRow paints through Qt or hands the row to DrawItem, then adds the grid
 * lines if they are on.
 */
#include "ChartWidgets/ReportListCtrl.h"

#include "ChartWidgets/ListNotify.h"
#include "Notify.h"

#include "platform/GdiText.h"

#include <QApplication>
#include <algorithm>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeWidgetItem>

namespace {

// The image and state roles are used on column 0 of a row, the format role on the header item.
constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kStateRole = Qt::UserRole + 2;
constexpr int kFormatRole = Qt::UserRole + 3;
constexpr int kSmallImageSize = 16;

// Gives every row the list's fixed height.
class CRowHeightDelegate : public QStyledItemDelegate {
public:
    CRowHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), m_nHeight(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(m_nHeight);
        return size;
    }

private:
    int m_nHeight;
};

Qt::Alignment AlignmentOf(int format)
{
    // The mask drops the other format bits, so a format that combines justification with further
    // flags still matches.
    switch (format & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT:
        return Qt::AlignRight | Qt::AlignVCenter;
    case LVCFMT_CENTER:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

CReportListCtrl::CReportListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    m_hWnd.Create(this, this);
    // A new QTreeWidget has one column; without this the first InsertColumn would add a second.
    setColumnCount(0);
    setRootIsDecorated(false);
    // With no indentation or branch marks, column 0 starts at the row's left edge, as GetItemRect
    // assumes.
    setIndentation(0);
    setUniformRowHeights(true);
    setItemsExpandable(false);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Fixed section order keeps column numbers equal to their order on screen. GetItemRect,
    // HitTestCell and the grid lines add up widths from column 0 and would be wrong if sections
    // moved.
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
}

CReportListCtrl::~CReportListCtrl() = default;

// Makes room by adding a column at the end and shifting headings, formats, widths and row texts
// right. An out-of-range position is clamped, so use the returned index, not the one passed in.
int CReportListCtrl::InsertColumn(int column, const QString& heading, int format, int width)
{
    const int count = columnCount();
    column = std::clamp(column, 0, count);
    setColumnCount(count + 1);
    QTreeWidgetItem* head = headerItem();
    // Runs from the right so that no column is overwritten before it is copied: inserting at 1
    // among A, B, C moves C to 3, then B to 2, and leaves 1 free.
    for (int c = count; c > column; --c) {
        head->setText(c, head->text(c - 1));
        head->setData(c, kFormatRole, head->data(c - 1, kFormatRole));
        setColumnWidth(c, columnWidth(c - 1));
        for (int r = 0; r < topLevelItemCount(); ++r)
            topLevelItem(r)->setText(c, topLevelItem(r)->text(c - 1));
    }
    head->setText(column, heading);
    head->setData(column, kFormatRole, format);
    head->setTextAlignment(column, AlignmentOf(format));
    for (int r = 0; r < topLevelItemCount(); ++r)
        topLevelItem(r)->setText(column, QString());
    setColumnWidth(column, width);
    return column;
}

int CReportListCtrl::GetColumnCount() const
{
    return columnCount();
}

int CReportListCtrl::GetColumnWidth(int column) const
{
    return column >= 0 && column < columnCount() ? columnWidth(column) : 0;
}

void CReportListCtrl::SetColumnWidth(int column, int width)
{
    if (column >= 0 && column < columnCount())
        setColumnWidth(column, width);
}

int CReportListCtrl::GetColumnFormat(int column) const
{
    return column >= 0 && column < columnCount() ? headerItem()->data(column, kFormatRole).toInt() : LVCFMT_LEFT;
}

int CReportListCtrl::GetItemCount() const
{
    return topLevelItemCount();
}

int CReportListCtrl::InsertItem(int row, const QString& text)
{
    if (row < 0)
        return -1;
    // A row past the end appends: asking for row 10 in a list of 3 inserts at 3 and returns 3.
    row = std::min(row, topLevelItemCount());
    auto* item = new QTreeWidgetItem;
    item->setText(0, text);
    // Without a stored value GetRowImage would read 0, the first image, instead of -1 for none.
    item->setData(0, kImageRole, -1);
    insertTopLevelItem(row, item);
    return row;
}

BOOL CReportListCtrl::DeleteItem(int row)
{
    QTreeWidgetItem* item = Row(row);
    if (!item)
        return FALSE;
    // Deleting the item also takes it out of the tree, and the rows below move up by one.
    delete item;
    return TRUE;
}

BOOL CReportListCtrl::DeleteAllItems()
{
    clear();
    return TRUE;
}

BOOL CReportListCtrl::SetItemText(int row, int column, const QString& text)
{
    QTreeWidgetItem* item = Row(row);
    if (!item || column < 0 || column >= columnCount())
        return FALSE;
    item->setText(column, text);
    return TRUE;
}

QString CReportListCtrl::GetItemText(int row, int column) const
{
    const QTreeWidgetItem* item = Row(row);
    return item && column >= 0 && column < columnCount() ? item->text(column) : QString();
}

// Changes just the bits in mask. Selection and focus go to the view, and the remaining bits are
// stored with the row.
BOOL CReportListCtrl::SetItemState(int row, UINT state, UINT mask)
{
    QTreeWidgetItem* item = Row(row);
    if (!item)
        return FALSE;
    if (mask & LVIS_SELECTED)
        item->setSelected(state & LVIS_SELECTED);
    // NoUpdate moves the focus without touching the selection, so the two bits can be set
    // independently.
    if ((mask & LVIS_FOCUSED) && (state & LVIS_FOCUSED))
        selectionModel()->setCurrentIndex(indexFromItem(item), QItemSelectionModel::NoUpdate);
    else if ((mask & LVIS_FOCUSED) && currentItem() == item)
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    const UINT own = mask & ~(LVIS_SELECTED | LVIS_FOCUSED);
    if (own) {
        const UINT kept = item->data(0, kStateRole).toUInt();
        // Bits outside the mask survive: with stored bits 0110, mask 0011 and state 0001, the
        // result is 0101.
        item->setData(0, kStateRole, (kept & ~own) | (state & own));
    }
    viewport()->update();
    return TRUE;
}

UINT CReportListCtrl::GetItemState(int row, UINT mask) const
{
    const QTreeWidgetItem* item = Row(row);
    if (!item)
        return 0;
    // The stored value holds no selection or focus bits, since SetItemState strips them, so both
    // are added from the view's current state.
    UINT state = item->data(0, kStateRole).toUInt();
    if (item->isSelected())
        state |= LVIS_SELECTED;
    if (currentItem() == item)
        state |= LVIS_FOCUSED;
    return state & mask;
}

void CReportListCtrl::SetRowImage(int row, int image)
{
    if (QTreeWidgetItem* item = Row(row))
        item->setData(0, kImageRole, image);
}

int CReportListCtrl::GetRowImage(int row) const
{
    const QTreeWidgetItem* item = Row(row);
    return item ? item->data(0, kImageRole).toInt() : -1;
}

// Takes the vertical position from Qt and the horizontal extent from the column widths, so the
// full bounds cover every column. The left edge turns negative once the list is scrolled sideways.
// A missing row or a list without columns gives an empty rectangle.
CRect CReportListCtrl::GetItemRect(int row, int code) const
{
    const QTreeWidgetItem* item = Row(row);
    if (!item || columnCount() == 0)
        return CRect();
    const QRect first = visualRect(indexFromItem(const_cast<QTreeWidgetItem*>(item), 0));
    const int left = columnViewportPosition(0);
    int right = left;
    for (int c = 0; c < columnCount(); ++c)
        right += columnWidth(c);
    // The bottom is exclusive, unlike QRect::bottom(): top 20 with height 18 gives 38, not 37.
    const CRect bounds(left, first.top(), right, first.top() + first.height());
    const int iconWidth = m_smallImages.isEmpty() ? 0 : kSmallImageSize;
    switch (code) {
    case LVIR_ICON:
        return CRect(left, bounds.top, left + iconWidth, bounds.bottom);
    case LVIR_LABEL:
        return CRect(left + iconWidth, bounds.top, left + columnWidth(0), bounds.bottom);
    default:
        return bounds;
    }
}

CRect CReportListCtrl::GetSubItemRect(int row, int column) const
{
    if (column < 0 || column >= columnCount())
        return CRect();
    CRect bounds = GetItemRect(row, LVIR_BOUNDS);
    // An empty rectangle here means that the row doesn't exist.
    if (bounds == CRect())
        return bounds;
    bounds.left = columnViewportPosition(column);
    bounds.right = bounds.left + columnWidth(column);
    return bounds;
}

int CReportListCtrl::HitTest(const QPoint& point) const
{
    return RowOf(itemAt(point));
}

int CReportListCtrl::GetTopIndex() const
{
    // Probes just inside the viewport's corner; with no row there, as in an empty list, the result
    // falls back to 0.
    const int row = RowOf(itemAt(QPoint(1, 1)));
    return row < 0 ? 0 : row;
}

int CReportListCtrl::GetCountPerPage() const
{
    const int height = GetRowHeight();
    // Counts whole rows only, but at least one: a viewport 100 high with rows of 18 gives 5.
    return height > 0 ? std::max(1, viewport()->height() / height) : 1;
}

BOOL CReportListCtrl::EnsureVisible(int row, BOOL)
{
    QTreeWidgetItem* item = Row(row);
    if (!item)
        return FALSE;
    scrollToItem(item);
    return TRUE;
}

// Prefers the height set by SetRowHeight, then the measured first row, then an estimate from the
// font for an empty list.
int CReportListCtrl::GetRowHeight() const
{
    if (m_nRowHeight > 0)
        return m_nRowHeight;
    if (topLevelItemCount() > 0)
        return std::max(1, visualRect(model()->index(0, 0)).height());
    return fontMetrics().height() + 4;
}

void CReportListCtrl::SetRowHeight(int height)
{
    m_nRowHeight = height;
    // The view doesn't own its delegate, so the control is made its parent.
    setItemDelegate(new CRowHeightDelegate(height, this));
    // Lays the rows out again, so that the new size hint takes effect at once.
    doItemsLayout();
}

// Empty here: with m_bOwnerDraw set, drawRow calls it in place of Qt's own row painting.
void CReportListCtrl::DrawItem(LPDRAWITEMSTRUCT)
{
}

QTreeWidgetItem* CReportListCtrl::Row(int row) const
{
    return row >= 0 && row < topLevelItemCount() ? topLevelItem(row) : nullptr;
}

int CReportListCtrl::RowOf(const QTreeWidgetItem* item) const
{
    return item ? indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) : -1;
}

LRESULT CReportListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

void CReportListCtrl::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int row = index.row();
    if (!m_bOwnerDraw) {
        QTreeWidget::drawRow(painter, option, index);
    } else {
        DRAWITEMSTRUCT item;
        item.itemID = row;
        item.hDC = painter;
        item.rcItem = GetItemRect(row, LVIR_BOUNDS);
        // The focus state is reported only while the control or one of its children has the
        // keyboard focus, though the row stays current without it.
        item.itemState = (GetItemState(row, LVIS_SELECTED) ? ODS_SELECTED : 0)
                         | (GetItemState(row, LVIS_FOCUSED) && HasFocusWithin() ? ODS_FOCUS : 0);
        // Keeps pen, brush or clip changes made in DrawItem away from the grid lines and the next
        // row.
        painter->save();
        const_cast<CReportListCtrl*>(this)->DrawItem(&item);
        painter->restore();
    }
    if (m_bGridLines)
        DrawRowGridLines(painter, row);
}

void CReportListCtrl::DrawRowGridLines(QPainter* painter, int row) const
{
    const CRect bounds = GetItemRect(row, LVIR_BOUNDS);
    painter->save();
    painter->setPen(QColor(0xC0, 0xC0, 0xC0));
    // The horizontal line runs on to the viewport's edge when the columns are narrower than the
    // list.
    const int right = std::max<int>(bounds.right, viewport()->width());
    painter->drawLine(bounds.left, bounds.bottom - 1, right, bounds.bottom - 1);
    int x = bounds.left;
    for (int column = 0; column < GetColumnCount(); ++column) {
        x += GetColumnWidth(column);
        // Each vertical line takes the last pixel of its column: from left edge 0, widths 50 and
        // 30 give lines at 49 and 79.
        painter->drawLine(x - 1, bounds.top, x - 1, bounds.bottom - 1);
    }
    painter->restore();
}

HWND CReportListCtrl::NotifyTarget() const
{
    return NotifyTargetOf(this);
}

LRESULT CReportListCtrl::NotifyParent(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return SendToParent(this, message, wParam, lParam);
}

bool CReportListCtrl::HasFocusWithin() const
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == this || isAncestorOf(focus));
}

// A drop target is highlighted regardless of focus; a selected row needs the focus or
// m_bShowSelAlways.
bool CReportListCtrl::IsRowHighlighted(int row) const
{
    const UINT state = GetItemState(row, LVIS_SELECTED | LVIS_DROPHILITED);
    return (state & LVIS_DROPHILITED) || ((state & LVIS_SELECTED) && (HasFocusWithin() || m_bShowSelAlways));
}

// Returns the width drawn, or 0 when the row has no valid image, so a caller can tell how much
// room the image took.
int CReportListCtrl::DrawRowImage(QPainter* dc, int row, const QPoint& topLeft, bool highlighted) const
{
    const int image = GetRowImage(row);
    if (image < 0 || image >= m_smallImages.size())
        return 0;
    dc->save();
    if (highlighted)
        dc->setOpacity(0.5);
    dc->drawPixmap(topLeft, m_smallImages[image]);
    dc->restore();
    return m_smallImages[image].width();
}

// Type 0 covers the text of column 0, type 1 runs from the label to the last column, type 2 runs
// on beyond the viewport, and other values give the label rectangle.
CRect CReportListCtrl::HighlightRect(QPainter* dc, int row, int type) const
{
    const CRect bounds = GetItemRect(row, LVIR_BOUNDS);
    CRect rect = GetItemRect(row, LVIR_LABEL);
    switch (type) {
    case 0: {
        // The text width plus two spaces, cut at the end of column 0: label left 16, text 40 and
        // spaces of 4 end at 64, or at 60 if the column ends there.
        const int end = rect.left + GetTextExtent(dc, GetItemText(row, 0)).cx + 2 * GetTextExtent(dc, QStringLiteral(" ")).cx;
        rect.right = std::min(rect.right, end);
        break;
    }
    case 1:
        rect = CRect(rect.left, bounds.top, bounds.right, bounds.bottom);
        break;
    case 2:
        rect = CRect(rect.left, bounds.top, viewport()->width() + 200, bounds.bottom);
        break;
    default:
        break;
    }
    return rect;
}

UINT CReportListCtrl::DrawTextAlignment(int format)
{
    switch (format & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT:
        return DT_RIGHT;
    case LVCFMT_CENTER:
        return DT_CENTER;
    default:
        return DT_LEFT;
    }
}

// Finds row and column by walking the visible rows. On a miss it returns -1 and leaves *column
// untouched; column may be null.
int CReportListCtrl::HitTestCell(const QPoint& point, int* column) const
{
    const int top = GetTopIndex();
    // One row beyond the page count takes in a last row that is only partly visible.
    const int last = std::min(GetItemCount(), top + GetCountPerPage() + 1);
    for (int row = top; row < last; ++row) {
        const CRect bounds = GetItemRect(row, LVIR_BOUNDS);
        if (!bounds.PtInRect(CPoint(point.x(), point.y())))
            continue;
        int left = bounds.left;
        for (int c = 0; c < GetColumnCount(); ++c) {
            const int width = GetColumnWidth(c);
            // Both ends count, and the first match wins: with two columns 50 wide from 0, x = 50
            // belongs to column 0.
            if (point.x() >= left && point.x() <= left + width) {
                if (column)
                    *column = c;
                return row;
            }
            left += width;
        }
        return -1;
    }
    return -1;
}

// Scrolls down or up to the row first, then sideways if the cell's left edge is outside the
// viewport. start and width are written only when the row and column exist.
bool CReportListCtrl::ScrollCellIntoView(int row, int column, QPoint& start, int& width)
{
    if (!EnsureVisible(row, TRUE) && !EnsureVisible(row, TRUE))
        return false;
    if (column < 0 || column >= GetColumnCount())
        return false;
    width = GetColumnWidth(column);
    int offset = 0;
    for (int c = 0; c < column; ++c)
        offset += GetColumnWidth(c);
    CRect bounds = GetItemRect(row, LVIR_BOUNDS);
    if (bounds.left + offset < 0 || bounds.left + offset > viewport()->width()) {
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + bounds.left + offset);
        // Scrolling sideways moved the row's left edge, so the old rectangle no longer fits.
        bounds = GetItemRect(row, LVIR_BOUNDS);
    }
    start = QPoint(bounds.left + offset, bounds.top);
    return true;
}
