#pragma once

#include "ChartDialogs/ConfigMiniChartObjectDlg.h"
#include "ChartDialogs/IndicatorCore.h"
#include "ChartDialogs/MiniIndicateIds.h"
#include "ChartDialogs/ObjectDefaults.h"
#include "ChartDialogs/PropertyINDICA.h"

#include "ChartKernel/DBSubINDICA.h"

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <span>

class CMessageDlg;
class CProperty_BASE;
class CProperty_FILL;
class CProperty_OPTIMIZE;
class CProperty_PATTERN;
class CProperty_REGION;
class CProperty_SIGNAL;
class CProperty_VOLUME;
class CProperty_YLAYER;
class IPreviewChart;
class QLabel;

// "지표 속성 설정", the single-page property dialog of one object of a mini chart: an
// indicator (kinds 2 to 6), the volume, a trading strategy (8), a signal (9), a candle
// pattern (10), a region (11) or a fill (12). Every kind's controls lie on one template; the
// dialog shows the set of the object's kind and hides the rest. The base-line pane on the
// right is hidden until "기준선설정 ▶" widens the window.
//
// Every handler writes into the chart's record at once (no working copy): "적용" and "확인"
// only tell the window set by SetParentWnd WM_CHART_PROPERTY_CHANGE (8, change level),
// "종료" tells nothing and undoes nothing. The change level only rises: 2 when the object must
// be calculated again, 0 (from nothing) when a base line was overwritten. "초기화" puts the
// object back to its item's definition and drops the user's saved default; "기본값저장" keeps
// the object's settings as that default ("New_<item><ext>" in the user chart folder).
//
// Item files that are missing or cannot be read are told for 1500 ms in the dialog's timed
// message with the simple beep; the record and the controls then stay as they were. Filling
// the controls never writes into the record.
class KAVRA_EXPORT CConfigMiniChartIndicate : public CConfigMiniChartObjectDlg {
public:
    static constexpr int kMessageTime = 1500;
    // How much "기준선설정 ▶" widens the window, and the start-up narrows it.
    static constexpr int kBasePaneWidth = 260;

    explicit CConfigMiniChartIndicate(QWidget* parent = nullptr);
    ~CConfigMiniChartIndicate() override;

    // ---- set-up by the host, before DoModal
    void SetChart(CProperty_BASE* chart) { m_pChart = chart; }
    CProperty_BASE* GetChart() const { return m_pChart; }
    // The object to edit: its name ("거래량" the volume), kind, Y layer and index among the
    // layer's records of the kind, one less on the price layer (0). param is not used.
    void SetChartSELKindInfo(int param, const QString& name, int kind, int layer, int index);
    void DoSelectChartObject(int kind, const QString& name, int layer, int object, int unused);
    void EnableDrag(BOOL enable) { m_bEnableDrag = enable; }

    // ---- the page against the preview: 0 the preview takes the record again; other values
    // also rebuild the chart's default objects (the price with "가격이동평균"), which the
    // dialog then shows, and set the change level for a rebuilt chart (1, 3, 4 or 5).
    void InitPage(int init);

    // ---- the chart's records of the selected object; null for a layer or index it lacks
    CProperty_INDICA* GetProperty_Indica(int layer, int index) const;
    CProperty_OPTIMIZE* GetProperty_Optmi(int layer, int index) const;
    CProperty_SIGNAL* GetProperty_Signal(int layer, int index) const;
    CProperty_PATTERN* GetProperty_Pattern(int layer, int index) const;
    CProperty_REGION* GetProperty_Region(int layer, int index) const;
    CProperty_FILL* GetProperty_Fill(int layer, int index) const;
    static int IsIndicaTypeObject(int kind) { return kind >= 2 && kind <= 6 ? 1 : 0; }
    // index raised by the counts of the layer's objects of the other kinds.
    int GetTotObjectIndex(const CProperty_YLAYER* layer, int index) const;
    // The first Y layer showing the volume, up to the first missing or unnamed one; -1.
    int GetVolumeBlockIndex() const;

    // ---- control sets of the kinds
    void ShowAllCtrlList();
    void ShowVolumeCtrlList();
    void ShowANALCtrlList(int kind);
    // The volume's colour rows, condition combo and line controls for a type and condition.
    void ChangeVolumeTypeCtrl(int type, int condition);
    // One row of the moving-average list: its check, period, colour and thickness choice.
    int AddXListRowInfo(int row, BOOL check, const QString& name, COLORREF colour, int thick);
    // A text for that long unless one is showing; an empty text hides the one showing.
    void DisplayUserMessage(const QString& text, int milliseconds);

    // ---- loading an object into the controls: 1 loaded, 0 when its item file is missing
    // or damaged (the controls and the record unchanged)
    int LoadIndicaDB_Ctrl(const QString& name, CProperty_INDICA* record);
    void LoadIndicaProperty(CProperty_INDICA* record);
    int LoadVolume_Ctrl();
    int LoadOptimiDB_Ctrl(const QString& name, CProperty_OPTIMIZE* record);
    int LoadSignalDB_Ctrl(const QString& name, CProperty_SIGNAL* record);
    int LoadPatternDB_Ctrl(const QString& name, CProperty_PATTERN* record);
    int LoadRegionDB_Ctrl(const QString& name, CProperty_REGION* record);
    int LoadFillDB_Ctrl(const QString& name, CProperty_FILL* record);
    void SetElmListItem(int row, const QString& text);
    void SetBaseListItem(int row, const QString& text);

    // ---- the item catalogue, the reset and the line names
    QString GetObjFileNameFromDBName(int kind, const QString& name) const;
    QString GetObjMarkFileNameFromDBName(const QString& name) const;
    void OnLogicButtonInit();
    void InitLogicIndicaInfo();
    void InitLogicOptimiInfo();
    void InitLogicSignalInfo();
    void InitLogicPatternInfo();
    void InitLogicRegionInfo();
    void InitLogicFillInfo();
    // The line list's rows again from the definition's name templates and the variables.
    void ChangeIndicaVarElm();

    // ---- the defaults saved
    void OnLogicButtonSave();
    void SaveLogicIndicaInfo();
    void SaveLogicOptimiInfo();
    void SaveLogicSignalInfo();
    void SaveLogicPatternInfo();
    void SaveLogicRegionInfo();
    void SaveLogicFillInfo();
    // Every edit is in the record already; the market items have no default here.
    void SavePropertyInfo() {}
    void SaveLogicMarket_CompInfo() {}

    // ---- the handlers of the controls, one per control; variable k is row k - 1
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
    void OnSelchangeLogicComboSignalCalc();
    void OnChangeLogicEditSignalPeriod();
    void OnChangeLogicEditFloatpoint() { onDecimalsEdited(false); }
    void OnChangeLogicEditFloatpointMa() { onDecimalsEdited(true); }
    void OnPropYlayerCheckFloating() { onDefaultDecimalsClicked(false); }
    void OnPropYlayerCheckFloatingMa() { onDefaultDecimalsClicked(true); }
    void OnLogicCheckTitleshow() { onTitleClicked(false); }
    void OnLogicCheckTitleshowMa() { onTitleClicked(true); }
    void OnSelchangePropDrawComboTitleDisplay() { onTitleDisplayChosen(false); }
    void OnSelchangePropDrawComboTitleDisplayMa() { onTitleDisplayChosen(true); }
    void OnLogicCheckFillband();
    void OnLogicCheckPeriodSignal();
    void OnLogicCheckMARatio();
    void OnLogicCheckSignalBuysell();
    void OnLogicCheckMaxmin();
    void OnSwingPointCheckRightvalue();
    void OnChangeLogicEditSpread1() { onSpreadEdited(1); }
    void OnChangeLogicEditSpread2() { onSpreadEdited(2); }
    void OnSelchangeLogicComboSpread();
    // A click on row of the line list (a strategy's signal marks for a strategy).
    void OnClickLogicListNames(int row);
    void OnSelchangeLogicComboDrawtype();
    void OnSelchangeLogicComboLinestyle() { onPenChosen(true); }
    void OnSelchangeLogicComboLineweight() { onPenChosen(false); }
    void OnLogicCheckFillbar() { onDrawOptionChosen(mini_indicate_ids::IDC_DRAW_FILL); }
    void OnLogicCheckFillmount() { onDrawOptionChosen(mini_indicate_ids::IDC_DRAW_FILL2); }
    void OnSelchangeLogicComboScatDraw() { onDrawOptionChosen(mini_indicate_ids::IDC_MARKER); }
    void OnSelchangeSwingPointButtonLinestyle() { onMarkChosen(mini_indicate_ids::IDC_SIGNAL_TYPE); }
    void OnSelchangeSwingPointButtonPos() { onMarkChosen(mini_indicate_ids::IDC_SIGNAL_POSITION); }
    void OnSelchangePatternDraw() { onMarkChosen(mini_indicate_ids::IDC_PATTERN_SYMBOL); }
    void OnSelchangeLogicComboRectstyle() { onMarkChosen(mini_indicate_ids::IDC_RECT_STYLE); }
    void OnSelchangeLogicComboRecttype() { onMarkChosen(mini_indicate_ids::IDC_REGION_DRAW); }
    // The volume's type and colouring: stored, then the type's controls enabled.
    void OnSelchangePropVolumeComboType() { onVolumeChosen(true); }
    void OnSelchangePropVolumeComboData() { onVolumeChosen(false); }
    void OnPropVolumeCheckGradient();
    void OnPropVolumeCheckShowLastvalue();
    void OnPropVolumeCheckUpFill();
    void OnPropVolumeCheckDnFill();
    void OnPropVolumeCheckSameFill();
    void OnLogicButtonInit2() { OnLogicButtonPreset(2); }
    void OnLogicButtonInit3() { OnLogicButtonPreset(3); }
    void OnLogicButtonInit4() { OnLogicButtonPreset(4); }
    void OnLogicButtonInit5() { OnLogicButtonPreset(5); }
    void OnLogicButtonInit7() { OnLogicButtonPreset(7); }
    void OnLogicButtonInit10() { OnLogicButtonPreset(10); }
    void OnLogicButtonNetApply();
    // A click on row of the base-line list.
    void OnClickLogicListBasevalue(int row);
    void OnLogicRadioBaseLine() { showBaseKind(0); }
    void OnLogicRadioBaseUpper() { showBaseKind(1); }
    void OnLogicRadioBaseLower() { showBaseKind(2); }
    void OnLogicButtonBaseadd();
    void OnLogicButtonBasedel();
    void OnLogicButtonBasedelall();
    void OnSelchangeLogicComboBasestyle() { onBasePenChosen(true); }
    void OnSelchangeLogicComboBasewidth() { onBasePenChosen(false); }
    void OnLogicButtonBaseline();

    // ---- the drag image (nothing calls it)
    BOOL MakeDragImage(const QString& text);
    void DragImageClear();

    // ---- state
    int GetSelKind() const { return m_enSelKind; }
    const QString& GetSelName() const { return m_strSelName; }
    int GetSelYLayer() const { return m_nSelYLayer; }
    int GetSelObject() const { return m_nSelObject; }
    int GetOrgYLayer() const { return m_nOrgYLayer; }
    int GetCurLine() const { return m_nCurLine; }
    int GetCurBase() const { return m_nCurBase; }
    int GetCurOptimizeLine() const { return m_nCurOptimizeLine; }
    CProperty_INDICA* GetCurIndica() const { return m_pCurIndica; }
    const CDBSubINDICA& GetIndicaDefinition() const { return m_dbIndica; }
    CMessageDlg* GetMessageDlg() const { return m_pMessage; }
    IPreviewChart* GetPreviewWnd() const { return m_pPreview.get(); }
    QLabel* GetDragImage() const { return m_pDragImage; }

    BOOL OnInitDialog() override;
    void OnCommand(UINT id) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;

protected:
    void OnApply(bool closing) override;

private:
    // Start-up.
    void bindControls();
    void connectControls();
    void InitDialogCtrl();
    void InitEmptyPreviewCtrl();
    void showChartInPreview();
    void InitXList();
    void InitXList_SubInfo();
    void InitIndicate();
    void InitPattern();
    void InitLogicIndicaProperty();
    void InitLogicOptimizeProperty();
    void InitLogicSignalProperty();
    void InitLogicPatternProperty();
    void InitLogicRegionProperty();
    void loadSelectedObject();
    // Hides the controls every kind's set starts without.
    void hideKindControls();

    // Control helpers (a state is changed only when it differs).
    void showItems(std::initializer_list<UINT> ids, bool shown);
    void showItems(std::span<const UINT> ids, bool shown);
    void enableItems(std::initializer_list<UINT> ids, bool enabled);
    void enableItems(std::span<const UINT> ids, bool enabled);
    void setChecked(UINT id, bool checked);
    void setComboIndex(UINT id, int index);
    void setColour(UINT id, COLORREF colour);
    void setText(UINT id, const QString& text);
    void setPen(int style, int width);
    void enableBasePane(bool enabled);
    void showVariableRows(const QList<int>& types, const QStringList& names);
    // A variable's value in its row's edit or combo; false past the ten rows.
    void showVariableValue(int row, int type, double value, bool strategy);
    void showVariableValues(const QList<int>& types, const QList<double>& values, bool strategy);
    // The entry of a method (type 2) or price (3) value in a combo of that table.
    void selectTableEntry(UINT id, int type, double value);
    // The logic kinds: their controls shown once the definition was read (false, after
    // telling why, when there is none or it is damaged), their line list's rows, and what
    // they show alike.
    template <class Definition> bool readLogicDefinition(int kind, const QString& name, Definition& definition);
    void setLogicRows(const QStringList& rows);
    template <class Object> void showLogicObject(const Object& object, const QString& description, COLORREF colour);
    template <class Object> void showAreaObject(const Object& object);
    // A signal, region or fill: its controls, variables, one row, title, signal name,
    // description and colour, the record remembered in current; false as for the definition.
    template <class Definition, class Object>
    bool loadOneRowObject(int kind, const QString& name, Object* record, Object*& current);

    // The selected object's records; an indicator or strategy only while it is the one shown.
    bool hasSelection() const { return m_nSelYLayer >= 0 && m_nSelObject >= 0; }
    CProperty_INDICA* selectedIndica() const;
    CProperty_OPTIMIZE* selectedStrategy() const;
    CProperty_SIGNAL* selectedSignal() const;
    CProperty_PATTERN* selectedPattern() const;
    CProperty_REGION* selectedRegion() const;
    CProperty_FILL* selectedFill() const;
    // The value of variable row of the selected object, for the kinds whose variables the
    // rows edit; null past its variables.
    double* variableValue(int row) const;
    CProperty_VOLUME* volumeRecord() const;
    // The handlers of the edits act on the user's typing only: the dialog is visible and
    // the dialog is not filling its controls.
    bool acceptsEdits() const;
    void raise(int level);
    void tellFileTrouble(const QString& text);

    // What the handlers of the controls share.
    void OnChangeConfigIndEditVar(int row);
    void OnSelchangeConfigIndComboMa(int row) { onVariableChosen(row, true); }
    void OnSelchangeConfigIndComboPrc(int row) { onVariableChosen(row, false); }
    void onVariableChosen(int row, bool method);
    void onDecimalsEdited(bool averages);
    void onDefaultDecimalsClicked(bool averages);
    void onTitleClicked(bool averages);
    void onTitleDisplayChosen(bool averages);
    void onFlagClicked(UINT id);
    void onSpreadEdited(int which);
    void showLineTarget();
    void showDrawOptions(int drawType, int option1, int option2);
    void onPenChosen(bool style);
    void onDrawOptionChosen(UINT id);
    void onMarkChosen(UINT id);
    void onVolumeChosen(bool type);
    // The volume type's and colouring's rules for the volume's controls.
    void showVolumeTypeRules();
    LRESULT OnCloseUp(WPARAM colour, LPARAM id);
    LRESULT OnLogicBtnBaseColor(WPARAM colour, LPARAM id);
    // The line of a period list row, filler lines appended up to it; null without one.
    CProperty_INDICA::CProperty_INDICA_SubDB* periodLine(WPARAM cell);
    LRESULT OnXList_CheckClick(WPARAM cell, LPARAM state);
    LRESULT OnXList_ColorChange(WPARAM cell, LPARAM colour);
    LRESULT OnXList_ComboSelect(WPARAM cell, LPARAM choice);
    LRESULT OnXList_EndLabelEdit(WPARAM cell, LPARAM text);
    void OnLogicButtonPreset(int count);
    void showBaseKind(int kind);
    void showBaseLine(int index, bool withRadio);
    void clearBasePane();
    void onBasePenChosen(bool style);

    // Reset and save: the item's definition read (false, after telling why, without one or
    // when it cannot be read), then the object of a logic kind reset or kept.
    template <class Definition>
    bool readDefaultsDefinition(int kind, Definition& definition, object_defaults::Operation operation);
    template <class Definition, class Object>
    void resetLogicObject(int kind, Object* object, int (CConfigMiniChartIndicate::*load)(const QString&, Object*));
    template <class Definition, class Object> void saveLogicObject(int kind, const Object* object);

    QStringList m_arrThickItems;
    QStringList m_arrColourItems;
    int m_nCurLine = 0;
    int m_nCurBase = -1;
    std::unique_ptr<IPreviewChart> m_pPreview;
    int m_enSelKind = -1;
    CDBSubINDICA m_dbIndica;
    CProperty_OPTIMIZE* m_pCurOptimize = nullptr;
    CProperty_INDICA* m_pCurIndica = nullptr;
    CProperty_SIGNAL* m_pCurSignal = nullptr;
    CProperty_REGION* m_pCurRegion = nullptr;
    CProperty_FILL* m_pCurFill = nullptr;
    CProperty_PATTERN* m_pCurPattern = nullptr;
    int m_nCurOptimizeLine = 0;
    QString m_strSelName;
    int m_nOrgYLayer = -1;
    int m_nOrgObject = -1;
    int m_nSelYLayer = -1;
    int m_nSelObject = -1;
    BOOL m_bEnableDrag = 1;
    QPointer<QLabel> m_pDragImage;
    QPixmap m_dragBitmap;
    CProperty_BASE* m_pChart = nullptr;
    QString m_strObjName;
    int m_enObjKind = -1;
    int m_nObjYLayer = -1;
    int m_nObjIndex = -1;
    indicator_core::CBaseValueRows m_mapBaseRow;
    CMessageDlg* m_pMessage = nullptr;
    // Set while the dialog writes its own controls.
    int m_nFilling = 0;
};
