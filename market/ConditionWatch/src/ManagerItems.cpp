// The manager's item set: adding, removing, starting and stopping, queries, and the
// script's dictionary edits.
#include "ConditionWatch/ConditionWatchManager.h"

#include "ConditionWatch/DataBase.h"
#include "ConditionWatch/Sise.h"

namespace {

// A dictionary a script may store: nothing in it that the text form cannot carry back
// (a "," inside a value reads back as a pair without key), and a known item type.
bool acceptableDict(const CDictionary& dict, bool itemTypeRequired)
{
    for (auto it = dict.Map().cbegin(); it != dict.Map().cend(); ++it)
        if (it.key().isEmpty() || !CDictionary::IsStorableText(it.key()) || !CDictionary::IsStorableText(it.value()))
            return false;
    if (!itemTypeRequired && !dict.Contains(QStringLiteral("ItemType")))
        return true;
    return CDataBase::GetEnumItemType(dict.Lookup(QStringLiteral("ItemType"))) != typeItemAll;
}

} // namespace

conditionwatch::CDataKeeper* ConditionWatchManager::GetDataKeeper(int itemType, int controlType) const
{
    if (itemType < 0 || itemType >= kItemTypeCount || controlType < 0 || controlType >= kControlTypeCount)
        return nullptr;
    return m_keepers[itemType][controlType].get();
}

bool ConditionWatchManager::AddData(CDataBase* item, int sendRequest, int newId)
{
    if (!item || item->GetValue(QStringLiteral("Code")).isEmpty())
        return false;
    conditionwatch::CDataKeeper* keeper = GetDataKeeper(item->GetItemType(), item->GetControlType());
    if (!keeper)
        return false;
    if (newId)
        item->SetID(GetSeq());
    item->SetCSManager(this);
    const QString code = item->GetValue(QStringLiteral("Code"));
    if (item->GetControlType() == typeControlCondition) {
        keeper->Add(item, true);
        if (keeper->GetSise(code)->GetRequested())
            keeper->Check(code, item->GetID());
        else if (sendRequest)
            SendData(item->GetItemType(), code);
    } else {
        keeper->Add(item, false);
    }
    SendEventToControl(QStringLiteral("ADDROW"), item);
    WriteDict();
    return true;
}

void ConditionWatchManager::RemoveData(const QStringList& ids)
{
    for (const QString& id : ids) {
        CDataBase* item = GetDataFromID(id);
        if (!item)
            continue;
        conditionwatch::CDataKeeper* keeper = GetDataKeeper(item->GetItemType(), item->GetControlType());
        if (keeper->Remove(item) && item->GetControlType() == typeControlCondition)
            DoUnRegister(item->GetItemType(), item->GetValue(QStringLiteral("Code")));
        delete item;
    }
    QStringList removed = ids;
    SendEventToAllControl(typeControlCondition, QStringLiteral("REMOVEROWS"), &removed);
    WriteDict();
}

void ConditionWatchManager::RemoveAllData()
{
    for (auto& keepers : m_keepers)
        for (auto& keeper : keepers)
            if (keeper)
                keeper->RemoveAll();
}

void ConditionWatchManager::RunData(const QStringList& ids, int run)
{
    for (const QString& id : ids) {
        auto* item = dynamic_cast<CDataCondition*>(GetDataFromID(id));
        if (!item || item->GetControlType() != typeControlCondition)
            continue;
        item->SetRunning(run);
        if (run == 1) {
            item->SetFireTime(QString());
            if (conditionwatch::CDataKeeper* keeper = item->GetDataKeeper())
                keeper->Check(item->GetValue(QStringLiteral("Code")), id);
        }
        SendEventToAllControl(typeControlCondition, QStringLiteral("UPDATEROW"), item);
    }
}

void ConditionWatchManager::RunAllData(int run)
{
    QList<CDataBase*> items;
    GetData(typeItemAll, typeControlCondition, QString(), items);
    QStringList ids;
    for (CDataBase* item : std::as_const(items))
        ids.append(item->GetID());
    RunData(ids, run);
}

CDataBase* ConditionWatchManager::GetDataFromID(const QString& id) const
{
    for (int item = 0; item < kItemTypeCount; ++item)
        for (int control = 0; control < kControlTypeCount; ++control)
            if (CDataBase* found = m_keepers[item][control]->Find(id))
                return found;
    return nullptr;
}

void ConditionWatchManager::GetData(int itemType, int controlType, const QString& code,
                                    QList<CDataBase*>& items) const
{
    for (int item = 0; item < kItemTypeCount; ++item)
        if (itemType == typeItemAll || itemType == item)
            if (const conditionwatch::CDataKeeper* keeper = GetDataKeeper(item, controlType))
                keeper->Collect(code, items);
}

void ConditionWatchManager::GetAllData(QList<CDataBase*>& items) const
{
    GetData(typeItemAll, typeControlCondition, QString(), items);
}

void ConditionWatchManager::GetAllCode(int itemType, QStringList& codes) const
{
    codes.clear();
    if (const conditionwatch::CDataKeeper* keeper = GetDataKeeper(itemType, typeControlCondition))
        codes = keeper->Codes();
}

int ConditionWatchManager::GetMaxSeq(const QList<CDataBase*>& items)
{
    int highest = 0;
    for (const CDataBase* item : items)
        highest = std::max(highest, item->GetID().toInt());
    return highest;
}

CSise* ConditionWatchManager::GetSise(int itemType, int controlType, const QString& code) const
{
    const conditionwatch::CDataKeeper* keeper = GetDataKeeper(itemType, controlType);
    return keeper ? keeper->GetSise(code) : nullptr;
}

bool ConditionWatchManager::AddDictString(const QString& line, int sendRequest, int newId)
{
    CDictionary dict;
    dict.FromString(line);
    if (!acceptableDict(dict, true))
        return false;
    auto* item = new CDataCondition(CDataBase::GetEnumItemType(dict.Lookup(QStringLiteral("ItemType"))),
                                    typeControlCondition);
    item->SetCSManager(this);
    item->UpdateDataFromDict(&dict);
    if (AddData(item, sendRequest, newId))
        return true;
    delete item;
    return false;
}

bool ConditionWatchManager::ModifyDictString(const QString& line)
{
    CDictionary dict;
    dict.FromString(line);
    if (!acceptableDict(dict, false))
        return false;
    CDataBase* item = GetDataFromID(dict.Lookup(QStringLiteral("ID")));
    if (!item)
        return false;
    item->UpdateDataFromDict(&dict);
    SendEventToAllControl(item->GetControlType(), QStringLiteral("UPDATEROW"), item);
    WriteDict();
    return true;
}
