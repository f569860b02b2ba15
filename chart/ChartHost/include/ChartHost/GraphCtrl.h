#pragma once

#include "ChartHost/ChartCtrlBase.h"
#include "ChartHost/GraphCtrlInterface.h"

#include "platform/Export.h"

// The graph control a host makes with MakeGraphCtrl and drives through IGraphCtrl: the
// chart control's twin for general graphs, with frames 1000, 1001, ...
class KAVRA_EXPORT CGraphCtrl : public CChartCtrlBase<IGraphCtrl> {
public:
    // Graph controls alive.
    static int m_nGraphRefCount;

    CGraphCtrl();
    ~CGraphCtrl() override;

    void InitGraphCtrl(int unused) override;
    void InitMiniGraphCtrl(ENTopBarStatus top, ENTaskBarPos task, ENToolBarPos tool, int load) override;

    int OnDeleteChartGDIs();
    static void DeleteAllStaticGDI();
};
