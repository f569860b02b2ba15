#pragma once

#include "ChartDialogs/ChartConfigInfo.h"
#include "ChartDialogs/StackedDialog.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QComboBox;

// What the full page stack (CConfigMainDlg) and the solo dialog (CConfigSoloDlg) share: the
// settings the configuration frame hands in, the screen's charts (their descriptions, the
// live records being edited, a snapshot of each from before the edit and the after-edit
// kind pending for each), the buttons and check boxes of both templates, and the
// WM_CHART_PROPERTY_CHANGE notices to the chart windows and to the frame.
//
// A screen may hold any number of charts: the lists grow with the count the opener gives.
// A count beyond the charts described, or a chart without a window, is skipped (and
// logged); nothing is ever sent to a null window.
class KAVRA_EXPORT CConfigChartDlg : public TStackedDialog {
public:
    // After-edit kinds as the chart window reads them: 3 is 1 and 2 together, 6 is 5 and 1.
    // The kinds one merge of `kind` into `pending` gives (-1 never clears a pending kind;
    // 3, 4 and 6 absorb every other).
    static int MergePropertyAfterEvent(int pending, int kind);

    CConfigChartDlg(UINT placeholderId, UINT templateId, QWidget* parent);
    ~CConfigChartDlg() override;

    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& trNumber) { m_strChtTRNumber = trNumber; }
    void SetFX_Order_Chart(int fxOrderChart) { m_nFX_Order_Chart = fxOrderChart; }
    // The chart window told what to redo when the screen holds one chart.
    void SetParentWnd(HWND window) { m_hParentWnd = window; }
    HWND GetParentWnd() const { return m_hParentWnd; }
    // The chart control that opened the configuration (0 when none).
    void SetParentCtrl(HWND control) { m_hParentCtrl = control; }
    HWND GetParentCtrl() const { return m_hParentCtrl; }
    // ENConfigProperty: 0, 1, 10 the full page stack; 8 the objects, 9 the base lines alone.
    void SetConfigProperty(int kind) { m_nConfigProperty = kind; }
    int GetConfigProperty() const { return m_nConfigProperty; }

    // The live record being edited (the focused chart's).
    virtual void SetChart(CProperty_BASE* chart) { m_pChart = chart; }
    CProperty_BASE* GetChart() const { return m_pChart; }
    void AddChartConfigInfo(const tagChartCONFIGInfo& info) { m_arChartInfo.append(info); }
    // Chart index's live record: the count becomes index + 1 and the snapshot a copy of it.
    void AddChartConfigInfo(int index, CProperty_BASE* live);
    void SetCharFrameCount_Index(int count, int index);
    int GetCharFrameCount() const { return m_nChartCount; }
    int GetSelectedIndex() const { return m_nSelectedIndex; }
    const QList<tagChartCONFIGInfo>& GetChartConfigInfos() const { return m_arChartInfo; }
    // Chart index's live record and snapshot; null for a chart not handed in.
    CProperty_BASE* GetLiveProperty(int index) const;
    CProperty_BASE* GetSnapshotProperty(int index) const;
    // A closed dialog's edits undone: every chart's record back to what it held when the
    // dialog opened or last applied.
    void RevertLiveProperties();

    void SetAccountList(const QStringList& accounts) { m_arAccountList = accounts; }
    void SetAllFrameApply(int allFrame) { m_bAllFrameApply = allFrame; }
    int IsAllFrameApply() const { return m_bAllFrameApply; }
    void SetEachPeriodProperty(int eachPeriod) { m_bEachPeriodProperty = eachPeriod; }
    int IsEachPeriodProperty() const { return m_bEachPeriodProperty; }
    void SetPacketPeriodType(int periodType) { m_nPacketPeriodType = periodType; }
    int GetPacketPeriodType() const { return m_nPacketPeriodType; }
    void SetPacketFloatingPoint(int decimals) { m_nPacketFloatingPoint = decimals; }

    // The after-edit kind pending for chart index (-1 for a chart with none).
    int GetPropertyAfterEvent(int index) const;
    // Merges kind into chart index's pending kind; a negative index is the selected chart,
    // and with no chart selected nothing happens.
    void SetPropertyAfterEvent(EnPropertyAfterType kind, int index);

    // 1 when a page could not be made: the frame closes.
    int IsCloseRequested() const { return m_bCloseRequested; }

    void OnCommand(UINT id) override;
    // Enter acts as OK; Escape and IDCANCEL do nothing.
    void OnCancel() override {}
    void OnDestroy() override;

protected:
    virtual void OnApply() = 0;
    virtual void OnClose() = 0;
    virtual void OnReset() {}
    virtual void OnEachPeriodClicked() { readCheckBoxes(); }
    virtual void OnChartSelected(int index) = 0;
    // Copies what the user changed in the edited chart into the screen's other charts.
    virtual void MatchCurrentProperty() = 0;

    void keyPressEvent(QKeyEvent* event) override;

    // Binds the chart combo and fills it with the charts' titles; refreshes each chart's
    // snapshot when there are several; the index of the chart marked current (the last
    // marked wins; -1 for none).
    int fillChartCombo();
    void selectComboChart(int index);
    // The check boxes from the members, and back.
    void writeCheckBoxes();
    void readCheckBoxes();
    // Tells the charts: one chart, the parent window; several, each chart's window, after
    // matching the other charts when all-frame apply is set. Every other chart then also
    // carries the edited chart's pending kind.
    void notifyCharts(WPARAM code, bool refreshSnapshots);
    // A notice to the frame hosting this dialog.
    void sendToFrame(WPARAM code, LPARAM kind);
    HWND frameWindow() const;
    // The page could not be made: the user is told, and the frame is to close.
    void reportPageFailure();
    // Whether chart index can become the edited chart: it lies within the count and its
    // record was handed in. When not, the combo goes back to the edited chart.
    bool canEditChart(int index);
    // The chart left keeps the edited record as its live one; index's becomes the edited.
    void switchEditedChart(int index);
    // The page of that id, when it was made.
    TStackedPage* existingPage(UINT id);
    // The chart combo goes back to this dialog before the page it may lie on is destroyed.
    void reclaimChartCombo();
    // The selected chart, or chart 0 when none is selected.
    int selectedOrFirst() const { return m_nSelectedIndex < 0 ? 0 : m_nSelectedIndex; }

    QComboBox* m_pChartCombo = nullptr;

    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
    int m_nFX_Order_Chart = -1;
    HWND m_hParentWnd = 0;
    HWND m_hParentCtrl = 0;
    int m_nConfigProperty = 0;
    int m_bAllFrameApply = 0;
    int m_bEachPeriodProperty = 0;
    int m_nPacketPeriodType = 4;
    int m_nPacketFloatingPoint = -1;
    int m_bCloseRequested = 0;
    QStringList m_arAccountList;

    CProperty_BASE* m_pChart = nullptr;
    QList<tagChartCONFIGInfo> m_arChartInfo;
    int m_nSelectedIndex = -1;
    int m_nChartCount = -1;

private:
    void growTo(int count);
    void refreshSnapshot(int index);

    std::vector<std::unique_ptr<CProperty_BASE>> m_snapshots;
    std::vector<CProperty_BASE*> m_liveProperties;
    std::vector<int> m_afterEvents;
};
