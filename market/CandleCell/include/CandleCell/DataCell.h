#pragma once

#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

#include <array>
#include <vector>

class QPainter;

// The candle cell: the data arrays, their scales and the drawing of the candles between a
// rectangle's edges. Values equal to kEmptyValue are empty slots.
class CDataCell {
public:
    static constexpr float kEmptyValue = 2147483648.0f;

    virtual ~CDataCell() = default;

    // Replaces the data with one candle (the series released, eight one-entry series of the
    // empty value made, the four prices put into the first four) and starts the display at it.
    void LoadOne(float open, float high, float low, float close);
    // Frees the eight series; the cell holds no values until new ones are given.
    void ReleaseSeries();
    // Pixels per shown candle across a width: the width over the count, or over the limit
    // when fewer are shown. Nothing changes while the cell holds no candle.
    void SetXStep(int width);
    // The cell's low and high over the shown candles and the pixels per price unit over a
    // height; a range of 0 keeps the previous vertical scale.
    void SetYScale(int height);
    // Both scales for a client area of that size.
    void RecalcScales(int width, int height)
    {
        SetXStep(width);
        SetYScale(height);
    }
    // The price at y = bottom.
    // test seam
    float Minimum() const { return m_fMin; }
    float Maximum() const { return m_fMax; }
    float VerticalScale() const { return m_fVScale; }
    float HorizontalScale() const { return m_fHScale; }
    int CandleCount() const { return m_nCount; }

protected:
    // How many candles are shown: the count, or the limit when that is smaller.
    int ShownCount() const;

    float m_fLowBound = kEmptyValue;
    float m_fHighBound = -kEmptyValue;
    float m_fVScale = 0;
    float m_fHScale = 0;
    float m_fMax = -kEmptyValue;
    float m_fMin = kEmptyValue;
    int m_nStart = 0;
    // Open, high, low, close and four further series, one value each in a candle box.
    std::array<std::vector<float>, 8> m_data;
    int m_nCount = 0;
    int m_nLimit = 3;
};

// The Japanese candle: the cell with its colours and the drawing of bodies and wicks.
class CJapan : public CDataCell {
public:
    enum { Open = 0, High = 1, Low = 2, Close = 3 };

    // Paints the cell into the rectangle: the back colour over it, then, inside it less 2
    // pixels at the top and at the bottom, the sample candle in design mode or the held
    // candles otherwise.
    void Draw(QPainter& dc, const CRect& area, COLORREF back, bool design) const;

    // The held candles between the rectangle's left and right, their prices measured up
    // from its bottom; candles with a zero price are skipped.
    void DrawCandles(QPainter& dc, const CRect& area) const;
    // The design-time picture: three guide lines and a rising candle across the rectangle.
    void DrawSample(QPainter& dc, const CRect& area) const;
    // One candle between x0 and x1 (right edge excluded) at the given heights; direction
    // is -1 for a close below the open, 1 above it, 0 for a flat candle, which is drawn in
    // the rising colour when flatRising is set and in the falling colour otherwise.
    void DrawCandle(QPainter& dc, int x0, int x1, int yOpen, int yHigh, int yLow, int yClose, int direction,
                    bool flatRising = false) const;
    // A fixed price scale: when both are non-zero the candles are placed between them
    // instead of between the cell's own low and high.
    void SetFixedRange(float high, float low)
    {
        m_fFixedHigh = high;
        m_fFixedLow = low;
    }

    COLORREF m_clrRise = 0x000000FF;
    COLORREF m_clrFall = 0x00FF0000;
    COLORREF m_clrGuide = 0;
    float m_fFixedHigh = 0;
    float m_fFixedLow = 0;
};
