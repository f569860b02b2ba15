#pragma once

#include "ChartHost/ChartCtrlBase.h"
#include "ChartHost/ChartCtrlInterface.h"

#include "ChartDialogs/ToolRecords.h"

#include "platform/Export.h"

#include <QPointer>
#include <QStringList>

class CAnalysisSymbolDlg;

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

    // The frame's title bar shows the text as its warning; nothing without that frame or
    // its title bar.
    void SetWarningStatusOnTitlebar(int frameId, QString text);

    // ===== Orders and intraday codes (ChartCtrlOrders.cpp).
    void ChangeOrderStatus(int status) { m_bOrderStatus = status; }
    int IsOrderStatus() const { return m_bOrderStatus; }
    void SetTradeAlert(int alert) { m_bTradeAlert = alert; }
    int IsTradeAlert() const { return m_bTradeAlert; }
    // The data-period dialog over the eight minute and eight tick periods: 1 and both arrays
    // written back on OK, 0 and both untouched otherwise.
    int DoCycleSetDlg(int* minutes, int* ticks);
    // ===== Order notices and trade marks for the frames' main panes (ChartCtrlOrderEvents.cpp).
    // By frame id (nothing without that frame); by item code to every frame showing it; a
    // negative id deletes on every frame.
    void DoOrderErrorEvent(int frameId, int code) override;
    void DoOrderAcceptEvent(int frameId, int code, QString key) override;
    void DoOrderDeleteEvent(int frameId, int mode) override;
    int DoOrderAddEvent(QString code, tagOrderLinkInfo info) override;
    void DoOrderAcceptReal(tagOrderLinkInfo info) override;
    void SetHogaOrderPrice(int frameId, int which, double price, double unit) override;
    void InitTradeListInfo(int frameId, int list, int redraw) override;
    void SetTradeArray(int frameId, QList<CTradeItem>& list0, QList<CTradeItem>& list1) override;
    void SetTradeArray(int frameId, QList<CTradeItem>& list, double from, int mode, int which) override;
    void AddTradeItem(int frameId, CTradeItem item, int list) override;
    void SetTradeBuySelInfo(double a, double b, double c, double d, double e, double f) override;
    int GetTradeBuySelInfo(double& a, double& b, double& c, double& d, double& e, double& f) override;
    // 1 and the pane's list copied when the frame exists, 0 without it.
    int GetTradeArray(int frameId, int list, QList<CTradeItem>& out) override;
    void SetAmount1PointValue(int frameId, double value) override;

    // The codes for which tick and minute periods may be applied; Add gives the position.
    void Init_I_F_EnableMinTickList() { m_arEnableMinTickCode.clear(); }
    int Add_I_F_EnableMinTickList(QString code);
    QString Get_I_F_EnableMinTickCode(int position) const;
    int Get_I_F_EnableMinTickCount() const { return int(m_arEnableMinTickCode.size()); }
    // The code cut at its first comma matches an entry in any letter case: 1, else 0.
    int Is_I_F_EnableMinTickCode(QString code) const;

    // ===== The symbol tool's palette (ChartCtrlSymbolWindow.cpp), a modeless window over
    // m_symbolInfo that the control owns.
    // WM_CHART_ANAL_SYMBOL_APPLY from the palette: wParam 0 apply, 1 save (the focused
    // frame's selected symbol too), 100 with lParam 0 the control's own settings, negative
    // cancels the symbol tool; lParam the record. Always 1.
    LRESULT OnANALSymbolChange(WPARAM wParam, LPARAM lParam);
    // A host moved into another window gets a new palette owned by the control.
    void ChangeSymbolParent();
    void SetShowSymbolDlg(int show);
    int IsShowSymbolDlg() const { return m_bShowSymbolDlg; }
    // The palette, made on first need.
    CAnalysisSymbolDlg* SymbolDlg();

    // The buy and sell marks' values (GetTradeBuySelInfo, SetTradeBuySelInfo).
    struct TradeBuySelInfo {
        double values[6] = {0, 0, 0, 0, 0, 0};
    };

    // Members the graph control does not have, in their order.
    QStringList m_arEnableMinTickCode; // items that may show tick and minute periods
    BOOL m_bOrderStatus = FALSE;
    TradeBuySelInfo m_tradeBuySelInfo;
    BOOL m_bShowSymbolDlg = FALSE;
    // The host's window when the symbol window was made; another one makes it anew.
    QWidget* m_pSymbolDlgOwner = nullptr;
    QPointer<CAnalysisSymbolDlg> m_pSymbolDlg; // owned
    tagANALSymbolInfo m_symbolInfo;
    BOOL m_bTradeAlert = FALSE;
};
