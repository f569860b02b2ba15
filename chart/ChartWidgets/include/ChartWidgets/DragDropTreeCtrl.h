#pragma once

#include "ChartWidgets/DropEffects.h"

#include "platform/Export.h"
#include "platform/WinGeometry.h"
#include "platform/Window.h"

#include <QIcon>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTreeWidget>

class QMimeData;

// The drag-and-drop tree and its drop target keep to the chart library's inline namespace,
// apart from the favourites pages' tree drop target of the same class name.
inline namespace ChartWidgetsTree {

using HTREEITEM = QTreeWidgetItem*;

// The drop side of CDragDropTreeCtrl: a drop copies the selected node of the source tree
// (named beforehand with SetShWndTreeCtrl: the drag itself carries no data), with its whole
// subtree, under the node highlighted in the target tree, or at its root level.
class KAVRA_EXPORT CTreeDropTarget : public QObject {
public:
    CTreeDropTarget();
    ~CTreeDropTarget() override;

    // Makes the tree accept drops; FALSE for none.
    BOOL Register(QTreeWidget* tree);
    void SetShWndTreeCtrl(HWND sourceTree) { m_hSourceTree = sourceTree; }

    // MK_SHIFT in the key state: DROPEFFECT_MOVE, else DROPEFFECT_COPY.
    virtual DWORD OnDragEnter(QWidget* window, const QMimeData* data, DWORD keyState, CPoint point);
    // Expands and highlights the node under the point and scrolls near the edges.
    virtual DWORD OnDragOver(QWidget* window, const QMimeData* data, DWORD keyState, CPoint point);
    virtual void OnDragLeave(QWidget* window);
    // Copies the source node; TRUE after a copy.
    virtual BOOL OnDrop(QWidget* window, const QMimeData* data, DWORD effect, CPoint point);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Copies a chain of siblings, each with its children, to the end of the parent's children.
    void AddItem(HTREEITEM source, HTREEITEM targetParent);
    void GetItemImages(HTREEITEM node, int& image, int& selectedImage) const;

    HWND m_hSourceTree = 0;
    QPointer<QTreeWidget> m_pSourceTree;
    QPointer<QTreeWidget> m_pTargetTree;
    HTREEITEM m_hCopyRoot = nullptr;
};

// A tree whose nodes are dragged into another tree of this class (or into another part of
// itself): the drop copies the node with its subtree, and with Shift held the drag moves it
// (the source node goes once the copy is made).
class KAVRA_EXPORT CDragDropTreeCtrl : public QTreeWidget, public IWindowProc {
public:
    // The item roles that hold a node's image numbers and its data.
    enum Role { ImageRole = Qt::UserRole + 1, SelectedImageRole, DataRole };

    explicit CDragDropTreeCtrl(QWidget* parent = nullptr);
    ~CDragDropTreeCtrl() override;

    HWND GetSafeHwnd() const { return m_hWnd; }
    CTreeDropTarget& DropTarget() { return m_dropTarget; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Note the order: the selected image before the image. Null for insertAfter appends.
    HTREEITEM AddItem(HTREEITEM parent, const QString& text, HTREEITEM insertAfter, int selectedImage, int image,
                      long data);
    // The pictures the image numbers stand for; empty for none.
    void SetImageList(const QList<QIcon>& images);
    const QList<QIcon>& GetImageList() const { return m_images; }
    // The node shown as the place of a drop (null for none).
    void SelectDropTarget(HTREEITEM item);
    HTREEITEM GetDropHilightItem() const { return m_hDropHilite; }

    int OnBegindrag(HTREEITEM item);

protected:
    // Runs the drag and answers its effect (DROPEFFECT_*).
    virtual DWORD DoDragDrop(QMimeData* data, DWORD allowedEffects);
    void startDrag(Qt::DropActions supportedActions) override;

private:
    CWindowHandle m_hWnd;
    CTreeDropTarget m_dropTarget;
    QList<QIcon> m_images;
    HTREEITEM m_hDropHilite = nullptr;
};

} // namespace ChartWidgetsTree
