#pragma once

#include "ChartWidgets/OwnerDraw.h"

#include "platform/Export.h"
#include "platform/Window.h"

#include <QList>
#include <QPixmap>
#include <QTreeWidget>

class QTreeWidgetItem;

// The report-view list the chart's lists are made of: rows of texts under a header,
// addressed by row and column as a list control is, with a window handle for the messages
// its parts send it. An owner-drawn list paints every row through DrawItem. Rectangles are
// in the client coordinates of the rows' area (below the header).
class KAVRA_EXPORT CReportListCtrl : public QTreeWidget, public IWindowProc {
public:
    explicit CReportListCtrl(QWidget* parent = nullptr);
    ~CReportListCtrl() override;

    HWND GetSafeHwnd() const { return m_hWnd; }

    int InsertColumn(int column, const QString& heading, int format = 0, int width = 80);
    int GetColumnCount() const;
    int GetColumnWidth(int column) const;
    void SetColumnWidth(int column, int width);
    // LVCFMT_LEFT, LVCFMT_RIGHT or LVCFMT_CENTER.
    int GetColumnFormat(int column) const;

    int GetItemCount() const;
    // The new row's index, or -1 for a negative index. Virtual: lists that keep their
    // own records per row make and free them here.
    virtual int InsertItem(int row, const QString& text);
    virtual BOOL DeleteItem(int row);
    virtual BOOL DeleteAllItems();
    BOOL SetItemText(int row, int column, const QString& text);
    QString GetItemText(int row, int column) const;
    // LVIS_SELECTED, LVIS_FOCUSED and LVIS_DROPHILITED; the overlay and state-image bits are
    // kept as the row's own.
    BOOL SetItemState(int row, UINT state, UINT mask);
    UINT GetItemState(int row, UINT mask) const;
    // The row's picture in the small image list (-1 none).
    void SetRowImage(int row, int image);
    int GetRowImage(int row) const;
    void SetSmallImages(const QList<QPixmap>& images) { m_smallImages = images; }
    const QList<QPixmap>& GetSmallImages() const { return m_smallImages; }

    // LVIR_BOUNDS, LVIR_ICON or LVIR_LABEL of a row; empty for a bad row.
    CRect GetItemRect(int row, int code) const;
    CRect GetSubItemRect(int row, int column) const;
    int HitTest(const QPoint& point) const;
    int GetTopIndex() const;
    int GetCountPerPage() const;
    BOOL EnsureVisible(int row, BOOL partialOK);
    int GetRowHeight() const;
    void SetRowHeight(int height);

    // Rows are painted by DrawItem.
    void SetOwnerDraw(bool on) { m_bOwnerDraw = on; }
    // LVS_SHOWSELALWAYS: the selection shows also while the list has no focus.
    void SetShowSelAlways(bool on) { m_bShowSelAlways = on; }
    bool IsShowSelAlways() const { return m_bShowSelAlways; }
    // LVS_EX_GRIDLINES: a line under every row and at the right edge of every column.
    void SetGridLines(bool on) { m_bGridLines = on; }
    bool IsGridLines() const { return m_bGridLines; }
    virtual void DrawItem(LPDRAWITEMSTRUCT item);

    QTreeWidgetItem* Row(int row) const;
    int RowOf(const QTreeWidgetItem* item) const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The grid lines of one row, over what the row drew.
    void DrawRowGridLines(QPainter* painter, int row) const;
    // The nearest window above the list that has a handle (0 for none), and a message to it.
    HWND NotifyTarget() const;
    LRESULT NotifyParent(UINT message, WPARAM wParam, LPARAM lParam) const;
    // Whether the keyboard focus is in the list (or one of its editors).
    bool HasFocusWithin() const;
    // The row counts as highlighted: drop-highlighted, or selected while the list has the
    // focus or shows its selection always.
    bool IsRowHighlighted(int row) const;
    // The small image of the row at the point, blended when highlighted; its width or 0.
    int DrawRowImage(QPainter* dc, int row, const QPoint& topLeft, bool highlighted) const;
    // The rectangle a row's highlight and focus frame cover: type 0 the label text (plus
    // two blanks, at most the label), 1 every column, 2 the row to 200 pixels past the
    // client's right edge, any other type the label rectangle.
    CRect HighlightRect(QPainter* dc, int row, int type) const;
    // DT_LEFT, DT_RIGHT or DT_CENTER for a column format.
    static UINT DrawTextAlignment(int format);
    // The visible row whose bounds hold the point and the column whose span (both ends
    // included) holds its x; -1 when none.
    int HitTestCell(const QPoint& point, int* column) const;
    // Scrolls the row into view, and the column to the left edge when its start lies
    // outside the client area; the cell's left and top and the column's width, or false
    // when there is no such cell.
    bool ScrollCellIntoView(int row, int column, QPoint& start, int& width);

private:
    CWindowHandle m_hWnd;
    QList<QPixmap> m_smallImages;
    bool m_bOwnerDraw = false;
    bool m_bShowSelAlways = false;
    bool m_bGridLines = false;
    int m_nRowHeight = 0;
};
