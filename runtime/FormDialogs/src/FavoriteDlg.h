#pragma once

#include "MenuTreeDrag.h"
#include "OptionPage.h"

#include <QList>

class CFavoriteNode;
class CFavoriteStore;
class CTreeDropTarget;
class IMenuItemData;

// The favourites page of the options dialog ("My Favorities"): the full menu on the
// left, the user's own menu on the right. Screens are copied into groups of the user
// menu by dragging them or with the add button; groups are made, renamed (through the
// prompt dialog) and deleted, screens moved up and down. Every edit goes straight into
// the favourites store's nodes; the store is closed (saved when modified) when the
// page's window goes.
class KAVRA_EXPORT CFavoriteDlg : public COptionPage, public IControlParent {
public:
    enum { IDD = 21008 };

    explicit CFavoriteDlg(QWidget* parent);

    QTreeWidget* GetUserTree() const { return m_treeUser; }

    void OnAdd();
    void OnDelete();
    void OnUp();
    void OnDown();
    void OnNewGroup();
    void OnRename();

    void OnDropItem(QTreeWidget* sourceTree, QTreeWidgetItem* sourceItem, QTreeWidget* targetTree,
                    QTreeWidgetItem* targetItem) override;

protected:
    BOOL OnInitDialog() override;
    void OnDestroy() override;

private:
    void BuildControls();
    CFavoriteStore* Store() const;
    // The store with its modified flag set: every edit sets it first.
    CFavoriteStore* ModifiedStore() const;
    void AddScreen(const IMenuItemData* source, QTreeWidgetItem* target);
    // The list of nodes an item's children stand for: its node's children, the store's
    // top level for the root item; null for an item of no node.
    QList<CFavoriteNode*>* ChildList(QTreeWidgetItem* item) const;
    void Move(int step);

    QTreeWidget* m_treeUser = nullptr;
    CTreeDropTarget* m_pDropTarget = nullptr;
};
