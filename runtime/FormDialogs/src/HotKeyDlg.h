#pragma once

#include "MenuTreeDrag.h"
#include "OptionPage.h"

class CHotKeyStore;
class CTreeDropTarget;
class IMenuItemData;

// The hot-key page of the options dialog ("Hotkey"): the full menu on the left, the
// short keys (Ctrl with a letter, F2 to F10) on the right. A screen is bound to a key
// by dragging it onto the key or with the add button, and unbound with the delete
// button. The bindings go to the hot-key store, which is closed (saved when modified)
// when the page's window goes.
class KAVRA_EXPORT CHotKeyDlg : public COptionPage, public IControlParent {
public:
    enum { IDD = 21009 };

    explicit CHotKeyDlg(QWidget* parent);

    QTreeWidget* GetKeyTree() const { return m_treeKeys; }

    void OnAdd();
    void OnDelete();

    void OnDropItem(QTreeWidget* sourceTree, QTreeWidgetItem* sourceItem, QTreeWidget* targetTree,
                    QTreeWidgetItem* targetItem) override;

    // The text of a key's item: "Ctrl + B : [0101] Quote", "F5 : " (unbound); empty for a
    // code that is neither a letter nor F2 to F10.
    static QString KeyItemText(int virtualKey, const IMenuItemData* entry);

protected:
    BOOL OnInitDialog() override;
    void OnDestroy() override;

private:
    void BuildControls();
    CHotKeyStore* Store() const;
    // The store with its modified flag set: every edit sets it first.
    CHotKeyStore* ModifiedStore() const;
    // Binds the entry to the key of the item; false when the entry or the key cannot be bound.
    bool Bind(const IMenuItemData* source, QTreeWidgetItem* target);

    QTreeWidget* m_treeKeys = nullptr;
    CTreeDropTarget* m_pDropTarget = nullptr;
};
