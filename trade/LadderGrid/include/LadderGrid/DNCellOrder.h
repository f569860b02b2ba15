#pragma once

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/ShowerKey.h"

#include <QVector>

// What an order cell offers the marker registry.
class KAVRA_EXPORT IDNCell_Order {
public:
    virtual ~IDNCell_Order();
    virtual void AddMarker(const QString& key, int type) = 0;
    virtual void RemoveMarker(const QString& key, int type) = 0;
    virtual void SetMarkerValue(const QString& key, int type, int value) = 0;
    virtual void AddMarkerValue(const QString& key, int type, int delta) = 0;
    virtual void RemoveAllMarkers() = 0;
};

// The cell of one price in an order column: keeps the keys and types of the markers shown
// there (the markers live in the registry) and the sums of their counters per type.
class KAVRA_EXPORT CDNCell_Order : public CDNCell_Base, public IDNCell_Order {
public:
    enum { TYPES = 10, COUNTERS = 7 };

    CDNCell_Order();
    DECLARE_DNCELL_CLASS()

    void Draw(QPainter* dc) override;
    void DrawExtras(QPainter* dc) override;
    QString GetText() const override;
    void OnRemoving() override;
    // The other cell's markers and counts, as data: the registry is reset with the panel.
    bool TakeValues(const CDNCell_Base& other) override;

    void AddMarker(const QString& key, int type) override;
    void RemoveMarker(const QString& key, int type) override;
    void SetMarkerValue(const QString& key, int type, int value) override;
    void AddMarkerValue(const QString& key, int type, int delta) override;
    void RemoveAllMarkers() override;

    const QVector<SHWKEYANDTYPE>& Markers() const { return m_markers; }
    long long GetOrderValue(int type, int index) const;
    void CopyMarkersTo(CDNCell_Order* target) const;

protected:
    void ShowCountInLinkedCell();

    QVector<SHWKEYANDTYPE> m_markers;
    // 64-bit: the orders at one price may hold more than an int's range between them.
    long long m_counters[TYPES][COUNTERS] = {};
};

// The balance cell: shows the position balance of its markers.
class KAVRA_EXPORT CDNCell_Jango : public CDNCell_Order {
public:
    DECLARE_DNCELL_CLASS()
    QString GetText() const override;
};
