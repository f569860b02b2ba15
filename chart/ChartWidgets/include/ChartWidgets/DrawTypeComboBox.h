#pragma once

#include "ChartWidgets/FlatComboBox.h"

// How a series is drawn (ENObjectIndicaType 0-9), as small pictures: line, bars, up and
// down bars, dots, area, steps, candles, blocks, nothing, bars under a line.
class KAVRA_EXPORT CDrawTypeComboBox : public CFlatComboBox {
public:
    explicit CDrawTypeComboBox(QWidget* parent = nullptr);

    int AddDrawType(int type);
    // Take effect at the next SetDefaultDrawTypes; news wins over cycle.
    void SetDrawTypeCycle(BOOL on) { m_bCycle = on; }
    void SetDrawTypeNews(BOOL on) { m_bNews = on; }
    // News: 1 and 7; cycle: 0 and 6; else 0 to lastType, then 9 when withType9 is 1.
    void SetDefaultDrawTypes(int lastType, int withType9);
    // -1 when nothing is selected.
    int GetCurDrawType() const;
    void SetCurDrawType(int type);
    void DrawType(LPDRAWITEMSTRUCT item, int selected);

protected:
    void DrawSample(LPDRAWITEMSTRUCT item, BOOL selected, COLORREF text, COLORREF background) override;

private:
    BOOL m_bCycle = FALSE;
    BOOL m_bNews = FALSE;
    COLORREF m_crText = 0;
    COLORREF m_crBack = 0;
};
