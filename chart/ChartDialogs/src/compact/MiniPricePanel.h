#pragma once

#include "platform/WinTypes.h"

#include <array>
#include <functional>

class CColourPicker;
class CDialog;
class QComboBox;
class CLineStyleComboBox;
class CLineThickComboBox;
class CProperty_BASE;
class CSpinButtonCtrl;

// The price controls the mini chart's chart type dialog and its data binding dialog share:
// the candle, band and line colours with their fills, the line style and thickness, the
// unchanged-candle mode, the 3-D check and the volume-at-price bands. The panel binds them
// on its dialog, fills them from a chart's price part, writes them back and enables them
// for a price kind; the two dialogs differ in a few kinds (Rules).
namespace mini_price {

enum class Rules {
    ChartType,   // the kinds of a chart (0-21)
    DataBinding, // the same, with the graph kinds of a graph control (20-39)
};

// The band count the edit takes: the chart divides the bands' range by it.
constexpr int kBandSizeLow = 1;
constexpr int kBandSizeHigh = 100;

// The dialog's copies of the price part that its checks, lists and band edit show.
struct PriceValues {
    // By chart_type::kStyleChecks: the 3-D check, then the fills of rising, falling,
    // rising-down, falling-up and the bands.
    std::array<int, 6> checks{};
    int sameMode = 0;
    int maxBand = 0;
    int bandSize = 10;

    void Take(CProperty_BASE& chart);
};

class PricePanel {
public:
    PricePanel(CDialog& dialog, Rules rules, UINT bandLabelId);

    // Puts the panel's control classes in the template's stead and fills the fixed lists.
    void Bind();

    // The pickers from the chart (the two band colours only withBands); the line lists
    // filled (the hidden style only when withHidden) and showing the chart's style and
    // thickness.
    void ShowColours(CProperty_BASE& chart, bool withBands);
    void ShowLine(const CProperty_BASE& chart, bool withHidden);
    void PushValues(const PriceValues& values);
    // Reads the checks, the mode, the band scale and (when it holds a number) the band count.
    void ReadValues(PriceValues& values) const;

    // A picker's colour into its field; false for another control.
    bool TakeColour(CProperty_BASE& chart, UINT id, COLORREF colour) const;
    // A chosen line style or thickness, and the one of the pair that gives way: a dashed
    // style is drawn one pixel wide.
    void OnLineStyle(CProperty_BASE& chart);
    void OnLineWeight(CProperty_BASE& chart);
    // The band count typed, kept inside its range; none when the edit holds no number.
    bool TypedBandSize(int& size) const;

    // The checks, the mode, the twelve colours, the line and the band scale into the chart.
    void Store(CProperty_BASE& chart, const PriceValues& values) const;

    // The band count, its spin and the band scale check.
    void ShowBands(bool show);
    // The dialog's own way of showing the bands, which the kind rules go through (1 shows,
    // 0 hides); without one they show them directly.
    void SetBandShower(std::function<void(int)> shower) { m_bandShower = std::move(shower); }
    // The controls the kind uses (the unchanged colour by the dialog's same-mode copy).
    void ChangePriceControls(CProperty_BASE& chart, int priceKind, int sameMode);
    // The special charts' part of that rule, by the chart's own kind.
    void SpecialKindControls(CProperty_BASE& chart);
    // The graph kinds of a graph control.
    void GraphKindControls(int priceKind);

    // One-tick chart: period type 0 with one unit per bar.
    static bool IsOneTick(const CProperty_BASE& chart);

    QComboBox* SameModeCombo() const { return m_pSameMode; }
    CLineStyleComboBox* LineStyleCombo() const { return m_pLineStyle; }
    CLineThickComboBox* LineWeightCombo() const { return m_pLineWeight; }

private:
    void enable(UINT id, bool on);
    void showBands(bool show);

    CDialog& m_dialog;
    Rules m_rules;
    UINT m_bandLabelId;
    std::array<CColourPicker*, 12> m_pColours{};
    CLineStyleComboBox* m_pLineStyle = nullptr;
    CLineThickComboBox* m_pLineWeight = nullptr;
    QComboBox* m_pSameMode = nullptr;
    CSpinButtonCtrl* m_pBandSpin = nullptr;
    std::function<void(int)> m_bandShower;
};

} // namespace mini_price
