#pragma once

#include "platform/WinTypes.h"

class CColourPicker;
class CDialog;
class CLineStyleComboBox;
class CLineThickComboBox;
class CProperty_BASE;
class CSpinButtonCtrl;

namespace compact {

// What the compact settings dialog and the mini chart's screen page show alike: the colours
// of the chart and of its axes, the X and Y axes, the vertical grid (the X axis) and the
// horizontal grid (every Y layer), the bottom scroll bar and the right margin.
class ScreenControls {
public:
    // Binds the template's pickers, grid lists and margin spins (yBackId: the Y axis
    // background picker; pixelHigh: the largest pixel margin) and fills the grid lists with
    // the styles 0 to 4 and the thicknesses.
    void Bind(CDialog& dialog, UINT yBackId, int pixelHigh);
    // The record's checks and margin into the values.
    void TakeValues(const CProperty_BASE& chart);
    // The record's colours, grid styles and thicknesses into the controls (layer 0 for the
    // Y axes).
    void LoadControls(CProperty_BASE& chart);
    // The checks and margin edits into the values: numbers inside their ranges, an empty
    // edit keeps its value.
    void Read(const CDialog& dialog);
    void Push(CDialog& dialog) const;
    // Unit 0 enables the data edit, 1 the pixel edit; another unit changes neither.
    void EnableMarginEdits(CDialog& dialog) const;
    // Writes every value and control into the record; a grid style or thickness that no
    // entry shows, or no margin unit, keeps what the record holds.
    void Store(CProperty_BASE& chart) const;
    // -1 while the Y axes are hidden; shown again they go back to where they were, or to 3.
    int YAxisPosition() const;

    int m_bXAxis = 1;
    int m_bYAxis = 1;
    int m_bVertGrid = 1;
    int m_bHorzGrid = 1;
    int m_bShowScroll = 0;
    int m_nMarginUnit = 0;
    int m_nMarginData = 0;
    int m_nMarginPixel = 0;
    int m_nSavedYAxisPos = -1;
    int m_nPixelHigh = 200;

    CColourPicker* m_pChartBack = nullptr;
    CColourPicker* m_pChartText = nullptr;
    CColourPicker* m_pXBack = nullptr;
    CColourPicker* m_pXText = nullptr;
    CColourPicker* m_pYBack = nullptr;
    CColourPicker* m_pYText = nullptr;
    CColourPicker* m_pVertGridColor = nullptr;
    CColourPicker* m_pHorzGridColor = nullptr;
    CLineStyleComboBox* m_pVertGridStyle = nullptr;
    CLineThickComboBox* m_pVertGridThick = nullptr;
    CLineStyleComboBox* m_pHorzGridStyle = nullptr;
    CLineThickComboBox* m_pHorzGridThick = nullptr;
    CSpinButtonCtrl* m_pMarginDataSpin = nullptr;
    CSpinButtonCtrl* m_pMarginPixelSpin = nullptr;
};

} // namespace compact
