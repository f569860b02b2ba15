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

    // The handlers of the tab's controls, one per control; variable k is row k - 1.
    void OnChangeConfigIndEditVar1() { OnChangeConfigIndEditVar(0); }
    void OnChangeConfigIndEditVar2() { OnChangeConfigIndEditVar(1); }
    void OnChangeConfigIndEditVar3() { OnChangeConfigIndEditVar(2); }
    void OnChangeConfigIndEditVar4() { OnChangeConfigIndEditVar(3); }
    void OnChangeConfigIndEditVar5() { OnChangeConfigIndEditVar(4); }
    void OnChangeConfigIndEditVar6() { OnChangeConfigIndEditVar(5); }
    void OnChangeConfigIndEditVar7() { OnChangeConfigIndEditVar(6); }
    void OnChangeConfigIndEditVar8() { OnChangeConfigIndEditVar(7); }
    void OnChangeConfigIndEditVar9() { OnChangeConfigIndEditVar(8); }
    void OnChangeConfigIndEditVar10() { OnChangeConfigIndEditVar(9); }
    void OnSelchangeConfigIndComboMa1() { OnSelchangeConfigIndComboMa(0); }
    void OnSelchangeConfigIndComboMa2() { OnSelchangeConfigIndComboMa(1); }
    void OnSelchangeConfigIndComboMa3() { OnSelchangeConfigIndComboMa(2); }
    void OnSelchangeConfigIndComboMa4() { OnSelchangeConfigIndComboMa(3); }
    void OnSelchangeConfigIndComboMa5() { OnSelchangeConfigIndComboMa(4); }
    void OnSelchangeConfigIndComboMa6() { OnSelchangeConfigIndComboMa(5); }
    void OnSelchangeConfigIndComboMa7() { OnSelchangeConfigIndComboMa(6); }
    void OnSelchangeConfigIndComboMa8() { OnSelchangeConfigIndComboMa(7); }
    void OnSelchangeConfigIndComboMa9() { OnSelchangeConfigIndComboMa(8); }
    void OnSelchangeConfigIndComboMa10() { OnSelchangeConfigIndComboMa(9); }
    void OnSelchangeConfigIndComboPrc1() { OnSelchangeConfigIndComboPrc(0); }
    void OnSelchangeConfigIndComboPrc2() { OnSelchangeConfigIndComboPrc(1); }
    void OnSelchangeConfigIndComboPrc3() { OnSelchangeConfigIndComboPrc(2); }
    void OnSelchangeConfigIndComboPrc4() { OnSelchangeConfigIndComboPrc(3); }
    void OnSelchangeConfigIndComboPrc5() { OnSelchangeConfigIndComboPrc(4); }
    void OnSelchangeConfigIndComboPrc6() { OnSelchangeConfigIndComboPrc(5); }
    void OnSelchangeConfigIndComboPrc7() { OnSelchangeConfigIndComboPrc(6); }
    void OnSelchangeConfigIndComboPrc8() { OnSelchangeConfigIndComboPrc(7); }
    void OnSelchangeConfigIndComboPrc9() { OnSelchangeConfigIndComboPrc(8); }
    void OnSelchangeConfigIndComboPrc10() { OnSelchangeConfigIndComboPrc(9); }
    void OnSelchangeConfigIndComboMaPrc();
    void OnChangeLogicEditSignalPeriod();
    void OnSelchangeLogicComboSignalCalc();
    void OnSelchangePropVolumeComboType();
    void OnSelchangePropVolumeComboData();

private:
    void connectControls();
    void hideBlock();
    void OnChangeConfigIndEditVar(int slot);
    void OnSelchangeConfigIndComboMa(int slot) { onListChosen(slot, true); }
    void OnSelchangeConfigIndComboPrc(int slot) { onListChosen(slot, false); }
    void onListChosen(int slot, bool method);
    void onVolumeChosen(bool type);
};
