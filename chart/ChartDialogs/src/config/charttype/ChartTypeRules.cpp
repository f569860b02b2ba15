/*
 * Turns plain numbers about a chart into decisions for the chart type page and touches no widget
 * or chart record. The kind number drives all of it: one function lists the kinds on offer, one
 * grades a change from one kind to another, one picks the pane and one works out which controls
 * are greyed. The control rules start from an empty set of disabled ids and edit it step by step,
 * so later steps override earlier ones and their order is part of the result. The functions keep
 * no state between calls.
 */
#include "config/charttype/ChartTypeRules.h"

#include "ChartDialogs/ConfigSubChartTypeIds.h"

#include <initializer_list>

namespace chart_type {

using namespace chart_type_page;



namespace {

bool IsOneOf(int kind, std::initializer_list<int> kinds)
{
    for (const int k : kinds) {
        if (k == kind)
            return true;
    }
    return false;
}

// Collects the disabled ids while the rules run. The last call for an id wins: Enable only takes
// back an earlier Disable, and an id that no rule names stays enabled.
class Rules {
public:
    void Disable(std::initializer_list<UINT> ids)
    {
        for (const UINT id : ids)
            m_disabled.insert(id);
    }
    void Enable(std::initializer_list<UINT> ids)
    {
        for (const UINT id : ids)
            m_disabled.remove(id);
    }
    const QSet<UINT>& Disabled() const { return m_disabled; }

private:
    QSet<UINT> m_disabled;
};

const std::initializer_list<UINT> kCandleColours{IDC_UP_OUT, IDC_UP_IN, IDC_DN_OUT, IDC_DN_IN,
                                                 IDC_UPDN_OUT, IDC_UPDN_IN, IDC_DNUP_OUT, IDC_DNUP_IN};
const std::initializer_list<UINT> kBodyColours{IDC_UP_IN, IDC_DN_IN, IDC_UPDN_IN, IDC_DNUP_IN};
const std::initializer_list<UINT> kCandleFills{IDC_UP_FILL, IDC_DN_FILL, IDC_UPDN_FILL, IDC_DNUP_FILL};
const std::initializer_list<UINT> kLine{IDC_LINE_COLOUR, IDC_LINE_STYLE, IDC_LINE_WEIGHT};
const std::initializer_list<UINT> kUnchangedAndBasis{IDC_UNCHANGED_MODE, IDC_UNCHANGED_COLOUR, IDC_BASIS_OPEN,
                                                     IDC_BASIS_CLOSE};
const std::initializer_list<UINT> kBands{IDC_OFF_OUT, IDC_OFF_IN, IDC_OFF_FILL};

// Kinds 10-17 and 21.
void SpecialKindRules(Rules& r, int kind)
{
    r.Disable(kUnchangedAndBasis);
    r.Disable({IDC_UPDN_OUT, IDC_UPDN_IN, IDC_DNUP_OUT, IDC_DNUP_IN, IDC_UPDN_FILL, IDC_DNUP_FILL});
    // Kinds 17 and 21 stop here: their line controls, gradation and the rise and fall colours with
    // their fills stay enabled.
    if (kind == 17 || kind == 21)
        return;
    if (kind == 10 || kind == 13)
        r.Disable(kLine);
    // After the return above, the kinds left are 10 to 16. Kinds 10 and 13 lose the line controls
    // and keep the fills; the five here lose the fills, body colours and gradation, and keep at
    // least line style and width.
    if (IsOneOf(kind, {11, 12, 14, 15, 16})) {
        r.Disable({IDC_GRADATION, IDC_UP_FILL, IDC_DN_FILL});
        r.Disable(kBodyColours);
    }
    if (kind == 11 || kind == 16)
        r.Disable({IDC_LINE_COLOUR});
    // Kind 12 ends with no colour button at all: of the line controls only style and width remain.
    if (kind == 12)
        r.Disable({IDC_LINE_COLOUR, IDC_UP_OUT, IDC_DN_OUT, IDC_UPDN_OUT, IDC_DNUP_OUT});
    if (kind == 15) {
        // Takes back part of the kBands disabling that DisabledControls does first, so kind 15 can
        // set IDC_OFF_OUT while IDC_OFF_IN and IDC_OFF_FILL stay off.
        r.Enable({IDC_OFF_OUT});
        r.Disable({IDC_LINE_COLOUR});
    }
}

// The graph kinds, 20 and above.
void GraphKindRules(Rules& r, int kind)
{
    // The three lists don't overlap. A kind in none of them, such as 31, gets no rule here and
    // keeps just what DisabledControls disables for every kind.
    if (IsOneOf(kind, {20, 22, 26, 27, 33, 34})) {
        r.Disable({IDC_UPDN_OUT, IDC_UPDN_IN, IDC_DNUP_OUT, IDC_DNUP_IN, IDC_UPDN_FILL, IDC_DNUP_FILL});
        r.Disable(kBands);
        r.Disable(kLine);
        r.Disable(kUnchangedAndBasis);
        if (kind == 20)
            r.Disable({IDC_GRADATION});
    } else if (IsOneOf(kind, {23, 29, 32, 36})) {
        r.Disable(kCandleColours);
        r.Disable(kCandleFills);
        r.Disable(kUnchangedAndBasis);
        // The bands were disabled before this function ran, so they have to be enabled by name.
        // Kind 36 gets the two colours without the fill; kinds 23, 29 and 32 get all three.
        r.Enable({IDC_OFF_OUT, IDC_OFF_IN});
        if (IsOneOf(kind, {23, 29, 32}))
            r.Enable({IDC_OFF_FILL});
        if (IsOneOf(kind, {23, 32, 36}))
            r.Disable({IDC_LINE_COLOUR});
        if (kind == 32 || kind == 36)
            r.Disable({IDC_LINE_STYLE, IDC_LINE_WEIGHT});
        if (kind == 29 || kind == 36)
            r.Disable({IDC_GRADATION});
    } else if (IsOneOf(kind, {24, 25, 28, 30, 35, 39})) {
        // Nearly everything goes off for these kinds: 28, 30 and 35 keep the gradation check,
        // while 24, 25 and 39 lose that as well.
        r.Disable(kCandleColours);
        r.Disable(kCandleFills);
        r.Disable(kBands);
        r.Disable(kLine);
        r.Disable(kUnchangedAndBasis);
        if (IsOneOf(kind, {24, 25, 39}))
            r.Disable({IDC_GRADATION});
    }
}

} // namespace

QList<int> TreeKinds(int designMode, int configProperty, int graphBinding, int fxOrderChart)
{
    QList<int> kinds;
    const bool graphMode = designMode == 1 || (designMode == 0 && configProperty == 10);
    if (!graphMode) {
        for (int kind = 0; kind <= 18; ++kind)
            kinds << kind;
    } else {
        for (int kind = 0; kind <= 39; ++kind) {
            // Graph mode leaves out 10 to 19, 21, 37 and 38. In design mode 1 a bound graph
            // (graphBinding not 0) also loses 0 to 5, 8 and 9, so its list starts 6, 7, 20, 22.
            if ((kind >= 10 && kind <= 19) || kind == 21 || kind == 37 || kind == 38)
                continue;
            if (designMode == 1 && graphBinding != 0 && (kind <= 5 || kind == 8 || kind == 9))
                continue;
            // An unbound graph in design mode 1 ends before 24, which gives 0 to 9, 20, 22 and 23.
            if (designMode == 1 && graphBinding == 0 && kind >= 24)
                break;
            // The line-dot, stacked-mountain and horizontal-mountain styles draw a graph's
            // bound series: a frame of price data is not offered them.
            if (graphBinding == 0 && kind >= 29 && kind <= 31)
                continue;
            kinds << kind;
        }
    }
    // This filter runs last and so applies to both modes. Any other value of fxOrderChart,
    // negative ones included, removes nothing.
    if (fxOrderChart == 0 || fxOrderChart == 1)
        kinds.removeIf([](int kind) { return IsOneOf(kind, {4, 5, 12, 15, 18}); });
    return kinds;
}

int KindChangeAfterEvent(int oldKind, int newKind)
{
    // The tests run from the strongest result to the weakest. From 0 to 3 gives 5; from 3 to 17
    // both are comparison kinds, but 10 lies between them, so it gives 2; from 0 to 1 gives 0.
    const bool oldCompare = oldKind == 3 || oldKind == 17;
    const bool newCompare = newKind == 3 || newKind == 17;
    if (oldCompare != newCompare)
        return 5;
    if ((oldKind < 10) != (newKind < 10))
        return 2;
    return oldKind != newKind ? 0 : -1;
}

UINT PaneOfKind(int priceKind)
{
    if (priceKind == 3 || priceKind == 17)
        return IDD_CHART_TYPE_COMP;
    if (priceKind == 11)
        return IDD_CHART_TYPE_PNF;
    if (priceKind == 12)
        return IDD_CHART_TYPE_RT;
    // Kinds 4 and 9 are ordinary kinds, below 10, but share this pane with the special ones. Kind
    // 21 follows the special control rules and yet has no pane.
    if (IsOneOf(priceKind, {4, 9, 10, 13, 14, 15, 16}))
        return IDD_CHART_TYPE_ETC;
    if (priceKind == 18)
        return IDD_CHART_TYPE_MP;
    return 0;
}

const QList<UINT>& RuleControls()
{
    static const QList<UINT> ids{IDC_UP_OUT,    IDC_UP_IN,       IDC_UPDN_OUT,       IDC_UPDN_IN,
                                 IDC_DNUP_OUT,  IDC_DNUP_IN,     IDC_DN_OUT,         IDC_DN_IN,
                                 IDC_OFF_OUT,   IDC_OFF_IN,      IDC_LINE_COLOUR,    IDC_UNCHANGED_COLOUR,
                                 IDC_UP_FILL,   IDC_UPDN_FILL,   IDC_DNUP_FILL,      IDC_DN_FILL,
                                 IDC_OFF_FILL,  IDC_LINE_STYLE,  IDC_LINE_WEIGHT,    IDC_GRADATION,
                                 IDC_UNCHANGED_MODE, IDC_UNCHANGED_LABEL, IDC_BASIS_OPEN, IDC_BASIS_CLOSE};
    return ids;
}

QSet<UINT> DisabledControls(const KindControlInput& input)
{
    Rules r;
    r.Disable(kBands);
    const bool oneTick = input.oneTick;
    // One-tick charts borrow the rules of kind 8 and get their own additions near the end. Kinds 3
    // and 17 follow the candle rules of the first branch when compareCandle is 1; with 0, kind 3
    // gets no rule of its own and kind 17 goes to SpecialKindRules.
    const int kind = oneTick ? 8 : input.priceKind;
    const bool compareKind = kind == 3 || kind == 17;
    if (IsOneOf(kind, {0, 4, 5, 19}) || (compareKind && input.compareCandle == 1)) {
        if (input.unchangedMode != 2)
            r.Disable({IDC_UNCHANGED_COLOUR});
        if (!oneTick)
            r.Disable(kLine);
        if (kind == 4)
            r.Enable(kBands);
    } else if (kind == 2 || kind == 8) {
        r.Disable(kBodyColours);
        r.Disable(kCandleFills);
        r.Disable({IDC_GRADATION});
        if (!oneTick)
            r.Disable({IDC_LINE_COLOUR});
        if (kind == 8)
            r.Disable({IDC_UPDN_OUT, IDC_DNUP_OUT, IDC_BASIS_OPEN, IDC_BASIS_CLOSE});
    } else if (kind == 1) {
        r.Disable(kUnchangedAndBasis);
        r.Disable({IDC_UP_IN, IDC_DN_IN, IDC_UPDN_OUT, IDC_UPDN_IN, IDC_DNUP_OUT, IDC_DNUP_IN, IDC_GRADATION,
                   IDC_OFF_FILL});
        r.Disable(kCandleFills);
    } else if (IsOneOf(kind, {6, 7, 9, 18})) {
        r.Disable(kUnchangedAndBasis);
        r.Disable(kCandleColours);
        r.Disable(kCandleFills);
        r.Disable({IDC_GRADATION, IDC_OFF_FILL});
        if (kind != 9) {
            // Has to follow the Disable above: it takes back IDC_OFF_FILL too. Kinds 6, 7 and 18
            // thus get the bands without the line colour, and kind 9 the line colour without the
            // bands.
            r.Enable(kBands);
            r.Disable({IDC_LINE_COLOUR});
        }
    } else if (kind == 3) {
        // Drawn as lines: the comparison pane's candle flag decides.
    } else if ((kind >= 10 && kind <= 17) || kind == 21) {
        SpecialKindRules(r, kind);
    } else if (kind >= 20) {
        GraphKindRules(r, kind);
    }
    if (oneTick)
        r.Disable({IDC_UPDN_OUT, IDC_DNUP_OUT, IDC_LINE_COLOUR, IDC_UNCHANGED_MODE, IDC_BASIS_OPEN, IDC_BASIS_CLOSE});
    // The own colour of unchanged candles is used in mode 2 only, whatever the kind.
    if (input.unchangedMode != 2)
        r.Disable({IDC_UNCHANGED_COLOUR});
    return r.Disabled();
}

} // namespace chart_type
