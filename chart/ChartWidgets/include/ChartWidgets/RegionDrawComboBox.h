#pragma once

#include "ChartWidgets/FlatComboBox.h"

// How a region is marked (ENRegionDrawType 0-2): bands behind the candles, hatched
// ellipses or hatched boxes over them.
class KAVRA_EXPORT CRegionDrawComboBox : public CFlatComboBox {
public:
    explicit CRegionDrawComboBox(QWidget* parent = nullptr);

    int AddDrawType(int type);
    void SetDefaultDrawTypes(int itemHeight);
    // -1 when nothing is selected.
    int GetCurDrawType() const;
    void SetCurDrawType(int type);
    void DrawType(LPDRAWITEMSTRUCT item, int selected);

protected:
    void DrawSample(LPDRAWITEMSTRUCT item, BOOL selected, COLORREF text, COLORREF background) override;

private:
    COLORREF m_crText = 0;
};
