/*
 * Runs one pane for several price chart kinds, which share a method combo box and an amount field
 * whose meaning depends on the kind. Setup binds the controls and fills the preset list before
 * ArrangeForKind shows the controls of the kind and loads their values. The kind remembered there
 * decides what a later method change does and which fields SavePropertyInfo writes. Check boxes,
 * the Kagi and swing radios and scatter symbols change the chart at once and refresh the preview,
 * while reversal methods, presets and amounts reach it only on saving.
 */
#include "ChartDialogs/ConfigSubChartTypeETC.h"

#include "config/charttype/ChartTypeFields.h"

#include "ChartDialogs/ConfigSubChartTypePaneIds.h"
#include "ChartKernel/PricePropertyKeys.h"
#include "ChartKernel/SpecialPresets.h"
#include "ChartWidgets/NumberEditBox.h"
#include "ChartWidgets/ReportListCtrl.h"

#include "platform/MessageBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QScopedValueRollback>

namespace chart_type_etc {

constexpr int kBandLow = 2;
constexpr int kBandHigh = 100;
// These are both the positions in the method combo box and the values kept in m_calcSize, so they
// must match the order in which ArrangeForKind fills the list.
constexpr int kMethodValue = 0;
constexpr int kMethodRatio = 1;
// The preset row a reversal chart takes while it has none.
constexpr int kDefaultPresetRow = 3;
// Entry 0 of the combo box stands for 2 lines, so the stored count is the index plus 2: indexes 0
// to 3 give 2 to 5. The number of entries must agree with LineCounts().
constexpr int kLineCountBase = 2;
constexpr int kLineCounts = 4;

inline const QString kZeroAmountText = QStringLiteral("전환값은 0이 될수 없습니다");

// The position of a symbol is what m_scatterDraw stores, so reordering the list would change the
// symbol of existing charts.
QStringList ScatterSymbols()
{
    return {QStringLiteral("○"), QStringLiteral("□"), QStringLiteral("Χ"), QStringLiteral("┼"), QStringLiteral("◇")};
}

QStringList LineCounts()
{
    return {QStringLiteral("2칸"), QStringLiteral("3칸"), QStringLiteral("4칸"), QStringLiteral("5칸")};
}

} // namespace chart_type_etc


CConfigSubChartTypeETC::CConfigSubChartTypeETC(QWidget* parent) : CConfigSubChartTypePane(kPaneId, parent) {}

CConfigSubChartTypeETC::~CConfigSubChartTypeETC() = default;

void CConfigSubChartTypeETC::ShowChartValues()
{
    ArrangeForKind(ChartKind());
}

BOOL CConfigSubChartTypeETC::OnInitDialog()
{
    CConfigSubChartTypePane::OnInitDialog();
    SwallowEnterAndEscape();
    bindControls();
    // The list has to be filled before ArrangeForKind, which may select a preset row and copy its
    // text into the amount field.
    fillPresets();
    ArrangeForKind(ChartKind());
    return TRUE;
}

// The presets depend on the price level, so they are built again first; ArrangeForKind then
// selects the chart's row in the new list.
void CConfigSubChartTypeETC::OnPriceRangeChanged()
{
    fillPresets();
    ArrangeForKind(ChartKind());
}

void CConfigSubChartTypeETC::bindControls()
{
    using namespace chart_type_pane::etc;
    m_pPresets = BindDlgItem<CReportListCtrl>(IDC_PRESETS);
    if (m_pPresets)
        QObject::connect(m_pPresets, &QTreeWidget::itemClicked, this,
                         [this](QTreeWidgetItem* item) { onPresetClicked(m_pPresets->RowOf(item)); });
    m_pMethod = BindDlgItem<QComboBox>(IDC_METHOD);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so loading
    // values does not trigger it.
    if (m_pMethod)
        QObject::connect(m_pMethod, &QComboBox::activated, this, [this](int index) { onMethodChanged(index); });
    auto* amount = BindDlgItem<CNumberEditBox>(IDC_AMOUNT);
    if (amount)
        amount->SetType(1);
    m_pAmount = amount;
    BindBandSize(IDC_BAND_SIZE, IDC_BAND_SPIN, chart_type_etc::kBandLow, chart_type_etc::kBandHigh);
}

void CConfigSubChartTypeETC::fillPresets()
{
    const QScopedValueRollback showing(m_bShowing, true);
    FillPresetList(m_pPresets, GetReversePresetTexts(PriceLevel()));
}

void CConfigSubChartTypeETC::fillMethods(const QStringList& items)
{
    if (!m_pMethod)
        return;
    // Clearing first removes the entries of the previous kind. The selection is lost with them, so
    // ArrangeForKind sets the index again afterwards.
    m_pMethod->clear();
    m_pMethod->addItems(items);
}

// The "User" row is the last one: with five rows it is row 4, and rows 0 to 3 are presets. A
// missing or empty list gives -1, so no row then counts as a preset.
int CConfigSubChartTypeETC::userRow() const
{
    return m_pPresets ? m_pPresets->GetItemCount() - 1 : -1;
}

// The kind is stored even when there is no chart or window yet. Otherwise the function sets
// visibility by kind first and loads the values second, since the combo box needs its entries
// before an index can be selected.
void CConfigSubChartTypeETC::ArrangeForKind(int priceKind)
{
    using namespace chart_type_pane::etc;
    CProperty_BASE* chart = GetChart();
    m_nKind = priceKind;
    if (!chart || !IsCreated())
        return;
    const QScopedValueRollback showing(m_bShowing, true);
    // Hidden for every kind at first; showMethod brings the list back for a reversal kind that
    // works by value.
    ShowItem(IDC_PRESETS, false);
    if (auto* group = Item<QGroupBox>(IDC_GROUP))
        group->setTitle(PriceProperty::KindName(priceKind));
    ShowItem(IDC_VALUE_SHOW, false);
    const auto show = [this](std::initializer_list<UINT> ids, bool shown) {
        for (const UINT id : ids)
            ShowItem(id, shown);
    };
    auto* methodLabel = Item<QLabel>(IDC_METHOD_LABEL);
    switch (priceKind) {
    case 13: case 14: case 16:
        show({IDC_BAND_LABEL, IDC_BAND_SIZE, IDC_BAND_SPIN, IDC_MAX_BAND}, false);
        show({IDC_METHOD_LABEL, IDC_AMOUNT_LABEL, IDC_AMOUNT, IDC_METHOD}, true);
        if (methodLabel)
            methodLabel->clear();
        fillMethods({QStringLiteral("값"), QStringLiteral("비율")});
        break;
    case 4:
        show({IDC_MAX_BAND, IDC_BAND_LABEL, IDC_BAND_SIZE, IDC_BAND_SPIN, IDC_VALUE_SHOW}, true);
        show({IDC_AMOUNT, IDC_METHOD, IDC_AMOUNT_LABEL, IDC_METHOD_LABEL}, false);
        break;
    case 9: case 15:
        show({IDC_BAND_LABEL, IDC_BAND_SIZE, IDC_BAND_SPIN, IDC_MAX_BAND, IDC_AMOUNT_LABEL, IDC_AMOUNT}, false);
        show({IDC_METHOD_LABEL, IDC_METHOD}, true);
        if (methodLabel)
            methodLabel->setText(QStringLiteral("표현방식"));
        fillMethods(chart_type_etc::ScatterSymbols());
        break;
    case 10:
        show({IDC_BAND_LABEL, IDC_BAND_SIZE, IDC_BAND_SPIN, IDC_AMOUNT_LABEL, IDC_AMOUNT, IDC_MAX_BAND}, false);
        show({IDC_METHOD_LABEL, IDC_METHOD}, true);
        if (methodLabel)
            methodLabel->setText(QStringLiteral("전환수"));
        fillMethods(chart_type_etc::LineCounts());
        break;
    // Any other kind keeps the visibility that the band, amount and method controls already have.
    default:
        break;
    }
    show({IDC_KAGI, IDC_SWING}, priceKind == 14);

    const CProperty_PRICE& price = chart->m_price;
    // One field feeds both the radio pair and the check box: a value of 1 checks IDC_KAGI and
    // IDC_VALUE_SHOW alike. Only the control that belongs to the kind is visible.
    SetChecked(price.m_valueShow != 0 ? IDC_KAGI : IDC_SWING, true);
    SetChecked(IDC_AUTO_BAND, price.m_autoBand != 0);
    SetChecked(IDC_MAX_BAND, price.m_maxBand != 0);
    SetChecked(IDC_VALUE_SHOW, price.m_valueShow != 0);
    ShowBandSize(price.m_bandSize);
    // Undoes the lock that a preset row may have left on the amount field.
    EnableItem(IDC_AMOUNT, true);
    const QString ratio = AmountText(price.m_calcRatio, 3);
    if (priceKind == 9 || priceKind == 15) {
        // The amount field is hidden for these kinds but still filled, because SavePropertyInfo
        // reads the ratio back from it.
        m_pAmount->setText(ratio);
        m_pMethod->setCurrentIndex(price.m_scatterDraw);
    } else if (priceKind == 10) {
        m_pAmount->setText(ratio);
        // A stored count of 4 selects index 2. Counts outside 2 to 5, such as 1 left by a reversal
        // kind, fall back to index 1, which is 3 lines.
        const int lines = price.m_calcSize - chart_type_etc::kLineCountBase;
        m_pMethod->setCurrentIndex(lines >= 0 && lines < chart_type_etc::kLineCounts ? lines : 1);
    } else if (isReversalKind()) {
        // The same field holds the line count of kind 10, so anything other than 1 is read as the
        // value method; a leftover 3 does not become an invalid index.
        const int method = price.m_calcSize == chart_type_etc::kMethodRatio ? chart_type_etc::kMethodRatio
                                                                             : chart_type_etc::kMethodValue;
        m_pMethod->setCurrentIndex(method);
        showMethod(method);
    }
}

// Fills the amount field from the ratio or from the preset and step, and shows the preset list
// only for the value method. It changes the widgets and not the chart, and expects a chart to
// exist.
void CConfigSubChartTypeETC::showMethod(int method)
{
    using namespace chart_type_pane::etc;
    CProperty_BASE& chart = *GetChart();
    if (method == chart_type_etc::kMethodRatio) {
        m_pAmount->setText(AmountText(chart.m_price.m_calcRatio, 3));
        EnableItem(IDC_AMOUNT, true);
        ShowItem(IDC_PRESETS, false);
        return;
    }
    ShowItem(IDC_PRESETS, true);
    const int calcType = chart.m_price.m_calcType;
    // A preset number outside 0 to REVERSE_USER_PRESET selects row 3 instead.
    const int row = calcType >= 0 && calcType <= REVERSE_USER_PRESET ? calcType : chart_type_etc::kDefaultPresetRow;
    SelectRow(m_pPresets, row);
    // A preset row shows its amount; the "User" row (or a level without presets) the step.
    const bool preset = row < userRow();
    // When the list holds nothing but the "User" row, userRow() is 0, so even the fallback row 3
    // is treated as a user amount and can be edited.
    m_pAmount->setText(preset ? m_pPresets->GetItemText(row, 0) : AmountText(chart_type::UserValue(chart), 3));
    EnableItem(IDC_AMOUNT, !preset);
}

// For reversal kinds this only rearranges the pane, and the method is stored on saving. Scatter
// kinds take the new symbol at once. Kind 10 does nothing here, as its line count is read in
// SavePropertyInfo.
void CConfigSubChartTypeETC::onMethodChanged(int index)
{
    CProperty_BASE* chart = GetChart();
    if (!chart || m_bShowing)
        return;
    if (isReversalKind()) {
        const QScopedValueRollback showing(m_bShowing, true);
        showMethod(index);
    } else if (m_nKind == 9 || m_nKind == 15) {
        chart->m_price.m_scatterDraw = index;
        RefreshPreview();
    }
}

void CConfigSubChartTypeETC::onPresetClicked(int row)
{
    using namespace chart_type_pane::etc;
    if (row < 0)
        return;
    const bool user = row == userRow();
    // Choosing the "User" row leaves the amount of the last preset in the field as a starting
    // point. The row itself is stored by saveReversal.
    if (!user)
        m_pAmount->setText(m_pPresets->GetItemText(row, 0));
    EnableItem(IDC_AMOUNT, user);
}

void CConfigSubChartTypeETC::OnCommand(UINT id)
{
    using namespace chart_type_pane::etc;
    CProperty_BASE* chart = GetChart();
    if (!chart) {
        CConfigSubChartTypePane::OnCommand(id);
        return;
    }
    CProperty_PRICE& price = chart->m_price;
    switch (id) {
    case IDC_MAX_BAND: price.m_maxBand = IsChecked(id) ? 1 : 0; break;
    case IDC_AUTO_BAND: price.m_autoBand = IsChecked(id) ? 1 : 0; break;
    case IDC_VALUE_SHOW: price.m_valueShow = IsChecked(id) ? 1 : 0; break;
    case IDC_KAGI: price.m_valueShow = 1; break;
    case IDC_SWING: price.m_valueShow = 0; break;
    // Returns before the preview refresh, which is meant for the ids handled above.
    default: CConfigSubChartTypePane::OnCommand(id); return;
    }
    RefreshPreview();
}

void CConfigSubChartTypeETC::SavePropertyInfo(int)
{
    using namespace chart_type_pane::etc;
    CProperty_BASE* chart = GetChart();
    if (!chart || !IsCreated())
        return;
    CProperty_BASE& reference = *GetORGChart();
    CProperty_PRICE& price = chart->m_price;
    // One field, two meanings: Kagi (1) or swing (0) for kind 14, the band values shown for
    // kind 4, each from its own control.
    if (m_nKind == 14)
        StoreCompared(price.m_valueShow, reference.m_price.m_valueShow, IsChecked(IDC_KAGI) ? 1 : 0, 0);
    // The band size is stored only for kind 4, the one kind for which ArrangeForKind shows its
    // controls.
    if (m_nKind == 4) {
        StoreCompared(price.m_valueShow, reference.m_price.m_valueShow, IsChecked(IDC_VALUE_SHOW) ? 1 : 0, 0);
        SaveBandSize();
    }
    StoreCompared(price.m_maxBand, reference.m_price.m_maxBand, IsChecked(IDC_MAX_BAND) ? 1 : 0, 0);

    // The hidden ratio of the other kinds is kept unless it holds a number.
    const double typed = NumberOf(m_pAmount);
    if (m_nKind == 10 || m_nKind == 9 || m_nKind == 15) {
        if (typed > 0)
            price.m_calcRatio = typed;
        // With nothing selected the index is -1 and counts as 0, so 2 lines are stored; index 3
        // stores 5.
        if (m_nKind == 10)
            StoreCompared(price.m_calcSize, reference.m_price.m_calcSize,
                          qMax(0, m_pMethod->currentIndex()) + chart_type_etc::kLineCountBase, 2);
        else if (m_pMethod->currentIndex() >= 0)
            StoreCompared(price.m_scatterDraw, reference.m_price.m_scatterDraw, m_pMethod->currentIndex(), 0);
    } else if (isReversalKind()) {
        saveReversal(*chart, reference);
    }
}

// A ratio or step of 0 or below would reverse on every price (or never end its boxes): it is
// refused and the chart keeps the one it has.
void CConfigSubChartTypeETC::saveReversal(CProperty_BASE& chart, CProperty_BASE& reference)
{
    CProperty_PRICE& price = chart.m_price;
    const int method = m_pMethod->currentIndex() == chart_type_etc::kMethodRatio ? chart_type_etc::kMethodRatio
                                                                                  : chart_type_etc::kMethodValue;
    StoreCompared(price.m_calcSize, reference.m_price.m_calcSize, method, 2);
    if (method == chart_type_etc::kMethodRatio) {
        const double ratio = NumberOf(m_pAmount);
        if (ratio > 0) {
            StoreCompared(price.m_calcRatio, reference.m_price.m_calcRatio, ratio, 2);
            return;
        }
        AfxMessageBox(chart_type_etc::kZeroAmountText);
        m_pAmount->setText(AmountText(price.m_calcRatio, 3));
        return;
    }
    // The "User" row is stored by its number like any preset, so showMethod can select it again.
    // Without a selection the previous type stays.
    if (const int row = SelectedRow(m_pPresets); row >= 0)
        StoreCompared(price.m_calcType, reference.m_price.m_calcType, row, 2);
    // An empty or zero amount is first replaced by the first preset, if the list has one besides
    // the "User" row. The message below is left for the case where that gives no positive number
    // either.
    if (NumberOf(m_pAmount) <= 0 && userRow() > 0)
        m_pAmount->setText(m_pPresets->GetItemText(0, 0));
    // This refers to the value inside the chart, so after a refusal it still holds the old step
    // for the field to show again.
    double& step = chart_type::UserValue(chart);
    // The field is read again because the lines above may have replaced its text. For a preset row
    // it holds the preset's amount, so that amount is stored as the step along with the row
    // number.
    const double typed = NumberOf(m_pAmount);
    if (typed > 0) {
        StoreCompared(step, chart_type::UserValue(reference), typed, 2);
        return;
    }
    AfxMessageBox(chart_type_etc::kZeroAmountText);
    m_pAmount->setText(AmountText(step, 3));
}
