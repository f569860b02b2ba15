#pragma once

#include "ChartDialogs/KDialog.h"

#include <QString>
#include <QStringList>

class COddColorListCtrl;

// The trend-line manager "추세선 관리 마법사" (template analysis_manager::
// IDD_ANALYSIS_MANAGER_DLG), modal: the tool sets of the screen's save folder
// (ToolSetFiles.h) listed with their market, item, period, tool count and date, filtered
// by market or by code and name; a set applied to the chart, deleted, or the chart's tools
// saved as a set. It only lists and deletes files: applying and saving are requests to the
// chart control, WM_CHART_ANAL_SET_APPLY (wParam the set's title, lParam 0; or 0 and 1 to
// save). A damaged or oversized set is deleted while listing and the user told through the
// chart control (WM_CHART_USER_MESSAGE, 1, the notice). Every row keeps its own file's
// title, which apply, delete and overwrite use. Enter and Escape do nothing; Delete deletes
// the selected set unless typed into the search box.
class KAVRA_EXPORT CAnalysisManagerDlg : public CKDialog {
public:
    explicit CAnalysisManagerDlg(QWidget* parent = nullptr);
    ~CAnalysisManagerDlg() override;

    void SetPathChtInfo(const QString& path) { m_strPathChtInfo = path; }
    void SetChtTRNumber(const QString& trNumber) { m_strChtTRNumber = trNumber; }
    void SetParentCtrl(QWidget* ctrl) { m_pParentCtrl = ctrl; }

    int DoModal() override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnCommand(UINT id) override;
    // The frame's close box closes as the close button does.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;

    // The sets of one market (-1 every market), anew.
    void LoadAnalysisFileList(int market);
    // The tool count and date of a set's file; a damaged one is deleted and reported.
    int GetAnalysisToolInfo(const QString& path, QString* date);
    void OnChangeSearch();
    void OnSelchangeMarket();
    // True when a set was applied.
    bool OnApply();
    void OnOkApply();
    void OnDelete();
    void OnDeleteAll();
    void OnSaveCurrent();

    COddColorListCtrl* List() const { return m_pList; }
    // The title of the set a row shows; empty for no such row.
    QString RowTitle(int row) const;
    QString SaveFolder() const;

    QString m_strPathChtInfo;
    QString m_strChtTRNumber;
    QWidget* m_pParentCtrl = nullptr;
    QStringList m_arrFileTitles;
    QStringList m_arrSearchKeys;

protected:
    // A double click on a row applies that row's set.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addRow(const QString& title, const QString& market, const QString& code, const QString& name,
                const QString& period, int count, const QString& date);
    int selectedRow() const;
    void removeEntry(const QString& title);
    void tellUser(const QString& text) const;

    COddColorListCtrl* m_pList = nullptr;
};
