#pragma once

#include "ChartDialogs/IndicatorCore.h"
#include "ChartDialogs/ObjectPickers.h"
#include "ChartDialogs/StackedDialog.h"

#include "ChartKernel/DBSubINDICA.h"
#include "platform/WinTypes.h"

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QLabel>
#include <QStringList>

#include <initializer_list>

class CMessageDlg;
class CObjectFindBox;
class COutlookTLCtrl;
class CProperty_FILL;
class CProperty_INDICA;
class CProperty_OPTIMIZE;
class CProperty_PATTERN;
class CProperty_REGION;
class CProperty_SIGNAL;
class CProperty_VOLUME;
class CProperty_YLAYER;
class IPreviewChart;
class QEvent;
class QTreeWidget;
class QTreeWidgetItem;

namespace indicate_page {
class ObjectTree;
}

// The page "지표설정" of the chart configuration: the tree of the edited chart's panes and
// objects (price, volume, indicators, comparison and market items, strategies, signals,
// patterns, regions, fills), an outlook bar with one folder per picker pane, and the
// settings of the selected object on the right, group by group as its kind asks. Hosted by
// the full page stack and by the solo objects dialog.
//
// A preview chart of one pixel is the page's working model of the chart's objects: an
// addition, deletion or move is made on the preview first and the edited chart then takes
// the preview's state; without a preview the object set cannot change. Every edit goes into
// the edited chart at once; the page records what the chart has to redo (the after-edit
// kinds: 1 objects moved, 2 settings changed, 3 both, 4 objects added or deleted or the page
// reset, 5 data-related changes, 6 both 1 and 5) by its own merge rule (UnionPropertyEvent).
//
// Refused additions and deletions beep and say why in a message box; file troubles are
// told for 1500 ms in the page's timed message, which a message showing is never replaced by.
class KAVRA_EXPORT CConfigSubIndicate : public TStackedPage {
public:
    static constexpr UINT kPageId = 25606;
    static constexpr int kMessageTime = 1500;

    explicit CConfigSubIndicate(QWidget* parent = nullptr);
    ~CConfigSubIndicate() override;

    // What the frame hands over before it makes the page's window.
    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& trNumber) { m_strChtTRNumber = trNumber; }
    void SetFX_Order_Chart(int fxOrderChart) { m_nFXOrderChart = fxOrderChart; }
    void SetPropertyDesignMode(int designMode) { m_bDesignMode = designMode; }
    void SetPropertyDataBinding(int dataBinding) { m_bDataBinding = dataBinding; }
    // The dialog that created the page (the full page stack or the solo dialog).
    void SetOwnerDlg(TStackedDialog* owner) { m_pParentDlg = owner; }
    TStackedDialog* GetOwnerDlg() const { return m_pParentDlg; }
    // A copy of the trading accounts; the account combo takes them when the window is made.
    void SetAccountList(const QStringList& accounts) { m_arrAccount = accounts; }
    const QStringList& GetAccountList() const { return m_arrAccount; }
    // Trade-alert mode: read from the solo dialog when the window is made; the solo dialog
    // also hands it over after.
    void SetTradeAlert(int tradeAlert) { m_bTradeAlert = tradeAlert; }
    int IsTradeAlert() const { return m_bTradeAlert; }

    // Keeps the chart and a copy of it as it was handed in.
    void SetChart(CProperty_BASE* chart) override;
    // The object the next tree rebuild selects (kind, name, pane, position in the pane).
    void DoSelectChartObject(int kind, const QString& name, int layer, int objectIndex);
    // 0: the preview and the tree take the edited chart again (after a chart switch); 1: the
    // chart's default objects ("초기화").
    void ReloadIndicatePage(int reset);
    // Selects row `line` of the line list of the object shown (none outside the list).
    void SelectObjectLine(int line);

    EnPropertyAfterType GetPropertyAfterEvent() override { return EnPropertyAfterType(m_eAfterEvent); }
    // Stores the kind as it is (the frame's reset to -1 after it collected the kind).
    void SetPropertyAfterEvent(EnPropertyAfterType kind) override { m_eAfterEvent = kind; }
    void OnSetActive() override {}
    void OnKillActive() override { SavePropertyInfo(0); }
    // Every edit is in the chart already.
    void SavePropertyInfo(int) override {}
    // The pending kind merged with code (the page's rule: the first row that fits).
    int UnionPropertyEvent(int code);

    // The objects of pane `layer` of the edited chart; null for a pane or index out of range.
    CProperty_INDICA* GetProperty_Indica(int layer, int index) const;
    CProperty_OPTIMIZE* GetProperty_Optmi(int layer, int index) const;
    CProperty_SIGNAL* GetProperty_Signal(int layer, int index) const;
    CProperty_PATTERN* GetProperty_Pattern(int layer, int index) const;
    CProperty_REGION* GetProperty_Region(int layer, int index) const;
    CProperty_FILL* GetProperty_Fill(int layer, int index) const;
    // The edited chart's panes in order, up to the first missing or unnamed one (a pane
    // found again, as the price pane is for any position it has no number for, ends them).
    QList<CProperty_YLAYER*> ListedPanes() const;
    CProperty_YLAYER* PaneAt(int layer) const;
    // The first listed pane showing the volume, -1 for none.
    int GetVolumeBlockIndex() const;
    static int IsIndicaTypeObject(int kind) { return kind >= 2 && kind <= 6 ? 1 : 0; }

    // The frame skin's task-bar colours on the outlook bar and the panes.
    void ChangeButtonSkin(int redraw);
    // Shows text for the time unless a message is showing; an empty text hides one showing.
    void DisplayUserMessage(const QString& text, int milliseconds);

    // ---- the object tree
    // Rebuilds the tree from the edited chart, selecting the object DoSelectChartObject named
    // (with select 1; 0 after a move).
    void ReloadObjectTreeList(QTreeWidgetItem* unused, int select);
    // Makes the item's object the current one and shows it.
    void SelectTreeItemInfo(QTreeWidgetItem* item);
    // Marks the current object and pane by their pictures.
    void InitSelectState(QTreeWidgetItem* item, QTreeWidgetItem* pane);
    // Adds an item of a picker: kind, class code (0 price, 1 volume, 2 industry, 3 futures
    // and options indicator), name, the screen point of a drop or -1, -1, and whether it is
    // the user's own item.
    void AddChartObject(int kind, int code, const QString& name, int x, int y, int user);
    void AddObjectTreeList();
    // Deletes the tree's selected object (a pane of one object as a pane) or pane.
    void DeleteChartObject();
    void GetExpanItemLists(int skip);
    void SetExpanItemLists();
    // The tree tells of a drag from item, begun at point (the tree's viewport coordinates).
    void OnBegindragTree(QTreeWidgetItem* item, const QPoint& point);
    void MakeDragImage(const QString& text);
    void DragImageClear();

    // ---- the price and volume groups
    // Hides every setting control (the price object has none; nothing is current).
    void ShowAllCtrlList();
    void ShowVolumeCtrlList();
    // The volume group with the first volume pane's settings.
    void LoadVolume_Ctrl();

    // ---- the displays of the other kinds
    int LoadIndicaDB_Ctrl(const QString& name, CProperty_INDICA* record);
    int LoadOptimiDB_Ctrl(const QString& name, CProperty_OPTIMIZE* record);
    int LoadSignalDB_Ctrl(const QString& name, CProperty_SIGNAL* record);
    int LoadPatternDB_Ctrl(const QString& name, CProperty_PATTERN* record);
    int LoadRegionDB_Ctrl(const QString& name, CProperty_REGION* record);
    int LoadFillDB_Ctrl(const QString& name, CProperty_FILL* record);
    void OnSelchangePropVolumeComboType();

    // ---- indicator settings display and editing
    // The shown indicator's settings into the controls LoadIndicaDB_Ctrl showed.
    void LoadIndicaProperty(CProperty_INDICA* record);
    // A row of the moving-average grid (its period, colour, thickness choice, drawn and
    // Y-value checks); the row's index.
    int AddXListRowInfo(int row, int drawn, const QString& period, COLORREF colour, int thickness, int yValue);
    // Makes a row of the line list the current line and shows its settings (the "Signal" row
    // of a one-line indicator its signal line's).
    void SelectLogicListNames(int line);
    // Rows of the base-value, line and shared-axis lists; a line row's check.
    void SetBaseListItem(int row, const QString& text);
    void SetElmListItem(int row, const QString& text, int check);
    void SetShareListItem(int row, const QString& text);
    void SetListVCheck(int row, int check);
    // The line names shown again with the current values of the variables.
    void ChangeIndicaVarElm();
    void ChangeSignalVarElm();
    void ChangeRegionVarElm();
    void ChangeFillVarElm();
    void ChangePatternVarElm();
    // Enables the volume's controls for its type and colouring condition.
    void ChangeVolumeTypeCtrl(int type, int condition);
    // The radios of the base values: the list shows the base values of one type.
    void OnLogicRadioBaseLine();
    // The item record the shown indicator was read with, and the shown editing state.
    const CDBSubINDICA& GetIndicaDefinition() const { return m_dbIndica; }
    CProperty_INDICA* GetCurIndica() const { return m_pCurIndica; }
    int GetCurLine() const { return m_nCurLine; }
    int GetCurBase() const { return m_nCurBase; }

    // ---- logic-object displays and the defaults' reset and save
    // The controls of a strategy (8), signal (9), pattern (10; patternType 6 a line pattern,
    // another a candle pattern), region (11) or fill (12), before the display writes them.
    void ShowANALCtrlList(int kind, int patternType);
    // "초기화" and "기본값저장": the current object reset to its item file or kept as the
    // user's defaults for the item, by the current object's kind (nothing for the others).
    void OnLogicButtonInit();
    void OnLogicButtonSave();
    void InitLogicIndicaInfo();
    void SaveLogicIndicaInfo();
    void InitLogicMarketInfo();
    void SaveLogicMarket_CompInfo();
    void InitLogicOptimiInfo();
    void SaveLogicOptimiInfo();
    void InitLogicSignalInfo();
    void SaveLogicSignalInfo();
    void InitLogicPatternInfo();
    void SaveLogicPatternInfo();
    void InitLogicRegionInfo();
    void SaveLogicRegionInfo();
    void InitLogicFillInfo();
    void SaveLogicFillInfo();
    // The strategy entry the entry controls show (0 buy entry ... 3 sell exit).
    int GetCurSignalEntry() const { return m_nCurSignalEntry; }
    // A variable of a logic object as its slot shows it.
    struct LogicVariable {
        QString name;
        int type = 0;
        double value = 0.0;
    };

    // What the page holds, for its owners.
    QTreeWidget* GetObjectTree() const;
    COutlookTLCtrl* GetOutlookBar() const { return m_pOutlook; }
    // The picker panes of the bar's folders and the find box above the bar.
    const CObjectPickers& GetPickers() const { return m_pickers; }
    CObjectFindBox* GetFindBox() const { return m_pFindBox; }
    IPreviewChart* GetPreviewWnd() const { return m_pPreview; }
    CMessageDlg* GetMessageDlg() const { return m_pMessage; }
    const QList<int>& GetFolderCodes() const { return m_arrFolderCode; }
    int GetSelKind() const { return m_nSelKind; }
    const QString& GetSelName() const { return m_strSelName; }
    int GetSelLayer() const { return m_nSelLayer; }
    int GetSelIndex() const { return m_nSelIndex; }
    int GetReqLayer() const { return m_nReqLayer; }
    int GetReqObjIndex() const { return m_nReqObjIndex; }
    QTreeWidgetItem* GetSelItem() const { return m_hSelItem; }
    const QList<QTreeWidgetItem*>& GetPaneItems() const { return m_arrPaneItem; }
    bool IsDragging() const { return m_bDragging != 0; }
    // The cursor of the drag (a cursor id of the page), 0 while none.
    UINT GetDragCursor() const { return m_nDragCursor; }
    QLabel* GetDragImage() const { return m_pDragImage; }

    // A tree item's data (pane index, or object position × 100 + kind) and picture.
    static int ItemData(const QTreeWidgetItem* item);
    static int ItemImage(const QTreeWidgetItem* item); // test seam
    // An object item's kind and position in its pane.
    static int ItemKind(const QTreeWidgetItem* item);
    static int ItemObjectIndex(const QTreeWidgetItem* item);

    BOOL OnInitDialog() override;
    void OnDestroy() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Initialisation.
    void InitDialogCtrl();
    void bindControls();
    void InitOutlookTreeList();
    void InitEmptyPreviewCtrl();
    void InitXList_SubInfo();
    void InitIndicate();
    void InitOptimize();
    void InitSignal();
    void InitPattern();
    void InitRegion();
    void InitFill();
    void InitLogicIndicaProperty();
    void InitLogicOptimizeProperty();
    void InitLogicSignalProperty();
    void InitLogicPatternProperty();
    void InitLogicRegionProperty();
    void InitLogicFillProperty();
    void InitObjectTreeList();
    void layoutLeftColumn();
    bool preTranslate(QWidget* receiver, QEvent* event);

    // Helpers of the tree.
    QTreeWidgetItem* appendPane(int layer, const QString& label);
    QTreeWidgetItem* appendObject(QTreeWidgetItem* pane, const QString& label, int data);
    void setButtons(int kind, const QString& name);
    int pricePaneIndex() const;
    int lastPaneIndex() const;
    // The pane whose root or one of whose objects holds the point (page coordinates); -1.
    int paneAtPagePoint(const QPoint& point) const;
    void deletePane(QTreeWidgetItem* pane);
    void deleteObject(QTreeWidgetItem* object);
    void clearCurrentObject();
    void finishDrag(const QPoint& global);
    void setDragCursor(UINT cursor);
    void setDropHighlight(QTreeWidgetItem* item);
    // Refusals of an addition: false (after the beep and the message) when refused.
    bool admitsObject(int kind, int code, const QString& name);

    // Control helpers.
    void showControls(std::initializer_list<UINT> ids, bool show);
    void setChecked(UINT id, int checked);
    void setComboIndex(UINT id, int index);
    void setColour(UINT id, COLORREF colour);
    void setText(UINT id, const QString& text);

    // ---- indicator settings display and editing: private members
    // The handlers of the indicator, volume and option controls, wired when the controls
    // are bound; the messages of the colour pickers and of the moving-average grid.
    void connectIndicaControls();
    bool indicaWindowProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // The layout and values of the moving-average family, band, spread and market items.
    void showAverageLayout(const QString& name);
    void loadAverageValues(CProperty_INDICA& record);
    void loadMarketItemValues(const CProperty_INDICA& record);
    void loadSpreadValues(const CProperty_INDICA& record);
    void loadShareYAxis(const CProperty_INDICA& record);
    void showDrawTypeOptions(int drawType, const CProperty_INDICA::CProperty_INDICA_SubDB* line);
    void loadVariableValues(const CProperty_INDICA& record);
    void showVariableSlots(const CProperty_INDICA& record, bool shown);
    // Reads the item record of an object into m_dbIndica; false when the display stops.
    bool readIndicaDefinition(const QString& name, const CProperty_INDICA& record);
    // The selected object's records (null unless selected and of the kind; an indicator only
    // while it is the one shown).
    CProperty_INDICA* selectedIndica() const;
    CProperty_VOLUME* volumeRecord() const;
    // The selected object's record of its kind, the others null.
    struct SelectedRecords {
        CProperty_INDICA* indicator = nullptr;
        CProperty_VOLUME* volume = nullptr;
        CProperty_OPTIMIZE* strategy = nullptr;
        CProperty_SIGNAL* signal = nullptr;
        CProperty_PATTERN* pattern = nullptr;
        CProperty_REGION* region = nullptr;
        CProperty_FILL* fill = nullptr;
    };
    SelectedRecords selectedRecords() const;
    // The value of the selected object's variable of a slot (null without one), and its
    // names shown again with the values.
    double* selectedVariable(int slot) const;
    void showVariableNames();
    // A grid row's line, filler lines made up to it; null without an indicator or row.
    CProperty_INDICA::CProperty_INDICA_SubDB* gridLine(int row);
    bool hasSelection() const { return m_nSelLayer >= 0 && m_nSelIndex >= 0; }
    // A text the page writes into an edit is never taken as the user's edit.
    bool isUserEdit(UINT id) const;
    // Merges code; 0 only when nothing is pending.
    void noteChange(int code);
    // The handlers.
    void onVariableEdited(int slot);
    void onVariableChosen(int slot, bool method);
    void onAveragePriceChosen();
    void onSignalCalcChosen();
    void onSignalPeriodEdited();
    void onDecimalsEdited(bool averageRow);
    void onDefaultDecimalsClicked(bool averageRow);
    void onOptionClicked(UINT id);
    void onOptionChosen(UINT id);
    void onSpreadEdited(int which);
    void onShareYAxisClicked();
    void onShareListClicked(int row);
    void onMarketItemChosen(UINT id);
    void onLineListClicked(int row, int x);
    void onDrawTypeChosen();
    void onPenChosen(bool style);
    void onStrategyPenChosen(bool style);
    void onDrawOptionChosen(UINT id);
    LRESULT OnCloseUp(WPARAM colour, LPARAM id);
    LRESULT OnLogicBtnBaseColor(WPARAM colour, LPARAM id);
    void showBaseType(int type);
    void showBaseValue(int index);
    void clearBaseValue();
    void onBaseListClicked(int row);
    void OnLogicButtonBaseadd();
    void OnLogicButtonBasedel();
    void OnLogicButtonBasedelall();
    void onBasePenChosen(bool style);
    LRESULT OnXList_CheckClick(WPARAM cell, LPARAM state);
    LRESULT OnXList_ColorChange(WPARAM cell, LPARAM colour);
    LRESULT OnXList_ComboSelect(WPARAM cell, LPARAM choice);
    LRESULT OnXList_EndLabelEdit(WPARAM cell, LPARAM text);
    void OnLogicButtonPreset(int count);
    void OnLogicButtonNetApply();
    void refillAverageGrid(const CProperty_INDICA& record);
    void pushToPreview();
    // The current line's target: its line, or the signal line on the "Signal" row.
    CProperty_INDICA::CProperty_INDICA_SubDB* currentLine() const; // test seam
    bool onSignalRow() const;

    CDBSubINDICA m_dbIndica;
    indicator_core::CBaseValueRows m_mapBaseRow;
    // Set while the page writes its controls itself.
    int m_nFilling = 0;

    // ---- logic-object displays, reset and save: private members
    // The buttons "초기화" and "기본값저장" run their handlers.
    void InitDefaultsButtons();
    // The variable slots of a logic object: the box of each type with its label, and the
    // values of the first ten.
    void showLogicVariables(const QList<LogicVariable>& variables);
    // The line list's rows: emptied, then one unchecked row per text.
    void setLogicRows(const QStringList& rows);
    void setDescription(const QString& text);
    // What a signal, region and fill show alike: their one row, variables, title and name
    // checks, the item's description and their colour.
    void showOneRowObject(const QString& row, const QList<LogicVariable>& variables, int title, int signalName,
                          const QString& description, COLORREF colour);
    // A file trouble told: "해당 파일이 존재하지 않습니다" and then the beep; another text
    // after the beep.
    void tellMissingFile();
    void tellFileError(const QString& text);
    // The item file of name read into record (the kind's, system chart folder first); false,
    // after telling why, when there is none or it cannot be read.
    template <class Record>
    bool readItemDefinition(int kind, const QString& name, Record& record, const QString& openError);
    // A strategy, signal, pattern, region or fill: the reset of the object in the chart and
    // its display again; the save of the object shown.
    template <class Record, class Object>
    void resetLogicObject(int kind, Object* object, int (CConfigSubIndicate::*display)(const QString&, Object*));
    template <class Record, class Object> void saveLogicObject(int kind, const Object* shown);

    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
    int m_nFXOrderChart = -1;
    int m_bDesignMode = 0;
    int m_bDataBinding = 0;
    TStackedDialog* m_pParentDlg = nullptr;
    QStringList m_arrAccount;
    int m_bTradeAlert = 0;

    // The current object.
    int m_nSelKind = -1;
    QString m_strSelName;
    int m_nReqLayer = -1;
    int m_nReqObjIndex = -1;
    int m_nSelLayer = -1;
    int m_nSelIndex = -1;
    QTreeWidgetItem* m_hSelItem = nullptr;
    CProperty_OPTIMIZE* m_pCurOptimize = nullptr;
    CProperty_INDICA* m_pCurIndica = nullptr;
    CProperty_SIGNAL* m_pCurSignal = nullptr;
    CProperty_REGION* m_pCurRegion = nullptr;
    CProperty_FILL* m_pCurFill = nullptr;
    CProperty_PATTERN* m_pCurPattern = nullptr;
    int m_eAfterEvent = -1;

    IPreviewChart* m_pPreview = nullptr;
    CMessageDlg* m_pMessage = nullptr;
    COutlookTLCtrl* m_pOutlook = nullptr;
    indicate_page::ObjectTree* m_pTree = nullptr;

    int m_nCurLine = 0;
    int m_nCurSignalEntry = 0;
    int m_nCurBase = -1;
    QList<QTreeWidgetItem*> m_arrPaneItem;
    QList<int> m_arrExpandedPane;
    QList<int> m_arrFolderCode;
    QStringList m_arrPriceField;
    QStringList m_arrLineWidth;

    // The picker panes of the bar's folders and the find box.
    CObjectPickers m_pickers;
    CObjectFindBox* m_pFindBox = nullptr;
    QRect m_rcFindEdit;
    QRect m_rcFindList;

    // The drag from the tree.
    int m_bEnableDrag = 1;
    int m_bDragging = 0;
    QTreeWidgetItem* m_hDragItem = nullptr;
    QTreeWidgetItem* m_pDropHilite = nullptr;
    QPointer<QLabel> m_pDragImage;
    QPixmap m_dragBitmap;
    QPoint m_ptDragHotSpot;
    UINT m_nDragCursor = 0;
};
