#pragma once

#include "platform/GdiTypes.h"

#include <functional>

class CANALDraw;

// Where the second point of a released Gann line (28) or Gann fan (30) goes, from its first
// two pixels: the line keeps its length on the nearest grid angle (snap answers it in radians
// from the quadrant and the sine, with the degrees, DBL_MAX when there is none; the degrees
// become point 2's value), the fan reaches 150 pixels both ways, in the quadrant of the drag.
// False when the line has no length or its angle does not snap: the tool stays as drawn.
using GannAngleSnap = std::function<double(int quadrant, double sine, double* degrees)>;
bool GannReleaseEnd(CANALDraw& tool, const GannAngleSnap& snap, CPoint& end);
