#pragma once

#include "ChartDialogs/ConfigChartDlg.h"

#include "platform/WinGeometry.h"

class IPreviewChart;
class QTabBar;

// The full page stack of a chart's configuration: the pages on a tab strip around the live
// preview chart, the chart list of the screen, and the buttons that save the pages into
// the edited chart's record and tell every chart window what to redo. Hosted by the
// configuration frame (CConfigMainFrameDlg).
//
// Apply saves every page made so far, collects the pages' after-edit kinds into the edited
// chart's pending kind and sends WM_CHART_PROPERTY_CHANGE (1, pending kind) to each chart
// window (the parent window when the screen holds one chart); the pending kinds stay, so a
// second Apply sends them again. OK does the same, marks the edited record confirmed and
// sends (1, -1) to the frame; "종료" sends (0, -1) to the frame. Enter is OK, Escape does
// nothing.
//
// Without a preview (no preview maker registered, or its window could not be made) the
// dialog stays without tabs and pages.
class KAVRA_EXPORT CConfigMainDlg : public CConfigChartDlg {
public:
    // The tabs' captions; the last only in design mode.
    static const QStringList& TabCaptions();
    // The page of tab index (0-7), or 0.
    static UINT PageOfTab(int index);

    explicit CConfigMainDlg(QWidget* parent = nullptr);
    ~CConfigMainDlg() override;

    // The preview the pages push their record to; null when none could be made.
    IPreviewChart* GetPreviewWnd() const { return m_pPreviewWnd; }
    // After a chart skin was applied: the pages that colour their controls by the skin do so
    // anew.
    void ChangeDlgSkinCtrls();

    void SetChartFrameType(int frameType) { m_nChartFrameType = frameType; }
    void SetPropertyDesignMode(int designMode) { m_bPropertyDesignMode = designMode; }
    int IsPropertyDesignMode() const { return m_bPropertyDesignMode; }
    void SetPropertyDataBinding(int dataBinding) { m_bPropertyDataBinding = dataBinding; }
    void SetGraphBindingType(int graphBinding) { m_nGraphBindingType = graphBinding; }
    void SetBindingItemList(const QStringList& items) { m_arBindingItemList = items; }
    // The chart, and the object kind and value the first page is chosen by (0 the chart
    // type, 1 and 2 the objects, 14 and 15 the XY axes with Y layer value).
    void SetChartSELKindInfo(int index, int selectKind, int selectValue);

    // Saves every page made so far into the edited chart, then reads the check boxes.
    void SavePropertyInfo();
    // Collects every page's after-edit kind into chart index (negative: the selected
    // chart) and clears the pages' kinds; the kind of the last page in id order (index when
    // there is no page).
    int UnionPropertyEvent(int index);
    void MatchCurrentProperty() override;

    BOOL OnInitDialog() override;
    void OnDestroy() override;
    void OnOK() override;

    QTabBar* GetTabCtrl() const { return m_pTabCtrl; }
    QComboBox* GetChartCombo() const { return m_pChartCombo; }
    int GetCurrentPageId() const { return m_nCurPageId; }
    int GetCurrentTab() const { return m_nCurTab; }

protected:
    TStackedPage* CreatePage(UINT id) override;
    void OnPageChanged(UINT id, BOOL activated) override;
    void OnApply() override;
    void OnClose() override;
    void OnReset() override;
    void OnEachPeriodClicked() override;
    void OnChartSelected(int index) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

protected:
    // Made by OnInitDialog and owned from then on (a page's own tests may set one that the
    // dialog does not own, and take it back before the dialog goes).
    IPreviewChart* m_pPreviewWnd = nullptr;

private:
    bool createPreview();
    void initialLayout(TStackedPage* screenPage);
    // Shows page id (made on its first showing), and places the preview and the chart
    // combo for it; nothing when it is the current page already.
    void changePage(UINT id);
    void placeForPage(UINT id, UINT previous, TStackedPage* page);
    void onTabChanged(int index);
    void reloadPage(UINT id, TStackedPage* page, int flag);
    // The preview and the combo go back to this dialog before the pages they may lie on
    // are destroyed.
    void reclaimChildren();
    void forwardMouse(QMouseEvent* event);

    QTabBar* m_pTabCtrl = nullptr;
    int m_nFXBuySellType = 0;
    int m_nCurTab = -1;
    int m_nSelectKind = -1;
    int m_nSelectValue = -1;
    int m_nChartFrameType = 0;
    int m_bPropertyDesignMode = 0;
    int m_bPropertyDataBinding = 0;
    int m_nGraphBindingType = 0;
    int m_nCurPageId = -1;
    bool m_bForwardingMouse = false;
    CRect m_rcPreview;     // in page coordinates
    CRect m_rcChartCombo;  // in page coordinates
    QStringList m_arBindingItemList;
};
