#pragma once

#include "ChartDialogs/StackedDialog.h"

#include <QString>

#include <array>

class CColourPicker;
class CConfigMainDlg;
class CLineStyleComboBox;
class CLineThickComboBox;
class QCheckBox;
class QComboBox;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace chart_type {
class PaneStack;
}

// The page "차트유형" of the chart configuration: the price kind of the chart, chosen from a
// tree, the colours, fills and line of the price chart for that kind, a few display options,
// and one pane per group of special kinds (comparison, point and figure, counter-clockwise
// curve, the other special charts, market profile) in its pane area.
//
// Every edit goes into the edited chart at once and is pushed to the owner's preview. A
// chosen kind takes the style the user last saved for it in the screen's "PriceProperty.inf"
// (the page writes no file). After-edit kinds: choosing a kind reports 5 when it moves into or
// out of the comparison kinds (3, 17), 2 when it moves between the ordinary kinds and the
// special kinds (10 and above), else 0; a changed value reports 0, a pane its own kind. The
// kinds are merged as the configuration merges them (-1 never clears a pending kind, 1 and 2
// make 3 ...); SetPropertyAfterEvent(-1) is the owner's reset once it has collected the kind.
//
// Without an owner, or an owner without a preview, the page works the same without refreshing
// a preview.
class KAVRA_EXPORT CConfigSubChartType : public TStackedPage {
public:
    static constexpr UINT kPageId = 25604;

    explicit CConfigSubChartType(QWidget* parent = nullptr);
    ~CConfigSubChartType() override;

    // What the frame hands over when it makes the page.
    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& trNumber) { m_strChtTRNumber = trNumber; }
    void SetChartFrameType(int frameType) { m_nChartFrameType = frameType; }
    // 0 or 1 on an exchange order chart (-1: never set); such a chart offers no kind 4, 5,
    // 12, 15 or 18.
    void SetFX_Order_Chart(int fxOrderChart) { m_nFX_Order_Chart = fxOrderChart; }
    void SetPropertyDesignMode(int designMode) { m_nDesignMode = designMode; }
    void SetPropertyDataBinding(int dataBinding) { m_nDataBinding = dataBinding; }
    void SetGraphBindingType(int graphBinding) { m_nGraphBindingType = graphBinding; }
    // The configuration kind (ENConfigProperty); 10 with design mode 0 offers the graph kinds.
    void SetConfigProperty(int configProperty) { m_nConfigProperty = configProperty; }
    // The full page stack that made the page (it holds the preview).
    void SetOwnerDlg(CConfigMainDlg* owner) { m_pOwnerDlg = owner; }
    CConfigMainDlg* GetOwnerDlg() const { return m_pOwnerDlg; }

    // 1: shows the edited chart anew (after a chart switch); 0: the defaults of a new chart
    // record with the kind's saved style (the reset), into the chart and the preview. The
    // kind stays.
    void InitPage(int fromChart);
    // After a skin change: the chart's colours, fills and line back into the controls.
    void ReloadSkinPage();
    // Fills the kind tree with the kinds the mode offers.
    void InitTreeLists(int flag);
    // Reads the kind's saved style from "PriceProperty.inf" into the edited chart.
    void LoadObjBasicInfo_Price(int priceKind);
    // Shows the kind's pane and enables the controls the kind uses.
    void ChangePriceControls(int priceKind, int flag);
    // The controls of the graph kinds (20 and above) by their kind.
    void ChangeGraphControls(int priceKind);
    // The controls of the special kinds 10-17 and 21, for the kind of the edited chart.
    void init_PRICE_PNFMore();
    // Remembers the kind the pane of the other special charts was arranged for.
    void InitPriceKindType(int priceKind) { m_nPriceKind = priceKind; }
    // The price file of the screen: the user folder's local folder of the TR number.
    QString PricePropertyFile() const;

    // The panes: a new pane for a pane id (null for any other id), and the notice that a
    // pane was shown or hidden.
    virtual TStackedPage* CreatePage(UINT id);
    virtual void OnPageChanged(UINT id, BOOL activated);
    // The pane of that id when it was made, else null; the pane shown now, or null.
    TStackedPage* GetPane(UINT id) const;
    TStackedPage* GetActivePane() const;

    // Keeps the chart and a reference copy of it, shows its values and hands it to the panes.
    void SetChart(CProperty_BASE* chart) override;
    BOOL OnInitDialog() override;
    void OnKillActive() override;
    // Writes the controls and the shown pane into the chart and sets the after-edit kind.
    void SavePropertyInfo(int flag) override;
    void SetPropertyAfterEvent(EnPropertyAfterType kind) override;
    void OnCommand(UINT id) override;
    // The colour pickers' close-up and the comparison pane's candle flag.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;

    // The comparison pane's candle flag: 0 enables the line, 1 the candle-only controls.
    void OnChangeCompareCandle(int candle);

private:
    void bindControls();
    void fillStyleCombos();
    void fillDataTypeCombo(int priceKind);
    // The chart's values into the controls, and the other way round.
    void showChart(CProperty_BASE& chart);
    void showStyle(CProperty_BASE& chart);
    void storeControls(bool detectChanges);
    void mergeAfterEvent(int kind);
    void refreshPreview();
    void applyControlRules(int priceKind);
    void showPaneForKind(int priceKind);
    void onKindSelected(QTreeWidgetItem* item);
    void onLineStyleChanged();
    void onLineWeightChanged();
    void onUnchangedModeChanged();
    void onRatioChartClicked();
    bool isOneTick(int priceKind) const;

    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
    int m_nChartFrameType = 0;
    int m_nFX_Order_Chart = -1;
    int m_nDesignMode = 0;
    int m_nDataBinding = 0;
    int m_nGraphBindingType = 0;
    int m_nConfigProperty = -1;
    CConfigMainDlg* m_pOwnerDlg = nullptr;
    // The kind the pane of the other special charts was last arranged for.
    int m_nPriceKind = 0;

    chart_type::PaneStack* m_pPaneStack = nullptr;
    QTreeWidget* m_pKindTree = nullptr;
    // By the order of chart_type::kColourIds.
    std::array<CColourPicker*, 12> m_pColours{};
    CLineStyleComboBox* m_pLineStyle = nullptr;
    CLineThickComboBox* m_pLineWeight = nullptr;
    QComboBox* m_pDataType = nullptr;
    QComboBox* m_pUnchangedMode = nullptr;
    QComboBox* m_pRatioChartBasis = nullptr;
};
