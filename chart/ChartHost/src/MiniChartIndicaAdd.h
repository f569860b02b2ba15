#pragma once

// "지표 추가": the small modal dialog that adds system indicators to one chart window. The
// tree files them into category folders, the search field narrows them by name into a
// result list shown between the field and the tree; a double click (or Enter on a result)
// adds one and the dialog stays open until its close box.

#include "ChartAddOwner.h"
#include "MiniIndicaCatalog.h"

#include "ChartDialogs/KDialog.h"

#include "platform/Export.h"

#include <memory>

class ChartFrameWindow;
class QLineEdit;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace mini_indica {
constexpr UINT IDD = 25099;
constexpr UINT IDC_SEARCH = 28042, IDC_RESULTS = 28017, IDC_TREE = 28019;
} // namespace mini_indica

class KAVRA_EXPORT CMiniChartIndicaAdd : public CKDialog {
public:
    explicit CMiniChartIndicaAdd(QWidget* parent = nullptr);
    ~CMiniChartIndicaAdd() override;

    // Made from ChartHost's template 25099 (another library has a template of that id).
    BOOL Create(UINT templateId, QWidget* parent) override;
    int DoModal() override;
    BOOL OnInitDialog() override;

    void OnChangeSearchEdit();
    // The indicators whose names hold the text (letter case ignored, blanks kept) as result
    // rows, sorted.
    void SearchIndica(const QString& text);
    // The selected result added; nothing without a selected row or with a negative type.
    void OnApplyIndica();
    // An indicator item of the tree added (a folder adds nothing).
    void OnDblclkTree(QTreeWidgetItem* item);
    // The tree shows the selected result's indicator.
    void SelectTreeFromList();
    void SelectTreeItemByName(const QString& name);

    QLineEdit* SearchEdit() const { return m_pSearch; }
    QListWidget* ResultList() const { return m_pResults; }
    QTreeWidget* Tree() const { return m_pTree; }
    int IsResultShown() const { return m_bResultShown; }

    ChartAddOwner* m_pChartCtrl = nullptr;
    ChartFrameWindow* m_pChartWnd = nullptr;
    QString m_strPathChtSys, m_strPathChtUser, m_strChtTRNumber;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitTaskPage(bool first);
    void AddIndicator(int type, const QString& name, int userFlag);
    void Layout();
    void MoveResult(int step);
    MiniIndicaCatalog Catalog() const;

    QLineEdit* m_pSearch = nullptr;
    QListWidget* m_pResults = nullptr;
    QTreeWidget* m_pTree = nullptr;
    int m_bResultShown = 0;
    int m_nCurResult = -1;
    int m_nResultHeight = 0;
};
