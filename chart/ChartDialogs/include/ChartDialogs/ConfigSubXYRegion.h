#pragma once

#include "ChartDialogs/AxisFont.h"
#include "ChartDialogs/ConfigSubXYRegionIds.h"
#include "ChartDialogs/StackedDialog.h"

#include <QString>

#include <vector>

class CConfigMainDlg;
class QComboBox;
class QListWidget;

// The page "XY축영역" of the chart configuration: the X axis (date labels, font, colours,
// vertical grid, year/day lines) and, one Y layer at a time, every Y axis of the chart
// (labels, number format, scale, grid, font, colours).
//
// The page keeps what its controls show (XValues, YValues); a control event writes its
// value into the edited chart at once, sets the after-edit kind (0, or 1 for the vertical
// font and the top margin, which move the layout) and pushes the chart to the owner's
// preview (none without an owner or a preview). SavePropertyInfo writes the rest. Numbers
// are kept within their ranges whenever they are stored; a font face is written only when
// one is chosen from the list, so a face that is not installed stays as stored.
class KAVRA_EXPORT CConfigSubXYRegion : public TStackedPage {
public:
    static constexpr UINT kPageId = xy_region_page::IDD_XY_REGION_PAGE;

    using Font = chart_dialogs::AxisFont;

    // What the X controls show, in the chart's terms.
    struct XValues {
        int dayFormat = 8;    // 0-7, 8 automatic, 18 all (9 all on an intraday chart)
        int timeFormat = 17;  // 9-16, 17 automatic, 18 all
        int weekMark = 1;
        int vertFont = 0;     // the frame's "글꼴 방향 수직"
        int vertGrid = 1;
        int yearDayLine = 1;
        int gridStyle = 2;
        int gridThick = 1;
        COLORREF text = 0x000000;
        COLORREF back = 0xFFFFFF;
        COLORREF grid = 0xD3D3D3;
        COLORREF separator = 0x0000FF;
        Font font;
    };

    // What the Y controls show for the selected layer, in the layer's terms.
    struct YValues {
        int minorTick = 1;
        int horzGrid = 1;
        double displayRatio = 90.0;
        int topMargin = 0;
        int valuePos = 0;     // -1 none, 0 both sides, 1 left, 2 right
        int comma = 1;
        int autoUnit = 0;
        int unitStep = 0;
        int decimals = -1;    // -1 the default ("기본소수점")
        int scaleMode = 0;    // 0 auto, 1 whole data, 2 current screen, 3 user
        double userMax = 0.0;
        double userMin = 0.0;
        int autoLabelCount = 1;
        int labelCount = 10;
        int invert = 0;
        int log = 0;
        int invertColour = 0;
        int gridStyle = 2;
        int gridThick = 1;
        COLORREF text = 0x000000;
        COLORREF back = 0xFFFFFF;
        COLORREF grid = 0xD3D3D3;
        Font font;
    };

    explicit CConfigSubXYRegion(QWidget* parent = nullptr);
    ~CConfigSubXYRegion() override;

    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& trNumber) { m_strChtTRNumber = trNumber; }
    // The full page stack that created the page (it holds the preview).
    void SetOwnerDlg(CConfigMainDlg* owner) { m_pOwnerDlg = owner; }
    CConfigMainDlg* GetOwnerDlg() const { return m_pOwnerDlg; }
    // In design mode both date-label lists are open whatever the chart's period.
    void SetPropertyDesignMode(int designMode) { m_bDesignMode = designMode; }
    int IsPropertyDesignMode() const { return m_bDesignMode; }

    // Keeps the chart and a reference copy of it and shows its X axis and the selected
    // layer (the price layer when the selection lies beyond the chart's layers).
    void SetChart(CProperty_BASE* chart) override;
    BOOL OnInitDialog() override;
    void OnKillActive() override;
    // Writes the X controls and the selected layer's into the chart.
    void SavePropertyInfo(int) override;
    void OnCommand(UINT id) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // 1: shows the edited chart again (after a chart switch; nothing is written); 0: the
    // defaults of new records for the X axis, the vertical font and every listed layer
    // (user bounds 0; the faces stay), written into the chart at once (the reset).
    void ReloadXYRegionPage(int fromChart);
    // Lists the chart's layers by id from 0 up to the first one missing or without a name.
    void FillYLayerList();
    // Shows the layer at that list position without storing the one shown; a negative
    // position, the selected one or one beyond the list changes nothing.
    void SelectYLayer(int position);
    // After a skin change: the colours, grid pens and fonts shown again from the chart.
    void RefreshSkinControls();
    // Writes the Y controls into the layer at that position; with keepMaxMin 1 the layer
    // keeps its user bounds. The face is not written here.
    void StoreYLayerControls(int position, int keepMaxMin);

    int GetSelectedYLayer() const { return m_nSelectedLayer; }
    // The layer the list shows at that position (the layer whose id is the position), or
    // null beyond the list.
    CProperty_YLAYER* GetYLayerAt(int position) const;

protected:
    // The layers the list shows, in list order.
    std::vector<CProperty_YLAYER*> ListedLayers() const;
    // A global market's price layer takes the default decimals and keeps its separator.
    bool IsGlobalPriceLayer(int position) const;
    void ClampSelection();
    // The layer into the Y values (a global market's price layer shows the default decimals
    // without separator), then into the controls.
    void ShowYLayer(int position);
    // Writes values into the layer; the after-edit kind follows what changes.
    void WriteYLayer(CProperty_YLAYER& layer, const YValues& values, bool withBounds, bool globalPrice);

    static XValues XValuesOf(const CProperty_BASE& chart);
    static YValues YValuesOf(const CProperty_YLAYER& layer);
    // Between the values and the controls (only while the window exists); the showing
    // raises no control event.
    void BindControls();
    void ShowXControls();
    void ShowYControls();
    void ReadXControls();
    void ReadYControls();
    void EnableControls();

    // The handlers of the controls.
    void OnComboChosen(UINT id);
    void OnSizeTyped(UINT id);
    void OnNumberChanged(UINT id);
    void OnLayerChosen(int row);
    void OnApplyAll();
    LRESULT OnColourCloseUp(UINT pickerId);
    // The grid pen rule: a dashed or dotted style is drawn 1 pixel wide.
    void OnGridPenChosen(UINT id);

    // A change written: the after-edit kind becomes kind (0 never lowers 1), and the
    // preview is pushed.
    void Refresh(int kind = 0);
    void RaiseAfterEvent(int kind);
    void PushToPreview();

    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
    CConfigMainDlg* m_pOwnerDlg = nullptr;
    int m_bDesignMode = 0;
    int m_nSelectedLayer = 0;

    XValues m_x;
    YValues m_y;
    // The global market's price layer is shown: the number format controls are closed.
    bool m_bNumberFormatLocked = false;

    QListWidget* m_pLayerList = nullptr;
    bool m_bShowing = false;
};
