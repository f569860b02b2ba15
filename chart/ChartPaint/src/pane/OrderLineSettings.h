#pragma once

#include "ChartDialogs/ToolRecords.h"

#include <QString>

class CANALDraw;

// The order lines' settings in section "ORDER" of the screen's "MainProperty.inf" (the
// local folder of the user folder and screen number), read one key per call.
class OrderLineSettings {
public:
    OrderLineSettings(const QString& userFolder, const QString& trNumber);

    // "Event": 1 when lines the user places send their orders at once.
    int EventFlag() const;
    // The pen of an open order's line for sides 1 and 2, of a position's for sides 1 and 4
    // (buy) and 2 and 5 (sell); another side has no keys and gets the defaults' style and
    // width with found false.
    tagANALPenInfo OpenOrderPen(int side, bool& found) const;
    tagANALPenInfo PositionPen(int side, bool& found) const;
    // The label of a line (ratio, value, font, text colour) and its box: that of an open
    // order, of a position, or of an open order an acceptance showed as a position.
    enum class Box { Open, Position, AcceptedPosition };
    void ApplyLabel(CANALDraw& line) const;
    void ApplyBox(CANALDraw& line, Box box) const;

private:
    int Int(const char* key, int defaultValue) const;
    tagANALPenInfo Pen(const char* stem, tagANALPenInfo defaults) const;

    QString m_file;
};
