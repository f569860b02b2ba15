#pragma once

#include "ChartDialogs/ConfigMiniChartPage.h"

// "일반설정" of the mini chart settings frame: mouse drag zoom, the price corrections
// (adjusted prices, bars without volume, continuous futures, gap correction), how prices
// are shown (current price, change rate, change, against the previous close, high and low),
// the last price's 3-D look, tool tips and the permanent cross-hair. With the price
// user-data flag 1 the chart's own price options are not the user's to change: those
// checks are disabled and keep what the record holds.
class KAVRA_EXPORT CConfigMiniChartFuntion : public CConfigMiniChartPage {
public:
    explicit CConfigMiniChartFuntion(QWidget* parent = nullptr);
    ~CConfigMiniChartFuntion() override;

    void SetPriceUserData(int flag) { m_nPriceUserData = flag; }
    BOOL OnInitDialog() override;
    void SetChart(CProperty_BASE* chart) override;
    void SavePropertyInfo() override;

private:
    void readControls();
    void pushControls();

    int m_nPriceUserData = 0;
    // The thirteen checks, in the order of the template.
    int m_bDragZoom = 1;
    int m_bAdjustedPrice = 0;
    int m_bNoVolumeBars = 1;
    int m_bContinuousFutures = 0;
    int m_bGapAdjust = 0;
    int m_bShowCurPrice = 1;
    int m_bShowChangeRate = 1;
    int m_bShowChange = 1;
    int m_bPrevCloseBase = 1;
    int m_bLastPrice3D = 0;
    int m_bToolTip = 1;
    int m_bCrossHair = 1;
    int m_bShowHighLow = 1;
};
