#pragma once

#include "ConditionWatch/ConditionTypes.h"
#include "platform/Export.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class CDataBase;
class CSise;

// Apart from support/DataKeeper (the data-object store): this is the condition watch's
// item store of one item type and control type.
namespace conditionwatch {

// The items of one item type and control type, by code in the order of adding, and the
// quote snapshot of each code. Owns both.
class KAVRA_EXPORT CDataKeeper {
public:
    CDataKeeper(typeItem itemType, typeControl controlType);
    virtual ~CDataKeeper();
    CDataKeeper(const CDataKeeper&) = delete;
    CDataKeeper& operator=(const CDataKeeper&) = delete;

    typeItem GetItemType() const { return m_itemType; }
    typeControl GetControlType() const { return m_controlType; }

    // Appends the item to its code's list; the snapshot of a new code is made with it
    // when withSise. True when the code was new.
    bool Add(CDataBase* item, bool withSise);
    // Takes the item out (not deleted); true when it was the last of its code, whose list
    // and snapshot are then gone.
    bool Remove(CDataBase* item);
    // Deletes every item and snapshot.
    void RemoveAll();

    CSise* GetSise(const QString& code) const { return m_mapSise.value(code); }
    const QList<CDataBase*> Items(const QString& code) const { return m_mapCode.value(code); }
    QStringList Codes() const { return m_mapCode.keys(); }
    // Appends the items of one code, or of all codes for an empty code.
    void Collect(const QString& code, QList<CDataBase*>& out) const;
    CDataBase* Find(const QString& id) const;

    // Runs OnCheck of every item of the code (in list order) whose ID is id, or of all of
    // them for an empty id.
    virtual void Check(const QString& code, const QString& id);

private:
    typeItem m_itemType;
    typeControl m_controlType;
    QHash<QString, QList<CDataBase*>> m_mapCode;
    QHash<QString, CSise*> m_mapSise;
};

} // namespace conditionwatch
