#pragma once

#include "ChartWidgets/FlatComboBox.h"

// The mark a signal leaves on the chart (0-8): arrows, stacked triangles, triangles with a
// round stem, square, circle, diamond.
class KAVRA_EXPORT CSignalTypeComboBox : public CFlatComboBox {
public:
    explicit CSignalTypeComboBox(QWidget* parent = nullptr);

    int AddSignalStyle(DWORD style);
    void SetDefaultSignalStyles(int itemHeight);
    // -1 when nothing is selected.
    DWORD GetCurSignalStyle() const;
    void SetCurSignalStyle(DWORD style);
    void DrawSignal(LPDRAWITEMSTRUCT item, int selected);

protected:
    void DrawSample(LPDRAWITEMSTRUCT item, BOOL selected, COLORREF text, COLORREF background) override;
};
