#pragma once

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/ShowerKey.h"

#include <QVector>

// A push button of the title and input rows.
class KAVRA_EXPORT CDNCell_Button : public CDNCell_Base {
public:
    CDNCell_Button();
    DECLARE_DNCELL_CLASS()

    void Draw(QPainter* dc) override;
};

// The cancel button beside an order cell: shows the number of the linked cell's markers.
class KAVRA_EXPORT CDNCell_X : public CDNCell_Button {
public:
    CDNCell_X();
    DECLARE_DNCELL_CLASS()

    void Draw(QPainter* dc) override;
    void OnRemoving() override;
    // Ends the link chain: only stores the address (links are made from the order cell).
    void LinkTo(const CCellXY& address) override;

    // The marker list of the linked order cell, null without a link.
    const QVector<SHWKEYANDTYPE>* LinkedMarkers() const;
    // The last entry of that list, or an empty key and type 0.
    SHWKEYANDTYPE LastLinkedMarker() const;
};
