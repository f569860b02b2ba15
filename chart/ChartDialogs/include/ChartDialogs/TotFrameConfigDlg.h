#pragma once

#include "ChartDialogs/Dialog.h"

#include "platform/WinGeometry.h"

#include <QString>

#include <array>

class CColourPicker;
class CSpinButtonCtrl;

// "전체 차트 설정": what holds for every chart of a screen and lives only in the screen's
// "MainProperty.inf": the bars the frame shows ([FRAME] "TopBar", "TitleBar", "ScrollBar",
// "TaskBar", "EventBar", "ToolBar"), automatic scrolling and scroll synchronisation
// ("AutoScroll", "ScrollSync"), the property windows' transparency ([Transparent] "Ratio",
// 30 to 100), what an image save covers ([IMAGE] "Size", "Html") and the FastMode limits
// ([FASTMODE] "Count", "MaxOverlap" 0 to 10, "MaxData" 100 to 100000). OK writes the
// fourteen keys (a largest number of data outside its range is refused with a message and
// the nearest limit); "하단바설정" only sets the bottom bar request; "종료" writes nothing.
//
// Ten skin colours, which no control of the dialog edits, give the change code that
// "Skin적용" sends as WM_CHART_USER_TOOLBAR_RELOAD (code, 0) to m_pParentWnd (none without
// one): 10 when a colour of group one differs from its default, 100 for group two, 1000 for
// group three, added up. The dialog opens collapsed, 180 pixels short of its template, with
// the skin colours hidden; "자세히▽" toggles that.
class KAVRA_EXPORT CTotFrameConfigDlg : public CDialog {
public:
    static constexpr int kSkinColours = 10;
    static constexpr int kCollapse = 180;
    // The colours' defaults: group one 0-3, group two 4-7, group three 8-9.
    static const std::array<COLORREF, kSkinColours>& SkinDefaults();

    explicit CTotFrameConfigDlg(QWidget* parent = nullptr);
    ~CTotFrameConfigDlg() override;

    void SetChtTRNumber(const QString& trNumber) { m_strChtTRNumber = trNumber; }
    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    // Where the dialog opens: its top edge at the point, centred on it (screen coordinates).
    void SetPosition(const CPoint& point) { m_ptPosition = point; }

    int DoModal() override;
    BOOL OnInitDialog() override;
    // Reads the controls back and ends the dialog with IDOK.
    void OnOK() override;
    void OnCommand(UINT id) override;

    // Reads the settings file into the controls.
    void LoadTotProperty();
    // The skin change code; with applyOnly 0 the fourteen keys are written too.
    int SaveTotProperty(int applyOnly);
    void InitPosition();
    // Collapses the dialog, or expands it again.
    void ChangeDlgSize();
    bool IsExpanded() const { return !m_bGrow; }

    QString SettingsFile() const;
    CColourPicker* SkinColour(int index) const;

    // The window "Skin적용" tells (not owned; null: nobody is told).
    QWidget* m_pParentWnd = nullptr;
    // 1 once "하단바설정" ended the dialog; the creator reads it after DoModal.
    int m_bBottomBar = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void readControls();
    void pushControls();
    void onOK();
    void refuseMaxData(const QString& message, int limit);

    QString m_strChtTRNumber;
    QString m_strPathChtSys;
    QString m_strPathChtUser;
    CPoint m_ptPosition{0, 0};
    int m_bGrow = 0;

    int m_bTopBar = 0;
    int m_bTitleBar = 0;
    int m_bScrollBar = 0;
    int m_bTaskBar = 0;
    int m_bEventBar = 0;
    int m_bToolBar = 0;
    int m_bAutoScroll = 0;
    int m_nImageSize = -1;
    int m_nFastCount = 1000;
    int m_bHtml = 0;
    int m_bScrollSync = 0;
    int m_nMaxOverlap = 5;
    int m_nMaxData = 10000;
    // The largest number of data as typed; none when the edit holds no number.
    bool m_bMaxDataTyped = true;
    int m_nRatio = 90;

    // Hidden children of the dialog, placed on no control.
    std::array<CColourPicker*, kSkinColours> m_skinColours{};
    CSpinButtonCtrl* m_pRatioSpin = nullptr;
    CSpinButtonCtrl* m_pOverlapSpin = nullptr;
};
