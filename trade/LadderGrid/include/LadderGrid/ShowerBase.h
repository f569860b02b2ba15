#pragma once

#include "LadderGrid/ShowerKey.h"
#include "platform/Export.h"
#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

#include <QString>

class CDNCell_Base;
class CInShowerMan;
class QPainter;

// A marker ("shower"): one of the user's own working orders, stops, MIT orders,
// conditional orders and their legs, time orders or balances, shown in the order cell of
// its price. The order cell sums the marker's seven counters per marker type; the marker
// paints its label, bracket or arrow into that cell.
//
// Types: 1 order, 2 stop, 3 MIT, 4 balance, 5 conditional order, 6 order with remaining
// quantity and count, 7 time order, 8 profit leg, 9 loss leg.
class KAVRA_EXPORT CShowerBase {
public:
    enum { COUNTERS = 7, LINKS = 10 };

    CShowerBase();
    virtual ~CShowerBase();
    CShowerBase(const CShowerBase&) = delete;
    CShowerBase& operator=(const CShowerBase&) = delete;

    virtual void Draw(QPainter* dc, const CRect& cell);
    // Called by an order cell after it removed the marker: the legs that share the
    // marker's key leave the registry too.
    virtual void DropLegs();

    void SetKeyType(int type, const QString& key);
    SHWKEYANDTYPE GetKeyType() const { return {m_strKey, m_nType}; }
    const QString& GetKey() const { return m_strKey; }
    int GetType() const { return m_nType; }
    void SetLink(int type, const QString& key);
    const SHWKEYANDTYPE& GetLink(int type) const;
    void SetCounter(int index, int value);
    int GetCounter(int index) const;
    void SetConditionKind(int kind) { m_nCondKind = kind; }
    int GetConditionKind() const { return m_nCondKind; }
    void SetDisplayText(const QString& text);
    const QString& GetDisplayText() const { return m_strText; }
    void SetCell(CDNCell_Base* cell) { m_pCell = cell; }
    CDNCell_Base* GetCell() const { return m_pCell; }
    void SetRecordValues(int a, int b)
    {
        m_nRecordA = a;
        m_nRecordB = b;
    }
    int GetRecordValueA() const { return m_nRecordA; }
    int GetRecordValueB() const { return m_nRecordB; }

    // The plain price text of the marker cell's row; 0 when the cell has no priced row.
    int PriceText(QString& text) const;
    // The registered marker named by links[index], null when none.
    CShowerBase* FindLinked(int index) const;
    // The registry the marker's cell reaches through its grid manager.
    CInShowerMan* Registry() const;

protected:
    // A label in the marker cell, aligned by the cell's side unless a format is given.
    void DrawLabel(QPainter* dc, const CRect& cell, const QString& text, COLORREF color, int sizeIndex = 0,
                   int weight = 0, int format = -1) const;
    COLORREF SideColor() const;

    QString m_strKey;
    int m_nType = 0;
    SHWKEYANDTYPE m_links[LINKS];
    int m_counters[COUNTERS] = {};
    QString m_strText;
    int m_nCondKind = 0;
    CDNCell_Base* m_pCell = nullptr;
    int m_nRecordA = 0;
    int m_nRecordB = 0;
};

// A working order; also the base of stops and conditional orders.
class KAVRA_EXPORT CShowerOrder : public CShowerBase {
public:
    void Draw(QPainter* dc, const CRect& cell) override;
    void SetParent(const QString& key, int type, int profit);
    int HasParent() const { return m_nHasParent; }
    const SHWKEYANDTYPE& GetParent() const { return m_parent; }
    int GetProfit() const { return m_nProfit; }

protected:
    SHWKEYANDTYPE m_parent;
    int m_nHasParent = 0;
    int m_nProfit = 1;
};

// A conditional order, and the profit and loss legs of an order.
class KAVRA_EXPORT CShowerCond : public CShowerOrder {
public:
    void Draw(QPainter* dc, const CRect& cell) override;
};

class KAVRA_EXPORT CShowerStop : public CShowerOrder {
public:
    void Draw(QPainter* dc, const CRect& cell) override;
    void SetRowDistance(int rows) { m_nRowDistance = rows; }
    int GetRowDistance() const { return m_nRowDistance; }
    void SetStopKind(int kind) { m_nStopKind = kind; }
    int GetStopKind() const { return m_nStopKind; }

private:
    int m_nRowDistance = 0;
    int m_nStopKind = 6;
};

class KAVRA_EXPORT CShowerMIT : public CShowerBase {
public:
    void Draw(QPainter* dc, const CRect& cell) override;
    void SetRowDistance(int rows) { m_nRowDistance = rows; }
    int GetRowDistance() const { return m_nRowDistance; }
    void SetMode(int mode) { m_nMode = mode; }
    int GetMode() const { return m_nMode; }

private:
    int m_nRowDistance = 0;
    int m_nMode = 1;
};

class KAVRA_EXPORT CShowerJan : public CShowerBase {
public:
    void Draw(QPainter* dc, const CRect& cell) override;
};

// A position balance: shown only as the balance cell's text.
class KAVRA_EXPORT CShowerJango : public CShowerBase {};

class KAVRA_EXPORT CShowerTime : public CShowerBase {
public:
    void Draw(QPainter* dc, const CRect& cell) override;
};
