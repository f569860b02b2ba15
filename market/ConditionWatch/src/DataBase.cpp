/*
 * The common part of a condition item: its two types and a dictionary of named text values, which
 * is also the form in which it is saved and loaded.
 */
#include "ConditionWatch/DataBase.h"

#include "ConditionWatch/ConditionWatchManager.h"

CDataBase::CDataBase(typeItem itemType, typeControl controlType)
    : m_itemType(itemType)
    , m_controlType(controlType)
{
}

CDataBase::~CDataBase() = default;

int CDataBase::OnCheck(CSise*)
{
    return 0;
}

void CDataBase::SetID(int n)
{
    // Pads to five digits: 42 becomes 00042, while 123456 stays whole.
    SetValue(QStringLiteral("ID"), QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0')));
}

conditionwatch::CDataKeeper* CDataBase::GetDataKeeper() const
{
    return m_pManager ? m_pManager->GetDataKeeper(m_itemType, m_controlType) : nullptr;
}

void CDataBase::CopyInfoToDict(CDictionary& d) const
{
    d.RemoveAll();
    d.Copy(m_dict);
}

void CDataBase::UpdateDataFromDict(const CDictionary* d)
{
    // Values in d replace those with the same key; other keys of the item stay.
    if (d)
        m_dict.Merge(*d);
}

typeItem CDataBase::GetEnumItemType(const QString& text)
{
    if (text == QLatin1String("S"))
        return typeItemStock;
    if (text == QLatin1String("I"))
        return typeItemIndex;
    if (text == QLatin1String("F"))
        return typeItemFutures;
    // Unknown text ends up here, and GetStringItemType gives an empty text for this type.
    return typeItemAll;
}

QString CDataBase::GetStringItemType(int itemType)
{
    switch (itemType) {
    case typeItemStock:
        return QStringLiteral("S");
    case typeItemIndex:
        return QStringLiteral("I");
    case typeItemFutures:
        return QStringLiteral("F");
    default:
        return {};
    }
}
