#pragma once

#include "LadderGrid/InManBase.h"
#include "LadderGrid/ShowerKey.h"

#include <QHash>
#include <QString>
#include <QVector>

class CSet_Order;
class CDNCell_Base;
class CShowerBase;

// The registry of the order markers: one map per marker type from key to marker; it owns
// the markers. Values taken from the order record: the second quantity is the unmatched
// quantity, the count the reference quantity, the condition kind the conditional-order
// kind, the MIT mode the touch direction, and the two values kept for the grid manager
// the price type and the leg flag. A null record gives zeros.
class KAVRA_EXPORT CInShowerMan : public CInManBase {
public:
    enum { TYPES = 10 };

    CInShowerMan();
    ~CInShowerMan() override;
    void Reset() override { RemoveAll(); }

    CShowerBase* FindMarker(const QString& key, int type) const;
    CShowerBase* CreateMarker(const CSet_Order* record, int panel, int type, const QString& key,
                              const QString& text, int kind, int quantity, double price);
    CShowerBase* CreateMarkerAt(const CSet_Order* record, int panel, int type, const QString& key,
                                const QString& text, int kind, int quantity, int row);
    CShowerBase* CreateMitMarker(const CSet_Order* record, int panel, int type, const QString& key,
                                 const QString& text, int kind, int quantity, double price, double triggerPrice);
    CShowerBase* CreateStopMarker(const CSet_Order* record, int panel, int type, const QString& key,
                                  const QString& text, int kind, int quantity, double price, double stopPrice,
                                  int stopKind);
    void MoveMarker(int panel, const QString& key, int type, double price, int kind);
    void UpdateQuantity(const QString& key, int type, int quantity);
    // The set argument is not used.
    void RemoveMarker(int set, const QString& key, int type);
    void RemoveAll();

    // Sums past an int's range: each quantity is an int, and markers are many.
    void SumBySide(int pendingOnly, int type, long long& sumSide2, long long& sumSide1) const;
    int ListBySide(int type, QVector<SHWKEYANDTYPE>& list, int side) const;
    CShowerBase* NewestOrderMarker() const;
    int EdgeRow(int top, int kind) const;

    int Count(int type) const;

private:
    static CShowerBase* NewMarker(int type);
    CShowerBase* Register(CShowerBase* marker, const CSet_Order* record, int type, const QString& key,
                          const QString& text, CDNCell_Base* cell);

    QHash<QString, CShowerBase*> m_maps[TYPES];
};
