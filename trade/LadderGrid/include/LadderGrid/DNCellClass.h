#pragma once

#include "platform/Export.h"

#include <QString>
#include <QStringList>

class CDNCell_Base;

// The class of a cell kind: its name and how to make one. A panel builds or replaces its
// cells from such a class (CDNCell_Hoga::Class(), or FromName("CDNCell_Hoga")).
class KAVRA_EXPORT CDNCellClass {
public:
    using Creator = CDNCell_Base* (*)();

    CDNCellClass(const char* name, Creator create) : m_lpszClassName(name), m_pfnCreateObject(create) {}

    // A new cell of this class, owned by the caller.
    CDNCell_Base* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
    const char* GetName() const { return m_lpszClassName; }

    // The class of that name among the cell kinds, null for any other name.
    static const CDNCellClass* FromName(const QString& name);
    // A new cell of the named class, null for an unknown name.
    static CDNCell_Base* Create(const QString& name);
    static QStringList Names();

    const char* m_lpszClassName;
    Creator m_pfnCreateObject;
};

// Each cell kind declares its class with this in its public section.
#define DECLARE_DNCELL_CLASS()                  \
    static const CDNCellClass* Class();         \
    const CDNCellClass* GetClass() const override;
