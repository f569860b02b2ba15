#pragma once

#include "ChartDialogs/ChartConfigInfo.h"
#include "ChartDialogs/KDialog.h"

#include <QStringList>

class CConfigChartDlg;
class CConfigMainDlg;
class CConfigSoloDlg;
class CProperty_BASE;

// The chart's configuration ("차트 환경 설정"): a modal skinned frame that hosts one inner
// dialog, the full page stack (configuration kinds 0, 1 and 10) or the solo dialog of the
// objects (8, "지표 환경 설정") or the base lines (9, "기준선 환경 설정"; any other kind an
// empty title). The frame edits the live records of the screen's charts that the opener
// hands in and never owns them.
//
// The opener (the chart control) constructs the frame, writes its settings, calls
// MakeConfigChartFrame, then hands in the edited chart and the screen's charts (every
// setter from then on also reaches the inner dialog), runs DoModal and reads back
// IsAllFrameApply and IsPeriodProperty. The inner dialog's WM_CHART_PROPERTY_CHANGE
// (1, -1) ends the frame with IDOK, (0, ...) with IDCANCEL. The frame swallows Enter and
// Escape. A "Ratio" below 100 in the user's "MainProperty.inf" [Transparent] makes it
// translucent.
class KAVRA_EXPORT CConfigMainFrameDlg : public CKDialog {
public:
    explicit CConfigMainFrameDlg(QWidget* parent = nullptr);
    ~CConfigMainFrameDlg() override;

    void SetPathChtSys(const QString& path);
    void SetPathChtUser(const QString& path);
    void SetChtTRNumber(const QString& trNumber);
    void SetFX_Order_Chart(int fxOrderChart);
    void SetChartFrameType(int frameType);
    // The chart window told what to redo when the screen holds one chart.
    void SetParentWnd(HWND window);
    // The chart control that opened the frame.
    void SetParentCtrl(HWND control);
    void SetAccountList(const QStringList& accounts);
    void SetAllFrameApply(int allFrame);
    void SetEachPeriodProperty(int eachPeriod);
    void SetFXBuySellType(int fxBuySell) { m_nFXBuySellType = fxBuySell; }
    // ENConfigProperty; decides which inner dialog MakeConfigChartFrame makes.
    void SetConfigProperty(int kind) { m_nConfigProperty = kind; }
    void SetPropertyDesignMode(int designMode) { m_bPropertyDesignMode = designMode; }
    void SetPropertyDataBinding(int dataBinding) { m_bPropertyDataBinding = dataBinding; }
    void SetGraphBindingType(int graphBinding) { m_nGraphBindingType = graphBinding; }
    void SetTradeAlert(int tradeAlert) { m_bTradeAlert = tradeAlert; }
    void SetBindingItemList(const QStringList& items) { m_arBindingItemList = items; }

    // Makes the inner dialog for the configuration kind (its window comes with the frame's)
    // and hands it the settings written so far.
    void MakeConfigChartFrame();

    void SetChart(CProperty_BASE* chart);
    void AddChartConfigInfo(const tagChartCONFIGInfo& info);
    void AddChartConfigInfo(int index, CProperty_BASE* live);
    void SetCharFrameCount_Index(int count, int index);
    void SetChartSELKindInfo(int index, const QString& name, int selectKind, int value, int value2, int value3);
    void SetPacketPeriodType(int periodType);
    void SetPacketFloatingPoint(int decimals);

    int IsAllFrameApply() const { return m_bAllFrameApply; }
    int IsPeriodProperty() const { return m_bEachPeriodProperty; }
    int IsPropertyDesignMode() const { return m_bPropertyDesignMode; }
    int IsPropertyDataBinding() const { return m_bPropertyDataBinding; }

    CConfigMainDlg* GetConfigMainDlg() const { return m_pConfigMainDlg; }
    CConfigSoloDlg* GetConfigSoloDlg() const { return m_pConfigSoloDlg; }

    // Runs with ChartDialogs' own templates, whoever calls it.
    int DoModal() override;
    BOOL OnInitDialog() override;
    void OnDestroy() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    LRESULT OnChartPropertyChange(WPARAM wParam, LPARAM lParam);
    // The inner dialog, whichever was made.
    CConfigChartDlg* inner() const;
    // The inner dialog over the client area, once its window exists.
    void placeInner();
    void destroyInner();

    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
    int m_nFX_Order_Chart = -1;
    int m_nChartFrameType = 0;
    HWND m_hParentWnd = 0;
    HWND m_hParentCtrl = 0;
    QStringList m_arAccountList;
    int m_bAllFrameApply = 0;
    // Closed with "종료": the pages' last edits go back out of the charts' records.
    bool m_bClosedUnsaved = false;
    int m_bEachPeriodProperty = 1;
    int m_nFXBuySellType = -1;
    int m_nConfigProperty = -1;
    CConfigMainDlg* m_pConfigMainDlg = nullptr;
    CConfigSoloDlg* m_pConfigSoloDlg = nullptr;
    int m_bPropertyDesignMode = 0;
    int m_bPropertyDataBinding = 0;
    int m_nGraphBindingType = 0;
    int m_bTradeAlert = 0;
    QStringList m_arBindingItemList;
};
