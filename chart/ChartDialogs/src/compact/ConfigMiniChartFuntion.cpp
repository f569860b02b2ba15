/*
 * Shows a chart's general switches as check boxes and writes them back. Values pass through member
 * flags in both directions: SetChart reads the record into the flags and pushControls shows them,
 * while SavePropertyInfo calls readControls and then stores the flags. SetChart works before or
 * after the controls exist, because OnInitDialog pushes the flags once more. The record changes
 * only in SavePropertyInfo.
 */
#include "ChartDialogs/ConfigMiniChartFuntion.h"

#include "ChartDialogs/MiniConfigIds.h"
#include "ChartDialogs/PropertyBASE.h"
#include "compact/CompactControls.h"
#include "compact/CompactRecordFields.h"

#include "ChartKernel/MarketCodes.h"

#include <array>

using namespace mini_ids;

namespace {

// The checks that follow the chart's own price options when the price is user data.
constexpr std::array<UINT, 8> kGeneralUserDataChecks = {
    IDC_MINI_ADJUSTED_PRICE,  IDC_MINI_NO_VOLUME_BARS,   IDC_MINI_CONTINUOUS_FUTURES, IDC_MINI_GAP_ADJUST,
    IDC_MINI_PREV_CLOSE_BASE, IDC_MINI_SHOW_CUR_PRICE,   IDC_MINI_SHOW_CHANGE_RATE,   IDC_MINI_SHOW_CHANGE};

} // namespace

CConfigMiniChartFuntion::CConfigMiniChartFuntion(QWidget* parent)
    : CConfigMiniChartPage(IDD_CONFIG_MINI_CHART_FUNCTION, parent)
{
}

CConfigMiniChartFuntion::~CConfigMiniChartFuntion() = default;

BOOL CConfigMiniChartFuntion::OnInitDialog()
{
    CConfigMiniChartPage::OnInitDialog();
    // The price user data has to be set before this runs, since it is tested only here.
    if (m_nPriceUserData == 1) {
        for (const UINT id : kGeneralUserDataChecks)
            compact::EnableItem(*this, id, false);
    }
    // Shows flags that a SetChart call before creation has left waiting.
    pushControls();
    return TRUE;
}

void CConfigMiniChartFuntion::SetChart(CProperty_BASE* chart)
{
    m_pChart = chart;
    // With no chart the flags and checks keep their values, and SavePropertyInfo will store
    // nothing.
    if (!chart)
        return;
    m_bDragZoom = chart->m_event.m_dragZoom != 0;
    m_bAdjustedPrice = chart->m_data.m_adjustedPrice != 0;
    m_bNoVolumeBars = chart->m_data.m_emptyMinuteBars != 0;
    m_bContinuousFutures = chart->m_data.m_continuousFuturesLink != 0;
    m_bGapAdjust = chart->m_data.m_gapCorrection != 0;
    m_bShowCurPrice = compact::ShowCurrentPrice(*chart) != 0;
    m_bShowChangeRate = compact::ShowChangeRate(*chart) != 0;
    m_bShowChange = compact::ShowPrevDiff(*chart) != 0;
    // The record holds the opposite of the check: a stored 0 gives 1 - 0 = 1 and shows as ticked,
    // a stored 1 shows as clear. SavePropertyInfo turns it round again.
    m_bPrevCloseBase = (1 - compact::NoPrevCloseBase(*chart)) != 0;
    m_bLastPrice3D = chart->m_draw.m_lastPriceGradation != 0;
    // The record holds a kind but the page only on or off, so any nonzero kind shows as ticked.
    m_bToolTip = chart->m_event.m_tooltipKind != 0;
    m_bShowHighLow = compact::ShowHighLow(*chart) != 0;
    // Only -1 and 2 decide the check; for any other kind the flag keeps the value it had.
    if (chart->m_event.m_crossHairKind == -1)
        m_bCrossHair = 0;
    else if (chart->m_event.m_crossHairKind == 2)
        m_bCrossHair = 1;

    // Adjusted prices do not exist for the global markets; their futures and gaps do.
    compact::EnableItem(*this, IDC_MINI_ADJUSTED_PRICE, false);
    compact::EnableItem(*this, IDC_MINI_GAP_ADJUST, true);
    compact::EnableItem(*this, IDC_MINI_CONTINUOUS_FUTURES, true);
    // A code that is not a number converts to 0, and IsGlobalMarket then decides on 0.
    if (!IsGlobalMarket(compact::MarketCode(*chart).toInt()))
        compact::EnableItem(*this, IDC_MINI_ADJUSTED_PRICE, true);
    // Before creation there are no checks to set; OnInitDialog does it later.
    if (IsCreated())
        pushControls();
}

void CConfigMiniChartFuntion::readControls()
{
    // Disabled checks are read like the others, so an option the user cannot change is stored
    // again with the value it shows.
    m_bDragZoom = compact::IsChecked(*this, IDC_MINI_DRAG_ZOOM);
    m_bAdjustedPrice = compact::IsChecked(*this, IDC_MINI_ADJUSTED_PRICE);
    m_bNoVolumeBars = compact::IsChecked(*this, IDC_MINI_NO_VOLUME_BARS);
    m_bContinuousFutures = compact::IsChecked(*this, IDC_MINI_CONTINUOUS_FUTURES);
    m_bGapAdjust = compact::IsChecked(*this, IDC_MINI_GAP_ADJUST);
    m_bShowCurPrice = compact::IsChecked(*this, IDC_MINI_SHOW_CUR_PRICE);
    m_bShowChangeRate = compact::IsChecked(*this, IDC_MINI_SHOW_CHANGE_RATE);
    m_bShowChange = compact::IsChecked(*this, IDC_MINI_SHOW_CHANGE);
    m_bPrevCloseBase = compact::IsChecked(*this, IDC_MINI_PREV_CLOSE_BASE);
    m_bLastPrice3D = compact::IsChecked(*this, IDC_MINI_LAST_PRICE_3D);
    m_bToolTip = compact::IsChecked(*this, IDC_MINI_TOOLTIP);
    m_bCrossHair = compact::IsChecked(*this, IDC_MINI_CROSS_HAIR);
    m_bShowHighLow = compact::IsChecked(*this, IDC_MINI_SHOW_HIGH_LOW);
}

void CConfigMiniChartFuntion::pushControls()
{
    // The same thirteen controls as in readControls. An option missing here would show a stale
    // check, which the next save would then read back and store over the record.
    compact::SetChecked(*this, IDC_MINI_DRAG_ZOOM, m_bDragZoom);
    compact::SetChecked(*this, IDC_MINI_ADJUSTED_PRICE, m_bAdjustedPrice);
    compact::SetChecked(*this, IDC_MINI_NO_VOLUME_BARS, m_bNoVolumeBars);
    compact::SetChecked(*this, IDC_MINI_CONTINUOUS_FUTURES, m_bContinuousFutures);
    compact::SetChecked(*this, IDC_MINI_GAP_ADJUST, m_bGapAdjust);
    compact::SetChecked(*this, IDC_MINI_SHOW_CUR_PRICE, m_bShowCurPrice);
    compact::SetChecked(*this, IDC_MINI_SHOW_CHANGE_RATE, m_bShowChangeRate);
    compact::SetChecked(*this, IDC_MINI_SHOW_CHANGE, m_bShowChange);
    compact::SetChecked(*this, IDC_MINI_PREV_CLOSE_BASE, m_bPrevCloseBase);
    compact::SetChecked(*this, IDC_MINI_LAST_PRICE_3D, m_bLastPrice3D);
    compact::SetChecked(*this, IDC_MINI_TOOLTIP, m_bToolTip);
    compact::SetChecked(*this, IDC_MINI_CROSS_HAIR, m_bCrossHair);
    compact::SetChecked(*this, IDC_MINI_SHOW_HIGH_LOW, m_bShowHighLow);
}

void CConfigMiniChartFuntion::SavePropertyInfo()
{
    // Comes before the chart test, so the flags follow the controls even when there is no record
    // to store them in.
    readControls();
    if (!m_pChart)
        return;
    CProperty_BASE& chart = *m_pChart;
    chart.m_event.m_dragZoom = m_bDragZoom;
    chart.m_data.m_adjustedPrice = m_bAdjustedPrice;
    chart.m_data.m_emptyMinuteBars = m_bNoVolumeBars;
    chart.m_data.m_continuousFuturesLink = m_bContinuousFutures;
    chart.m_data.m_gapCorrection = m_bGapAdjust;
    // The compact accessors used on the left of an assignment give access to the field itself, so
    // SetChart and this method go through the same call to reach the same value.
    compact::ShowCurrentPrice(chart) = m_bShowCurPrice;
    compact::ShowChangeRate(chart) = m_bShowChangeRate;
    compact::ShowPrevDiff(chart) = m_bShowChange;
    compact::NoPrevCloseBase(chart) = 1 - m_bPrevCloseBase;
    chart.m_draw.m_lastPriceGradation = m_bLastPrice3D;
    chart.m_event.m_tooltipKind = m_bToolTip;
    compact::ShowHighLow(chart) = m_bShowHighLow;
    // Clearing keeps the cross-hair switch as it was; only the permanent mode goes.
    if (m_bCrossHair) {
        chart.m_event.m_crossHair = 1;
        chart.m_event.m_crossHairKind = 2;
    } else {
        // -1 and 2 are the two kinds SetChart recognises, so what is stored here shows the same
        // way when the page is loaded again.
        chart.m_event.m_crossHairKind = -1;
    }
}
