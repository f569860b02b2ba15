#pragma once

#include "platform/GdiTypes.h"

#include <QString>

class CCalcBlock;
class CPacketMemory;

// What the counter-clockwise curve and the scatter chart share: a close c against a volume v
// on the block, the volume maximum at the right (the middle column on a flat volume range,
// the middle row on a flat value range), the in-range test of a point, and the
// least-squares line of close on volume with its label.
class CalcValueAxisPlot {
public:
    explicit CalcValueAxisPlot(const CCalcBlock& block);

    // Both ranges set.
    bool IsUsable() const;
    int X(double volume) const;
    int Y(double close) const;
    bool InRange(double close, double volume) const;

    // The least-squares line through the records from..to of series whose close and volume
    // both exist, about the means given, drawn across the block in the text colour; the
    // block's m_strWork becomes "LinearReg:" and the label. Nothing (and no label) when the
    // volumes do not vary: the slope has no denominator.
    void DrawLeastSquaresLine(CCalcBlock& block, const CPacketMemory& series, int from, int to, double meanVolume,
                              double meanClose) const;

    // The label of the line through p1 (at the volume maximum) and p2 in screen pixels:
    // "y=-%.3fx+%.3f" and its variants; empty for a vertical line.
    static QString LeastSquaresLabel(CPoint p1, CPoint p2);

private:
    const CCalcBlock& m_block;
    bool m_flatVolume;
    bool m_flatValue;
};
