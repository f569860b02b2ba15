#pragma once

#include "ChartDialogs/ConfigSubSettingIds.h"
#include "ChartDialogs/StackedDialog.h"
#include "ChartDialogs/UserIndicaDB.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <vector>

class CConfigMainDlg;
class CProperty_INDICA;
class CProperty_YLAYER;
class IPreviewChart;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace composition_page {
class CheckRowList;
}

// The page "차트 구성/데이터 설정" of the chart configuration (design mode): the chart's panes
// and their objects in a tree, an editor for the object chosen (name, scale, title, pen,
// draw type and its options, base lines), the screen fields bound to the object's data
// rows, the chart events that are disabled, the maximum data count and the flags of the
// chart's query area.
//
// The page does not edit the panes field by field: it keeps a work chart of its own (a
// preview made hidden on the page) that holds the chart, makes every structural change
// there (add, copy, change, delete, move, the bindings of an object the chart holds) and
// reads the work chart's whole record back into the edited chart after each one, then
// lists the panes again from the chart. Without a preview maker there is no work chart and
// nothing structural changes. Object names are unique without regard to case, which is
// how an object is found again after the panes change. SavePropertyInfo writes only the
// chart-level settings (the events, the count, the flags).
class KAVRA_EXPORT CConfigSubSetting : public TStackedPage {
public:
    static constexpr UINT kPageId = composition_page::IDD_COMPOSITION_PAGE;

    // How the editor holds its record.
    enum EditMode { kEditNothing = -1, kEditExisting = 0, kEditNew = 1, kEditCopy = 2 };

    explicit CConfigSubSetting(QWidget* parent = nullptr);
    ~CConfigSubSetting() override;

    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& trNumber) { m_strChtTRNumber = trNumber; }
    void SetOwnerDlg(CConfigMainDlg* owner) { m_pOwnerDlg = owner; }
    CConfigMainDlg* GetOwnerDlg() const { return m_pOwnerDlg; }
    void SetPropertyDesignMode(int designMode) { m_bDesignMode = designMode; }
    // Data-binding mode opens the composition controls and the bindings.
    void SetPropertyDataBinding(int dataBinding) { m_bDataBinding = dataBinding; }
    // ENConfigProperty of the frame (10: data binding).
    void SetConfigProperty(int kind) { m_nConfigProperty = kind; }
    // The screen fields an object's data rows can be bound to.
    void SetBindingItemList(const QStringList& items) { m_arBindingItems = items; }

    // Keeps the chart and a reference copy of it and shows its query-area flags.
    void SetChart(CProperty_BASE* chart) override;
    BOOL OnInitDialog() override;
    void OnDestroy() override;
    // The query-area flags, the maximum data count (an empty field: 100000) and the
    // disabled events (at most five, in list order) into the chart.
    void SavePropertyInfo(int) override;
    void OnCommand(UINT id) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // 1: the frame switched charts (after SetChart): the work chart and the lists take the
    // new chart, the price object is current. 0: the reset: the chart becomes a new record,
    // and the events 1, 10, 11 and 13 are disabled.
    void ReloadSettingPage(int fromChart);

    // The operations of the buttons, also reached by keys, double-clicks and drags.
    void OnButtonNewIndicator();
    void OnButtonAddExisting();
    void OnButtonAddNew();
    void OnButtonSaveChange();
    void OnButtonCopy();
    void OnButtonDelete();
    // Deletes the tree's selected object (its pane when it is the pane's only object);
    // false when nothing was deleted.
    bool DeleteSelectedObject();

    IPreviewChart* GetWorkChart() const { return m_pWorkChart; }
    QTreeWidget* GetTree() const { return m_pTree; }
    const tagUserIndicaDB& GetWorkingRecord() const { return m_work; }
    int GetCurrentKind() const { return m_nCurKind; }
    int GetCurrentPane() const { return m_nCurPane; }
    int GetCurrentPosition() const { return m_nCurPos; }
    int GetEditMode() const { return m_nEditMode; }
    // Whether the list row is checked (bound, disabled).
    bool IsDataRowBound(int row) const;
    bool IsEventDisabled(int row) const;

protected:
    // ===== The work chart and the tree (ConfigSubSettingTree.cpp).
    void CreateWorkChart();
    // After a structural change: the work chart's panes and objects into the chart, the tree
    // again (select: the current object selected and shown).
    void ReadBackWorkChart(bool select = false);
    // Lists the panes and objects of the chart; the current object is found again by its
    // kind and name (select: the current node is selected, and shown).
    void FillTree(bool select);
    void ShowTreeItem(QTreeWidgetItem* item);
    void MarkTreeSelection();
    QTreeWidgetItem* PaneNode(int pane) const;
    QTreeWidgetItem* ObjectNode(int pane, int position) const;
    QStringList NodeTexts() const;
    bool NameTaken(const QString& name, const QTreeWidgetItem* except) const;
    // The Y layer of the pane id, and its object element at that position (null for none).
    CProperty_YLAYER* LayerOf(int pane) const;
    CProperty_INDICA* ElementAt(int pane, int position) const;
    // Among the objects of the element's kind in the pane, the element's index: what the
    // work chart counts an object by.
    int KindIndexOf(int pane, int position) const;
    // The working record into the work chart's current object, read back.
    void ApplyWorkingRecord();
    // The prepared object named from the name field into the pane (-1: a new pane).
    void AddPreparedObject(int pane);
    void AddUserObject(int pane);
    void ClearCurrent();
    bool DeleteObjectNode(QTreeWidgetItem* node);
    bool DeletePaneNode(QTreeWidgetItem* node);
    // The after-edit kind merged with what is pending.
    void RaiseAfterEvent(int kind);

    // ===== Dragging an object or a pane (ConfigSubSettingDrag.cpp).
    bool TreeEvent(QEvent* event);
    bool CanDrag(const QTreeWidgetItem* item) const;
    void BeginDrag(QTreeWidgetItem* item);
    void DragMove(const QPoint& global);
    void EndDrag(const QPoint& global);
    void SetDropHighlight(QTreeWidgetItem* pane);

    // ===== The object editor and the base lines (ConfigSubSettingEditor.cpp).
    void BindEditorControls();
    void InitObjectEditor();
    void ShowEditorDefaults();
    void ShowObjectEditor(const CProperty_INDICA& element);
    void HideObjectEditor();
    void LayoutOptionControls(int drawType);
    void ShowOptionValues();
    bool IsEditableKind() const;
    void EditorChanged();
    void OnDecimalsTyped();
    void OnDefaultDecimalsClicked();
    void OnPenChosen(UINT id);
    void OnDrawTypeChosen();
    void OnOptionClicked(UINT id);
    LRESULT OnColourCloseUp(UINT id);
    void LoadBaseLines(const CProperty_INDICA* element);
    int CheckedBaseType() const;
    void ListBaseLines(int type, bool showFirst);
    void ShowBaseLine(int index);
    void ResetBaseLineControls();
    void OnBaseTypeClicked(int type);
    void OnBaseListClicked(int row);
    void OnButtonAddBaseLine();
    void OnButtonRemoveBaseLine();
    void OnButtonClearBaseLines();

    // ===== Bindings, events and the chart-level settings (ConfigSubSettingBinding.cpp).
    void InitLists();
    void FillEventList(bool resetDefaults);
    void FillDataList();
    void ShowChartSettings();
    void LoadBindings(int kind, const CProperty_INDICA* element);
    // The data list's selection and the binding fields cleared; the fields alone.
    void ClearBindingControls();
    void ResetBindingFields();
    void ShowBinding(int row);
    void OnClickDataList(int row, int x);
    void OnButtonDataInput();
    int SetDataBinding(int row, const QString& field, const QString& second, int inputType);
    void RemoveBinding(int row);
    void OnClickEventList(int row, int x);
    void SetRowFlag(composition_page::CheckRowList* list, std::vector<int>& flags, int row, bool on);

    bool PreTranslate(QWidget* receiver, QEvent* event);
    bool eventFilter(QObject* watched, QEvent* event) override;

    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
    CConfigMainDlg* m_pOwnerDlg = nullptr;
    int m_bDesignMode = 0;
    int m_bDataBinding = 0;
    int m_nConfigProperty = -1;
    QStringList m_arBindingItems;

    IPreviewChart* m_pWorkChart = nullptr;
    QTreeWidget* m_pTree = nullptr;
    QList<QTreeWidgetItem*> m_paneNodes;
    int m_nSelPane = -1;
    int m_nSelPos = -1;
    int m_nCurPane = -1;
    int m_nCurPos = -1;
    QTreeWidgetItem* m_pCurItem = nullptr;
    QTreeWidgetItem* m_pPriceItem = nullptr;
    QTreeWidgetItem* m_pVolumeItem = nullptr;
    int m_nCurKind = -1;
    int m_nEditMode = kEditExisting;
    int m_nCurDataRow = -1;
    int m_nCurBaseLine = -1; // an index of the working record's base lines
    tagUserIndicaDB m_work;
    QList<int> m_expandedPanes;
    bool m_bFilling = false;
    bool m_bShowing = false;

    // The drag of a tree node: the pressed node and place, the node dragged, what lies
    // under the mouse and the picture that follows it.
    enum class DropZone { None, Tree, TreeNoItem, Outside };
    QTreeWidgetItem* m_pPressItem = nullptr;
    QPoint m_pressPos;
    QTreeWidgetItem* m_pDragItem = nullptr;
    QTreeWidgetItem* m_pDropItem = nullptr;
    DropZone m_dropZone = DropZone::None;
    QLabel* m_pDragImage = nullptr;

    composition_page::CheckRowList* m_pDataList = nullptr;
    composition_page::CheckRowList* m_pEventList = nullptr;
    composition_page::CheckRowList* m_pBaseList = nullptr;
    std::vector<int> m_dataFlags;
    std::vector<int> m_eventFlags;
    // The working record's base lines the list shows, by row.
    std::vector<int> m_baseRows;
};
