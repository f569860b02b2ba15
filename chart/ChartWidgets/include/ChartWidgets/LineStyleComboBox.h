#pragma once

#include "ChartWidgets/FlatComboBox.h"

// Pen styles 0-4 (solid, dash, dot, dash-dot, dash-dot-dot) and, when asked, 5 (no line,
// shown as "Hide"); each item shows a sample line, its value is the style.
class KAVRA_EXPORT CLineStyleComboBox : public CFlatComboBox {
public:
    explicit CLineStyleComboBox(QWidget* parent = nullptr);

    int AddLineStyle(DWORD style);
    void SetDefaultLineStyles(int withHide, int itemHeight);
    // -1 when nothing is selected.
    DWORD GetCurLineStyle() const;
    void SetCurLineStyle(DWORD style);
    void DrawLine(LPDRAWITEMSTRUCT item, BOOL selected);

protected:
    void DrawSample(LPDRAWITEMSTRUCT item, BOOL selected, COLORREF text, COLORREF background) override;

private:
    COLORREF m_crText = 0;
    COLORREF m_crBack = 0;
};
