#pragma once

#include "ChartHost/ChartCtrlBase.h"
#include "ChartHost/ChartCtrlInterface.h"

#include "platform/Export.h"

// The chart control a host makes with MakeChartCtrl and drives through IChartCtrl.
class KAVRA_EXPORT CChartCtrl : public CChartCtrlBase<IChartCtrl> {
public:
    // Chart controls alive: every construction counts, whether a window follows or not.
    static int m_nChartRefCount;

    CChartCtrl();
    ~CChartCtrl() override;

    void InitChartCtrl(int unused) override;
    void InitMiniChartCtrl(ENTopBarStatus top, ENTaskBarPos task, ENToolBarPos tool, int load) override;

    // Takes this control out of the count ahead of its destruction: 0 (nothing changed)
    // when no chart control is counted, else 1; the shared bitmap caches go when no
    // control of either kind is left.
    int OnDeleteChartGDIs();
    static void DeleteAllStaticGDI();
};
