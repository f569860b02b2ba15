#pragma once

#include "ChartDialogs/ConfigMiniChartObjectDlg.h"

#include <QRect>
#include <QString>

#include <memory>

class CConfigMiniChartIndicatePane;
class CConfigMiniChartIndicateTab1;
class CConfigMiniChartIndicateTab2;
class CConfigMiniChartIndicateTab3;
class CProperty_BASE;
class CProperty_INDICA;
class QTabBar;

// "<name> 설정" of one indicator of a mini chart, in three tabs: "기본설정" (variables, signal
// line, volume), "라인설정" (lines, title, decimals, fills) and "기준선설정" (base lines). A tab
// is made the first time it is shown and shows the record again every time. The tabs write
// every edit into the host's record at once; "적용" and "확인" only send
// WM_CHART_PROPERTY_CHANGE (8, 2) to the window set by SetParentWnd (the parent until then),
// "확인" then ends with IDOK, "취소" with IDCANCEL keeping the edits. "초기화" resets the shown
// tab from the indicator's definition (the base-line tab deletes its base lines);
// "기본값저장" keeps the record as the user's default definition of the item. For "거래량"
// both file buttons are hidden. File troubles only beep. Enter and Escape do nothing.
class KAVRA_EXPORT CConfigMiniChartIndicateFrame : public CConfigMiniChartObjectDlg {
public:
    static constexpr WPARAM kChangeCode = 8;
    static constexpr LPARAM kChangeLevel = 2;

    explicit CConfigMiniChartIndicateFrame(QWidget* parent = nullptr);
    ~CConfigMiniChartIndicateFrame() override;

    void SetChart(CProperty_BASE* chart) { m_pChart = chart; }
    CProperty_BASE* GetChart() const { return m_pChart; }
    // The edited record: indicator `object` of the Y layer of id `layer`; the name is also the
    // item's (definition "<name>.ind").
    void SetChartSELKindInfo(int param, const QString& name, int kind, int layer, int object);
    // The edited record; null when the selection names none.
    CProperty_INDICA* GetProperty_Indica() const;

    BOOL OnInitDialog() override;
    void OnCommand(UINT id) override;

    // Shows tab 0, 1 or 2 (made when first shown), the others hidden; another index does
    // nothing.
    void ShowTab(int tab);
    void OnConfigIndicatorTab1() { ShowTab(0); }
    void OnConfigIndicatorTab2() { ShowTab(1); }
    void OnConfigIndicatorTab3() { ShowTab(2); }
    // The tab control's new selection shown.
    void OnSelchangeTab();
    // "초기화" of the shown tab.
    void OnInitData();
    // "기본값저장": the record over its definition as the user's "New_<name>.ind".
    void OnSaveLogicIndicaInfo();

    QTabBar* GetTabCtrl() const { return m_pTab; }
    CConfigMiniChartIndicateTab1* GetTab1() const { return m_pTab1.get(); }
    CConfigMiniChartIndicateTab2* GetTab2() const { return m_pTab2.get(); }
    CConfigMiniChartIndicateTab3* GetTab3() const { return m_pTab3.get(); }
    // The panes' place in the client area, in pixels.
    static QRect PaneRect() { return QRect(14, 31, 416, 194); }

protected:
    void OnApply(bool closing) override;

private:
    // Makes the pane of tab k when it does not exist; null when its window cannot be made.
    CConfigMiniChartIndicatePane* pane(int tab);

    CProperty_BASE* m_pChart = nullptr;
    int m_nSelParam = 0;
    QString m_strSelName;
    int m_enSelKind = -1;
    int m_nSelYLayer = -1;
    int m_nSelObject = -1;
    QTabBar* m_pTab = nullptr;
    std::unique_ptr<CConfigMiniChartIndicateTab1> m_pTab1;
    std::unique_ptr<CConfigMiniChartIndicateTab2> m_pTab2;
    std::unique_ptr<CConfigMiniChartIndicateTab3> m_pTab3;
};
