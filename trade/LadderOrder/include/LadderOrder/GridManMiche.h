#pragma once

#include "LadderGrid/GridManBase.h"
#include "platform/Export.h"

// The unfilled-orders layout: the order ladder built around the customer's working orders.
// An "X" cell beside each side's order column cancels that row's orders, a rate column
// stands beside the price, the stop-remaining columns have their own inputs and cancel
// buttons, and panels 1 and 3 collect the orders whose prices were scrolled out of view,
// one row per price. It also reports the three alert prices (event 150).
class KAVRA_EXPORT CGridManMiche : public CGridManBase {
public:
    CGridManMiche(ILadderControl* control, CInShowerMan* showerMan, CInHogaMan* hogaMan);

    void InitGrid(int reapply) override;
    void ApplyColors(int panel, int lastOnly) override;
    void ApplyProperties(CParseProperty* bag) override;
    int OnCellAction(int button, CCellXY* pressed, int x, int y, int dragState, int single) override;
    void UpdateTotals() override;
    void OnOrderAdded(CSet_Order* notice) override;
    void OnOrderChanged(CSet_Order* notice) override;
    void OnOrderRemoved(CSet_Order* notice) override;
    void OnPanelScrolled(int panel, int oldFirst, int newFirst, int oldLast, int newLast) override;
    void OnOrdersChanged() override;

    void CopyOrdersToPanel(int kind, int fromRow, int toRow, int panel);
    void RemoveOrdersFromPanel(int kind, int otherKind, int fromRow, int toRow, int panel);
    // The first row of the panel whose price cell shows exactly the text, else -1.
    int FindPanelRow(int panel, const QString& priceText) const;
    void CopyCellMarkers(const CCellXY& source, const CCellXY& target);

protected:
    int SubType() const;
    // Title rows and "X" cells shared with the group layout.
    int OnTitleRowAction(int button, int kind);
    int CancelLastLinked(CCellXY* pressed);
    int OnMarketButton(CCellXY* pressed, int kind, int dragState, int single, bool askFirst);
    int CancelAllColumns();

private:
    void InitTitlePanel();
    void InitTotalsPanel();
    void ApplyFixedPanelColors();
    void ColorOrderRow(int panel, int row);
    int OnTotalsAction(int row, int kind);
};
