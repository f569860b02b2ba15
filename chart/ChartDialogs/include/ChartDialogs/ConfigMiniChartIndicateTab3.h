#pragma once

#include "ChartDialogs/ConfigMiniChartIndicatePane.h"
#include "ChartDialogs/IndicatorCore.h"

#include <QString>

// "기준선설정" of a mini chart's indicator frame: the indicator's base lines of one kind ("선",
// "과열" or "침체") listed by value ("%.3f"); "◀" adds the editors' base line or updates the
// one of equal value and kind, "▶" deletes the selected one, the third button all of them.
// Style and width take effect at once (by the pen rule), the colour and the rest with "◀".
// For the volume every control is disabled. The tab never changes its after-edit level.
class KAVRA_EXPORT CConfigMiniChartIndicateTab3 : public CConfigMiniChartIndicatePane {
public:
    explicit CConfigMiniChartIndicateTab3(QWidget* parent = nullptr);
    ~CConfigMiniChartIndicateTab3() override;

    BOOL OnInitDialog() override;
    void InitLogicIndicaProperty();
    // "초기화" of the frame on this tab: every base line deleted.
    void InitBaseLine() { OnLogicButtonBasedelall(); }

    int LoadIndicaDB_Ctrl(const QString& name, CProperty_INDICA* record) override;
    void LoadIndicaProperty(CProperty_INDICA* record);
    int LoadVolume_Ctrl() override;
    void ShowVolumeCtrlList();
    void SetBaseListItem(int row, const QString& text);

    // The kind buttons: the list shows the base lines of kind 0, 1 or 2.
    void OnLogicRadioBase(int kind);
    void OnLogicRadioBaseLine() { OnLogicRadioBase(0); }
    void OnLogicRadioBaseUpper() { OnLogicRadioBase(1); }
    void OnLogicRadioBaseLower() { OnLogicRadioBase(2); }
    void OnClickLogicListBasevalue(int row);
    void OnLogicButtonBaseadd();
    void OnLogicButtonBasedel();
    void OnLogicButtonBasedelall();
    void OnSelchangeLogicComboBasestyle() { onPenChosen(true); }
    void OnSelchangeLogicComboBasewidth() { onPenChosen(false); }
    int GetCurBase() const { return m_nCurBase; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void connectControls();
    void showBase(const indicator_core::Basis& base);
    void clearEditors();
    void selectRow(int row);
    void onPenChosen(bool style);
    int checkedKind() const;
    bool tellNoSelection() const;

    int m_nCurBase = -1;
    indicator_core::CBaseValueRows m_mapBaseRow;
};
