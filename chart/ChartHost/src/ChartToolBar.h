#pragma once

// The chart control's narrow vertical tool bar: three tool strips (trend-line, function and
// the user's own tools) of which one shows at a time, a button that turns through them and
// remembers the choice per screen ("MainProperty.inf" [CHARTTOOL] Index), a button that opens
// the user tool-bar wizard while the user strip shows, and a menu that moves the bar to the
// other side of the chart.

#include "ChartHost/ToolBarBase.h"
#include "ChartHost/ToolBarLinks.h"

#include "platform/Export.h"
#include "platform/Window.h"

#include <QString>
#include <QWidget>

class QPushButton;

namespace tool_bar {
constexpr int IDC_SWAP = 28040;
constexpr int IDC_STRIP = 28043;
constexpr int IDC_WIZARD = 28047;
constexpr int ID_SWAP_MENU = 32770;
constexpr int kStripTop = 23;
constexpr int kUserStripTop = 43;
// The strip button's face (bitmap) by strip kind, and the wizard button's.
KAVRA_EXPORT int StripFaceBmp(int kind);
KAVRA_EXPORT QString StripFaceTip(int kind);
constexpr int kWizardBmp = 28481;
// The kind after this one: 1 -> 0 -> 2 -> 1.
constexpr int NextKind(int kind) { return kind == 1 ? 0 : kind == 0 ? 2 : 1; }
// "MainProperty.inf" [CHARTTOOL] Index as the bar reads it: 0, 1 or 2, anything else 1.
KAVRA_EXPORT int ReadStripKind(const QString& userPath, const QString& trNumber);
} // namespace tool_bar

class KAVRA_EXPORT CChartToolBar : public QWidget, public IWindowProc {
public:
    // owner: the control's side of the bar (not owned); ownerWindow its window (the parent).
    CChartToolBar(ToolBarOwner* owner, QWidget* ownerWindow);
    ~CChartToolBar() override;

    bool CreateToolDlg(QWidget* owner);
    void ChangeFrameWnd(ToolBarWindow* window);
    // Refreshes the shown strip when which names it: 1 trend-line, 2 function, 3 user
    // (digits combined as 12, 13, 23), -1 and 0 all.
    void ResetBtnStatus(int which);
    void ReleaseANALToolStatus();
    void SelectTool(unsigned tool) { m_wndToolBarAnal.SelectTool(tool); }

    // Written by the control before CreateToolDlg.
    QString m_strPathChtSys, m_strPathChtUser, m_strChtTRNumber;
    int m_nCtrlSetting = -1;
    int m_nToolBarPos = 1;

    int GetStripKind() const { return m_nToolBarKind; }
    CToolBarBase* GetStrip(int kind);
    QPushButton* GetStripButton() const { return m_pStripBtn; }
    QPushButton* GetWizardButton() const { return m_pWizardBtn; }
    HWND GetSafeHwnd() const { return m_hWnd; }

    void OnStripSwitch();
    void OnPositionSwap();
    void OnUserToolWizard();
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void BuildStrips();
    void LayoutBar();
    void SetStripFace(int kind);
    void LoadStrip(CToolBarBase& strip);

    CToolBarBase m_wndToolBarAnal;
    CToolBarBase m_wndToolBarFunc;
    CToolBarBase m_wndToolBarUser;
    int m_nToolBarKind = 1;
    ToolBarOwner* m_pParentCtrl = nullptr;
    QWidget* m_pOwnerWnd = nullptr;
    ToolBarWindow* m_pChartWnd = nullptr;
    QPushButton* m_pStripBtn = nullptr;
    QPushButton* m_pWizardBtn = nullptr;
    QPushButton* m_pSwapBtn = nullptr;
    HWND m_hWnd = 0;
};
