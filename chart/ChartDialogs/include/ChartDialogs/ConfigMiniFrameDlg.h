#pragma once

#include "ChartDialogs/KDialog.h"

#include <QString>

#include <memory>

class CProperty_BASE;
class CProperty_YLAYER;
class CSpinButtonCtrl;
namespace compact {
class ScreenControls;
}

// "차트 속성 설정" of a mini chart: the title display, the colours of the chart and of its
// axes, the grids, the axes and the bottom scroll bar, drag zoom, the permanent cross-hair,
// the right margin and the automatic switch interval. It edits the host's record in place
// (the title, grid and margin controls write at once, the rest on Apply) and tells the
// chart window to re-read it: Apply sends WM_CHART_PROPERTY_CHANGE (8, 0) to the window
// set by SetParentWnd; OK the same, then (1, -1) to the owner window; "종료" (0, -1) to the
// owner window. The largest number of overlapping lines lives in the screen's
// "MainProperty.inf" [FASTMODE] "MaxOverlap" instead of the record. Enter and Escape do
// nothing; a missing window gets no message.
class KAVRA_EXPORT CConfigMiniFrameDlg : public CKDialog {
public:
    // The property change type that disables the interval.
    static constexpr int kChangeTypeNoSwitch = 11;

    explicit CConfigMiniFrameDlg(QWidget* parent = nullptr);
    ~CConfigMiniFrameDlg() override;

    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& trNumber) { m_strChtTRNumber = trNumber; }
    void SetParentWnd(QWidget* window) { m_pParentWnd = window; }
    void SetParentCtrl(QWidget* control) { m_pParentCtrl = control; }
    void SetPropertyBaseType(int type) { m_nPropertyType = type; }
    // Takes the record (not owned) and its values; fills the controls when they exist.
    void SetChart(CProperty_BASE* chart);

    // Runs with ChartDialogs' own templates.
    int DoModal() override;
    BOOL OnInitDialog() override;
    // Reads the controls back and ends the dialog with IDOK.
    void OnOK() override;
    void OnCommand(UINT id) override;

    // Writes the controls into the record and the largest overlap into the settings file.
    void SavePropertyInfo();

    // The settings file: "MainProperty.inf" of the screen's folder (empty without a user
    // folder, and then nothing is read or written).
    QString SettingsFile() const;

protected:
    CProperty_YLAYER* GetYLayer(int index);
    void keyPressEvent(QKeyEvent* event) override;

private:
    void bindControls();
    // Reads the controls into the values (numbers kept inside their ranges); the values
    // into the controls.
    void readControls();
    void pushControls();
    void enableTitleRadios(bool enable);
    void sendToNotifyWindow(WPARAM wParam, LPARAM lParam);
    void sendToOwner(WPARAM wParam, LPARAM lParam);

    void onApply();
    void onTitleShow();
    void onTitleKind(int kind);
    // A grid style (style) or thickness chosen, of the horizontal or the vertical grid.
    void onGridChoice(bool horizontal, bool style);
    void onMarginUnit(int unit);
    void onMarginTextChanged(UINT id);

    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
    QWidget* m_pParentWnd = nullptr;
    QWidget* m_pParentCtrl = nullptr;
    int m_nPropertyType = -1;
    CProperty_BASE* m_pChart = nullptr;

    // The values bound to the controls besides the screen controls'.
    int m_bShowTitle = 1;
    int m_nTitleMode = 2;
    int m_nTitleKind = 2;       // 2: no radio checked
    int m_nTitleLayout = 1;
    int m_bDragZoom = 1;
    int m_bCrossHair = 1;
    int m_nMaxOverlap = 10;
    int m_nSwitchSec = 2;
    int m_nApplyCode = -1;

    std::unique_ptr<compact::ScreenControls> m_pScreen;
    CSpinButtonCtrl* m_pOverlapSpin = nullptr;
    CSpinButtonCtrl* m_pSwitchSpin = nullptr;
};
