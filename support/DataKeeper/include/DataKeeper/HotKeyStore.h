#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QList>
#include <QMap>
#include <QString>

class CMenuStore;
class IMenuItemData;
class QTreeWidget;

// The user's short keys: Ctrl with a letter (key names "A" to "Z") and F2 to F10 (key
// names "F2" to "F10"), each bound to a menu entry. Kept in "UserHotKeys.xml" of the
// user's folder as UTF-16 text lines "Ctrl+A<tab>[0101] Title" or "F5<tab>[0101] Title",
// which is what the main frame reads at start-up.
class KAVRA_EXPORT CHotKeyStore {
public:
    // The short-key table.
    void Clear() { m_bindings.clear(); }
    void Add(const QString& keyName, IMenuItemData* entry);
    IMenuItemData* Find(const QString& keyName) const { return m_bindings.value(keyName.toUpper()); }
    // Binds the key name to the entry; null unbinds it.
    void Bind(const QString& keyName, IMenuItemData* entry);
    QMap<QString, IMenuItemData*> GetBindings() const { return m_bindings; }

    // Reads the file, binding the screen numbers the menu knows; FALSE when it cannot be read.
    BOOL Load(const CMenuStore& menu, const QString& path = QString());
    BOOL Save(const QString& path = QString()) const;
    QString GetFilePath() const;

    // A root item "HotKey" (item data 0) with one child per key: item data the
    // virtual-key code (113-121 for F2-F10, 65-90 for the letters), texts as
    // "F5 : [0101] Title" / "Ctrl + B : " (unbound).
    void FillTree(QTreeWidget* tree) const;

    void SetModified(BOOL modified = TRUE) { m_modified = modified; }
    BOOL IsModified() const { return m_modified; }
    BOOL Close();

    // The key name of a virtual-key code ("A", "F5"); empty for other codes.
    static QString KeyNameOf(int virtualKey);

private:
    QMap<QString, IMenuItemData*> m_bindings;
    QString m_path;
    BOOL m_modified = FALSE;
};
