#pragma once

#include "ChartDialogs/ConfigSubChartRegionIds.h"
#include "ChartDialogs/StackedDialog.h"

#include <QString>

#include <array>

class CColourPicker;
class CConfigMainDlg;
class QButtonGroup;
class QComboBox;
class QEvent;

// The page "차트영역" of the chart configuration: the chart area as a whole - background
// (colour, gradient, image, bands or grid), the font of the chart texts, the Y-axis widths
// and position, the X axis, the border, the title and scroll bars, the region buttons,
// separators and overlapping, the data-loading options, and the exports kept in the
// screen's "MainProperty.inf" ([IMAGE] Size and Html, [FASTMODE] MaxOverlap and MaxData).
//
// The page keeps what its controls show (Values); most control events write into the
// edited chart at once and push it to the owner's preview (none without an owner or a
// preview). SavePropertyInfo writes everything into the chart, with 1 the file settings
// too, and raises the page's after-edit kind: 1 for a change of the chart's layout (bars,
// axes, border, overlap), 0 for any other change; a 0 never lowers a 1. Numbers are kept
// within their ranges whenever they are stored.
class KAVRA_EXPORT CConfigSubChartRegion : public TStackedPage {
public:
    static constexpr UINT kPageId = chart_region_page::IDD_CHART_REGION_PAGE;

    // What the controls show, filled from the chart by SetChart and InitPage; the numbers
    // are kept within their ranges.
    struct Values {
        // The draw part.
        int backMethod = 0;          // 0-11, the order of the method combo
        int gradientDir = 1;         // 1-4 (the combo's index + 1)
        QString backImage;
        int gridHorzSpace = 10;      // 2-30
        int gridVertSpace = 10;
        int gridHorzUnit = 0;        // 0 "Pixel", 1 "%"
        int gridVertUnit = 0;
        QString fontName;
        int fontSize = 9;
        int fontWeight = 400;        // 700 bold
        int fontItalic = 0;
        COLORREF textColour = 0;
        COLORREF backColour = 0;
        COLORREF gradientStart = 0;
        COLORREF gradientEnd = 0;
        COLORREF bandHorz = 0;
        COLORREF bandVert = 0;
        COLORREF gridColour = 0;
        // The frame part.
        int titleBar = 0;
        int scrollBar = 0;
        int borderWidth = 0;         // 0-20
        int showXAxis = 0;
        int xAxisHeight = 0;         // 0-100
        int leftYWidth = 0;          // 0-500
        int rightYWidth = 0;
        int showYAxis = 0;           // "Y축 보기"; unchecked stores the position -1
        int yAxisPos = 3;            // 0 "양쪽", 1 "좌측", 2 "우측", 3 "우측(자동)"
        int regionButton = 0;
        int regionLine = 0;
        int regionOverlap = 0;
        // The event part.
        int dataWizard = 0;
        int dataLoadFormat = 0;      // 0-2, the load format radios
        int saveNewestFirst = 0;
        int excelNewestFirst = 0;
        // "MainProperty.inf"
        int imageSize = 0;           // [IMAGE] Size, 0-3
        int htmlView = 1;            // [IMAGE] Html
        int maxOverlap = 10;         // [FASTMODE] MaxOverlap, 0-10
        int maxData = 100000;        // [FASTMODE] MaxData, 100-100000
    };

    explicit CConfigSubChartRegion(QWidget* parent = nullptr);
    ~CConfigSubChartRegion() override;

    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& trNumber) { m_strChtTRNumber = trNumber; }
    // The full page stack that created the page (it holds the preview).
    void SetOwnerDlg(CConfigMainDlg* owner) { m_pOwnerDlg = owner; }
    CConfigMainDlg* GetOwnerDlg() const { return m_pOwnerDlg; }

    // 1: re-reads the edited chart (after a chart switch) and the settings file; 0: the
    // defaults of a fresh chart and the file settings' defaults (the reset), which go into
    // the chart at once (the file is written by the next save with 1).
    void InitPage(int fromChart);
    // After a skin change: the background and text colours and the font choices again
    // from the chart.
    void ReloadSkinPage();
    // "하단 스크롤 보기" can be changed only while the screen's scroll bar is not shown
    // and hidden automatically; the frame passes whether the function page's AutoScroll
    // is 0.
    void EnableScrollCheck(BOOL enable);
    // The [IMAGE] and [FASTMODE] settings from the file into the controls, and back.
    void LoadFastModeInfo();
    void SaveFastModeInfo();
    // Shows the controls of one background method and hides the others.
    void ChangeBackgroundControls(int method);

    const Values& GetValues() const { return m_values; }

    // Keeps the chart, a reference copy of it and its values.
    void SetChart(CProperty_BASE* chart) override;
    BOOL OnInitDialog() override;
    void OnSetActive() override;
    void OnKillActive() override;
    void SavePropertyInfo(int writeSettings) override;
    void OnCommand(UINT id) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
    CConfigMainDlg* m_pOwnerDlg = nullptr;

private:
    // "MainProperty.inf" of the screen's local folder in the user folder.
    QString GetSettingsFile() const;
    int ReadAutoScroll() const;
    void LoadChartValues(const CProperty_BASE& chart);
    void ReadFileSettings();
    void ResetFileSettings();
    void WriteFileSettings() const;

    // Between the controls and the values (only while the window exists).
    void BindControls();
    void FillCombos();
    void MoveValuesToControls();
    void MoveColoursToPickers();
    void SelectFontControls();
    void ReadControls();
    void EnableDependentControls();
    // The values into the edited chart: all of them, one, the Y-axis position.
    void StoreInChart() const;
    void StoreValue(int Values::*value);
    void StoreYAxisPos();
    // The Y-axis position the chart stores: -1 while "Y축 보기" is unchecked.
    int StoredYAxisPos() const { return m_values.showYAxis ? m_values.yAxisPos : -1; }

    // Raises the after-edit kind to kind (0 a setting, 1 the layout).
    void MarkChanged(int kind);
    void PushToPreview();
    // The control handlers.
    void OnComboChanged(UINT id);
    void OnNumberTextChanged(UINT id);
    void OnYAxisCheck();
    // The image file the user picks in a file dialog; empty when cancelled.
    QString AskImageFile();
    void OnBrowseImage();
    LRESULT OnColourCloseUp(UINT pickerId);
    bool PreTranslate(QEvent* event);

    Values m_values;
    // The position "Y축 보기" restores.
    int m_nRememberedYPos = 3;
    bool m_bMovingValues = false;

    std::array<CColourPicker*, 7> m_pPickers{};
    QButtonGroup* m_pLoadFormatGroup = nullptr;
};
