#pragma once

#include "platform/Export.h"
#include "platform/Object.h"
#include "platform/WinGeometry.h"

#include <memory>
#include <vector>

// The screen geometry a drawing tool produced on its last drawing (segments and simple
// shapes, for hit tests and drawing) and its turning points (the points of a free line or
// a polyline). Every tool owns one.

// The pixels beyond a moved end that an extended segment reaches along its longer axis.
constexpr int ANAL_EXTENSION_LENGTH = 10000;

// The mode of turning points added by a free line: one point per bar in a row.
constexpr int ANAL_TURN_MODE_FREE_LINE = 10;

enum ENANALShapeType : int {
    ANAL_SHAPE_POLYLINE = 0,
    ANAL_SHAPE_RECT = 1,
    ANAL_SHAPE_RECT2 = 2,
    ANAL_SHAPE_ELLIPSE = 3,
    ANAL_SHAPE_ELLIPSE2 = 4,
    ANAL_SHAPE_CIRCLE = 5,
    ANAL_SHAPE_HALF_CIRCLE = 6,
};

// Which ends of a segment are extended: 1 beyond the first point, 2 beyond the second,
// 3 both.
enum ENANALExtendType : int {
    ANAL_EXTEND_NONE = 0,
    ANAL_EXTEND_FIRST = 1,
    ANAL_EXTEND_SECOND = 2,
    ANAL_EXTEND_BOTH = 3,
};

class KAVRA_EXPORT CANALToolElement : public CObject {
public:
    CANALToolElement();
    CANALToolElement(POINT p1, POINT p2, POINT p3, POINT p4, int pointMode, int shape, int extension);
    CANALToolElement(POINT p1, POINT p2, POINT p3, int pointMode, int shape, int extension);
    CANALToolElement(POINT p1, POINT p2, int pointMode, int shape, int extension);
    CANALToolElement(const RECT& rect, POINT p1, POINT p2, int pointMode, int shape, int extension);

    // Moves the ends as the extension asks; a segment whose ends coincide has no direction
    // and stays as it is.
    void Extend();

    POINT m_ptPoint[4];
    CRect m_rect;
    int m_nTag = -1;
    int m_nPointMode = -1; // polyline: points - 1; rectangle: 1 filled; ellipse: 3 filled
    int m_nShape = ANAL_SHAPE_POLYLINE;
    int m_nExtension = ANAL_EXTEND_NONE;
};

class KAVRA_EXPORT CANALTurnElement : public CObject {
public:
    int m_nX = -1;
    int m_nY = -1;
    int m_nFlag = 0;
    int m_nPointNumber = -1; // bar index
    double m_dXValue = 0.0;  // date-time
    double m_dYValue;        // price; the largest double until set

    CANALTurnElement();
};

class KAVRA_EXPORT CAnalysisElement {
public:
    CAnalysisElement() = default;
    virtual ~CAnalysisElement();
    CAnalysisElement(const CAnalysisElement&) = delete;
    CAnalysisElement& operator=(const CAnalysisElement&) = delete;

    // Takes the segment, extended first when it asks for it.
    void AddToolElement(CANALToolElement* element);
    void AddToolElement(POINT p1, POINT p2, int pointMode, int shape, int extension);
    void AddToolElement(const RECT& rect, POINT p1, POINT p2, int pointMode, int shape, int extension);
    // A free line (mode 10) overwrites its last point when the bar is the same.
    void AddTurnElement(int x, int y, int flag, int pointNumber, double yValue, double xValue, int mode);

    int GetToolElementCount() const { return int(m_toolElements.size()); }
    int GetTurnElementCount() const { return int(m_turnElements.size()); }
    CANALToolElement* GetToolElement(int index) const;
    CANALTurnElement* GetTurnElement(int index) const;
    CANALTurnElement* GetLastTurnElement() const;
    // Puts element in the last place; the element there before is the caller's.
    void SetLastTurnElement(CANALTurnElement* element);

    int RemoveLastTurnElement();
    void RemoveAllTurnElements();
    void RemoveAllToolElements();
    void RemoveAllElements();

    // Both lists rebuilt from other's (a segment's rectangle is not copied).
    void CopyElement(const CAnalysisElement& other);

private:
    std::vector<std::unique_ptr<CANALToolElement>> m_toolElements;
    std::vector<std::unique_ptr<CANALTurnElement>> m_turnElements;
};

// Hit tests of the tools' shapes: 1 for a hit, 0 otherwise.
// The square [x - t, x + t) x [y - t, y + t) around point; a negative t is 4.
KAVRA_EXPORT int CheckPointPos(POINT point, POINT mouse, int tolerance);
// Filled: inside the rectangle grown by a pixel; outline: on an edge (5 pixels).
KAVRA_EXPORT int CheckRectPos(POINT corner1, POINT corner2, POINT mouse, int filled);
// Inside the ellipse inscribed in the rectangle; a flat ellipse has no inside.
KAVRA_EXPORT int CheckEllipsePos(POINT corner1, POINT corner2, POINT mouse);
// Within 4 pixels of the circle through radiusPoint.
KAVRA_EXPORT int CheckCirclePos(POINT centre, POINT radiusPoint, POINT mouse);
// As the circle; without full, only on the radius point's side of the centre's level.
KAVRA_EXPORT int CheckArcPos(POINT centre, POINT radiusPoint, POINT mouse, int full);
