#pragma once

#include "IndicatorTreeFile.h"

#include "FormDialogs/ComDialogBase.h"

#include <memory>

class CSheet;
class CDataSet;
class CChartPropData;
class CPreviewBox;
class CShChart;
class IApplication;
class IScript;
class QComboBox;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

// The indicator append dialog: picks an indicator of the catalogue tree and how it is added.
// Keys: SetValuePtr "SHEET" (CSheet*), "DATASET" (CDataSet*), "APPPLICATION" (IApplication*,
// three P as hosts spell it) and GetValuePtr "SELECTEDPROP" (CChartPropData*) all answer 0 even
// when taken; GetValueLong "ADDTARGET", "YTYPE", "MODALPROPDLG" answer 1.
class CAppendGraphDlg : public CComDialogBase {
public:
    explicit CAppendGraphDlg(QWidget* parent = nullptr);
    ~CAppendGraphDlg() override;

    int SetValuePtr(const QString& key, void* value) override;
    int GetValuePtr(const QString& key, void*& value) override;
    int GetValueLong(const QString& key, LONG& value) override;

    QTreeWidget* Tree() const { return m_pTree; }
    QLineEdit* SearchBox() const { return m_pSearch; } // test seam
    QComboBox* AppendToList() const { return m_pAppendTo; } // test seam
    QComboBox* YAxisList() const { return m_pYAxis; } // test seam
    CShChart* PreviewChart() const { return m_pPreviewChart.get(); } // test seam
    QString TreePath() const { return m_strTreePath; } // test seam

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* message) override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;

private:
    void BuildControls();
    void BuildPreview();
    void OnSelchangedTree();
    void OnDblclkTree(QTreeWidgetItem* item);
    void OnAttribute();
    void OnSelchangeAppendTo();
    void OnSelchangeYAxis();
    void OnChangeSearch();
    void FindNext();
    void ReleaseScript();
    QString ChooseTreePath() const;
    void SaveTreeState();
    static CChartPropData* PropOf(const QTreeWidgetItem* item);

    CSheet* m_pSheet = nullptr;
    CDataSet* m_pDataSet = nullptr;
    IApplication* m_pApplication = nullptr;
    IScript* m_pScript = nullptr;
    std::unique_ptr<CShChart> m_pPreviewChart;
    CIndicatorTreeFile m_treeFile;
    QString m_strTreePath;
    CChartPropData* m_pSelectedProp = nullptr;
    int m_nAddTarget = 0;
    int m_nYType = 0;
    int m_nModalPropDlg = 0;
    bool m_bSyncSearchText = true;
    QString m_strSearch;
    int m_nSearchHit = 0;

    QLineEdit* m_pSearch = nullptr;
    QTreeWidget* m_pTree = nullptr;
    CPreviewBox* m_pPreviewBox = nullptr;
    QComboBox* m_pAppendTo = nullptr;
    QComboBox* m_pYAxis = nullptr;
};
