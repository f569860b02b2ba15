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

    // A graph frame's answer: -1 without the frame or its chart window; a graph frame takes
    // no part in the timer bars.
    int ReceiveQuery(int frameId, const char16_t* code, const char16_t* name, short market, short kind, void* data,
                     int last) override;

    // The frame title a host sets itself: an operation of the class, not of IGraphCtrl
    // (hosts that load the library by name reach it through ChangeGraphCtrlTitle).
    virtual void ChangeChartTitle(int frameId, QString title, QString code, int periodType, int periodValue);

    int OnDeleteChartGDIs();
    static void DeleteAllStaticGDI();
};
