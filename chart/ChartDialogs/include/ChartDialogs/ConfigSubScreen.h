#pragma once

#include "ChartDialogs/StackedDialog.h"

#include <QSet>
#include <QString>

#include <memory>

class CColourPicker;
class CConfigMainDlg;
class QButtonGroup;
class QComboBox;
class QLineEdit;

// The page "화면표시" of the chart configuration: what the price chart shows besides its
// candles, the panes' title and value lines, the line effect, the chart's data options, and
// the chart and frame skins.
//
// Display settings go into the edited chart at once and are pushed to the owner's preview;
// the data options reach the chart only in SavePropertyInfo. The page's after-edit kind is
// -1 (nothing), 0 (a display setting, the effect colour or a skin) or 5 (the data options);
// kinds reported one after the other are merged, never replaced, so that a pending reload is
// never lost; SetPropertyAfterEvent(-1) is the owner's reset once it has collected the kind.
//
// Skins: the list "배경/글꼴" holds "현재설정" (the chart as the page opened), the skins of the
// system folder's "ChartSkins.inf" and those of the user's own (in the screen's local
// folder); a chosen skin is written into the chart. The user adds the chart's look as a new
// skin, overwrites or deletes a user skin. The list "프레임" offers the frame skins of the
// system folder's "FrameSkins.inf"; "적용" stores the choice in the user's "FrameSkins.inf"
// and tells the chart control (WM_CHART_FRAME_SKIN_CHANGE) when it changed. A damaged skin
// file is reported and neither listed nor written.
class KAVRA_EXPORT CConfigSubScreen : public TStackedPage {
public:
    static constexpr UINT kPageId = 25600;

    explicit CConfigSubScreen(QWidget* parent = nullptr);
    ~CConfigSubScreen() override;

    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& trNumber) { m_strChtTRNumber = trNumber; }
    void SetFX_Order_Chart(int fxOrderChart) { m_nFX_Order_Chart = fxOrderChart; }
    // The full page stack that created the page (it holds the preview).
    void SetOwnerDlg(CConfigMainDlg* owner) { m_pOwnerDlg = owner; }
    CConfigMainDlg* GetOwnerDlg() const { return m_pOwnerDlg; }

    // 1: re-reads the edited chart (after a chart switch); 0: the defaults (the reset), which
    // go into the chart at once. The line effect and its colour stay as they are.
    void ReloadScreenPage(int flag);

    // Keeps the chart and a reference copy of it, and shows its values.
    void SetChart(CProperty_BASE* chart) override;
    BOOL OnInitDialog() override;
    void OnKillActive() override;
    // Writes the controls into the chart and sets the after-edit kind (the argument is not
    // read).
    void SavePropertyInfo(int flag) override;
    // Merges the kind into the pending one; -1 clears it.
    void SetPropertyAfterEvent(EnPropertyAfterType kind) override;
    void OnCommand(UINT id) override;
    // The colour picker's close-up (WM_COLOURPICKER_CLOSEUP).
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Skins.
    void LoadChartSkinList();
    void LoadFrameSkinList();
    // Writes the chosen listed skin into the chart; with refreshPreview 1 the preview shows it.
    void ApplyChartSkin(int refreshPreview);
    void SaveChartSkin();
    void DeleteChartSkin();
    void OnSelchangeComboChartSkin();
    void OnScreenButtonSkinAdd();
    void OnScreenButtonSkinSave();
    void OnScreenButtonSkinDelete();
    void OnScreenButtonFrameApply();
    bool IsSkinAddMode() const { return m_bSkinAddMode; }

    // The skin files.
    QString SystemChartSkinFile() const;
    QString UserChartSkinFile() const;
    QString SystemFrameSkinFile() const;
    QString UserFrameSkinFile() const;

protected:
    void EnableMarketOptions();

    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
    int m_nFX_Order_Chart = -1;
    CConfigMainDlg* m_pOwnerDlg = nullptr;

private:
    // What the controls show, as the chart's fields hold it, but for the check box
    // "전일종가대비계산" (checked = the field 0) and the effect radio (the effect type + 1).
    struct Values {
        int showCurrentPrice = 1;
        int showChangeRate = 1;
        int showPrevDiff = 1;
        int prevCloseBase = 0;
        int lastPrice3D = 0;
        int scrollPosValue = 0;
        int showHighLow = 1;
        int highLowLines = 0;
        int limitArea = 0;
        int effectRadio = 0;
        COLORREF effectColour = 0xA9A9A9;
        int showPriceTitle = 1;
        int titleShowCodeName = 1;
        int titleShowPeriod = 0;
        int titleDisplayKind = 2;
        int valueDisplayKind = 2;
        int titleLineMode = 1;
        int adjustedPrice = 0;
        int continuousFutures = 0;
        int gapAdjust = 0;
        int showNoVolumeBars = 1;
        int showExpectedPrice = 0;
    };
    // The skin keys' values of the chart when the list was first filled ("현재설정").
    struct SkinSnapshot;

    static Values ValuesOf(CProperty_BASE& chart);
    void WriteValues(CProperty_BASE& chart) const;
    // Moves the working values into the controls (save false) or the controls into them.
    void UpdateData(bool save);
    void EnableTitleControls();
    void RefreshPreview();
    // A control's event: reads the controls, writes its field, refreshes the preview.
    void OnDisplayControl(UINT id);

    void FillChartSkinList();
    void TakeSkinSnapshot();
    void RestoreSkinSnapshot();
    // The listed skin's file and entry; false for "현재설정" or no selection.
    bool SelectedSkin(QString* file, int* entry, bool* system) const;
    // Reports a damaged skin file once; true when the file is damaged.
    bool ReportDamage(const QString& file, bool damaged);
    void ShowError(const QString& text);
    // Writes the chart's look into the user's file: a new entry named name in add mode, else
    // the chosen user skin's entry. The entry written, or 0 (a message said why, if anything
    // was wrong).
    int SaveChartSkinEntry(const QString& name);

    Values m_values;
    CColourPicker* m_pEffectColour = nullptr;
    QButtonGroup* m_pEffectRadios = nullptr;
    QButtonGroup* m_pTitleRadios = nullptr;
    QButtonGroup* m_pValueRadios = nullptr;
    QButtonGroup* m_pLineModeRadios = nullptr;
    QComboBox* m_pChartSkins = nullptr;
    QComboBox* m_pFrameSkins = nullptr;
    QLineEdit* m_pSkinName = nullptr;

    int m_nSelectedSkin = 0;
    bool m_bSkinAddMode = false;
    int m_nFrameSkin = 0;
    std::unique_ptr<SkinSnapshot> m_snapshot; // null until the list was filled
    QSet<QString> m_reportedDamage;
};
