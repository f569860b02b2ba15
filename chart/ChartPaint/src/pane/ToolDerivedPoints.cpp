// Points of a tool that follow from the block's data, shared by both kinds of block.
#include "ToolDerivedPoints.h"

#include "ChartPaint/ANALDraw.h"

#include <cfloat>

void PlaceANALTargetLines(CANALDraw& tool, double close, const std::function<int(double)>& pixelY)
{
    tool.SetDataYValue(1, close);
    if (close == DBL_MAX)
        return;
    tool.SetDataPoint_Y(1, pixelY(close));
    tool.SetDataPoint_Y(2, pixelY(close * (1 + tool.GetANALElmProperty(1).dRatio)));
    tool.SetDataPoint_Y(3, pixelY(close * (1 + tool.GetANALElmProperty(3).dRatio)));
}
