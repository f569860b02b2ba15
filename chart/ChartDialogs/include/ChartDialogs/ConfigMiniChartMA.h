#pragma once

#include "ChartDialogs/ConfigMiniChartObjectDlg.h"

#include <QString>
#include <QStringList>

class CProperty_BASE;
class CProperty_INDICA;
class CXListCtrl;

// "<name> 설정" of a moving average of a mini chart: "가격이동평균" and "거래량이동평균" as ten
// rows of averages with the presets "2개" ... "10개", "이평그물지표" as the net of the periods
// from a start to an end in steps ("갱신"). A row is a check (drawn), the period, a colour and
// a thickness choice (0 to 3 solid of 1 to 4 pixels, 4 dotted). Every edit goes into the
// host's record at once and raises the after-edit level (2 for the averages, their method
// and price, presets and the net; colours, thicknesses and the display options leave it);
// "적용" and "확인" send WM_CHART_PROPERTY_CHANGE (8, level) to the window set by
// SetParentWnd, "확인" then ends with IDOK, "취소" with IDCANCEL keeping the edits.
// "초기화" rebuilds the record from the item's definition; "기본값저장" keeps it as the user's
// default definition. File troubles only beep. Enter and Escape do nothing.
class KAVRA_EXPORT CConfigMiniChartMA : public CConfigMiniChartObjectDlg {
public:
    static constexpr WPARAM kChangeCode = 8;

    explicit CConfigMiniChartMA(QWidget* parent = nullptr);
    ~CConfigMiniChartMA() override;

    void SetChart(CProperty_BASE* chart) { m_pChart = chart; }
    CProperty_BASE* GetChart() const { return m_pChart; }
    // The edited record: indicator `object` of the Y layer of id `layer`.
    void SetChartSELKindInfo(int param, const QString& name, int kind, int layer, int object);
    void DoSelectChartObject(int kind, const QString& name, int layer, int object, int unused);
    // Null when no such record is there.
    CProperty_INDICA* GetProperty_Indica(int layer, int object) const;
    static int IsIndicaTypeObject(int kind) { return kind >= 2 && kind <= 6 ? 1 : 0; }

    BOOL OnInitDialog() override;
    void OnCommand(UINT id) override;
    // The average list's messages.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void InitXList();
    void InitXList_SubInfo();
    void InitLogicIndicaProperty();
    // Shows the record (the mode by its name); 0 without one.
    int LoadIndicaDB_Ctrl(const QString& name, CProperty_INDICA* record);
    void LoadIndicaProperty(CProperty_INDICA* record);
    int AddXListRowInfo(int row, int checked, const QString& period, COLORREF colour, int thickness);
    // "초기화" and "기본값저장".
    void InitLogicIndicaInfo();
    void SaveLogicIndicaInfo();
    // "2개" ... "10개" and "갱신".
    void OnLogicButtonPreset(int count);
    void OnLogicButtonNetApply();
    void OnLogicButtonInit2() { OnLogicButtonPreset(2); }
    void OnLogicButtonInit3() { OnLogicButtonPreset(3); }
    void OnLogicButtonInit4() { OnLogicButtonPreset(4); }
    void OnLogicButtonInit5() { OnLogicButtonPreset(5); }
    void OnLogicButtonInit7() { OnLogicButtonPreset(7); }
    void OnLogicButtonInit10() { OnLogicButtonPreset(10); }
    void OnLogicButtonInit() { InitLogicIndicaInfo(); }
    // "기본값저장": only an indicator (kind 2) is saved.
    void OnLogicButtonSave();

    // The handlers of the dialog's other controls, one per control.
    void OnSelchangeLogicComboSignalCalc();
    void OnSelchangeConfigIndComboMaPrc();
    void OnSelchangePropDrawComboTitleDisplayMa();
    void OnLogicCheckTitleshow();
    void OnLogicCheckPeriodSignal();
    void OnLogicCheckMARatio();
    void OnPropYlayerCheckFloating();
    void OnChangeLogicEditFloatpoint() { onDecimalsEdited(); }

    LRESULT OnXList_CheckClick(WPARAM cell, LPARAM state);
    LRESULT OnXList_ColorChange(WPARAM cell, LPARAM colour);
    LRESULT OnXList_ComboSelect(WPARAM cell, LPARAM choice);
    LRESULT OnXList_EndLabelEdit(WPARAM cell, LPARAM text);

    CProperty_INDICA* GetCurIndica() const { return m_pCurIndica; }
    CXListCtrl* GetGrid() const { return m_pGrid; }

protected:
    void OnApply(bool closing) override;

private:
    void connectControls();
    CProperty_INDICA* selected() const { return GetProperty_Indica(m_nSelYLayer, m_nSelObject); }
    void noteChange(int level);
    void showRows(const CProperty_INDICA& record);
    void onDecimalsEdited();
    void onChecked(UINT id);
    void onChosen(UINT id);

    QStringList m_arrThickItems;
    QStringList m_arrColourItems;
    CProperty_INDICA* m_pCurIndica = nullptr;
    QString m_strSelName;
    int m_enSelKind = -1;
    int m_nSelYLayer = -1;
    int m_nSelObject = -1;
    CProperty_BASE* m_pChart = nullptr;
    QString m_strObjName;
    int m_enObjKind = -1;
    int m_nObjYLayer = -1;
    int m_nObjIndex = -1;
    CXListCtrl* m_pGrid = nullptr;
    // Set while the dialog writes its controls itself.
    int m_nFilling = 0;
};
