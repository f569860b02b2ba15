#pragma once

#include "ChartWidgets/FlatComboBox.h"

// One list of a dotted hairline (0) and solid lines 1-5 pixels wide; read and set as a
// (pen style, width) pair.
class KAVRA_EXPORT CLineStyleWeightCombo : public CFlatComboBox {
public:
    explicit CLineStyleWeightCombo(QWidget* parent = nullptr);

    int AddLineIndex(DWORD n);
    void SetDefaultLineIndex(int itemHeight);
    // The current position, -1 when nothing is selected.
    int GetCurLineIndex() const;
    void SetCurLineIndex(int index);
    // Dot and 1 for the hairline, solid and the width otherwise; FALSE (dot, 1) when
    // nothing is selected.
    BOOL GetCurLineIndex(int& penStyle, int& width) const;
    void SetCurLineIndex(int penStyle, int width);
    void SetXPStyle(BOOL on) { m_bXPStyle = on; }
    void DrawLine(LPDRAWITEMSTRUCT item, BOOL selected);

protected:
    void DrawSample(LPDRAWITEMSTRUCT item, BOOL selected, COLORREF text, COLORREF background) override;
    bool TracksHover() const override { return false; }

private:
    BOOL m_bXPStyle = TRUE;
    COLORREF m_crText = 0;
};
