#pragma once

#include "platform/Export.h"

#include <QList>
#include <QStringList>

class CCtrlBase;
class IField;

// The bindable items of a control and the field bound to each (null when unbound); a
// container lists its children's records as children of its own.
class KAVRA_EXPORT CBindInfo {
public:
    CBindInfo() = default;
    // Deletes every child.
    virtual ~CBindInfo();
    CBindInfo(const CBindInfo&) = delete;
    CBindInfo& operator=(const CBindInfo&) = delete;

    // Deletes the children and empties the list.
    void ClearChildren();

    // The control whose items are listed.
    CCtrlBase* m_pOwner = nullptr;
    QStringList m_arrNames;
    // One entry per name.
    QList<IField*> m_arrFields;
    // Owned.
    QList<CBindInfo*> m_arrChildren;
};
