#pragma once

#include "ChartWidgets/FlatComboBox.h"

// How a region is filled: -1 solid ("영역채움"), hatch patterns 0-5, 100 empty ("영역비움").
class KAVRA_EXPORT CRectStyleComboBox : public CFlatComboBox {
public:
    static constexpr int kSolidFill = -1;
    static constexpr int kEmptyFill = 100;

    explicit CRectStyleComboBox(QWidget* parent = nullptr);

    int AddRectStyle(DWORD style);
    void SetDefaultRectStyles(int itemHeight);
    // -1 also when nothing is selected.
    DWORD GetCurRectStyle() const;
    void SetCurRectStyle(DWORD style);
    void DrawRect(LPDRAWITEMSTRUCT item, int selected);

protected:
    void DrawSample(LPDRAWITEMSTRUCT item, BOOL selected, COLORREF text, COLORREF background) override;

private:
    COLORREF m_crText = 0;
};
