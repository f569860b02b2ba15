#pragma once

#include "IndicatorSettingsFuzzSupport.h"

#include "ChartKernel/GlobalMemDC.h"
#include "ChartPaint/BasicBlock.h"

// The chart pane of the indicator settings targets, kept for the process (reading a
// definition changes nothing of it), over the targets' folders.
inline CBasicBlock& IndicatorSettingsPane(const IndicatorSettingsFolders& folders)
{
    static CGlobalMemDC memDC{nullptr, CRect(0, 0, 200, 100)};
    static CBasicBlock pane{nullptr, &memDC};
    pane.SetPathChtSys(folders.sys);
    pane.SetPathChtUser(folders.user);
    return pane;
}
