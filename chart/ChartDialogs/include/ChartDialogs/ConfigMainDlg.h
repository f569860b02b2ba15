#pragma once

#include "ChartDialogs/StackedDialog.h"

class IPreviewChart;

// The full page stack of a chart's configuration: the pages on a tab strip around the live
// preview chart, the chart list of the screen, and the buttons that save the pages into
// the edited chart's record and tell every chart window what to redo. Hosted by the
// configuration frame (CConfigMainFrameDlg).
//
// The pages reach the preview and the chart control through the members below.
class KAVRA_EXPORT CConfigMainDlg : public TStackedDialog {
public:
    explicit CConfigMainDlg(QWidget* parent = nullptr);
    ~CConfigMainDlg() override;

    // The preview the pages push their record to; null when none could be made.
    IPreviewChart* GetPreviewWnd() const { return m_pPreviewWnd; }
    // The chart control that opened the configuration (0 when none).
    HWND GetParentCtrl() const { return m_hParentCtrl; }
    // After a chart skin was applied: the pages that colour their controls by the skin do so
    // anew.
    void ChangeDlgSkinCtrls();
    int IsEachPeriodProperty() const { return m_bEachPeriodProperty; }
    int GetPacketPeriodType() const { return m_nPacketPeriodType; }

protected:
    TStackedPage* CreatePage(UINT id) override;
    void OnPageChanged(UINT id, BOOL activated) override;

    IPreviewChart* m_pPreviewWnd = nullptr;
    HWND m_hParentCtrl = 0;
    int m_bEachPeriodProperty = 0;
    int m_nPacketPeriodType = 4;
};
