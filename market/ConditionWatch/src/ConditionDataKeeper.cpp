/*
 * Keeps condition items grouped by code and owns them, together with a CSise per code where one
 * was asked for. Add and Remove report when a code arrives or leaves, and Check passes the code's
 * CSise to its items.
 */
#include "ConditionWatch/ConditionDataKeeper.h"

#include "ConditionWatch/DataBase.h"
#include "ConditionWatch/Sise.h"

namespace conditionwatch {

CDataKeeper::CDataKeeper(typeItem itemType, typeControl controlType)
    : m_itemType(itemType)
    , m_controlType(controlType)
{
}

CDataKeeper::~CDataKeeper()
{
    RemoveAll();
}

bool CDataKeeper::Add(CDataBase* item, bool withSise)
{
    // The group comes from the Code value at this moment, so it must be set before the item is
    // added.
    const QString code = item->GetValue(QStringLiteral("Code"));
    auto it = m_mapCode.find(code);
    const bool isNew = it == m_mapCode.end();
    if (isNew) {
        // The CSise is made with the first item of a code; later items share it, and their
        // withSise has no effect.
        it = m_mapCode.insert(code, {});
        if (withSise)
            m_mapSise.insert(code, new CSise(m_itemType, code));
    }
    it->append(item);
    return isNew;
}

// Hands the item back undeleted. True means its code went with it; false means that other items
// remain or that the item was not found.
bool CDataKeeper::Remove(CDataBase* item)
{
    for (auto it = m_mapCode.begin(); it != m_mapCode.end(); ++it) {
        if (!it->removeOne(item))
            continue;
        if (!it->isEmpty())
            return false;
        // The key is read through the iterator, so this must come before the erase.
        delete m_mapSise.take(it.key());
        m_mapCode.erase(it);
        return true;
    }
    return false;
}

void CDataKeeper::RemoveAll()
{
    for (const QList<CDataBase*>& items : std::as_const(m_mapCode))
        qDeleteAll(items);
    m_mapCode.clear();
    qDeleteAll(m_mapSise);
    m_mapSise.clear();
}

void CDataKeeper::Collect(const QString& code, QList<CDataBase*>& out) const
{
    // Appends to out without clearing it; an empty code means the items of every code.
    if (!code.isEmpty()) {
        out += m_mapCode.value(code);
        return;
    }
    for (const QList<CDataBase*>& items : m_mapCode)
        out += items;
}

CDataBase* CDataKeeper::Find(const QString& id) const
{
    for (const QList<CDataBase*>& items : m_mapCode)
        for (CDataBase* item : items)
            if (item->GetID() == id)
                return item;
    return nullptr;
}

void CDataKeeper::Check(const QString& code, const QString& id)
{
    CSise* sise = m_mapSise.value(code);
    // An item may fire and the controls may react while the list is walked: walk a copy.
    const QList<CDataBase*> items = m_mapCode.value(code);
    for (CDataBase* item : items)
        if (id.isEmpty() || item->GetID() == id)
            item->OnCheck(sise);
}

} // namespace conditionwatch
