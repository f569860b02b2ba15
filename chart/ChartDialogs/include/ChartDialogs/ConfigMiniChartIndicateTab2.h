#pragma once

#include "ChartDialogs/ConfigMiniChartIndicatePane.h"

#include <QString>

#include <optional>

namespace indicator_core {
struct LineTarget;
}

// "라인설정" of a mini chart's indicator frame. For an indicator: its lines, one row each
// with the Y-axis value mark as the row's check (a one-line indicator lists its signal line
// as a row "Signal"), the current row's colour, pen, draw type and the draw type's extras,
// and the indicator's title, decimals, band fill and period signal. For "거래량": the
// volume's line, its rising, falling and unchanged colour rows with their fills and its
// checks. Every edit is written into the record at once; line names show the placeholders
// of their variables with the record's values, in full.
class KAVRA_EXPORT CConfigMiniChartIndicateTab2 : public CConfigMiniChartIndicatePane {
public:
    explicit CConfigMiniChartIndicateTab2(QWidget* parent = nullptr);
    ~CConfigMiniChartIndicateTab2() override;

    BOOL OnInitDialog() override;
    void InitDialogCtrl() override;
    void InitIndicate();
    void InitLogicIndicaProperty();
    // "초기화": the definition's settings over the record's, shown again from row 0.
    void InitLogicIndicaInfo();

    int LoadIndicaDB_Ctrl(const QString& name, CProperty_INDICA* record) override;
    void LoadIndicaProperty(CProperty_INDICA* record);
    int LoadVolume_Ctrl() override;
    // Enables the volume's colour rows and line controls for its type and condition.
    void ChangeVolumeTypeCtrl(int volumeType, int condition);
    void ShowVolumeCtrlList();
    void SetElmListItem(int row, const QString& text, int checked);
    void SetListVCheck(int row, int checked);
    // A row clicked at x (in the rows' area): the row becomes the edited one; a click on its
    // check box turns the Y-axis value mark over.
    void OnClickLogicListNames(int row, int x);
    int GetCurLine() const { return m_nCurLine; }

    // The handlers of the tab's controls, one per control.
    void OnSelchangeLogicComboLinestyle() { onPenChosen(true); }
    void OnSelchangeLogicComboLineweight() { onPenChosen(false); }
    void OnSelchangeLogicComboDrawtype() { onDrawTypeChosen(); }
    void OnSelchangePropDrawComboTitleDisplay();
    void OnSelchangeLogicComboScatDraw();
    void OnSelchangePropObjectComboOsc();
    void OnSelchangePropObjectComboBar();
    void OnChangeLogicEditFloatpoint() { onDecimalsEdited(); }
    void OnPropYlayerCheckFloating();
    void OnLogicCheckTitleshow();
    void OnLogicCheckFillbar();
    void OnLogicCheckFillmount();
    void OnLogicCheckSignalBuysell();
    void OnLogicCheckFillband();
    void OnLogicCheckPeriodSignal();
    void OnLogicCheckMARatio();
    void OnLogicCheckMaxmin();
    void OnPropVolumeCheckGradient();
    void OnPropVolumeCheckShowLastvalue();
    void OnPropVolumeCheckUpFill();
    void OnPropVolumeCheckDnFill();
    void OnPropVolumeCheckSameFill();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void connectControls();
    std::optional<indicator_core::LineTarget> currentTarget() const;
    // The draw type's extras of a row: hidden, then those of the type shown with the row's
    // values (none: as they are).
    void showDrawTypeOptions(int drawType, const indicator_core::LineTarget* target);
    void showRow(const indicator_core::LineTarget& target);
    void onPenChosen(bool style);
    void onDrawTypeChosen();
    void onOptionChosen(UINT id);
    void onChecked(UINT id);
    void onDecimalsEdited();
    void onColour(UINT id, COLORREF colour);

    int m_nCurLine = 0;
};
