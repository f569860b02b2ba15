#pragma once

#include "ChartDialogs/ConfigSubFunctionIds.h"
#include "ChartDialogs/StackedDialog.h"

#include <QString>

class CConfigMainDlg;
class QButtonGroup;
class QComboBox;

// The page "화면기능" of the chart configuration: the cross-hair, the mouse functions, bar
// sizes and gaps, margins, tooltips and the switches kept in the screen's
// "MainProperty.inf" (automatic scrolling, scroll sync, tool links, transparency).
//
// The page keeps what its controls show (Values); most control events write into the
// edited chart at once and push it to the owner's preview (none without an owner or a
// preview). SavePropertyInfo writes everything into the chart, and with 1 also the five
// file settings, and sets the page's after-edit kind: 1 for a right-margin or
// "AutoScroll" change, 0 for any other change. Numbers are kept within their ranges
// whenever they are stored; a typed number beyond them is reported once when the
// controls are read.
class KAVRA_EXPORT CConfigSubFunction : public TStackedPage {
public:
    static constexpr UINT kPageId = function_page::IDD_FUNCTION_PAGE;

    // What the controls show. The numbers are kept within their fields' ranges.
    struct Values {
        int crossLineCombo = 0;     // 0 "항상보기", 1 "마우스클릭시", 2 "숨기기"
        int crossLineAlways = 1;
        int crossLineKind = -1;     // radio 0 "가로", 1 "세로", 2 "십자"; -1 hidden
        int dragZoom = 1;
        int clickResetsCount = 1;
        int dragRegionMove = 0;
        int priceOnTop = 1;
        int barMinMaxScale = 1;
        int baseLineInScale = 1;
        int baseDateLine = 0;
        int tickPrevClose = 0;
        int nameChartGap = 1;
        int indicaChartGap = 1;
        int barGap = 1;
        int leadBarCount = 0;
        int rightSpaceType = 1;     // 0 data items, 1 pixels
        int rightSpaceCount = 5;
        int rightSpacePixels = 20;
        int barSizeMode = 2;        // -1..2; its radio's index is the mode + 1
        int toolTipShow = 1;
        int toolTipKind = 2;        // 0 off, 1 text, 2 detail, 3 zoom
        int toolTipRadio = 1;       // the kind - 1 last chosen
        int toolTipTransparency = 80;
        // "MainProperty.inf"
        int ratio = 100;            // [Transparent] Ratio
        int scrollSync = 0;         // [FRAME] ScrollSync
        int itemLink = 1;           // [ANAL] ItemLink
        int periodChange = 0;       // [ANAL] PeriodChange
    };

    explicit CConfigSubFunction(QWidget* parent = nullptr);
    ~CConfigSubFunction() override;

    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& trNumber) { m_strChtTRNumber = trNumber; }
    // The "주기별 별도 저장" state of the frame: 1 checks "연동 안함", any other value
    // "주기별 연동" (so the next save writes "PeriodChange" 0 or 1).
    void SetEachPeriodProperty(int eachPeriod);
    // The full page stack that created the page (it holds the preview).
    void SetOwnerDlg(CConfigMainDlg* owner) { m_pOwnerDlg = owner; }
    CConfigMainDlg* GetOwnerDlg() const { return m_pOwnerDlg; }

    // 1: re-reads the edited chart (after a chart switch); 0: the defaults (the reset),
    // which go into the chart at once with "Ratio" 100; both re-read the other file
    // settings.
    void ReloadFunctionPage(int flag);
    // The page's [FRAME] AutoScroll setting (the chart-region page's bottom scroll bar
    // check box is enabled only when it is 0).
    int GetAutoScroll() const { return m_bAutoScroll; }

    // Keeps the chart and a reference copy of it, and reads the file settings.
    void SetChart(CProperty_BASE* chart) override;
    BOOL OnInitDialog() override;
    void OnKillActive() override;
    void SavePropertyInfo(int writeSettings) override;
    void OnCommand(UINT id) override;

protected:
    // "MainProperty.inf" of the screen's local folder in the user folder.
    QString GetSettingsFile() const;
    // The combo and the tooltip controls and their enabling, from the values.
    void UpdateFunctionControls();
    void OnCrossLineComboChanged();
    void OnNumberTextChanged(UINT editId);
    void OnCrossLineKind(int kind);

    void LoadChartValues(const CProperty_BASE& chart);
    // Ratio too when withRatio, else 100.
    void ReadSettings(bool withRatio);
    void WriteSettings() const;
    // One value into the edited chart, within its range.
    void StoreInChart(int Values::*value);
    // Values into the controls (without their change events), and back.
    void MoveValuesToControls();
    void ReadControls();
    void EnableRightSpaceFields();
    void SetPeriodRadios();
    void PushToPreview();
    void RefreshPreview();

    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
    int m_bEachPeriodProperty = 1;
    int m_bAutoScroll = 0;
    CConfigMainDlg* m_pOwnerDlg = nullptr;

    // The file settings as SetChart read them, for the change detection.
    struct FileSettings {
        int autoScroll = 0;
        int scrollSync = 0;
        int itemLink = 1;
        int periodChange = 0;
        int ratio = 100;
    };

    Values m_values;
    FileSettings m_read;

    QComboBox* m_pCrossLineCombo = nullptr;
    QButtonGroup* m_pCrossKindGroup = nullptr;
    QButtonGroup* m_pBarSizeGroup = nullptr;
    QButtonGroup* m_pRightSpaceGroup = nullptr;
    QButtonGroup* m_pToolTipGroup = nullptr;
    QButtonGroup* m_pPeriodGroup = nullptr;
    bool m_bMovingValues = false;
};
