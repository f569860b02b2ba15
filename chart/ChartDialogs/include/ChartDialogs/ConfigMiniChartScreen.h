#pragma once

#include "ChartDialogs/ConfigMiniChartPage.h"

class CColourPicker;
class CLineStyleComboBox;
class CLineThickComboBox;
class CProperty_YLAYER;
class CSpinButtonCtrl;

// "화면설정" of the mini chart settings frame: the chart's and the axes' colours, the X and
// Y axes, the vertical and horizontal grids, the year and day separators, the bottom scroll
// bar and the right margin. The Y axis colours and the horizontal grid go into every Y
// layer.
class KAVRA_EXPORT CConfigMiniChartScreen : public CConfigMiniChartPage {
public:
    explicit CConfigMiniChartScreen(QWidget* parent = nullptr);
    ~CConfigMiniChartScreen() override;

    BOOL OnInitDialog() override;
    void OnCommand(UINT id) override;
    void SetChart(CProperty_BASE* chart) override;
    void SavePropertyInfo() override;
    // Layer 0 is the price layer, layer i the extra layer i - 1; null past the last.
    CProperty_YLAYER* GetYLayer(int index);

private:
    void readControls();
    void pushControls();
    void enableMarginEdits();

    int m_nSavedYAxisPos = -1;
    int m_bXAxis = 1;
    int m_bYAxis = 1;
    int m_bVertGrid = 1;
    int m_bHorzGrid = 1;
    int m_bDateSep = 1;
    int m_bShowScroll = 1;
    int m_nMarginUnit = 1;
    int m_nMarginData = 5;
    int m_nMarginPixel = 20;

    CColourPicker* m_pChartBack = nullptr;
    CColourPicker* m_pChartText = nullptr;
    CColourPicker* m_pXBack = nullptr;
    CColourPicker* m_pXText = nullptr;
    CColourPicker* m_pYBack = nullptr;
    CColourPicker* m_pYText = nullptr;
    CColourPicker* m_pVertGridColor = nullptr;
    CColourPicker* m_pHorzGridColor = nullptr;
    CColourPicker* m_pDateSepColor = nullptr;
    CLineStyleComboBox* m_pVertGridStyle = nullptr;
    CLineThickComboBox* m_pVertGridThick = nullptr;
    CLineStyleComboBox* m_pHorzGridStyle = nullptr;
    CLineThickComboBox* m_pHorzGridThick = nullptr;
    CSpinButtonCtrl* m_pMarginDataSpin = nullptr;
    CSpinButtonCtrl* m_pMarginPixelSpin = nullptr;
};
