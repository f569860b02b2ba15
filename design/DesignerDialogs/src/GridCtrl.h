#pragma once

#include "GridItem.h"

#include "platform/Window.h"

#include <QBasicTimer>
#include <QColor>
#include <QList>
#include <QPixmap>
#include <QTableView>

#include <functional>
#include <memory>

class CGridModel;
class QLabel;
class CRecordInfo;
class IDataSource;

// Message posted to the grid when an in-place editor ends (wParam row, lParam column).
constexpr UINT WM_GRID_COMMITCELL = 30100;

// A report grid whose column 0 shows a tree (indentation, tree lines, expand boxes, an
// image per row) and whose other columns are editable cells. It carries request
// definitions: root rows "input" and "output", record rows below them and field rows
// below the records. Only the rows of items whose ancestors are all expanded are rows of
// the view; the tree owns every item.
class CGridCtrl : public QTableView, public IWindowProc {
public:
    class CTreeItem {
    public:
        virtual ~CTreeItem() { qDeleteAll(m_children); }
        QList<CTreeItem*> m_children;
        CTreeItem* m_pParent = nullptr;
        std::unique_ptr<CItemInfo> m_pInfo;
        int m_bCollapsed = 1;
        int m_nRowIndex = -1;
        int m_nIndent = 1;
        // Not -1: the item counts as having children even without any.
        int m_nChildMarker = -1;
    };

    explicit CGridCtrl(QWidget* parent = nullptr);
    ~CGridCtrl() override;

    HWND GetSafeHwnd() const { return m_hWnd; }
    // Adds a column at the end: caption, width in pixels, alignment of its texts.
    void InsertColumn(const QString& caption, int width, Qt::Alignment alignment = Qt::AlignLeft);
    int GetColumnCount() const;
    // The images rows show; one tree level is one image width.
    void SetImageList(const QList<QPixmap>& images);
    int GetImageWidth() const { return m_nImageWidth; }
    // The row shown drop-highlighted while a row is dragged; -1 when none.
    int GetDropTarget() const { return m_nDropTarget; }
    bool IsDragging() const { return m_bDragging; }

    // ---- tree
    CTreeItem* InsertRootItem(CItemInfo* info = nullptr);
    // Appends a child; with `show` its row appears at once (when the parent's row is shown
    // and expanded), else the parent is marked collapsed.
    CTreeItem* InsertChildItem(CTreeItem* parent, CItemInfo* info, bool show);
    void DeleteRootItem(CTreeItem* root);
    // Takes the item (and its rows) out of the tree; with `free` also deletes it.
    void RemoveTreeItem(CTreeItem* item, bool free);
    // Shows the children of a collapsed item below its row; the last row inserted (`row`
    // when nothing was).
    int ExpandItem(CTreeItem* item, int row);
    void ExpandAll(CTreeItem* item);
    void CollapseItem(CTreeItem* item);
    CTreeItem* GetTreeItem(int row) const;
    int GetRowOfItem(const CTreeItem* item) const;
    CTreeItem* GetParentItem(const CTreeItem* item) const { return item ? item->m_pParent : nullptr; }
    bool IsRootItem(const CTreeItem* item) const { return item && !item->m_pParent; }
    bool ItemHasChildren(const CTreeItem* item) const;
    bool IsCollapsed(const CTreeItem* item) const { return item && item->m_bCollapsed; }
    int GetIndent(const CTreeItem* item) const { return item ? item->m_nIndent : 0; }
    int GetChildCount(const CTreeItem* item) const { return item ? int(item->m_children.size()) : 0; }
    CItemInfo* GetItemInfo(const CTreeItem* item) const { return item ? item->m_pInfo.get() : nullptr; }
    void SetItemInfo(CTreeItem* item, CItemInfo* info);
    void SetChildMarker(CTreeItem* item, int marker);
    void RefreshRowIndices();
    const QList<CTreeItem*>& GetRootItems() const { return m_roots; }
    // The root item above an item (the item itself for a root).
    CTreeItem* GetRootOf(CTreeItem* item) const;
    // The view rows shown, and a row's text.
    int GetRowCount() const;
    QString GetRowText(int row, int column) const;
    // Writes a text into the row data and shows it.
    void SetRowText(int row, int column, const QString& text);
    int GetSelectedRow() const;
    void SelectRow(int row);
    int GetCurrentColumn() const { return m_nCurrentColumn; }
    void SetCurrentColumn(int column);
    // Editing is allowed unless the row is "input", "output" or "record", or the cell is
    // column 0 of a "field" row.
    bool IsCellEditable(int row, int column) const;
    // Starts the in-place edit (a drop-down list for list cells) of a cell.
    void EditCell(int row, int column);
    // The grid's own Enter: the owner's list or the edit of the current cell of the
    // selected row; false when it leaves the key to the dialog.
    bool TranslateEnterKey();
    void SetDataSource(IDataSource* source) { m_pDataSource = source; }
    IDataSource* GetDataSource() const { return m_pDataSource; }
    // The record a record row stands for in a data source's definition: its root's list
    // ("input"/"output") at its child marker; null for other rows.
    CRecordInfo* RecordOfItem(CTreeItem* item, IDataSource* source) const;

    // Moves the drag source row's item to just after the target within the same parent,
    // and the field in its record alike. Only field-level rows of the same record move;
    // false when anything rules the move out (nothing changes then).
    bool DropRow(int sourceRow, int targetRow);

    // Called with the end of every in-place edit: the row, the column and the text (null
    // after Escape).
    std::function<void(int row, int column, const QString* text)> m_onEndLabelEdit;

    // ---- IWindowProc
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- hooks
    virtual CItemInfo* CloneItemInfo(const CItemInfo* info) { return nullptr; }
    virtual int GetItemImage(const CTreeItem* item) const { return 0; }
    virtual QColor GetFocusCellColor() const { return QColor(192, 0, 0); }
    // Stores an edited text in the row data and shows it.
    virtual void OnCellTextChanged(CTreeItem* item, int row, int column, const QString& text);
    // A click on a cell (not on an expand box); the base edits it.
    virtual void OnCellClicked(int row, int column);
    virtual bool CanExpand(CTreeItem*, int) { return true; }
    virtual void AfterExpand(CTreeItem*, int) {}
    virtual bool CanCollapse(CTreeItem*) { return true; }
    virtual void AfterCollapse(CTreeItem*) {}
    virtual bool CanDeleteItem(CTreeItem*, int) { return true; }
    virtual void OnMultiplyKey(CTreeItem*, int) {}
    virtual void OnSubtractKey(CTreeItem*, int) {}
    virtual void OnAddKey(CTreeItem*, int) {}
    virtual bool OnEnterKey() { return false; }
    virtual bool OnLeftClickItem(int row, int column) { return true; }
    virtual bool OnRightClickItem(int row, int column) { return true; }
    // The image that follows the cursor while a row is dragged: the row's image and its
    // column-0 text on the window colour. No image, no drag.
    virtual QPixmap MakeDragImage(int row);
    // The in-place editor of a cell ended (message 30100).
    virtual void OnCommitCellMessage(int row, int column) {}

    // The expand box of a row in view coordinates (empty without children).
    QRect ExpandBoxRect(int row) const;
    const QList<QPixmap>& Images() const { return m_images; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    // Toggles an item's expansion through the hooks; whether it changed.
    bool ToggleItem(CTreeItem* item, int row);

private:
    friend class CGridDelegate;
    void InsertRows(int at, const QList<CTreeItem*>& items);
    void RemoveRows(int at, int count);
    // The number of shown rows below a row that belong to its item's subtree.
    int ShownDescendants(int row) const;
    static void MarkCollapsed(CTreeItem* item);
    void EndDrag();

    CGridModel* m_pModel = nullptr;
    QList<CTreeItem*> m_roots;
    QList<QPixmap> m_images;
    int m_nImageWidth = 16;
    int m_nImageHeight = 16;
    int m_nCurrentColumn = -1;
    int m_nDragSource = -1;
    int m_nDropTarget = -1;
    int m_bDragging = 0;
    QPoint m_pressPoint;
    QPoint m_dragPoint;
    // The drag image following the cursor, and the timer that scrolls near the edges and
    // opens a collapsed target.
    QLabel* m_pDragImage = nullptr;
    QBasicTimer m_dragTimer;
    IDataSource* m_pDataSource = nullptr;
    CWindowHandle m_hWnd;
};
