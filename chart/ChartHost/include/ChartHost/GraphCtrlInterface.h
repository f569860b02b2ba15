#pragma once

#include "ChartHost/ChartHostTypes.h"
#include "ChartHost/CommRequest.h"
#include "ChartHost/RealRecord.h"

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
    virtual void SetCommRequestByID(int frameId, tagCommRequest request, ENChartDataEventType event) = 0;
    virtual void SetMaxDataSize(int frameId, int count) = 0;
    virtual int GetMaxDataSize(int frameId) = 0;
    virtual void SetRealCommStatus(int frameId, int state) = 0;
    virtual void SetCurrentPriceIndex(int frameId, int index) = 0;
    virtual void SetChartFrameType(int frameId, ENChartFrameType type) = 0;
    virtual ENChartFrameType GetChartFrameType() = 0;
    virtual void SetChartDesignMode(int design) = 0;
    virtual int LoadDesignSampleData(int kind) = 0;
    virtual QString GetChartBaseCode(int index) = 0;
    virtual QString GetChartBaseName(int index) = 0;
    virtual int GetChartBasePeriod(int index) = 0;
    virtual void SetShowAllStatus(int frameId, int showAll) = 0;
    virtual double GetStartDateTime(int frameId, int kind, int inView) = 0;
    virtual double GetEndDateTime(int frameId, int kind, int inView) = 0;
    virtual int GetPacketViewSize(int frameId) = 0;
    virtual int SetPacketViewSize(int frameId, int count) = 0;
    virtual int GetPacketTotSize(int frameId) = 0;
    virtual int IsDataShowAll(int frameId) = 0;
    virtual int ChangeViewSize(int frameId, int viewSize) = 0;
    virtual void InitGraphCtrl(int unused) = 0;
    virtual void InitMiniGraphCtrl(ENTopBarStatus top, ENTaskBarPos task, ENToolBarPos tool, int load) = 0;
    virtual void RedrawChart() = 0;
    virtual void ClearAllChartData(int frameId, int redraw) = 0;
    virtual int GetChartBlockCount(int frameId) = 0;
    virtual void MatchCurrentDateTime(double dateTime, int value) = 0;
    virtual void SetLoginToDate(int date) = 0;
    virtual int RegisterRealKey(int frameId, const char16_t* code, const char16_t* name, const char16_t* key, int market,
                                short kind) = 0;
    virtual int ReceiveReal(const char16_t* key, tagRealRecvData_NUM* records, int count, int value) = 0;
    virtual int ReceiveRealMarket(const char16_t* key, tagRealRecvData_NUM* records, int count, int kind) = 0;
    virtual int ReceiveQuery(int frameId, const char16_t* code, const char16_t* name, short market, short kind,
                             void* data, int last) = 0;
    virtual void CreateDirectoryW() = 0;
    virtual void DoQueryEventComplete(int frameId, int a, int b, int c, int d, ENDataParsingType parsing, int e) = 0;
    virtual void DoQueryEventPrepare(int frameId, int a, int b, int c, int d) = 0;

protected:
    ~IGraphCtrl() = default;
};
