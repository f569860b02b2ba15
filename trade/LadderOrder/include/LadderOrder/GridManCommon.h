#pragma once

#include "LadderGrid/GridManBase.h"
#include "platform/Export.h"

// The common layout of the quote ladder: stop, order, count and volume columns on both
// sides of the price, a title row with the market-price buttons "MP" above, and a totals
// row with the "Cancel" and "Cancel all" buttons below.
class KAVRA_EXPORT CGridManCommon : public CGridManBase {
public:
    CGridManCommon(ILadderControl* control, CInShowerMan* showerMan, CInHogaMan* hogaMan);

    void InitGrid(int reapply) override;
    void ApplyColors(int panel, int lastOnly) override;
    // The base's theme pass loads the theme's colours, then applies ApplyColors(5, 0),
    // which colours every price row (ApplyColors(2, 0)) before the fixed panels.
    bool ThemePassColorsPriceRows() const override { return true; }
    void ApplyProperties(CParseProperty* bag) override;
    bool KeepsLayoutInBase() const override { return true; }
    int OnCellAction(int button, CCellXY* pressed, int x, int y, int dragState, int single) override;
    void UpdateTotals() override;

private:
    // The two 21-pixel rows of the title or totals panel, null without the panel.
    CGridPanelBase* BuildTwoRows(int index);
    void InitTitlePanel();
    void InitTotalsPanel();
    void ApplyFixedPanelColors();
    void ColorPriceRow(int panel, int row);
    int OnTitleRowAction(int button, int kind);
    int OnCancelButton(int kind);
};
