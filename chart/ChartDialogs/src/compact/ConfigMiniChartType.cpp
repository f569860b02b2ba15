/*
 * Runs the chart type dialog, which picks the price chart's kind from a tree and edits its style,
 * ratios and data type. Values live in three places: the chart record, the dialog's copies in
 * TypeValues and the controls. SetChart and showRecord go from record to copies, pushControls from
 * copies to controls, readControls the other way, and SavePropertyInfo writes the copies to the
 * record. Many edits also reach the record at once through OnCommand, WindowProc and the combo
 * handlers; apply gathers the rest and notifies the chart window. Without a record a shared
 * default is shown.
 */
#include "ChartDialogs/ConfigMiniChartType.h"

#include "compact/CompactControls.h"
#include "compact/MiniPricePanel.h"
#include "config/charttype/ChartTypeFields.h"
#include "config/charttype/ChartTypePageTemplate.h"
#include "config/charttype/PriceStyleReader.h"

#include "ChartDialogs/MiniChartTypeIds.h"
#include "ChartDialogs/PropertyBASE.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/PricePropertyKeys.h"

#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"
#include "ChartWidgets/WidgetMessages.h"

#include <QLineEdit>
#include <QTreeWidget>

#include <array>

namespace {

// The position in this array is the value stored as the basis: 0 for open, 1 for close, so the
// order must stay.
constexpr std::array<UINT, 2> kMiniTypeBasisRadios{mini_type_ids::IDC_BASIS_OPEN, mini_type_ids::IDC_BASIS_CLOSE};
// Message codes of this dialog's WM_CHART_PROPERTY_CHANGE.
constexpr WPARAM kMiniTypeChangeCode = 1;
constexpr LPARAM kMiniTypeChangeLevel = -1;

// The record the dialog shows while it has none.
CProperty_BASE& MiniTypeDefaultChart()
{
    // One record is shared by the dialogs that have none of their own, and it lives until the
    // program ends. The handlers here that store a value test m_pChart first, so that one dialog's
    // edits do not end up in it.
    static CProperty_BASE chart;
    return chart;
}

bool MiniTypeListsKind(int kind)
{
    // Kinds 3 and 6 to 18 are left out of the tree: 5 and 19 pass this test, 6 and 18 do not.
    return kind != 3 && (kind < 6 || kind > 18);
}

} // namespace

// The dialog's copies of what its checks, radios and lists show.
struct CConfigMiniChartType::TypeValues {
    mini_price::PriceValues price;
    std::array<int, 3> ratios{};
    int upDownBase = 1;
    // -1 stands for no choice: the list then shows nothing and the record keeps its own type.
    int dataType = -1;
};

CConfigMiniChartType::CConfigMiniChartType(QWidget* parent)
    : CConfigMiniChartObjectDlg(mini_type_ids::IDD_CONFIG_MINI_CHART_TYPE, parent), m_values(std::make_unique<TypeValues>()),
      m_pPanel(std::make_unique<mini_price::PricePanel>(*this, mini_price::Rules::ChartType,
                                                       mini_type_ids::IDC_MT_BAND_LABEL))
{
    m_pPanel->SetBandShower([this](int show) { VolVandShow(show); });
}

CConfigMiniChartType::~CConfigMiniChartType() = default;

CProperty_BASE& CConfigMiniChartType::chart() const
{
    return m_pChart ? *m_pChart : MiniTypeDefaultChart();
}

QString CConfigMiniChartType::PricePropertyFile() const
{
    return m_strPathChtUser.isEmpty() ? QString() : PriceProperty::FilePath(m_strPathChtUser, m_strChtTRNumber);
}

void CConfigMiniChartType::SetChart(CProperty_BASE* chart)
{
    m_pChart = chart;
    if (!chart)
        return;
    m_values->price.Take(*chart);
    for (size_t i = 0; i < m_values->ratios.size(); ++i)
        m_values->ratios[i] = chart_type::kRatioChecks[i].field(*chart);
    m_values->upDownBase = chart_type::UpDnBasis(*chart);
    m_values->dataType = chart->m_price.m_dataType;
    if (IsCreated())
        pushControls();
}

BOOL CConfigMiniChartType::OnInitDialog()
{
    using namespace mini_type_ids;
    CConfigMiniChartObjectDlg::OnInitDialog();
    m_pPanel->Bind();
    m_pKindTree = BindDlgItem<QTreeWidget>(IDC_KIND_TREE);
    auto* dataTypes = BindDlgItem<QComboBox>(IDC_DATA_TYPE);
    dataTypes->addItems(chart_dialogs::ChartTypeDataTypeItems());
    compact::MakeRadioGroup(*this, kMiniTypeBasisRadios);

    QObject::connect(m_pKindTree, &QTreeWidget::currentItemChanged, this,
                     [this](QTreeWidgetItem* current) { onKindSelected(current); });
    // activated fires for a choice made by the user, not for setCurrentIndex, so pushControls does
    // not run this handler.
    QObject::connect(dataTypes, &QComboBox::activated, this, [this] {
        readControls();
        if (m_pChart && m_values->dataType >= 0)
            m_pChart->m_price.m_dataType = m_values->dataType;
    });
    QObject::connect(m_pPanel->SameModeCombo(), &QComboBox::activated, this, [this] { onSameModeChosen(); });
    QObject::connect(m_pPanel->LineStyleCombo(), &QComboBox::activated, this, [this] {
        if (m_pChart)
            m_pPanel->OnLineStyle(*m_pChart);
    });
    QObject::connect(m_pPanel->LineWeightCombo(), &QComboBox::activated, this, [this] {
        if (m_pChart)
            m_pPanel->OnLineWeight(*m_pChart);
    });
    // textChanged also fires when the program sets the text, so onBandSizeEdited can be called
    // during set-up and relies on its visibility test.
    if (auto* bandSize = qobject_cast<QLineEdit*>(GetDlgItem(IDC_MT_BAND_SIZE)))
        QObject::connect(bandSize, &QLineEdit::textChanged, this, [this] { onBandSizeEdited(); });

    pushControls();
    CProperty_BASE& record = chart();
    m_pPanel->ShowColours(record, true);
    m_pPanel->ShowLine(record, record.m_price.m_lineStyle == 5);
    const int kind = chart_type::PriceKind(record);
    // From here on the order matters: this call adjusts the controls to the kind, the unchanged
    // colour below then depends on the mode list's enabled state, and disableForKind comes last
    // because it can switch items off but not on.
    ChangePriceControls(kind, 0);
    InitTreeLists(0);
    // The unchanged colour counts only where the unchanged mode can be chosen.
    const QWidget* sameMode = GetDlgItem(IDC_UNCHANGED_MODE);
    compact::EnableItem(*this, IDC_UNCHANGED_COLOUR,
                        m_values->price.sameMode == 2 && sameMode && sameMode->isEnabled());
    disableForKind(kind);
    return TRUE;
}

// Narrows the controls further by kind. Kind 13 loses the data type list, kind 14 the gradation as
// well, and kind 2 gets a refilled data type list but loses the gradation. Kind 0 loses both when
// the record is one tick and neither otherwise.
void CConfigMiniChartType::disableForKind(int kind)
{
    using namespace mini_type_ids;
    const bool oneTick = mini_price::PricePanel::IsOneTick(chart());
    if (kind == 3 || kind == 17)
        compact::EnableItem(*this, IDC_DATA_TYPE, false);
    if (kind == 2 || kind == 1 || kind == 7 || kind == 8 || kind == 9 || kind == 20) {
        fillDataTypes(kind);
        compact::EnableItem(*this, IDC_GRADATION, false);
    } else if ((kind >= 10 && kind <= 18) || kind == 21) {
        compact::EnableItem(*this, IDC_DATA_TYPE, false);
        if (kind == 11 || kind == 12 || kind == 14 || kind == 15 || kind == 16)
            compact::EnableItem(*this, IDC_GRADATION, false);
    } else if (kind == 6) {
        compact::EnableItem(*this, IDC_GRADATION, false);
        if (oneTick)
            compact::EnableItem(*this, IDC_DATA_TYPE, false);
    } else if (oneTick) {
        compact::EnableItem(*this, IDC_GRADATION, false);
        compact::EnableItem(*this, IDC_DATA_TYPE, false);
    }
}

void CConfigMiniChartType::fillDataTypes(int priceKind)
{
    auto* dataTypes = qobject_cast<QComboBox*>(GetDlgItem(mini_type_ids::IDC_DATA_TYPE));
    if (!dataTypes)
        return;
    dataTypes->clear();
    dataTypes->addItems(chart_dialogs::ChartTypeDataTypeItems(priceKind));
    // clear has dropped the selection, so the copy's index is set again; an index past the end of
    // the new list leaves it without a choice, which readControls takes as -1.
    dataTypes->setCurrentIndex(m_values->dataType);
}

void CConfigMiniChartType::readControls()
{
    using namespace mini_type_ids;
    TypeValues& v = *m_values;
    m_pPanel->ReadValues(v.price);
    for (size_t i = 0; i < v.ratios.size(); ++i)
        v.ratios[i] = compact::IsChecked(*this, chart_type::kRatioChecks[i].id) ? 1 : 0;
    // With neither radio checked the index is negative and the former basis stays.
    if (const int basis = compact::RadioIndex(*this, kMiniTypeBasisRadios); basis >= 0)
        v.upDownBase = basis;
    if (const auto* dataTypes = qobject_cast<const QComboBox*>(GetDlgItem(IDC_DATA_TYPE)))
        v.dataType = dataTypes->currentIndex();
}

void CConfigMiniChartType::pushControls()
{
    using namespace mini_type_ids;
    const TypeValues& v = *m_values;
    m_pPanel->PushValues(v.price);
    for (size_t i = 0; i < v.ratios.size(); ++i)
        compact::SetChecked(*this, chart_type::kRatioChecks[i].id, v.ratios[i] != 0);
    compact::SetRadioIndex(*this, kMiniTypeBasisRadios, v.upDownBase);
    if (auto* dataTypes = qobject_cast<QComboBox*>(GetDlgItem(IDC_DATA_TYPE)))
        dataTypes->setCurrentIndex(v.dataType);
}

void CConfigMiniChartType::InitTreeLists(int)
{
    if (!m_pKindTree)
        return;
    QList<int> kinds;
    // The walk stops at the first kind without a name, so kinds behind a gap in the names would
    // not be listed.
    for (int kind = 0; kind < PriceProperty::kKindCount && !PriceProperty::KindName(kind).isEmpty(); ++kind) {
        if (MiniTypeListsKind(kind))
            kinds << kind;
    }
    chart_dialogs::FillKindTree(*m_pKindTree, kinds, chart_type::PriceKind(chart()));
}

void CConfigMiniChartType::ChangePriceControls(int priceKind, int)
{
    if (IsCreated())
        m_pPanel->ChangePriceControls(chart(), priceKind, m_values->price.sameMode);
}

void CConfigMiniChartType::init_PRICE_PNFMore()
{
    if (IsCreated())
        m_pPanel->SpecialKindControls(chart());
}

void CConfigMiniChartType::LoadObjBasicInfo_Price(int priceKind)
{
    if (m_pChart)
        chart_type::ReadPriceStyle(*m_pChart, priceKind, PricePropertyFile());
}

void CConfigMiniChartType::VolVandShow(int show)
{
    if (IsCreated())
        m_pPanel->ShowBands(show == 1);
}

void CConfigMiniChartType::onKindSelected(QTreeWidgetItem* item)
{
    // The selection made while the list is filled changes nothing.
    if (!item || !m_pChart || !isVisible())
        return;
    const int kind = item->data(0, Qt::UserRole).toInt();
    // The record's kind is set first, then its style is read, and showRecord comes last. Without
    // that the copies and controls would still hold the former kind's values, and the next
    // SavePropertyInfo would write them over the new style.
    chart_type::PriceKind(*m_pChart) = kind;
    LoadObjBasicInfo_Price(kind);
    ChangePriceControls(kind, 0);
    showRecord(*m_pChart, true);
}

// The record's values into the dialog's copies (withValues) and its colours and line into
// the controls.
void CConfigMiniChartType::showRecord(CProperty_BASE& source, bool withValues)
{
    if (withValues) {
        TypeValues& v = *m_values;
        v.price.Take(source);
        for (size_t i = 0; i < v.ratios.size(); ++i)
            v.ratios[i] = chart_type::kRatioChecks[i].field(source);
        v.upDownBase = chart_type::UpDnBasis(source);
        v.dataType = source.m_price.m_dataType;
    }
    if (!IsCreated())
        return;
    m_pPanel->ShowColours(source, true);
    m_pPanel->ShowLine(source, source.m_price.m_lineStyle == 5);
    pushControls();
}

void CConfigMiniChartType::onBandSizeEdited()
{
    int size = 0;
    // Text that gives no size leaves both the copy and the record at the last size taken.
    if (!isVisible() || !m_pChart || !m_pPanel->TypedBandSize(size))
        return;
    m_values->price.bandSize = size;
    m_pChart->m_price.m_bandSize = size;
}

void CConfigMiniChartType::onSameModeChosen()
{
    readControls();
    const int mode = m_values->price.sameMode;
    compact::EnableItem(*this, mini_type_ids::IDC_UNCHANGED_COLOUR, mode == 2);
    if (m_pChart)
        chart_type::UnchangedMode(*m_pChart) = mode;
}

void CConfigMiniChartType::SavePropertyInfo()
{
    if (!IsCreated() || !m_pChart)
        return;
    readControls();
    const TypeValues& v = *m_values;
    m_pPanel->Store(*m_pChart, v.price);
    chart_type::UpDnBasis(*m_pChart) = v.upDownBase;
    for (size_t i = 0; i < v.ratios.size(); ++i)
        chart_type::kRatioChecks[i].field(*m_pChart) = v.ratios[i];
    if (v.dataType >= 0)
        m_pChart->m_price.m_dataType = v.dataType;
}

void CConfigMiniChartType::InitPage(int source)
{
    if (!m_pChart)
        return;
    CProperty_BASE fresh;
    // Source 1 shows the chart's own values through a copy; another source shows the defaults of a
    // new record. Either way showRecord works on the local record, not on the chart's.
    if (source == 1)
        fresh.CopyProperty(m_pChart, 0, 1);
    showRecord(fresh, true);
    // The kind's saved style goes into the chart's own record.
    const int kind = chart_type::PriceKind(*m_pChart);
    LoadObjBasicInfo_Price(kind);
    ChangePriceControls(kind, 0);
}

void CConfigMiniChartType::ReloadSkinPage()
{
    if (!m_pChart)
        return;
    mini_price::PriceValues& price = m_values->price;
    // The record is read into a separate set, because taking it straight into the copies would
    // replace the other values along with the four fills.
    const mini_price::PriceValues fromRecord = [this] {
        mini_price::PriceValues values;
        values.Take(*m_pChart);
        return values;
    }();
    // The four candle fills follow the skin; the 3-D effect and the band fill stay.
    for (size_t i = 1; i <= 4; ++i)
        price.checks[i] = fromRecord.checks[i];
    if (!IsCreated())
        return;
    m_pPanel->ShowColours(*m_pChart, false);
    m_pPanel->ShowLine(*m_pChart, m_pChart->m_price.m_lineStyle == 5);
}

void CConfigMiniChartType::OnApply(bool)
{
    // Saving comes first: the notice is sent synchronously, so the chart window finds the new
    // values in the record when it handles it.
    SavePropertyInfo();
    NotifyChartWindow(kMiniTypeChangeCode, kMiniTypeChangeLevel);
}

void CConfigMiniChartType::OnCommand(UINT id)
{
    using namespace mini_type_ids;
    if (OnButton(id))
        return;
    // The copies are refreshed from the controls first, so the field written below gets the state
    // after the click. Just the clicked control's field is stored; price.checks and kStyleChecks
    // are matched by index and must keep the same order.
    readControls();
    if (!m_pChart) {
        CConfigMiniChartObjectDlg::OnCommand(id);
        return;
    }
    const TypeValues& v = *m_values;
    for (size_t i = 0; i < v.price.checks.size(); ++i) {
        if (chart_type::kStyleChecks[i].id == id) {
            chart_type::kStyleChecks[i].field(*m_pChart) = v.price.checks[i];
            return;
        }
    }
    for (size_t i = 0; i < v.ratios.size(); ++i) {
        if (chart_type::kRatioChecks[i].id == id) {
            chart_type::kRatioChecks[i].field(*m_pChart) = v.ratios[i];
            return;
        }
    }
    if (id == IDC_BASIS_OPEN || id == IDC_BASIS_CLOSE) {
        chart_type::UpDnBasis(*m_pChart) = v.upDownBase;
        return;
    }
    CConfigMiniChartObjectDlg::OnCommand(id);
}

LRESULT CConfigMiniChartType::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    using namespace mini_type_ids;
    if (message == WM_COLOURPICKER_CLOSEUP) {
        // The colour arrives in wParam and the picker's id in lParam; the choice goes to the
        // record at once and does not wait for apply.
        if (m_pChart)
            m_pPanel->TakeColour(*m_pChart, UINT(lParam), COLORREF(wParam));
        return 0;
    }
    if (message == WM_CHART_COMPARE_CANDLE) {
        // The two groups are set opposite ways: with candles the line's colour, style and weight
        // are disabled and the candle items enabled, and wParam 0 reverses both.
        const bool candles = wParam != 0;
        for (const UINT id : {IDC_LINE_COLOUR, IDC_LINE_STYLE, IDC_LINE_WEIGHT})
            compact::EnableItem(*this, id, !candles);
        for (const UINT id : {IDC_UNCHANGED_COLOUR, IDC_UNCHANGED_LABEL, IDC_UNCHANGED_MODE, IDC_BASIS_OPEN,
                              IDC_BASIS_CLOSE, IDC_GRADATION})
            compact::EnableItem(*this, id, candles);
        return 1;
    }
    return CConfigMiniChartObjectDlg::WindowProc(message, wParam, lParam);
}

