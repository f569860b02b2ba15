#pragma once

#include "ChartKernel/PacketMemory.h"

#include "platform/Export.h"
#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

#include <QFont>
#include <QWidget>

#include <cfloat>

class QPainter;

// One price bar as a candle (or, in line mode, a short close line) on a value scale with
// price labels, whose open, high, low, close or whole candle the user drags to other
// prices. The data-grid dialog puts a bar in, sets the scale, and polls the changed bar
// (m_CandleData) and GetCandleMoveStatus while the user drags; the control tells its parent
// nothing. All geometry derives from m_rcCandle, the client rectangle of the latest paint.
class KAVRA_EXPORT CCandleCtrl : public QWidget {
public:
    // Part codes of HitTest and m_nMoveStatus.
    enum { PART_NONE = -1, PART_BODY = 0, PART_OPEN = 1, PART_HIGH = 2, PART_LOW = 3, PART_CLOSE = 4 };

    explicit CCandleCtrl(QWidget* parent = nullptr);
    ~CCandleCtrl() override;

    void InitCandleCtrl();
    void SetCandleValue(const tagPacketCoreData& data) { m_CandleData = data; }
    tagPacketCoreData GetCandleValue() const { return m_CandleData; }
    void SetMaxValue(double value) { m_dMaxValue = value; }
    double GetMaxValue() const { return m_dMaxValue; }
    void SetMinValue(double value) { m_dMinValue = value; }
    double GetMinValue() const { return m_dMinValue; }
    void SetPrevClose(double value) { m_dPrevClose = value; }
    void SetEnableCtrl(int on) { m_bEnableCtrl = on; }
    void SetLineType(int type) { m_nLineType = type; }
    void SetFloatPoint(int scale) { m_nFloatPoint = scale; }
    // The grabbed part times 10 plus the sub-status when the latest step pushed the high (2)
    // or the low (3) along: 12 for the open pushing the high, 43 for the close pushing the low.
    int GetCandleMoveStatus() const;

    int HitTest(CPoint point) const;
    // The pixel row of a price and the price of a pixel row. A flat scale (maximum equal to
    // minimum) puts every price on the top row; a scale without height gives the maximum.
    int CalcYPos(double value) const;
    double CalcYVal(int y) const;
    // A label step: the interval cut to its leading significant digit (347 gives 300, 0.0347
    // gives 0.03); 1 and intervals that are not positive stay as they are.
    static double AdjustYScaleInterval(double interval);
    static double GetClosestTickValue_D(double value, double tick);

    void DrawControl(QPainter* painter);
    void DrawBackGround(QPainter* painter);
    void DrawCandle(QPainter* painter) const;
    void DrawLine(QPainter* painter) const;
    void SetTextFont(QPainter* painter, const QString& face, int points, int weight);
    void SetTextOldFont(QPainter* painter);

    // The labels the latest background drew (their prices, top first); test seam.
    const QList<double>& DrawnLabels() const { return m_drawnLabels; }

    double m_dMaxValue = double(-1.0e30f);
    double m_dMinValue = DBL_MAX;
    double m_dPrevClose = DBL_MAX;
    QFont m_fontOld;
    QFont m_fontText;
    int m_bEnableCtrl = 1;
    int m_nLastY = -1;
    COLORREF m_clrGrid = 0xD3D3D3;
    COLORREF m_clrBack = 0xFFFFFF;
    COLORREF m_clrText = 0x000000;
    int m_nLineType = 0;
    int m_nFloatPoint = 0;
    CPoint m_ptLast{-1, -1};
    int m_nMoveStatus = PART_NONE;
    int m_nMoveSubStatus = -1;
    CRect m_rcCandle;
    tagPacketCoreData m_CandleData;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct Geometry {
        int bl, br, xe, xt;
    };
    Geometry geometry() const;
    // The body rectangle (edges in order) in candle mode.
    CRect bodyRect() const;
    void setPartCursor(int part);
    bool dragStep(double d);

    QList<double> m_drawnLabels;
};
