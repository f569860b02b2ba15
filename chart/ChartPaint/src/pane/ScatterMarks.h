#pragma once

class CDrawing;
class QPainter;

// The scatter charts' marker, shared by the price block's overlay and the special-chart
// block: its half size for a column width (w / 3 from 4 to 8 pixels, w / 4 above, w / 2
// below, at least 2) and its shape on the square of that half size about a centre: 0
// ellipse, 1 rectangle, 2 X, 3 plus, 4 diamond; any other shape draws nothing.
int ScatterMarkHalfSize(double columnWidth);
void DrawScatterMarkShape(CDrawing& drawing, QPainter* dc, int shape, int x, int y, int half);
