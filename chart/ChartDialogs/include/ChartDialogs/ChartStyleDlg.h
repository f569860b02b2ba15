#pragma once

#include "ChartDialogs/Dialog.h"

#include <QString>

class CReportListCtrl;
class QCloseEvent;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTreeWidgetItem;

// The chart style dialog "차트 스타일 설정" (template chart_style::IDD_CHART_STYLE_DLG),
// modeless: the styles (saved charts, "<name>.tmp" in the Templ folder of the system or the
// user chart path) listed in lower case, with their comments; apply, add, rename and
// delete. It never writes a style itself: saving and applying are requests to its owner,
// the chart control (WM_CHART_TEMPL_SAVE, WM_CHART_TEMPL_APPLY); the dialog lists, renames
// and deletes the files, keeps the per-market copies "BASIC__<m>__<name>.tmp" (m 0-8)
// with their style, and tells the owner's parent (the window keeping the style tool bar)
// when a style of the tool bar is renamed or a checked one deleted (WM_CHART_CTRL_EVENT,
// CHART_CTRL_TEMPL_TOOLBAR). What the user must read goes to the owner as
// WM_CHART_USER_MESSAGE. Closing hides the dialog and sends WM_CHART_TEMPL_DLG_CLOSED.
//
// A name given for add or rename must be a plain file name (chart_styles::IsStyleName); a
// failed delete or move keeps the list as it was and tells the user.
class KAVRA_EXPORT CChartStyleDlg : public CDialog {
public:
    // The most styles the list lets the user check (the style tool bar's room).
    static constexpr int kMostCheckedStyles = 7;

    explicit CChartStyleDlg(QWidget* parent = nullptr);
    ~CChartStyleDlg() override;

    // Makes the hidden modeless window with the owner as its parent, from ChartDialogs'
    // template; FALSE when it exists already or cannot be made.
    BOOL CreateStyleDlg(QWidget* owner);
    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& trNumber) { m_strChtTRNumber = trNumber; }
    // Lists the styles of the current mode anew and centres the dialog on its owner.
    void InitStyleInfo();

    BOOL OnInitDialog() override;
    // There is no OK and Escape does nothing: every action takes effect at once.
    void OnOK() override {}
    void OnCancel() override {}
    void OnCommand(UINT id) override;
    // WM_CLOSE closes (hides) the dialog.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnClose();
    void OnApply();
    void OnAdd();
    void OnRename();
    void OnDelete();
    // 0 the system's styles (add, delete and rename disabled), 1 the user's.
    void SetMode(int mode);

    CReportListCtrl* List() const { return m_pList; }

    int m_nMode = 0;
    int m_bShow = 1;
    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
    int m_nSelectItem = -1; // the last clicked list item
    QWidget* m_pOwner = nullptr;

protected:
    // The list and the style combo anew from the current mode's folder; the edits cleared.
    void ReLoadTempleList();
    // 1 when the current mode's folder holds a file of that name (without regard to case).
    int CheckTemplDuplicate(const QString& fileName) const;
    // The style's comment; empty, and the user told "설정파일을 읽을수 없습니다", when its
    // file cannot be read; empty when there is no such file.
    QString GetTemplComment(const QString& name);
    void SetTemplListItem(int index, const QString& name, int check);
    void ShowDataWindow(int show);
    void CenterWindowOnOwner(QWidget* owner);

    void closeEvent(QCloseEvent* event) override;

private:
    QString modeFolder() const;
    QString userFolder() const;
    int selectedRow() const;
    // The selected item's text without leading blanks.
    QString selectedName() const;
    int checkedCount() const;
    void onItemClicked(QTreeWidgetItem* item);
    void onItemChanged(QTreeWidgetItem* item);
    void focusName(bool selectAll);
    // The trimmed name edit's text when it may name a style; else the user is told why, the
    // name edit takes the focus and the result is empty.
    QString typedStyleName();
    void sendToOwner(UINT message, WPARAM wParam, LPARAM lParam) const;
    void tellUser(const QString& text) const;
    void sendToolBarEvent(const QString& text) const;

    CReportListCtrl* m_pList = nullptr;
    QComboBox* m_pMarketCombo = nullptr;
    QComboBox* m_pStyleCombo = nullptr;
    QLineEdit* m_pNameEdit = nullptr;
    QPlainTextEdit* m_pCommentEdit = nullptr;
};
