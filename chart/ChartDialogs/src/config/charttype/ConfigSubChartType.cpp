/*
 * Runs the chart type page: it shows a chart's price style in the controls, writes the user's
 * changes back and keeps the pane of the chosen kind beside them. Clicks and choices mostly go
 * straight into the chart record and on to the preview, and leaving the page stores every control
 * once more and reports what differs from the reference chart. Picking a kind in the tree loads
 * that kind's saved style, applies the control rules, then refills the combos and shows the chart,
 * in that order. Tables of control ids and field accessors drive showing, storing and resetting
 * alike. Controls exist only once the dialog is created, so the methods that touch them check for
 * that or rely on their caller.
 */
#include "ChartDialogs/ConfigSubChartType.h"

#include "config/charttype/ChartTypeFields.h"
#include "config/charttype/ChartTypePageTemplate.h"
#include "config/charttype/ChartTypePanes.h"
#include "config/charttype/ChartTypeRules.h"
#include "config/charttype/PriceStyleReader.h"

#include "ChartDialogs/ConfigChartDlg.h"
#include "ChartDialogs/ConfigMainDlg.h"
#include "ChartDialogs/ConfigSubChartTypeComp.h"
#include "ChartDialogs/ConfigSubChartTypeIds.h"
#include "ChartDialogs/PreviewChart.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/PricePropertyKeys.h"
#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/ColourPopup.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"
#include "ChartWidgets/WidgetMessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTreeWidget>

#include <span>

// The sources are compiled in batches, where a using-directive at file scope would reach the
// files after this one: the page's members name the helpers below by their namespace and take
// the control ids inside the functions that use them.
namespace chart_type {

using namespace chart_type_page;

namespace {

// An entry here is enough to have a check shown, stored on a click, saved and reset, because
// showChart, FindCheck, storeControls and InitPage all walk this table.
const CheckField kEventChecks[] = {
    {IDC_MA_BOX, &MABox},
    {IDC_MULTI_PERIOD, &MultiPeriod},
};

// The check of that id that stores its state as it is clicked, or null.
const CheckField* FindCheck(UINT id)
{
    // Spans give the tables, whatever their lengths, one type to loop over. They only refer to the
    // tables, so the address returned points into a table and outlives this temporary list.
    for (const auto& list : {std::span<const CheckField>(kStyleChecks), std::span<const CheckField>(kRatioChecks),
                             std::span<const CheckField>(kEventChecks)}) {
        for (const CheckField& check : list) {
            if (check.id == id)
                return &check;
        }
    }
    return nullptr;
}

// The record the page shows while it has no chart.
CProperty_BASE& DefaultChart()
{
    // One record shared by all pages and made on first use. It is there to be read: a value
    // written to it would turn up in every page without a chart.
    static CProperty_BASE chart;
    return chart;
}

bool IsSpecialOrCompare(int kind)
{
    // Decides only whether the data type combo is usable: 10 to 18 count, 19 does not.
    return kind == 3 || kind == 17 || (kind >= 10 && kind <= 18) || kind == 21;
}

// The kinds whose gradation check stays off from the start.
bool HasNoGradation(int kind)
{
    // Used by OnInitDialog alone; after a later change of kind the gradation check follows
    // DisabledControls.
    switch (kind) {
    case 1: case 2: case 6: case 7: case 8: case 9: case 11: case 12: case 14: case 15: case 16: case 20:
        return true;
    default:
        return false;
    }
}

} // namespace

} // namespace chart_type


CConfigSubChartType::CConfigSubChartType(QWidget* parent) : TStackedPage(kPageId, parent) {}

CConfigSubChartType::~CConfigSubChartType() = default;

QString CConfigSubChartType::PricePropertyFile() const
{
    return PriceProperty::FilePath(m_strPathChtUser, m_strChtTRNumber);
}

void CConfigSubChartType::SetChart(CProperty_BASE* chart)
{
    TStackedPage::SetChart(chart);
    if (!chart)
        return;
    // The chart serves as its own reference from here on, until another one is set.
    SetORGChart(chart);
    InitPriceKindType(chart_type::PriceKind(*chart));
    // Before the dialog exists there is nothing to fill; OnInitDialog then shows the chart set
    // here.
    if (IsCreated())
        showChart(*chart);
    // A pane edits the chart the page edits, also after a chart switch.
    if (m_pPaneStack)
        m_pPaneStack->HandChart(chart);
}

BOOL CConfigSubChartType::OnInitDialog()
{
    using namespace chart_type_page;
    TStackedPage::OnInitDialog();
    // The order of these steps counts. The members must be bound before anything uses them, the
    // line combos filled before showChart selects in them, and the pane stack built before
    // ChangePriceControls asks it for a pane.
    bindControls();
    fillStyleCombos();
    m_pPaneStack = new chart_type::PaneStack(*this);
    if (m_pPaneStack->Create(IDD_CHART_TYPE_PANE_AREA, this)) {
        // The placeholder control only marks the area; the stack takes over its position and size.
        if (QWidget* area = GetDlgItem(IDC_PANE_AREA))
            m_pPaneStack->setGeometry(area->geometry());
        m_pPaneStack->show();
    }
    if (QWidget* note = GetDlgItem(IDC_GRAPH_NOTE))
        note->setVisible(m_nDesignMode == 1 && m_nGraphBindingType == 1);

    CProperty_BASE& chart = GetChart() ? *GetChart() : chart_type::DefaultChart();
    const int kind = chart_type::PriceKind(chart);
    showChart(chart);
    ChangePriceControls(kind, 0);
    InitTreeLists(1);
    fillDataTypeCombo(kind);
    // Comes after ChangePriceControls, which sets the gradation check by the control rules and
    // could enable it again.
    if (chart_type::HasNoGradation(kind) || isOneTick(kind))
        GetDlgItem(IDC_GRADATION)->setEnabled(false);
    // In this setup the kind is fixed: the tree still lists the graph kinds but can't be used, and
    // neither can the three ratio checks.
    if (m_nDesignMode == 0 && m_nConfigProperty == 10) {
        for (const UINT id : {IDC_KIND_TREE, IDC_LH_RATIO, IDC_LC_RATIO, IDC_HC_RATIO})
            GetDlgItem(id)->setEnabled(false);
    }
    return TRUE;
}

void CConfigSubChartType::bindControls()
{
    using namespace chart_type_page;
    for (size_t i = 0; i < chart_type::kColours.size(); ++i) {
        // Button i belongs to kColours[i]. showStyle and storeControls rely on the same pairing,
        // so both arrays have to keep one order and length.
        m_pColours[i] = BindDlgItem<CColourPicker>(chart_type::kColours[i].id);
        // Keeps the Enter key from pressing a colour button that happens to have the focus.
        m_pColours[i]->setAutoDefault(false);
    }
    m_pLineStyle = BindDlgItem<CLineStyleComboBox>(IDC_LINE_STYLE);
    m_pLineWeight = BindDlgItem<CLineThickComboBox>(IDC_LINE_WEIGHT);
    m_pDataType = BindDlgItem<QComboBox>(IDC_DATA_TYPE);
    m_pUnchangedMode = BindDlgItem<QComboBox>(IDC_UNCHANGED_MODE);
    m_pRatioChartBasis = BindDlgItem<QComboBox>(IDC_RATIO_CHART_BASIS);
    m_pKindTree = BindDlgItem<QTreeWidget>(IDC_KIND_TREE);
    m_pUnchangedMode->addItems(chart_dialogs::ChartTypeUnchangedModeItems());
    m_pRatioChartBasis->addItems(chart_dialogs::ChartTypeRatioBasisItems());

    // QComboBox::activated fires only on a choice by the user, so showChart can set these combos
    // without writing back into the chart.
    QObject::connect(m_pLineStyle, &QComboBox::activated, this, [this] { onLineStyleChanged(); });
    QObject::connect(m_pLineWeight, &QComboBox::activated, this, [this] { onLineWeightChanged(); });
    QObject::connect(m_pUnchangedMode, &QComboBox::activated, this, [this] { onUnchangedModeChanged(); });
    QObject::connect(m_pDataType, &QComboBox::activated, this, [this](int index) {
        if (GetChart()) {
            GetChart()->m_price.m_dataType = index;
            refreshPreview();
        }
    });
    // Unlike activated, this signal also fires when code changes the current item. It passes null
    // when no item is current, which onKindSelected ignores.
    QObject::connect(m_pKindTree, &QTreeWidget::currentItemChanged, this,
                     [this](QTreeWidgetItem* current) { onKindSelected(current); });
}

void CConfigSubChartType::fillStyleCombos()
{
    chart_type::FillLineCombos(m_pLineStyle, m_pLineWeight);
}

void CConfigSubChartType::fillDataTypeCombo(int priceKind)
{
    if (!m_pDataType)
        return;
    // The items depend on the kind, so the list is built anew and the chart's data type selected
    // again. Special and comparison kinds and one-tick charts show the type but don't let it be
    // changed.
    m_pDataType->clear();
    m_pDataType->addItems(chart_dialogs::ChartTypeDataTypeItems(priceKind));
    const CProperty_BASE& chart = GetChart() ? *GetChart() : chart_type::DefaultChart();
    m_pDataType->setCurrentIndex(chart.m_price.m_dataType);
    m_pDataType->setEnabled(!chart_type::IsSpecialOrCompare(priceKind) && !isOneTick(priceKind));
}

void CConfigSubChartType::showChart(CProperty_BASE& chart)
{
    using namespace chart_type_page;
    if (!IsCreated())
        return;
    // Only controls are written here, never the chart. The combos must hold their items already,
    // or the selections have nothing to land on.
    showStyle(chart);
    m_pUnchangedMode->setCurrentIndex(chart_type::UnchangedMode(chart));
    static_cast<QRadioButton*>(GetDlgItem(IDC_BASIS_OPEN))->setChecked(chart_type::UpDnBasis(chart) == 0);
    static_cast<QRadioButton*>(GetDlgItem(IDC_BASIS_CLOSE))->setChecked(chart_type::UpDnBasis(chart) != 0);
    for (const chart_type::CheckField& check : chart_type::kRatioChecks)
        static_cast<QCheckBox*>(GetDlgItem(check.id))->setChecked(check.field(chart) != 0);
    for (const chart_type::CheckField& check : chart_type::kEventChecks)
        static_cast<QCheckBox*>(GetDlgItem(check.id))->setChecked(check.field(chart) != 0);
    m_pDataType->setCurrentIndex(chart.m_price.m_dataType);
    // The basis doubles as the on/off flag: negative means off. With -1 the check is clear and the
    // combo shows item 0, greyed; with 2 the check is set and item 2 can be changed.
    const int basis = chart_type::RatioChartBasis(chart);
    static_cast<QCheckBox*>(GetDlgItem(IDC_RATIO_CHART))->setChecked(basis >= 0);
    m_pRatioChartBasis->setCurrentIndex(basis >= 0 ? basis : 0);
    m_pRatioChartBasis->setEnabled(basis >= 0);
}

// The part of showChart that covers colours, style checks and the line. It is separate so that
// ReloadSkinPage can renew these and leave the other controls alone.
void CConfigSubChartType::showStyle(CProperty_BASE& chart)
{
    for (size_t i = 0; i < chart_type::kColours.size(); ++i)
        m_pColours[i]->SetColour(chart_type::kColours[i].field(chart));
    for (const chart_type::CheckField& check : chart_type::kStyleChecks)
        static_cast<QCheckBox*>(GetDlgItem(check.id))->setChecked(check.field(chart) != 0);
    m_pLineStyle->SetCurLineStyle(DWORD(chart.m_price.m_lineStyle));
    m_pLineWeight->SetCurLineThick(chart.m_price.m_lineWeight);
}

void CConfigSubChartType::ReloadSkinPage()
{
    if (IsCreated() && GetChart())
        showStyle(*GetChart());
}

void CConfigSubChartType::InitTreeLists(int)
{
    if (!m_pKindTree)
        return;
    const int current = chart_type::PriceKind(GetChart() ? *GetChart() : chart_type::DefaultChart());
    // The list comes from the page's mode settings and not from the chart; the chart only supplies
    // the kind to mark as current.
    chart_dialogs::FillKindTree(
        *m_pKindTree, chart_type::TreeKinds(m_nDesignMode, m_nConfigProperty, m_nGraphBindingType, m_nFX_Order_Chart),
        current);
}

void CConfigSubChartType::LoadObjBasicInfo_Price(int priceKind)
{
    // Writes the style saved for the kind into the chart itself, so a caller that still needs the
    // chart's own values has to copy them first, as InitPage does.
    if (GetChart())
        chart_type::ReadPriceStyle(*GetChart(), priceKind, PricePropertyFile());
}

bool CConfigSubChartType::isOneTick(int priceKind) const
{
    const CProperty_BASE& chart = GetChart() ? *GetChart() : chart_type::DefaultChart();
    // Period type 0 with unit 1, an ordinary kind and a one-tick field of 0 must all hold. The
    // kind is the argument and not the chart's, so a kind can be tested before it is stored; from
    // 10 up the answer is always false.
    return chart_type::PeriodType(chart) == 0 && chart_type::PeriodUnit(chart) == 1 && priceKind < 10 && chart_type::OneTickKind(chart) == 0;
}

void CConfigSubChartType::ChangePriceControls(int priceKind, int)
{
    using namespace chart_type_page;
    if (!IsCreated())
        return;
    // Comes first because the comparison pane asked for at the end of this method may only be made
    // here.
    showPaneForKind(priceKind);
    const int compareCandle = GetChart() ? chart_type::CompareCandle(*GetChart()) : 1;
    // Each branch ends in applyControlRules. One-tick charts are tested first, and the
    // init_PRICE_PNFMore branch takes the kind from the chart instead of the argument, so the
    // chart must already hold the new kind.
    if (isOneTick(priceKind))
        applyControlRules(priceKind);
    else if (priceKind >= 20)
        ChangeGraphControls(priceKind);
    else if ((priceKind >= 10 && priceKind <= 16) || priceKind == 21 || (priceKind == 17 && compareCandle == 0))
        init_PRICE_PNFMore();
    else
        applyControlRules(priceKind);
    // For kind 3 the candle flag of the pane has the last word: it sets the line and unchanged
    // controls again after the general rules.
    if (priceKind == 3) {
        if (auto* compare = dynamic_cast<CConfigSubChartTypeComp*>(GetPane(IDD_CHART_TYPE_COMP)))
            OnChangeCompareCandle(compare->IsCompareCandle());
    }
}

void CConfigSubChartType::ChangeGraphControls(int priceKind)
{
    if (IsCreated())
        applyControlRules(priceKind);
}

void CConfigSubChartType::init_PRICE_PNFMore()
{
    // The kind is read from the chart, which is why onKindSelected stores it before it calls
    // ChangePriceControls.
    if (IsCreated())
        applyControlRules(GetChart() ? chart_type::PriceKind(*GetChart()) : 0);
}

void CConfigSubChartType::applyControlRules(int priceKind)
{
    CProperty_BASE& chart = GetChart() ? *GetChart() : chart_type::DefaultChart();
    chart_type::KindControlInput input;
    input.priceKind = priceKind;
    input.oneTick = isOneTick(priceKind);
    input.compareCandle = chart_type::CompareCandle(chart);
    input.unchangedMode = chart_type::UnchangedMode(chart);
    const QSet<UINT> disabled = chart_type::DisabledControls(input);
    // Every listed control is set either way, so the outcome doesn't depend on the kind shown
    // before. No rule disables IDC_UNCHANGED_LABEL, so this also enables it again after
    // OnChangeCompareCandle has greyed it.
    for (const UINT id : chart_type::RuleControls()) {
        if (QWidget* control = GetDlgItem(id))
            control->setEnabled(!disabled.contains(id));
    }
}

void CConfigSubChartType::OnChangeCompareCandle(int candle)
{
    using namespace chart_type_page;
    // Line controls and candle controls exclude each other here: 0 enables the first group,
    // anything else the second. The own colour of unchanged candles also needs mode 2, so candle 1
    // with mode 1 leaves it greyed. The ids are looked up without a check, so the dialog must
    // exist.
    for (const UINT id : {IDC_LINE_COLOUR, IDC_LINE_STYLE, IDC_LINE_WEIGHT})
        GetDlgItem(id)->setEnabled(candle == 0);
    for (const UINT id : {IDC_UNCHANGED_LABEL, IDC_UNCHANGED_MODE, IDC_BASIS_OPEN, IDC_BASIS_CLOSE, IDC_GRADATION})
        GetDlgItem(id)->setEnabled(candle != 0);
    const int mode = GetChart() ? chart_type::UnchangedMode(*GetChart()) : 1;
    GetDlgItem(IDC_UNCHANGED_COLOUR)->setEnabled(candle != 0 && mode == 2);
}

void CConfigSubChartType::onKindSelected(QTreeWidgetItem* item)
{
    CProperty_BASE* chart = GetChart();
    if (!item || !chart)
        return;
    const int newKind = item->data(0, Qt::UserRole).toInt();
    // Has to come before the next line overwrites the old kind, since PriceKind refers to the
    // field itself. From 0 to 3, for example, 5 is merged; computed afterwards, both kinds would
    // be equal and the result -1.
    mergeAfterEvent(chart_type::KindChangeAfterEvent(chart_type::PriceKind(*chart), newKind));
    chart_type::PriceKind(*chart) = newKind;
    // The saved style replaces the chart's current one, so the controls are updated only after
    // this. The combos are refilled before showChart because refilling loses their selection.
    LoadObjBasicInfo_Price(newKind);
    ChangePriceControls(newKind, 0);
    fillStyleCombos();
    fillDataTypeCombo(newKind);
    showChart(*chart);
    IPreviewChart* preview = m_pOwnerDlg ? m_pOwnerDlg->GetPreviewWnd() : nullptr;
    if (preview) {
        preview->SetChartGlobalProperty(chart, 0, 1);
        // The preview is told the kind between the new record and the paint, a step refreshPreview
        // doesn't have; repaint() then draws at once instead of queueing.
        preview->ChangePriceKindType(newKind);
        if (QWidget* window = preview->GetWindow())
            window->repaint();
    }
}

void CConfigSubChartType::mergeAfterEvent(int kind)
{
    // The base method is named explicitly: the page's own override calls mergeAfterEvent, so going
    // through it would never end.
    TStackedPage::SetPropertyAfterEvent(
        EnPropertyAfterType(CConfigChartDlg::MergePropertyAfterEvent(GetPropertyAfterEvent(), kind)));
}

void CConfigSubChartType::SetPropertyAfterEvent(EnPropertyAfterType kind)
{
    // None replaces the stored value and so clears it; any other kind is merged with what is
    // already pending.
    if (kind == enPropertyAfterNone)
        TStackedPage::SetPropertyAfterEvent(kind);
    else
        mergeAfterEvent(kind);
}

void CConfigSubChartType::refreshPreview()
{
    chart_type::RefreshPreview(m_pOwnerDlg, GetChart());
}

void CConfigSubChartType::OnCommand(UINT id)
{
    using namespace chart_type_page;
    CProperty_BASE* chart = GetChart();
    // Without a chart or controls there is nothing to store, so the base class gets the command.
    if (!chart || !IsCreated()) {
        TStackedPage::OnCommand(id);
        return;
    }
    const auto checked = [this](UINT control) { return static_cast<QCheckBox*>(GetDlgItem(control))->isChecked() ? 1 : 0; };
    if (const chart_type::CheckField* check = chart_type::FindCheck(id)) {
        // A click changes the chart and the preview only; whether it counts as a change is decided
        // when storeControls compares with the reference.
        check->field(*chart) = checked(id);
        refreshPreview();
        return;
    }
    if (id == IDC_BASIS_OPEN || id == IDC_BASIS_CLOSE) {
        chart_type::UpDnBasis(*chart) = id == IDC_BASIS_OPEN ? 0 : 1;
        refreshPreview();
    } else if (id == IDC_RATIO_CHART) {
        onRatioChartClicked();
    } else {
        TStackedPage::OnCommand(id);
    }
}

void CConfigSubChartType::onRatioChartClicked()
{
    using namespace chart_type_page;
    const bool on = static_cast<QCheckBox*>(GetDlgItem(IDC_RATIO_CHART))->isChecked();
    // Switching off stores -1 but leaves the combo's item alone, so with item 2 chosen, off and on
    // again gives -1 and then 2. The chart is used unchecked because OnCommand has already tested
    // it.
    chart_type::RatioChartBasis(*GetChart()) = on ? m_pRatioChartBasis->currentIndex() : -1;
    m_pRatioChartBasis->setEnabled(on);
    refreshPreview();
}

// Dashes are drawn one pixel wide only: a dashed style and a wider pen exclude each other.
void CConfigSubChartType::onLineStyleChanged()
{
    CProperty_BASE* chart = GetChart();
    if (!chart)
        return;
    const int style = int(m_pLineStyle->GetCurLineStyle());
    chart->m_price.m_lineStyle = style;
    // Styles 0 and 5 may have any width. Style 2 chosen at width 3 brings the width down to 1, in
    // the combo as well, because storeControls reads the combos and would otherwise put 3 back.
    if (style != 0 && style != 5 && chart->m_price.m_lineWeight > 1) {
        chart->m_price.m_lineWeight = 1;
        m_pLineWeight->SetCurLineThick(1);
    }
    refreshPreview();
}

void CConfigSubChartType::onLineWeightChanged()
{
    CProperty_BASE* chart = GetChart();
    if (!chart)
        return;
    const int width = m_pLineWeight->GetCurLineThick();
    chart->m_price.m_lineWeight = width;
    const int style = chart->m_price.m_lineStyle;
    // The mirror of onLineStyleChanged: the latest choice wins. Width 3 chosen with style 2 resets
    // the style to 0, while style 5 is kept.
    if (style != 0 && style != 5 && width > 1) {
        chart->m_price.m_lineStyle = 0;
        m_pLineStyle->SetCurLineStyle(0);
    }
    refreshPreview();
}

void CConfigSubChartType::onUnchangedModeChanged()
{
    using namespace chart_type_page;
    CProperty_BASE* chart = GetChart();
    if (!chart)
        return;
    const int mode = m_pUnchangedMode->currentIndex();
    chart_type::UnchangedMode(*chart) = mode;
    // The same mode 2 rule as in DisabledControls, applied directly because no other control
    // depends on this choice.
    GetDlgItem(IDC_UNCHANGED_COLOUR)->setEnabled(mode == 2);
    refreshPreview();
}

LRESULT CConfigSubChartType::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The picker sends the colour in wParam and its control id in lParam. An id outside kColours
    // changes nothing, but the message still counts as handled.
    if (message == WM_COLOURPICKER_CLOSEUP) {
        if (CProperty_BASE* chart = GetChart()) {
            for (const chart_type::ColourField& colour : chart_type::kColours) {
                if (colour.id == UINT(lParam)) {
                    colour.field(*chart) = COLORREF(wParam);
                    // A colour is reported as a change at once, where the checks wait for
                    // storeControls.
                    mergeAfterEvent(0);
                    refreshPreview();
                    break;
                }
            }
        }
        return 0;
    }
    if (message == WM_COMPARE_CANDLE_CHANGE) {
        if (IsCreated())
            OnChangeCompareCandle(wParam != 0 ? 1 : 0);
        return 0;
    }
    return TStackedPage::WindowProc(message, wParam, lParam);
}

void CConfigSubChartType::OnKillActive()
{
    SavePropertyInfo(0);
}

void CConfigSubChartType::SavePropertyInfo(int)
{
    if (!IsCreated() || !GetChart())
        return;
    storeControls(true);
}

void CConfigSubChartType::storeControls(bool detectChanges)
{
    using namespace chart_type_page;
    CProperty_BASE& chart = *GetChart();
    // Both records are used without a test. SavePropertyInfo has checked the chart, and SetChart
    // hands over a reference together with it.
    CProperty_BASE& reference = *GetORGChart();
    // The field comes in by reference and the reference value as a copy taken before the write, so
    // the comparison still works when both records are the same one. The field is stored in any
    // case; only the report depends on a difference.
    const auto store = [&](auto& field, auto referenceValue, auto value) {
        if (detectChanges && value != referenceValue)
            mergeAfterEvent(0);
        field = value;
    };
    const auto checked = [this](UINT id) { return static_cast<QCheckBox*>(GetDlgItem(id))->isChecked() ? 1 : 0; };

    for (const chart_type::CheckField& check : chart_type::kStyleChecks)
        store(check.field(chart), check.field(reference), checked(check.id));
    store(chart_type::UnchangedMode(chart), chart_type::UnchangedMode(reference), m_pUnchangedMode->currentIndex());
    for (size_t i = 0; i < chart_type::kColours.size(); ++i)
        store(chart_type::kColours[i].field(chart), chart_type::kColours[i].field(reference), m_pColours[i]->GetColour());
    store(chart.m_price.m_lineStyle, reference.m_price.m_lineStyle, int(m_pLineStyle->GetCurLineStyle()));
    store(chart.m_price.m_lineWeight, reference.m_price.m_lineWeight, m_pLineWeight->GetCurLineThick());

    // Only the pane on show is asked to save. What it reports is merged into the page's own
    // pending event, so neither replaces the other unseen.
    if (TStackedPage* pane = GetActivePane()) {
        pane->SavePropertyInfo(0);
        if (pane->GetPropertyAfterEvent() != enPropertyAfterNone)
            mergeAfterEvent(pane->GetPropertyAfterEvent());
    }

    store(chart_type::UpDnBasis(chart), chart_type::UpDnBasis(reference), checked(IDC_BASIS_OPEN) ? 0 : 1);
    for (const chart_type::CheckField& check : chart_type::kRatioChecks)
        store(check.field(chart), check.field(reference), checked(check.id));
    // The data type is stored as it stands: it alone reports no change.
    if (m_pDataType->currentIndex() >= 0)
        chart.m_price.m_dataType = m_pDataType->currentIndex();
    for (const chart_type::CheckField& check : chart_type::kEventChecks)
        store(check.field(chart), check.field(reference), checked(check.id));
    // Mirrors showChart: a clear check is stored as -1, whatever item the greyed combo still
    // shows.
    const int basis = checked(IDC_RATIO_CHART) ? m_pRatioChartBasis->currentIndex() : -1;
    store(chart_type::RatioChartBasis(chart), chart_type::RatioChartBasis(reference), basis);
}

void CConfigSubChartType::InitPage(int fromChart)
{
    CProperty_BASE* chart = GetChart();
    if (!chart)
        return;
    CProperty_BASE fresh;
    // The copy is taken before LoadObjBasicInfo_Price writes the saved style into the chart;
    // without it the page could no longer show the chart's own values.
    if (fromChart == 1)
        fresh.CopyProperty(chart, 0, 1);
    // The kind is not among the values reset below: a reset keeps the kind and renews its style.
    const int kind = chart_type::PriceKind(*chart);
    if (fromChart != 1) {
        // The reset puts a new record's values into the chart, then the kind's saved style.
        for (const chart_type::CheckField& check : chart_type::kStyleChecks)
            check.field(*chart) = check.field(fresh);
        for (const auto& list : {std::span<const chart_type::CheckField>(chart_type::kRatioChecks), std::span<const chart_type::CheckField>(chart_type::kEventChecks)}) {
            for (const chart_type::CheckField& check : list)
                check.field(*chart) = check.field(fresh);
        }
        for (const chart_type::ColourField& colour : chart_type::kColours)
            colour.field(*chart) = colour.field(fresh);
        chart->m_price.m_lineStyle = fresh.m_price.m_lineStyle;
        chart->m_price.m_lineWeight = fresh.m_price.m_lineWeight;
        chart->m_price.m_dataType = fresh.m_price.m_dataType;
        chart_type::UnchangedMode(*chart) = chart_type::UnchangedMode(fresh);
        chart_type::UpDnBasis(*chart) = chart_type::UpDnBasis(fresh);
        chart_type::RatioChartBasis(*chart) = chart_type::RatioChartBasis(fresh);
    }
    // Runs after the reset so that the kind's saved style is laid over the new record's values and
    // not wiped by them.
    LoadObjBasicInfo_Price(kind);
    // The chart has been changed even when there are no controls to update.
    if (!IsCreated())
        return;
    // The pane and the rules come first, then the combos, and showChart last, as the combos must
    // be full before it selects in them.
    ChangePriceControls(kind, 1);
    fillStyleCombos();
    fillDataTypeCombo(kind);
    // A chart switch shows the chart's own values; a reset what the chart now holds.
    showChart(fromChart == 1 ? fresh : *chart);
    if (fromChart != 1)
        refreshPreview();
}

void CConfigSubChartType::OnDestroy()
{
    TStackedPage::OnDestroy();
    // The stack is made in OnInitDialog, so a page that was never created has none to destroy.
    if (m_pPaneStack)
        m_pPaneStack->DestroyWindow();
}
