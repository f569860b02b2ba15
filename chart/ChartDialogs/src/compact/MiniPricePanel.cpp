/*
 * Carries price settings between the chart's price part, a PriceValues copy and the dialog's
 * controls. Bind has to run first, since it stores the pointers that the pickers and lists are
 * reached by. Checks, mode and band scale travel through PriceValues, while colours and the line
 * go straight between chart and control. The chart_type tables pair a control id with a chart
 * field, so one index or id leads to both. The kind rules start from a common enabled state and
 * then mostly switch off what a kind does not use, so their result does not build on the previous
 * kind.
 */
#include "compact/MiniPricePanel.h"

#include "compact/CompactControls.h"
#include "compact/SpinButtonCtrl.h"
#include "config/charttype/ChartTypeFields.h"
#include "config/charttype/ChartTypePageTemplate.h"

#include "ChartDialogs/Dialog.h"
#include "ChartDialogs/MiniChartTypeIds.h"
#include "ChartDialogs/PropertyBASE.h"

#include "ChartWidgets/ColourPicker.h"
#include <QComboBox>
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"

#include <QLineEdit>

#include <algorithm>
#include <initializer_list>

namespace mini_price {

namespace {

bool IsKindOf(int kind, std::initializer_list<int> kinds)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

using namespace mini_type_ids;

const std::initializer_list<UINT> kCandlePickers{IDC_UP_OUT,   IDC_UP_IN,   IDC_DN_OUT,   IDC_DN_IN,
                                                 IDC_UPDN_OUT, IDC_UPDN_IN, IDC_DNUP_OUT, IDC_DNUP_IN};
const std::initializer_list<UINT> kCandleFills{IDC_UP_FILL, IDC_DN_FILL, IDC_UPDN_FILL, IDC_DNUP_FILL};
const std::initializer_list<UINT> kBodyPickers{IDC_UP_IN, IDC_DN_IN, IDC_UPDN_IN, IDC_DNUP_IN};
const std::initializer_list<UINT> kLineControls{IDC_LINE_COLOUR, IDC_LINE_STYLE, IDC_LINE_WEIGHT};
// What the common start of the kind rule enables.
const std::initializer_list<UINT> kResetEnabled{
    IDC_UP_OUT,    IDC_UP_IN,       IDC_DN_OUT,      IDC_DN_IN,          IDC_UPDN_OUT,       IDC_UPDN_IN,
    IDC_DNUP_OUT,  IDC_DNUP_IN,     IDC_UNCHANGED_COLOUR, IDC_LINE_COLOUR, IDC_UNCHANGED_MODE, IDC_LINE_STYLE,
    IDC_LINE_WEIGHT, IDC_UP_FILL,   IDC_DN_FILL,     IDC_UPDN_FILL,      IDC_DNUP_FILL,      IDC_GRADATION,
    IDC_BASIS_OPEN, IDC_BASIS_CLOSE};

} // namespace

// The accessors return references that Store assigns through, so the chart is passed non-const
// although it is only read here. Index i must mean the same check in checks and in kStyleChecks.
void PriceValues::Take(CProperty_BASE& chart)
{
    for (size_t i = 0; i < checks.size(); ++i)
        checks[i] = chart_type::kStyleChecks[i].field(chart);
    sameMode = chart_type::UnchangedMode(chart);
    maxBand = chart.m_price.m_maxBand;
    bandSize = chart.m_price.m_bandSize;
}

PricePanel::PricePanel(CDialog& dialog, Rules rules, UINT bandLabelId)
    : m_dialog(dialog), m_rules(rules), m_bandLabelId(bandLabelId)
{
}

// Call this once the template's controls exist. A picker may be missing and stays null, which the
// colour loops test for; the line lists, the mode list and the band spin must be in the template.
void PricePanel::Bind()
{
    for (size_t i = 0; i < chart_type::kColours.size(); ++i) {
        m_pColours[i] = m_dialog.BindDlgItem<CColourPicker>(chart_type::kColours[i].id);
        // Qt makes a push button in a dialog auto-default, so without this Enter in an edit could
        // press a picker.
        if (m_pColours[i])
            m_pColours[i]->setAutoDefault(false);
    }
    m_pLineStyle = m_dialog.BindDlgItem<CLineStyleComboBox>(IDC_LINE_STYLE);
    m_pLineWeight = m_dialog.BindDlgItem<CLineThickComboBox>(IDC_LINE_WEIGHT);
    m_pSameMode = m_dialog.BindDlgItem<QComboBox>(IDC_UNCHANGED_MODE);
    m_pSameMode->addItems(chart_dialogs::ChartTypeUnchangedModeItems());
    m_pBandSpin = m_dialog.BindDlgItem<CSpinButtonCtrl>(IDC_MT_BAND_SPIN);
    m_pBandSpin->SetBuddy(qobject_cast<QLineEdit*>(m_dialog.GetDlgItem(IDC_MT_BAND_SIZE)));
    m_pBandSpin->SetRange(kBandSizeLow, kBandSizeHigh);
    compact::SetDigitsOnly(m_dialog, IDC_MT_BAND_SIZE);
}

void PricePanel::ShowColours(CProperty_BASE& chart, bool withBands)
{
    for (size_t i = 0; i < chart_type::kColours.size(); ++i) {
        const UINT id = chart_type::kColours[i].id;
        if (m_pColours[i] && (withBands || (id != IDC_OFF_OUT && id != IDC_OFF_IN)))
            m_pColours[i]->SetColour(chart_type::kColours[i].field(chart));
    }
}

void PricePanel::ShowLine(const CProperty_BASE& chart, bool withHidden)
{
    m_pLineStyle->SetDefaultLineStyles(withHidden ? 1 : 0, 14);
    m_pLineStyle->SetCurLineStyle(DWORD(chart.m_price.m_lineStyle));
    m_pLineWeight->SetDefaultLineThicks(14);
    m_pLineWeight->SetCurLineThick(chart.m_price.m_lineWeight);
}

void PricePanel::PushValues(const PriceValues& values)
{
    for (size_t i = 0; i < values.checks.size(); ++i)
        compact::SetChecked(m_dialog, chart_type::kStyleChecks[i].id, values.checks[i] != 0);
    m_pSameMode->setCurrentIndex(values.sameMode);
    compact::SetChecked(m_dialog, IDC_MT_MAX_BAND, values.maxBand != 0);
    compact::SetEditInt(m_dialog, IDC_MT_BAND_SIZE, values.bandSize);
}

void PricePanel::ReadValues(PriceValues& values) const
{
    for (size_t i = 0; i < values.checks.size(); ++i)
        values.checks[i] = compact::IsChecked(m_dialog, chart_type::kStyleChecks[i].id) ? 1 : 0;
    // A list with nothing chosen gives index -1; the mode already in values then stays, so -1 does
    // not reach the chart through Store.
    if (m_pSameMode->currentIndex() >= 0)
        values.sameMode = m_pSameMode->currentIndex();
    values.maxBand = compact::IsChecked(m_dialog, IDC_MT_MAX_BAND) ? 1 : 0;
    TypedBandSize(values.bandSize);
}

bool PricePanel::TypedBandSize(int& size) const
{
    const std::optional<int> typed = compact::EditInt(m_dialog, IDC_MT_BAND_SIZE);
    if (!typed)
        return false;
    // A typed 0 becomes 1 and 250 becomes 100; an empty edit has already returned false with size
    // untouched. The lower bound matters because the chart divides by this count.
    size = std::clamp(*typed, kBandSizeLow, kBandSizeHigh);
    return true;
}

bool PricePanel::TakeColour(CProperty_BASE& chart, UINT id, COLORREF colour) const
{
    for (const chart_type::ColourField& field : chart_type::kColours) {
        if (field.id == id) {
            field.field(chart) = colour;
            return true;
        }
    }
    return false;
}

void PricePanel::OnLineStyle(CProperty_BASE& chart)
{
    const int style = int(m_pLineStyle->GetCurLineStyle());
    if (style < 0)
        return;
    CProperty_PRICE& price = chart.m_price;
    price.m_lineStyle = style;
    // Record and list change together, so the dialog shows what the chart holds. A dashed style
    // chosen at thickness 3 brings the thickness down to 1; a style that is not dashed leaves the
    // 3.
    if (compact::IsDashedStyle(style) && price.m_lineWeight > 1) {
        price.m_lineWeight = 1;
        m_pLineWeight->SetCurLineThick(1);
    }
}

void PricePanel::OnLineWeight(CProperty_BASE& chart)
{
    const int width = m_pLineWeight->GetCurLineThick();
    if (width < 0)
        return;
    CProperty_PRICE& price = chart.m_price;
    price.m_lineWeight = width;
    // The mirror of OnLineStyle, so the latest choice wins: thickness 3 on a dashed line resets
    // the style to 0, while thickness 1 leaves the dashes.
    if (compact::IsDashedStyle(price.m_lineStyle) && width > 1) {
        price.m_lineStyle = 0;
        m_pLineStyle->SetCurLineStyle(0);
    }
}

// Checks, mode and band scale come from values, but colours and line come from the controls, so
// run ReadValues first when the dialog has been edited. The band count in values is not written; a
// caller that wants it in the chart sets it itself.
void PricePanel::Store(CProperty_BASE& chart, const PriceValues& values) const
{
    for (size_t i = 0; i < values.checks.size(); ++i)
        chart_type::kStyleChecks[i].field(chart) = values.checks[i];
    chart_type::UnchangedMode(chart) = values.sameMode;
    for (size_t i = 0; i < chart_type::kColours.size(); ++i) {
        if (m_pColours[i])
            chart_type::kColours[i].field(chart) = m_pColours[i]->GetColour();
    }
    if (const int style = int(m_pLineStyle->GetCurLineStyle()); style >= 0)
        chart.m_price.m_lineStyle = style;
    if (const int width = m_pLineWeight->GetCurLineThick(); width >= 0)
        chart.m_price.m_lineWeight = width;
    chart.m_price.m_maxBand = values.maxBand;
}

void PricePanel::ShowBands(bool show)
{
    for (const UINT id : {m_bandLabelId, IDC_MT_BAND_SIZE, IDC_MT_BAND_SPIN, IDC_MT_MAX_BAND})
        compact::ShowItem(m_dialog, id, show);
}

// The kind rules call this one, not the public ShowBands that differs only in its capital, so that
// a dialog's own shower takes part. The shower may call ShowBands, which does not come back here.
void PricePanel::showBands(bool show)
{
    if (m_bandShower)
        m_bandShower(show ? 1 : 0);
    else
        ShowBands(show);
}

void PricePanel::enable(UINT id, bool on)
{
    compact::EnableItem(m_dialog, id, on);
}

bool PricePanel::IsOneTick(const CProperty_BASE& chart)
{
    return chart_type::PeriodType(chart) == 0 && chart_type::PeriodUnit(chart) == 1;
}

void PricePanel::ChangePriceControls(CProperty_BASE& chart, int kind, int sameMode)
{
    for (const UINT id : kResetEnabled)
        enable(id, true);
    enable(IDC_OFF_FILL, false);
    enable(IDC_OFF_IN, false);
    // An enabled band outline picker marks that the last kind used the band colours, so the bands
    // are hidden only on leaving such a kind. Going from kind 4 to 5 hides them; going on from 5
    // to 0 does not call showBands.
    if (const QWidget* bandColour = m_dialog.GetDlgItem(IDC_OFF_OUT); bandColour && bandColour->isEnabled()) {
        enable(IDC_OFF_OUT, false);
        showBands(false);
    }

    const bool compare = kind == 3 || kind == 17;
    if (IsKindOf(kind, {0, 4, 5, 19}) || (compare && chart_type::CompareCandle(chart) == 1)) {
        // Only mode 2 keeps the unchanged colour enabled, so the rule has to run again when the
        // mode changes.
        if (sameMode != 2)
            enable(IDC_UNCHANGED_COLOUR, false);
        for (const UINT id : kLineControls)
            enable(id, false);
        if (kind == 4) {
            enable(IDC_OFF_FILL, true);
            enable(IDC_OFF_OUT, true);
            showBands(true);
            enable(IDC_OFF_IN, true);
        }
        return;
    }
    // Under DataBinding the numbers from 10 on have rules of their own and must leave before the
    // chart kinds below: 20 is a line kind for ChartType but a graph kind here. Kinds that
    // GraphKindControls does not list, such as 12, keep the common start.
    if (m_rules == Rules::DataBinding && (compare || kind >= 10)) {
        GraphKindControls(kind);
        return;
    }
    if (kind == 3)
        return;
    if (kind == 2 || kind == 8) {
        for (const UINT id : kBodyPickers)
            enable(id, false);
        for (const UINT id : kCandleFills)
            enable(id, false);
        enable(IDC_LINE_COLOUR, false);
        enable(IDC_GRADATION, false);
        return;
    }
    const bool lineKind = m_rules == Rules::DataBinding ? IsKindOf(kind, {1, 6, 7, 9})
                                                        : IsKindOf(kind, {1, 6, 7, 9, 18, 20});
    if (lineKind) {
        for (const UINT id : {IDC_UNCHANGED_MODE, IDC_UNCHANGED_COLOUR, IDC_BASIS_OPEN, IDC_BASIS_CLOSE, IDC_GRADATION,
                              IDC_OFF_FILL})
            enable(id, false);
        for (const UINT id : kCandlePickers)
            enable(id, false);
        for (const UINT id : kCandleFills)
            enable(id, false);
        // The area kinds colour their bands instead of a line.
        if (IsKindOf(kind, {6, 7, 18})) {
            // The band pickers are enabled without showBands, so the band count and scale are not
            // brought up. The next kind change still finds IDC_OFF_OUT enabled and hides the
            // bands.
            enable(IDC_OFF_FILL, true);
            enable(IDC_OFF_OUT, true);
            enable(IDC_OFF_IN, true);
            enable(IDC_LINE_COLOUR, false);
        }
        return;
    }
    if (kind == 17 || (kind >= 10 && kind <= 16) || kind == 21)
        SpecialKindControls(chart);
}

// The kind is read from the chart, not from the argument ChangePriceControls was given, so the
// chart must already hold the new kind. It only adds to the common start and is no full rule when
// called alone.
void PricePanel::SpecialKindControls(CProperty_BASE& chart)
{
    const int kind = chart_type::PriceKind(chart);
    for (const UINT id : {IDC_UNCHANGED_MODE, IDC_UNCHANGED_COLOUR, IDC_BASIS_OPEN, IDC_BASIS_CLOSE, IDC_UPDN_OUT,
                          IDC_UPDN_IN, IDC_DNUP_OUT, IDC_DNUP_IN, IDC_UPDN_FILL, IDC_DNUP_FILL})
        enable(id, false);
    if (kind == 17 && chart_type::CompareCandle(chart) != 0)
        return;
    enable(IDC_UNCHANGED_COLOUR, false);
    if (kind == 10 || kind == 13) {
        for (const UINT id : kLineControls)
            enable(id, false);
        return;
    }
    if (!IsKindOf(kind, {11, 12, 14, 15, 16}))
        return;
    enable(IDC_GRADATION, false);
    for (const UINT id : kBodyPickers)
        enable(id, false);
    for (const UINT id : kCandleFills)
        enable(id, false);
    // Kind 14 has no branch here: it keeps the rising and falling outlines and the line colour.
    // Kind 12 loses all of these and is left with the line style and thickness.
    if (kind == 11 || kind == 16) {
        enable(IDC_LINE_COLOUR, false);
    } else if (kind == 15) {
        enable(IDC_OFF_OUT, true);
        enable(IDC_LINE_COLOUR, false);
    } else if (kind == 12) {
        for (const UINT id : {IDC_LINE_COLOUR, IDC_UP_OUT, IDC_DN_OUT, IDC_UPDN_OUT, IDC_DNUP_OUT})
            enable(id, false);
    }
}

// Relies on the common start and the band reset of ChangePriceControls. A kind in none of the
// three lists changes nothing.
void PricePanel::GraphKindControls(int kind)
{
    if (IsKindOf(kind, {20, 22, 26, 27, 33, 34})) {
        for (const UINT id : {IDC_UPDN_OUT, IDC_UPDN_FILL, IDC_UPDN_IN, IDC_DNUP_OUT, IDC_DNUP_FILL, IDC_DNUP_IN,
                              IDC_OFF_OUT, IDC_OFF_FILL, IDC_OFF_IN, IDC_LINE_COLOUR, IDC_LINE_STYLE, IDC_LINE_WEIGHT,
                              IDC_UNCHANGED_MODE, IDC_UNCHANGED_COLOUR})
            enable(id, false);
        if (kind == 20)
            enable(IDC_GRADATION, false);
        return;
    }
    if (IsKindOf(kind, {23, 29, 31, 32, 36})) {
        // The band graphs: the rising colours only where the kind draws them, the bands shown.
        if (kind != 31) {
            for (const UINT id : {IDC_UP_OUT, IDC_UP_FILL, IDC_UP_IN})
                enable(id, false);
            if (kind != 36)
                enable(IDC_OFF_FILL, true);
        }
        for (const UINT id : {IDC_DN_OUT, IDC_DN_FILL, IDC_DN_IN, IDC_UPDN_OUT, IDC_UPDN_FILL, IDC_UPDN_IN, IDC_DNUP_OUT,
                              IDC_DNUP_FILL, IDC_DNUP_IN})
            enable(id, false);
        enable(IDC_OFF_OUT, true);
        showBands(true);
        enable(IDC_OFF_IN, true);
        if (kind != 29)
            enable(IDC_LINE_COLOUR, false);
        if (kind != 23 && kind != 29) {
            enable(IDC_LINE_STYLE, false);
            enable(IDC_LINE_WEIGHT, false);
        }
        enable(IDC_UNCHANGED_MODE, false);
        enable(IDC_UNCHANGED_COLOUR, false);
        if (kind == 29 || kind == 36)
            enable(IDC_GRADATION, false);
        return;
    }
    if (IsKindOf(kind, {24, 25, 28, 30, 35, 39})) {
        for (const chart_type::ColourField& field : chart_type::kColours)
            enable(field.id, false);
        for (const chart_type::CheckField& check : chart_type::kStyleChecks) {
            // The 3-D check is left out of the loop because kinds 28, 30 and 35 keep it; 24, 25
            // and 39 lose it below.
            if (check.id != IDC_GRADATION)
                enable(check.id, false);
        }
        for (const UINT id : {IDC_LINE_STYLE, IDC_LINE_WEIGHT, IDC_UNCHANGED_MODE})
            enable(id, false);
        if (kind == 24 || kind == 25 || kind == 39)
            enable(IDC_GRADATION, false);
    }
}

} // namespace mini_price
