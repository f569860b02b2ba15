#pragma once

#include "ChartDialogs/ConfigMiniChartPage.h"

#include <memory>

class CColourPicker;
class CProperty_YLAYER;
namespace compact {
class ScreenControls;
}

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

    int m_bDateSep = 1;
    std::unique_ptr<compact::ScreenControls> m_pScreen;
    CColourPicker* m_pDateSepColor = nullptr;
};
