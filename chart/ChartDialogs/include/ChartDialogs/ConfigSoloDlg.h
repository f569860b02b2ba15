#pragma once

#include "ChartDialogs/ConfigChartDlg.h"

// The configuration of one part of a chart alone, hosted by the configuration frame in
// place of the full page stack: kind 8 the chart objects ("지표 환경 설정"), kind 9 the base
// lines ("기준선 환경 설정"), each one page beside the chart list; any other kind has no
// page. No tabs, no preview.
//
// Apply saves the page, merges its after-edit kind into the edited chart's pending kind
// and sends WM_CHART_PROPERTY_CHANGE (8, pending kind) to each chart window (the parent
// window for one chart); OK does the same, marks the edited record confirmed and sends
// (1, -1) to the frame; "종료" sends (0, 0) to the frame.
class KAVRA_EXPORT CConfigSoloDlg : public CConfigChartDlg {
public:
    explicit CConfigSoloDlg(QWidget* parent = nullptr);
    ~CConfigSoloDlg() override;

    void SetTradeAlert(int tradeAlert) { m_bTradeAlert = tradeAlert; }
    int IsTradeAlert() const { return m_bTradeAlert; }
    // The chart, and the object the objects page is to select.
    void SetChartSELKindInfo(int index, const QString& name, int objectKind, int value1, int value2, int value3);
    // The opener's object to select, handed to the objects page when it exists (kind 8).
    void DoSelectChartObject(int kind, const QString& name, int layer, int objectIndex);

    // The page of the kind: 25606 for 8, 25607 for 9, else 0.
    UINT PageId() const;
    TStackedPage* Page();

    void SavePropertyInfo();
    void MatchCurrentProperty() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    // The chart combo comes back to this dialog, then the page is removed (DelPage).
    void OnDestroy() override;

protected:
    TStackedPage* CreatePage(UINT id) override;
    void OnPageChanged(UINT, BOOL) override {}
    void OnApply() override;
    void OnClose() override;
    void OnReset() override;
    void OnChartSelected(int index) override;

private:
    // Saves the page and takes its after-edit kind into the edited chart; false when the
    // kind has a page that does not exist.
    bool collectPage();

    int m_bTradeAlert = 0;
    QString m_strSelectName;
    int m_nSelectObjectKind = -1;
    int m_nSelectValue1 = -1;
    int m_nSelectValue2 = -1;
    int m_nSelectValue3 = -1;
};
