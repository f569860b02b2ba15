#pragma once

#include "LadderGrid/GridManBase.h"
#include "ResourceStore/ColorRes.h"
#include "platform/Export.h"

#include <initializer_list>

class CInHogaManCurPrice;

// The current-price layout: an order-book board. In layout modes 0 and 1 the price panel
// is a fixed block of 2 × depth rows (sell levels above buy levels) sized to fit the
// window; mode 2 turns it back into a scrolling price ladder. It places no orders: a click
// on a price is reported to the screen (event 102).
class KAVRA_EXPORT CGridManCurPrice : public CGridManBase {
public:
    CGridManCurPrice(ILadderControl* control, CInShowerMan* showerMan, CInHogaMan* hogaMan);

    void ApplyColumns() override;
    void OnGridHeightChanged(int dy) override;
    void InitGrid(int reapply) override;
    void ApplyColors(int panel, int lastOnly) override;
    void ApplyProperties(CParseProperty* bag) override;
    int OnCellAction(int button, CCellXY* pressed, int x, int y, int dragState, int single) override;
    int BuildPriceRows(SItemInfo* info) override;
    void ClearData() override;
    void InitOrderCell(CDNCell_Base* cell) override;
    void UpdateDepth(int which) override;
    void UpdateTotals() override;
    void DrawOverlay(CDC* dc) override;
    void SetOptionV(int id, int value) override;
    int GetOptionV(int id) override;
    void ApplyGridColors() override;

    void ResetLevelRows();
    void ResetSellQuoteRows();
    // The quantity, count and change of the book level at the price (zeros when the price
    // is not in the book); side 2 sell, else buy.
    void LevelValuesAtPrice(int side, double price, double& quantity, double& count, double& change) const;
    // Mode 0: the prices of level i's sell and buy rows around the best buy, with their
    // book values.
    void ConsecutiveLevel(int i, double& sellPrice, double& buyPrice, double sellValues[3], double buyValues[3]) const;
    // The totals panel's volume row (option 33).
    void ShowVolumeRow(int on);

    COLORREF SellLevelColor(int level) const;
    COLORREF BuyLevelColor(int level) const;

protected:
    CInHogaManCurPrice* CurPriceInput() const;
    void LoadLevelColors();
    // The colours both boards reload: the level tables, the theme colours, the window's
    // frame and the title row.
    void ReloadBoardColors();
    // Panel 2's cells of the kinds in rows [0, rows) take back colour 2 and text colour 3.
    void ColorQuantityCells(std::initializer_list<int> kinds, int rows);
    // Writes every level of the book again (UpdateDepth 0 without the totals).
    void PutLevels();
    void PutPriceMarks();
    // Host event text: the bag's braced form.
    void RaiseBagEvent(int event, const QList<std::pair<QString, QString>>& pairs);
    int LayoutMode() const { return GetOption(30); }
    // The totals' first steps: the title cell of panel 0 (the quote block's eighth text)
    // and the events 103 and 104.
    void UpdateTitle();
    void RaiseShareEvents();

    CColorRes m_sellLevelColors[SItemInfo::LEVELS];
    CColorRes m_buyLevelColors[SItemInfo::LEVELS];

private:
    void InitTitleRow();
    void InitTotalsRows();
    // Whether the row's cells are a price level of the fixed block.
    bool IsBlockRow(int row) const { return row >= 0 && row < 2 * GetDepth(); }
};
