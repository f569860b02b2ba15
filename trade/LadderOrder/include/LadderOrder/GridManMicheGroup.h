#pragma once

#include "LadderOrder/GridManMiche.h"

#include <QSet>

// The unfilled-orders layout for group orders: one click places the same order for every
// checked account of the account list, each with that account's own quantity. There are
// no balance and rate columns.
//
// Group new orders of the stock market would need a group request the ladder control
// cannot send; they are refused before the confirmation ("Group orders cannot be sent.")
// rather than confirmed and lost. MIT orders of the stop columns are plain records and go
// out like any other.
class KAVRA_EXPORT CGridManMicheGroup : public CGridManMiche {
public:
    CGridManMicheGroup(ILadderControl* control, CInShowerMan* showerMan, CInHogaMan* hogaMan);

    void ApplyProperties(CParseProperty* bag) override;
    int OnCellAction(int button, CCellXY* pressed, int x, int y, int dragState, int single) override;
    void PlaceOrder(CCellXY* cell, int click, int atMarket) override;
    void OnOrderAdded(CSet_Order* notice) override;
    void OnOrderChanged(CSet_Order* notice) override;
    int IsGroupOrder() override;
    int SubmitOrders() override;

private:
    int OnTotalsAction(int row, int kind);
    // Queued records that need the group request (new orders of market mode 1).
    QSet<const CSet_Order*> m_groupRequests;
};
