#pragma once

#include "ConditionWatch/ConditionTypes.h"
#include "ConditionWatch/Dictionary.h"
#include "platform/Export.h"

#include <QString>

class CSise;
class ConditionWatchManager;
namespace conditionwatch {
class CDataKeeper;
}

// One condition or signal item: a dictionary of text values (keys "ID", "Code",
// "ItemType", "TargetIndex", "LComparison", "MinValue", "RComparison", "MaxValue", the
// "__Disp" texts, "CodeName", "MovingScreen" and whatever a script adds) with its item
// and control type fixed at construction.
class KAVRA_EXPORT CDataBase {
public:
    CDataBase(typeItem itemType, typeControl controlType);
    virtual ~CDataBase();
    CDataBase(const CDataBase&) = delete;
    CDataBase& operator=(const CDataBase&) = delete;

    // The check run on every snapshot change of the item's code; 1 when the item fired.
    virtual int OnCheck(CSise* sise);

    QString GetID() const { return GetValue(QStringLiteral("ID")); }
    // n printed with "%05d".
    void SetID(int n);
    QString GetValue(const QString& key) const { return m_dict.Lookup(key); }
    void SetValue(const QString& key, const QString& value) { m_dict.SetAt(key, value); }
    typeItem GetItemType() const { return m_itemType; }
    typeControl GetControlType() const { return m_controlType; }
    void SetCSManager(ConditionWatchManager* manager) { m_pManager = manager; }
    ConditionWatchManager* GetCSManager() const { return m_pManager; }
    // The manager's store of this item's item and control type; null without a manager.
    conditionwatch::CDataKeeper* GetDataKeeper() const;

    // Clears d and copies every pair of the item into it.
    void CopyInfoToDict(CDictionary& d) const;
    // Sets every pair of d into the item; keys not in d are kept. Null does nothing.
    void UpdateDataFromDict(const CDictionary* d);
    const CDictionary& Dictionary() const { return m_dict; }

    // "S" 0, "I" 1, "F" 2, any other text -1 (exact, case-sensitive).
    static typeItem GetEnumItemType(const QString& text);
    // 0 "S", 1 "I", 2 "F", anything else the empty text.
    static QString GetStringItemType(int itemType);

protected:
    CDictionary m_dict;
    const typeItem m_itemType;
    const typeControl m_controlType;
    ConditionWatchManager* m_pManager = nullptr;
};

// A condition: fires once when the watched quote value of its code lies within its bounds,
// then stays stopped until it is started again.
class KAVRA_EXPORT CDataCondition : public CDataBase {
public:
    CDataCondition(typeItem itemType, typeControl controlType);
    ~CDataCondition() override;

    int OnCheck(CSise* sise) override;

    void GetLeftRightSign(typeSign& left, typeSign& right) const;
    void GetMinMaxValue(double& min, double& max) const;
    typeTargetIndex GetTargetIndex() const;
    // The snapshot value of the target index for the item's code; 0 without a snapshot.
    double GetTargetValue() const;
    // The snapshot's display text of the target index; empty without a snapshot.
    QString GetStringTargetValue() const;
    // The rounding tolerance 0.5 x 0.1^decimals.
    static double GetBojungValue(int decimals);
    static int Compare(double left, typeSign sign, double right, int decimals);
    // The rule as a sentence: "10,000 <= Price <= 12,000".
    QString GetContents() const;

    int GetRunning() const { return m_nRunning; }
    void SetRunning(int running) { m_nRunning = running; }
    QString GetFireTime() const { return m_strFireTime; }
    void SetFireTime(const QString& time) { m_strFireTime = time; }

private:
    // The snapshot of the item's code in its store; null when none.
    CSise* FindSise() const;

    int m_nRunning = 0;
    QString m_strFireTime;
};

// A signal item: a dictionary only; this library never makes one itself.
class KAVRA_EXPORT CDataSignal : public CDataBase {
public:
    using CDataBase::CDataBase;
};
