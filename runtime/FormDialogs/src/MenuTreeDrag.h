#pragma once

#include "platform/Export.h"

#include <QObject>
#include <QPointer>
#include <QTreeWidget>

class QMimeData;
class QTreeWidgetItem;

// The owner of a drop target: told what was dropped where.
class IControlParent {
public:
    virtual void OnDropItem(QTreeWidget* sourceTree, QTreeWidgetItem* sourceItem, QTreeWidget* targetTree,
                            QTreeWidgetItem* targetItem) = 0;

protected:
    ~IControlParent() = default;
};

// The drag of a menu entry from the full-menu tree of an option page to the page's other
// tree. The dragged data names the source tree (and the process), so that a target
// accepts only drags from its own page's menu tree.
namespace MenuTreeDrag {

// The data of a drag from the tree.
KAVRA_EXPORT QMimeData* MimeFor(const QTreeWidget* sourceTree);
// Whether the data came from a drag of that very tree in this process.
KAVRA_EXPORT bool IsFromTree(const QMimeData* data, const QTreeWidget* sourceTree);
// Marks an item as the drop target (or clears the mark).
void SetDropHilite(QTreeWidgetItem* item, bool on);

} // namespace MenuTreeDrag

// The full-menu tree of an option page: dragging an item selects it, marks it and runs
// a drag that allows copy, move and link.
class CMenuDragTree : public QTreeWidget {
public:
    explicit CMenuDragTree(QWidget* parent);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
};

// Installed on the target tree of an option page: accepts drags that come from the
// page's own menu tree and hands each drop to the owner. Shift shows the move cursor;
// near an edge the tree scrolls.
class CTreeDropTarget : public QObject {
public:
    CTreeDropTarget(IControlParent* owner, QTreeWidget* sourceTree, QTreeWidget* targetTree);

    QTreeWidget* GetTargetTree() const { return m_pTargetTree; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Accepts(const QMimeData* data) const;
    void Hilite(QTreeWidgetItem* item);
    void AutoScroll(const QPoint& position);

    IControlParent* m_pOwner;
    QPointer<QTreeWidget> m_pSourceTree;
    QPointer<QTreeWidget> m_pTargetTree;
    QTreeWidgetItem* m_hHilite = nullptr;
};
