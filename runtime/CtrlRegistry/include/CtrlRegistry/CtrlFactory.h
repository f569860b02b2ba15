#pragma once

#include "CtrlRegistry/CtrlInfo.h"
#include "platform/Export.h"

#include <QHash>
#include <QList>
#include <QString>

class ITypeImpl;

// The control registry: turns a type id into a control made by the library the registry
// file names for it. The file (Memory value "File::CtrlRegistry") is read once, when this
// library is loaded, so that value and "Directory::Bin" must be set before; the root's
// child elements are categories, their child elements the entries (CCtrlInfo).
//
// A control made here is freed with DestroyControlFromFactory and the same type id, before
// the registry is cleared or unloaded.
class KAVRA_EXPORT CCtrlFactory {
public:
    CCtrlFactory();
    virtual ~CCtrlFactory();
    CCtrlFactory(const CCtrlFactory&) = delete;
    CCtrlFactory& operator=(const CCtrlFactory&) = delete;

    // Reads the registry file into the registry; 1 when the file was opened and parsed.
    static int Load();
    // A new control of that type id carrying the id as its tag, or null (logged).
    static ITypeImpl* CreateControlFromFactory(const QString& typeId);
    static void DestroyControlFromFactory(const QString& typeId, ITypeImpl* control);
    // Every entry in file order, duplicates included (the designer's palette).
    static const QList<CCtrlInfo*>* GetCtrlFactoryArray();
    // Deletes every entry (releasing its module) and empties the registry.
    static void ClearMemory();

    // The one registry, built when the library is loaded.
    static CCtrlFactory m_xCtrlFactory;
    // 1 once the file has been read, whatever the outcome.
    static int m_bLoad;

private:
    QHash<QString, CCtrlInfo*> m_mapTypeId;
    QList<CCtrlInfo*> m_arrCtrlInfo;
};
