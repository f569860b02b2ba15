#pragma once

#include "ChartDialogs/ConfigMiniChartObjectDlg.h"

#include <QString>

#include <memory>

class CProperty_BASE;
class QTreeWidget;
class QTreeWidgetItem;
namespace mini_price {
class PricePanel;
struct PriceValues;
}

// "차트 속성 설정" of a mini chart's price object: its kind, chosen from "캔들차트",
// "종가선차트", "미국식바차트", "매물대차트" and "CandleVolume", and the colours, fills, line,
// unchanged-candle mode, rise/fall basis, 3-D effect and volume-at-price bands of that kind.
// It edits the host's record in place: every control writes at once, and a newly chosen kind
// takes the style last saved for it in the screen's "PriceProperty.inf" (the dialog writes no
// file). Apply and OK write the remaining values and send WM_CHART_PROPERTY_CHANGE (1, -1) to
// the window set by SetParentWnd (none without one); OK then ends with IDOK. Cancel ends with
// IDCANCEL and undoes nothing. Enter and Escape do nothing.
class KAVRA_EXPORT CConfigMiniChartType : public CConfigMiniChartObjectDlg {
public:
    explicit CConfigMiniChartType(QWidget* parent = nullptr);
    ~CConfigMiniChartType() override;

    // Keeps the record (not owned) and copies the values the checks and lists show.
    void SetChart(CProperty_BASE* chart);
    CProperty_BASE* GetChart() const { return m_pChart; }
    // Kept for the caller; the dialog goes by the record's kind.
    void InitPriceKindType(int priceKind) { m_nInitPriceKind = priceKind; }

    BOOL OnInitDialog() override;
    void OnCommand(UINT id) override;
    // The pickers' close-up and the comparison chart's candle flag.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The kinds of the list: the names of the kind table up to its first empty one, but for
    // the comparison chart and the kinds from 6 on.
    void InitTreeLists(int unused);
    // Enables the controls the kind uses.
    void ChangePriceControls(int priceKind, int unused);
    void init_PRICE_PNFMore();
    // Reads the kind's saved style into the record.
    void LoadObjBasicInfo_Price(int priceKind);
    // 1: the controls show the record again; other values: a new record's values. Then the
    // record's kind takes its saved style.
    void InitPage(int source);
    // The fills, colours and line back from the record (after a skin change).
    void ReloadSkinPage();
    // Writes the controls into the record.
    void SavePropertyInfo();
    // Shows (1) or hides the band count and scale.
    void VolVandShow(int show);
    // "PriceProperty.inf" of the screen's folder; empty without a user folder (nothing is
    // read then and every key takes its default).
    QString PricePropertyFile() const;

protected:
    void OnApply(bool closing) override;

private:
    struct TypeValues;

    CProperty_BASE& chart() const;
    void readControls();
    void pushControls();
    void showRecord(CProperty_BASE& source, bool withValues);
    void fillDataTypes(int priceKind);
    void disableForKind(int priceKind);
    void onKindSelected(QTreeWidgetItem* item);
    void onBandSizeEdited();
    void onSameModeChosen();

    CProperty_BASE* m_pChart = nullptr;
    int m_nInitPriceKind = -1;

    std::unique_ptr<TypeValues> m_values;
    std::unique_ptr<mini_price::PricePanel> m_pPanel;
    QTreeWidget* m_pKindTree = nullptr;
};
