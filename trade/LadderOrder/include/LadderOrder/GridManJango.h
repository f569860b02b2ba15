#pragma once

#include "LadderGrid/GridManBase.h"
#include "platform/Export.h"

// The balance layout: the account's position balance in two columns beside the price,
// the sell half of the ladder on the left and the buy half on the right. Three title rows
// (a "Sell" / "Buy" band, the column titles, the market-price and input row) and a totals
// panel with the sums and the buttons that cancel a column, close one side's positions or
// switch the fixed-quote mode.
class KAVRA_EXPORT CGridManJango : public CGridManBase {
public:
    CGridManJango(ILadderControl* control, CInShowerMan* showerMan, CInHogaMan* hogaMan);

    void InitGrid(int reapply) override;
    void ApplyColors(int panel, int lastOnly) override;
    void ApplyProperties(CParseProperty* bag) override;
    void TrackDrag(int button, CCellXY* pressed, int x, int y) override;
    int OnCellAction(int button, CCellXY* pressed, int x, int y, int dragState, int single) override;
    void UpdateTotals() override;
    void UpdateOrderTotals() override;
    void DrawOrderPreview(CDC* dc) override;
    void ApplyGridColors() override;

private:
    void InitTitlePanel();
    void InitTotalsPanel();
    void ApplyFixedPanelColors();
    void ColorPriceRow(int panel, int row);
    // The cells of a row take the side of their half: sell left of the price, buy right.
    void FixRowSides(int panel, int row);
    int OnTitleAction(int button, int kind);
    int OnTotalsButton(int kind);
};
