#pragma once

#include "ChartPaint/ANALToolPane.h"

class CBasicBlock;

// What the drawing tools read of their pane, answered by the pane: by its ordinary blocks,
// or on a pane of special charts by its special-chart block. Where a pane member of the
// same name means something else (the pane's GetYPosValue reads a pixel row, its CalcYPos
// answers -1 for a bad block) the link answers what the tools ask.
class PaneToolLink : public ANALToolPane {
public:
    explicit PaneToolLink(CBasicBlock& pane) : m_pane(pane) {}

    void MessageDisplay(const QString& message, int kind) override;
    HWND GetChartWindow() const override;
    int GetBackGroundType() const override;
    double Get1StepYValue(int blockIndex) const override;
    QString GetPathChtUser() const override;
    QString GetPathChtSys() const override;
    int GetBaseMarket() const override;
    int Get1TickBSImpType() const override;
    QString GetBlockFontName() const override;
    int GetBlockFontSize() const override;
    int GetBlockFontWeight() const override;
    COLORREF GetBlockBGColor() const override;
    COLORREF GetBlockTextColor() const override;
    int GetBlockFirstFloatPoint(int blockIndex) const override;
    QString GetXDateString(int index) const override;
    int IsExistPriceRegion(CPoint point) const override;
    int GetPacketTotSize() const override;
    int IsScrollLastPos() const override;
    int GetEndIndex() const override;
    int CalcXCenter_EquiItem(int index) const override;
    double CalcYVal(double y, int blockIndex) const override;
    double GetLastRealClose() const override;
    double GetLastClose() const override;
    QString GetTurnPointsInfo(int blockIndex, int index, int previousIndex, int date, int close, int compare,
                              int volume) const override;
    int GetChtBlockIndex(CPoint point, int mode) const override;
    int IsBlockScaleLog(int blockIndex) const override;
    int CalcYPos(int blockIndex, double value) const override;
    double CalcXWidth(int index) const override;
    int CalcXIdx(int x) const override;
    int GetStartIndex() const override;
    double GetYPosValue(int blockIndex, int index) const override;
    double GetPacketValue(int column, int index) const override;
    double GetPacketLastValue(int column) const override;
    QString GetBaseCodeName() const override;
    COLORREF GetPriceCandleColor(const QString& item, int last) const override;
    COLORREF GetPriceCandlePosColor(const QString& item, int index) const override;
    int IsFX1TickBuySellType() const override;
    int GetFXBuySellType() const override;
    int GetOrderSignalTopHide() const override;
    int GetOrderSignalBottomHide() const override;
    void IncOrderSignalTopHide() override;
    void IncOrderSignalBottomHide() override;
    int GetBlockFloatPoint(CPoint point) const override;
    // The swing tools' turns and the regression tools' fit, from the block's tool values.
    int CalcANALSwingPoints(CANALDraw& tool) override;
    bool GetANALRegressionFit(int blockIndex, int kind, int fullRegExtend, int leftIndex, int rightIndex,
                              ANALRegressionFit& fit) const override;

private:
    // The fit of a special-chart pane's block.
    bool GetSpecialRegressionFit(int blockIndex, int kind, int fullRegExtend, int leftIndex, int rightIndex,
                                 ANALRegressionFit& fit) const;

    CBasicBlock& m_pane;
};
