#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class IMenuItemData;
class QTreeWidget;

// A node of the user's own menu: a group (empty id) or a screen.
class KAVRA_EXPORT CFavoriteNode {
public:
    const QString& GetID() const { return m_id; }
    void SetID(const QString& id) { m_id = id; }
    const QString& GetName() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }
    // "[id] name" for a screen, the name for a group.
    QString GetDisplayText() const;
    bool IsNameFixed() const { return m_fixedName; }
    void SetNameFixed(bool fixed) { m_fixedName = fixed; }
    CFavoriteNode* GetParent() const { return m_parent; }
    void SetParent(CFavoriteNode* parent) { m_parent = parent; }
    // The ordered children; the caller edits the list in place.
    QList<CFavoriteNode*>& GetChildren() { return m_children; }
    const QList<CFavoriteNode*>& GetChildren() const { return m_children; }
    // Takes id and name of a menu entry (a folder gives an empty id); null empties the node.
    void CopyFrom(const IMenuItemData* entry);
    void InitEmpty() { CopyFrom(nullptr); }

private:
    QString m_id;
    QString m_name;
    bool m_fixedName = false;
    CFavoriteNode* m_parent = nullptr;
    QList<CFavoriteNode*> m_children;
};

// The user's own menu, kept in "UserMenu.xml" of the user's private folder:
//   <UserMenu><Group name="..." fixed="0"><Screen id="0101" name="..."/></Group></UserMenu>
// The tree shows a root item "My Menu" without a node; its children are the groups.
class KAVRA_EXPORT CFavoriteStore {
public:
    CFavoriteStore();
    ~CFavoriteStore();

    // Replaces the user menu with the file's (an empty menu when it is missing; FALSE
    // and unchanged when it is broken).
    BOOL Load(const QString& path = QString());
    BOOL Save(const QString& path = QString()) const;
    QString GetFilePath() const;

    // The top-level groups.
    QList<CFavoriteNode*>& GetRoots() { return m_roots; }
    void FillTree(QTreeWidget* tree) const;

    // A new, empty node owned by the store (not yet placed anywhere).
    CFavoriteNode* CreateNode();
    // Frees a node the store made, with its children; the caller has taken it out of
    // its parent's list.
    void DeleteNode(CFavoriteNode* node);

    void SetModified(BOOL modified = TRUE) { m_modified = modified; }
    BOOL IsModified() const { return m_modified; }
    // Saves when modified; FALSE when that save fails.
    BOOL Close();

private:
    std::vector<std::unique_ptr<CFavoriteNode>> m_nodes;
    QList<CFavoriteNode*> m_roots;
    QString m_path;
    BOOL m_modified = FALSE;
};
