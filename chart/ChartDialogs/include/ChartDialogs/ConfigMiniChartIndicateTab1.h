#pragma once

#include "ChartDialogs/ConfigMiniChartIndicatePane.h"

// "기본설정" of a mini chart's indicator frame: up to ten variables of the indicator, each a
// number edit, a moving-average list or a price list labelled with the definition's names,
// and for an indicator of one line its signal line's period and method. For "거래량" it
// shows the volume's drawing type and colouring condition instead. An edit writes the
// record at once (a variable only of an indicator, kind 2; the volume lists only for the
// volume, kind 1) and raises the tab's after-edit level to 2; showing the tab writes
// nothing.
class KAVRA_EXPORT CConfigMiniChartIndicateTab1 : public CConfigMiniChartIndicatePane {
public:
    explicit CConfigMiniChartIndicateTab1(QWidget* parent = nullptr);
    ~CConfigMiniChartIndicateTab1() override;

    BOOL OnInitDialog() override;
    void InitDialogCtrl() override;
    void InitIndicate();
    void InitLogicIndicaProperty();
    // "초기화": the definition's settings over the record's, shown again.
    void InitLogicIndicaInfo();

    int LoadIndicaDB_Ctrl(const QString& name, CProperty_INDICA* record) override;
    void LoadIndicaProperty(CProperty_INDICA* record);
    int LoadVolume_Ctrl() override;
    // The lines whose definition names hold a variable's placeholder take those names back.
    void ChangeIndicaVarElm();
    void ShowVolumeCtrlList();
    // Hides the whole block, the volume lists too.
    void ShowAllCtrlList();

private:
    void connectControls();
    void hideBlock();
    void onValueEdited(int slot);
    void onListChosen(int slot, bool method);
    void onAllPriceChosen();
    void onSignalPeriodEdited();
    void onSignalCalcChosen();
    void onVolumeChosen(bool type);
};
