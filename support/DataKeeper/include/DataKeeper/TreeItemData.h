#pragma once

#include "platform/WinTypes.h"

#include <QTreeWidgetItem>
#include <QVariant>

// The item data of a tree item (a pointer or a number), kept in Qt::UserRole.
inline void SetTreeItemData(QTreeWidgetItem* item, DWORD_PTR data)
{
    item->setData(0, Qt::UserRole, QVariant::fromValue<qulonglong>(data));
}

inline DWORD_PTR GetTreeItemData(const QTreeWidgetItem* item)
{
    return item ? DWORD_PTR(item->data(0, Qt::UserRole).toULongLong()) : 0;
}

template <typename T>
T* GetTreeItemPointer(const QTreeWidgetItem* item)
{
    return reinterpret_cast<T*>(GetTreeItemData(item));
}
