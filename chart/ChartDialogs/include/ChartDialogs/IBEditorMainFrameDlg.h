#pragma once

#include "ChartDialogs/KDialog.h"

#include <QString>

#include <array>

class CIBEditorMainDlg;

// The formula manager's window "수식 관리자": a skinned dialog whose client area is the
// main dialog. The chart host sets its folders, TR number and the item to show, calls
// MakeUpIBEditorMainDlg and DoModal, then reads which kinds' item lists changed (0
// indicator, 1 strategy, 2 signal, 3 pattern, 4 region, 5 fill) and reloads those.
class KAVRA_EXPORT CIBEditorMainFrameDlg : public CKDialog {
public:
    static constexpr int kFlagCount = 6;

    explicit CIBEditorMainFrameDlg(QWidget* parent = nullptr);
    ~CIBEditorMainFrameDlg() override;

    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& tr) { m_strChtTRNumber = tr; }
    void SetSelectedInfo(int kind, const QString& name)
    {
        m_nSelectedKind = kind;
        m_strSelectedName = name;
    }
    void SetShowObjectHelp(int show) { m_bShowObjectHelp = show; }
    void SetTradeAlert(int on) { m_bTradeAlert = on; }
    int IsTradeAlert() const { return m_bTradeAlert; }
    void SetFX_Order_Chart(int value) { m_nFXOrderChart = value; }
    void SetParentWnd(QWidget* parent) { m_pParentWnd = parent; }
    void SetParentCtrl(QWidget* control) { m_pParentCtrl = control; }

    // Makes the main dialog object (its window comes with the frame's) and hands it the
    // settings.
    void MakeUpIBEditorMainDlg();
    CIBEditorMainDlg* GetMainDlg() const { return m_pMainDlg; }
    int DoModal() override;

    void ChangeFUNCSize();
    void ChangeVERFSize();

    BOOL OnInitDialog() override;
    void OnDestroy() override;
    // Enter does not end the manager; closing copies the changed flags.
    void OnOK() override {}
    void OnCancel() override;

    // Copied from the main dialog when the window closes.
    std::array<int, kFlagCount> m_bItemListChanged{};

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fitMainDlg();

    CIBEditorMainDlg* m_pMainDlg = nullptr;
    int m_bFuncCollapsed = 0;
    int m_bHelpCollapsed = 0;
    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
    QWidget* m_pParentWnd = nullptr;
    QWidget* m_pParentCtrl = nullptr;
    int m_nFXOrderChart = -1;
    int m_nSelectedKind = -1;
    QString m_strSelectedName;
    int m_bShowObjectHelp = 0;
    int m_bTradeAlert = 0;
};
