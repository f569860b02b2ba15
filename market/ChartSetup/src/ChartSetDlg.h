#pragma once

#include "FormDialogs/ComDialogBase.h"

class CShChart;
class CSheet;
class CPropertyObject;
class CPropertyNode;
class CChartPropertyTree;
class QCheckBox;
class QComboBox;
class QTreeWidgetItem;

// The chart layout dialog: the live chart's sheets, panes, axes and bars as a tree.
// Keys: SetValuePtr "CHART" (CShChart*), "INITPROP" (CPropertyObject*, selected on opening).
// Every change acts on the chart at once; the dialog hands nothing back. WM_USER+5 refills
// the tree.
class CChartSetDlg : public CComDialogBase {
public:
    explicit CChartSetDlg(QWidget* parent = nullptr);
    ~CChartSetDlg() override;

    int SetValuePtr(const QString& key, void* value) override;

    static constexpr UINT kRefreshMessage = WM_USER + 5;
    // The X-axis kinds of the drop-down, in their order.
    static const QStringList& XAxisKinds();
    CChartPropertyTree* GetTree() const { return m_pTree; }
    // Searches of the tree: the sheet item of an item, an item carrying an object of that
    // name, an item carrying the object.
    static QTreeWidgetItem* SheetItemOf(QTreeWidgetItem* item);
    static QTreeWidgetItem* FindItemByName(QTreeWidgetItem* first, const QString& name);
    static QTreeWidgetItem* FindItemByData(QTreeWidgetItem* first, const CPropertyObject* object);
    // The add buttons' operations, as the buttons run them.
    void AddRequest();
    void AddScalingBar();
    void AddScalingInfo();
    void AddScrollBar();
    void AddSheet();
    void AddSubFrame();
    void AddXAxis();
    void AddYAxis();
    void TogglePager();
    void ToggleToolBar();

protected:
    BOOL OnInitDialog() override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void resizeEvent(QResizeEvent* event) override;

    CShChart* m_pChart = nullptr;
    CPropertyObject* m_pInitProp = nullptr;
    BOOL m_bPager = FALSE;
    BOOL m_bToolBar = FALSE;

private:
    void BuildControls();
    void Refresh();
    QTreeWidgetItem* Root() const;
    // The end of every add: the node's item at the position (-1: at the end), filled by its
    // object, the owner expanded, the chart redrawn.
    void FinishAdd(QTreeWidgetItem* owner, CPropertyNode* node, int position, bool select);
    // The owner's children up to and including the last one whose text the test accepts.
    static int PositionAfterLast(QTreeWidgetItem* owner, const std::function<bool(const QString&)>& test);
    void Toggle(bool pager);
    void Say(const char* text);
    // The sheet of the caret item's sheet item, with that item; null (after the message
    // when there is a caret item) without one.
    CSheet* CaretSheet(QTreeWidgetItem*& sheetItem, const char* noSheet);

    CChartPropertyTree* m_pTree = nullptr;
    QCheckBox* m_chkPager = nullptr;
    QCheckBox* m_chkToolBar = nullptr;
    QComboBox* m_cmbXAxisKind = nullptr;
};
