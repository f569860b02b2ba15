/*
 * Adapts a special-chart block to the AxisBlock interface, so that axis code can question it
 * without seeing CCalcBlock's definition. The link keeps no values of its own: nearly every answer
 * is read from the block at the moment of the call, so it follows the block's latest measuring.
 * Ranges come back through reference parameters, maximum first.
 */
#pragma once

#include "axes/AxisPane.h"

class CCalcBlock;

// What the value axes read of the special-chart block they label, answered by the block.
class CalcBlockAxisLink : public AxisBlock {
public:
    explicit CalcBlockAxisLink(CCalcBlock& block) : m_block(block) {}

    CRect GetBlockRect() const override;
    int IsInvertYAxis() const override;
    int HasPriceObject() const override;
    int HasVolumeObject() const override;
    int GetFirstFloatPoint() const override;
    double GetFirstFloatingValue() const override;
    int GetSelObjFloatPoint() const override;
    double GetSelObjFloatingValue() const override;
    int GetIndexFloatPoint(int position) const override;
    // With no object at the position this gives 1.0, the step that fits the 0 decimals
    // GetIndexFloatPoint gives then.
    double GetIndexFloatingValue(int position) const override;
    int IsCommaValue() const override;
    int GetUnitExponent() const override;
    int GetFirstObjYScaleType() const override;
    int GetFirstObjKind() const override;
    int GetPriceKind() const override;
    int IsCompareRateScale() const override;
    int GetCompareMode() const override;
    int IsZeroBaseScale() const override;
    // 0 reads the price range, 1 the left range, 2 the calculated range and any other number the
    // indicator range.
    void GetYRange(int which, double& max, double& min) const override;
    double GetObjYMaxValue(int position) const override;
    double GetObjYMinValue(int position) const override;
    void GetSelObjYMaxMin(double& max, double& min) const override;
    int GetSelObjYScaleType() const override;
    int CalcYPosInRange(double value, double max, double min, int volumeScale) const override;
    int GetObjectCount() const override;
    int GetObjectKind(int position) const override;
    int GetObjectElementCount(int position) const override;
    double GetObjElementValue(int position, int element, int row) const override;
    int GetYLastDataInfo_1() const override;
    double GetLastPriceMark() const override;
    void GetCycleRange(double& max, double& min, double& base) const override;
    int GetRateFlag() const override;
    int GetProfileRowMode() const override;
    int GetHighPacketType() const override;
    COLORREF GetCandleColor(int direction) const override;

private:
    // Held by reference and not owned, so the block must outlive the link.
    CCalcBlock& m_block;
};
