#pragma once

#include "LadderOrder/GridManCurPrice.h"

// The spread layout: the order book of a spread between two items. It keeps the
// current-price block and computes, row by row, the spread price (first leg minus second
// leg) and the quantity both legs can fill, with the legs' prices in the outer columns
// (kinds 21 and 22).
class KAVRA_EXPORT CGridManSpread : public CGridManCurPrice {
public:
    CGridManSpread(ILadderControl* control, CInShowerMan* showerMan, CInHogaMan* hogaMan);

    void InitGrid(int reapply) override;
    void ApplyColors(int panel, int lastOnly) override;
    int OnCellAction(int button, CCellXY* pressed, int x, int y, int dragState, int single) override;
    void ApplyGridColors() override;
    // The spread's totals panel keeps its own two rows: only the title cell of panel 0
    // follows the quote block (the current-price totals have no cells here).
    void UpdateTotals() override;
    // Row r pairs the first leg's row r with the second leg's mirror row 2 × depth − 1 − r,
    // so a sell level of the spread is the first leg's sell side against the second leg's
    // buy side. Nothing unless both legs and all three price panels exist.
    virtual void CombineLegs(CGridManBase* first, CGridManBase* second);
};
