#pragma once

// A chart window whose required operations do nothing, for doubles that record only the
// few calls a test looks at.

#include "ChartHost/ChartFrame.h"

class StubChartWindow : public ChartFrameWindow {
public:
    void SetFX_Order_Chart(int) override {}
    void SetChartFrameType(ENChartFrameType) override {}
    void SetChartDesignMode(BOOL) override {}
    void LoadDesignSampleData(int) override {}
    void SetShowTopBar(int) override {}
    void SetLoginToDate(int) override {}
    void SetLogoWallPaper(BOOL) override {}
    void SetLogoPathWallPaper(const QString&) override {}
    int GetChartBlockCount() override { return 1; }
    void SetFocus() override {}
    CBasicBlock* GetBasicBlock() override { return nullptr; }
    void ChangeShowDataGridDlg(int) override {}
    void SaveChartProperty(const QString&) override {}
    void SaveCommProperty() override {}
    int GetPacketViewSize() override { return 0; }
};
