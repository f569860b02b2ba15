#pragma once

#include "ChartWidgets/FlatComboBox.h"

// Line widths 1-7, 9 and 11 pixels, shown as "%dpt" beside a sample line; the value is the
// width.
class KAVRA_EXPORT CLineThickComboBox : public CFlatComboBox {
public:
    explicit CLineThickComboBox(QWidget* parent = nullptr);

    int AddLineThick(int width);
    void SetDefaultLineThicks(int itemHeight);
    // -1 when nothing is selected.
    int GetCurLineThick() const;
    void SetCurLineThick(int width);
    void DrawLine(LPDRAWITEMSTRUCT item, BOOL selected);

protected:
    void DrawSample(LPDRAWITEMSTRUCT item, BOOL selected, COLORREF text, COLORREF background) override;

private:
    COLORREF m_crText = 0;
};
