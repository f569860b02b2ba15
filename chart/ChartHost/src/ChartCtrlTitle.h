#pragma once

// The frame title a host sets itself, for hosts that feed a frame without a request (the
// graph control fed by its box sets no title of its own).

#include "ChartHost/ChartCtrlBase.h"

template <class Interface>
void CChartCtrlBase<Interface>::ChangeChartTitle(int frameId, QString title, QString code, int periodType,
                                                 int periodValue)
{
    if (ChartFrame* frame = GetChartManger(frameId))
        frame->SetCodePeriodValue(code, title, periodType, periodValue);
}
