#pragma once

#include "ChartHost/ChartHostTypes.h"

#include "platform/Export.h"

#include <QString>

// The graph control's contract, in its own order (the operations that are still to come
// are added in their places between these). Operations of the same name behave as the
// chart control's. No destructor: the host hands the pointer back to DeleteGraphCtrl.
class KAVRA_EXPORT IGraphCtrl {
public:
    virtual void CreateDlgBars(ENTopBarStatus top, ENTaskBarPos task, ENToolBarPos tool) = 0;
    virtual void SetPathChtUserRoot(QString path) = 0;
    virtual QString GetPathChtUser() = 0;
    virtual void SetPathChtUser(QString path) = 0;
    virtual void SetChartTRNumber(QString number) = 0;
    virtual void SetPathMainExe(QString path) = 0;
    virtual void SetPathChtSys(QString path) = 0;
    virtual void SetPathChtCommon(QString path) = 0;
    virtual int GetCurrentChartID() = 0;
    virtual void DoCurrentChartFocus(int frameId) = 0;
    virtual int GetCurrentChartIndex() = 0;
    virtual void SetCurrentChartIndex(int index) = 0;
    virtual int GetChartID(int index) = 0;
    virtual int GetChartIndex(int frameId) = 0;
    virtual void SetChartFrameType(int frameId, ENChartFrameType type) = 0;
    virtual ENChartFrameType GetChartFrameType() = 0;
    virtual void SetChartDesignMode(int design) = 0;
    virtual int LoadDesignSampleData(int kind) = 0;
    virtual int ChangeViewSize(int frameId, int viewSize) = 0;
    virtual void InitGraphCtrl(int unused) = 0;
    virtual void InitMiniGraphCtrl(ENTopBarStatus top, ENTaskBarPos task, ENToolBarPos tool, int load) = 0;
    virtual int GetChartBlockCount(int frameId) = 0;
    virtual void CreateDirectoryW() = 0;

protected:
    ~IGraphCtrl() = default;
};
