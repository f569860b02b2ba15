#pragma once

#include "ChartDialogs/Dialog.h"

#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

// What a picker pane asks of the objects page when the user picks an item: the object kind,
// the item's class code, its name, the screen point of a drop (-1, -1 without one: the page
// places the object by its kind) and 1 for an item of the user's own libraries.
using AddChartObjectRequest = std::function<void(int kind, int code, const QString& name, int x, int y, int user)>;

// A picker pane of the objects page: a borderless child dialog in one folder of the page's
// outlook bar holding one control (a tree, or the strategies' list) filled from the item
// libraries of the chart folders. Double-clicking an item, or dragging it onto the page's
// object tree (control 29009), asks the page to add it; the pane never touches the chart.
//
// The owner sets the folders, the screen number, the FX marker, the owner page and the add
// request, then makes the window (CreatePane) and fills it (FillPane) when its folder opens;
// a fill runs only while the control is empty, so reopening a folder changes nothing. A pane
// whose window was never made reads nothing and reacts to nothing. Escape and Enter end in
// the pane.
class KAVRA_EXPORT CConfigSubObjPane : public CDialog {
public:
    ~CConfigSubObjPane() override;

    void SetOwnerPage(QWidget* page) { m_pOwnerPage = page; }
    QWidget* GetOwnerPage() const { return m_pOwnerPage; }
    void SetAddChartObject(AddChartObjectRequest request) { m_addChartObject = std::move(request); }
    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& trNumber) { m_strChtTRNumber = trNumber; }
    // -1 for a chart that is no FX chart; 0 or 1 hide the volume-based groups and items.
    void SetFX_Order_Chart(int fxOrderChart) { m_nFXOrderChart = fxOrderChart; }

    // Makes the window from the pane's template (the library's own) as a child of parent.
    BOOL CreatePane(QWidget* parent);
    // Fills the control from the libraries while it holds no item (firstFill 1: with the
    // sunken edge); nothing before the window is made.
    virtual void FillPane(int firstFill) = 0;
    virtual int GetItemCount() const = 0;
    // The control's background and text colours (COLORREF).
    virtual void SetControlColors(COLORREF background, COLORREF text) = 0;

    // A drag of an item runs from its start until the left button is released anywhere.
    bool IsDragging() const { return m_bDragging != 0; }
    // The cursor shown while dragging (IDCUR_PICKER_DRAG), 0 while not.
    UINT GetDragCursor() const { return m_nDragCursor; }
    // The picture that follows the pointer while dragging; null while none.
    QLabel* GetDragImage() const;
    void DeleteDragImage();

    BOOL OnInitDialog() override;
    void OnDestroy() override;

protected:
    // Where the drag picture is shown: over the whole desktop, or inside the owner page.
    enum class DragLock { Desktop, OwnerPage };

    CConfigSubObjPane(UINT templateId, DragLock lock);

    // Binds the template's control to the pane's own and returns it.
    virtual QWidget* BindControl() = 0;
    QWidget* Control() const { return m_pControl; }
    // init TRUE records the control's edges and margins for the pane class; FALSE lays the
    // control out by them.
    void ResizeControls(BOOL init);
    void AddChartObject(int kind, int code, const QString& name, int x, int y, int user) const;

    // Starts dragging an item shown by its text: the pointer at global, hotSpot the pointer's
    // place in the item's text. The pane holds the mouse until the button is released.
    void StartDrag(const QString& text, const QPoint& hotSpot, const QPoint& global);
    // Whether a dragged item is recorded, and forgetting it after the drop.
    virtual bool HasDragItem() const = 0;
    virtual void ClearDragItem() = 0;
    // The dragged item dropped on the objects page's tree at the global point.
    virtual void OnDropItem(const QPoint& global) = 0;

    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
    int m_nFXOrderChart = -1;

private:
    void CreateTextDragImage(const QString& text);
    void MoveDragImage(const QPoint& global);
    // The window under the pointer is the object tree of the page (a tree with id 29009
    // outside this pane).
    bool IsDropTarget(const QPoint& global) const;

    DragLock m_lock;
    QPointer<QWidget> m_pOwnerPage;
    AddChartObjectRequest m_addChartObject;
    QWidget* m_pControl = nullptr;
    QPointer<QLabel> m_pDragImage;
    QPixmap m_dragBitmap;
    QPoint m_ptHotSpot;
    int m_bDragging = 0;
    UINT m_nDragCursor = 0;
};

// A picker pane whose control is a tree (control 28019): groups at the top, items below.
// Items carry their library name as text and one integer of item data.
class KAVRA_EXPORT CConfigSubObjTreePane : public CConfigSubObjPane {
public:
    QTreeWidget* GetTreeCtrl() const { return m_pTree; }
    // Fills the tree while it is empty: groups in their order, items sorted by text within a
    // group (except the market pane's).
    void InitTreeItems(int firstFill);
    void FillPane(int firstFill) override { InitTreeItems(firstFill); }
    int GetItemCount() const override;
    void SetControlColors(COLORREF background, COLORREF text) override;
    // Collapses the groups, then opens the group of the first item whose text is name (letter
    // case included), selects it and scrolls it into view. The search walks the groups in
    // order; an empty group ends it unless the pane steps over empty groups.
    void SelectPaneItem(const QString& name);

    // An item's data (0 when it has none, as a group without data).
    static int ItemData(const QTreeWidgetItem* item);

protected:
    CConfigSubObjTreePane(UINT templateId, DragLock lock);

    // Puts the pane's groups and items into the empty tree.
    virtual void FillTree() = 0;
    // Asks for the addition of an item (a child of a group): x and y the drop point or -1.
    virtual void AddItem(QTreeWidgetItem* item, int x, int y) = 0;
    virtual bool SortsItems() const { return true; }
    virtual bool StepsOverEmptyGroups() const { return false; }

    QTreeWidgetItem* InsertGroup(const QString& title);
    QTreeWidgetItem* InsertGroup(const QString& title, int data);
    QTreeWidgetItem* InsertItem(QTreeWidgetItem* group, const QString& text, int data);

    QWidget* BindControl() override;
    bool HasDragItem() const override { return m_hDragItem != nullptr; }
    void ClearDragItem() override { m_hDragItem = nullptr; }
    void OnDropItem(const QPoint& global) override;

private:
    void OnDblclkTree();
    void OnBeginDragTree(const QPoint& press);
    void SortItems();

    QTreeWidget* m_pTree = nullptr;
    QTreeWidgetItem* m_hDragItem = nullptr;
};
