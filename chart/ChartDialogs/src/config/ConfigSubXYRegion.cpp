/*
 * Edits a chart's X axis values and the values of one Y layer at a time through two working
 * copies, m_x and m_y. Showing goes from the chart's records to the copies and then to the
 * controls; saving goes back the same way, and the kind of change each write returns is merged
 * into one pending after-event. The layer is remembered as a position, not a pointer, and looked
 * up again at each use, so it has to be clamped when the chart or its panes change. Controls are
 * touched only once the page is created, while the copies can be filled earlier.
 */
#include "ChartDialogs/ConfigSubXYRegion.h"

#include "ChartDialogs/ConfigMainDlg.h"
#include "ChartDialogs/PreviewChart.h"
#include "config/XYRegionValues.h"

#include "ChartKernel/MarketCodes.h"

#include <QListWidget>

#include <algorithm>

namespace xyv = xy_region_values;

CConfigSubXYRegion::CConfigSubXYRegion(QWidget* parent) : TStackedPage(kPageId, parent) {}

CConfigSubXYRegion::~CConfigSubXYRegion() = default;

// The walk stops at the first id that fails instead of skipping it, so a position in the result
// equals the layer's id. If ids 0, 1 and 2 give A, B and A again, the list is A, B.
std::vector<CProperty_YLAYER*> CConfigSubXYRegion::ListedLayers() const
{
    std::vector<CProperty_YLAYER*> layers;
    CProperty_BASE* chart = GetChart();
    if (!chart)
        return layers;
    for (int id = 0; id < chart->GetYLayerSize(); ++id) {
        CProperty_YLAYER* layer = chart->GetYLayer(id);
        // A layer found again stands for an id no layer has (a price layer without an id).
        if (!layer || layer->GetName().isEmpty() || std::find(layers.begin(), layers.end(), layer) != layers.end())
            break;
        layers.push_back(layer);
    }
    return layers;
}

CProperty_YLAYER* CConfigSubXYRegion::GetYLayerAt(int position) const
{
    const std::vector<CProperty_YLAYER*> layers = ListedLayers();
    return position >= 0 && position < int(layers.size()) ? layers[size_t(position)] : nullptr;
}

// Compares addresses, so only the chart's own m_price can match; a bad position gives null and
// therefore false. Market text that is not a number reads as 0.
bool CConfigSubXYRegion::IsGlobalPriceLayer(int position) const
{
    CProperty_BASE* chart = GetChart();
    return chart && IsGlobalMarket(chart->m_data.m_itemText3.trimmed().toInt()) &&
           GetYLayerAt(position) == &chart->m_price;
}

void CConfigSubXYRegion::ClampSelection()
{
    // After a chart switch or a change of the panes the selection may lie beyond the
    // chart's layers: the price layer is shown instead.
    if (m_nSelectedLayer < 0 || m_nSelectedLayer >= int(ListedLayers().size()))
        m_nSelectedLayer = 0;
}

void CConfigSubXYRegion::SetChart(CProperty_BASE* chart)
{
    TStackedPage::SetChart(chart);
    if (!chart)
        return;
    SetORGChart(chart);
    m_x = xyv::XValuesOf(chart->m_xLayer, chart->m_frame);
    // Has to come before ShowYLayer, which leaves m_y as it was when the position has no layer, so
    // values of the previous chart would stay.
    ClampSelection();
    ShowYLayer(m_nSelectedLayer);
    if (IsCreated())
        ShowXControls();
}

void CConfigSubXYRegion::ShowYLayer(int position)
{
    CProperty_YLAYER* layer = GetYLayerAt(position);
    m_bNumberFormatLocked = layer && IsGlobalPriceLayer(position);
    if (layer) {
        m_y = xyv::YValuesOf(*layer);
        // Only the working copy gets the fixed format here; the layer's own decimals and separator
        // are not touched.
        if (m_bNumberFormatLocked) {
            m_y.decimals = -1;
            m_y.comma = 0;
        }
    }
    if (IsCreated())
        ShowYControls();
}

void CConfigSubXYRegion::FillYLayerList()
{
    ClampSelection();
    if (m_pLayerList) {
        // Clearing and refilling the list emits currentRowChanged. Without the flag OnLayerChosen
        // would take that for a user's choice and store the controls into a layer.
        m_bShowing = true;
        m_pLayerList->clear();
        for (const CProperty_YLAYER* layer : ListedLayers())
            m_pLayerList->addItem(layer->GetName());
        m_pLayerList->setCurrentRow(m_nSelectedLayer);
        m_bShowing = false;
    }
    // The panes may have changed since the layer was shown.
    ShowYLayer(m_nSelectedLayer);
}

void CConfigSubXYRegion::SelectYLayer(int position)
{
    if (position < 0 || position == m_nSelectedLayer || !GetYLayerAt(position))
        return;
    m_nSelectedLayer = position;
    if (m_pLayerList) {
        m_bShowing = true;
        m_pLayerList->setCurrentRow(position);
        m_bShowing = false;
    }
    ShowYLayer(position);
}

void CConfigSubXYRegion::OnLayerChosen(int row)
{
    if (m_bShowing || row < 0 || row == m_nSelectedLayer || !GetYLayerAt(row))
        return;
    // The controls still show the old layer, so they are stored under the old position before the
    // selection moves.
    StoreYLayerControls(m_nSelectedLayer, 0);
    m_nSelectedLayer = row;
    ShowYLayer(row);
}

// Writes m_y into whichever layer the position names, which is how OnApplyAll copies the selected
// layer's values to the others. A keepMaxMin of 0 turns on the writer's third argument, as the
// reset also does.
void CConfigSubXYRegion::StoreYLayerControls(int position, int keepMaxMin)
{
    CProperty_YLAYER* layer = GetYLayerAt(position);
    if (!layer)
        return;
    if (IsCreated())
        ReadYControls();
    RaiseAfterEvent(xyv::WriteYLayer(*layer, m_y, keepMaxMin == 0, IsGlobalPriceLayer(position)));
}

void CConfigSubXYRegion::OnApplyAll()
{
    const int count = int(ListedLayers().size());
    for (int position = 0; position < count; ++position) {
        if (position != m_nSelectedLayer)
            StoreYLayerControls(position, 1);
    }
    PushToPreview();
}

void CConfigSubXYRegion::OnKillActive()
{
    SavePropertyInfo(0);
}

void CConfigSubXYRegion::SavePropertyInfo(int)
{
    CProperty_BASE* chart = GetChart();
    if (!chart)
        return;
    if (IsCreated())
        ReadXControls();
    // The day format is adjusted in a copy; m_x is then read back from the chart, so it holds what
    // was really written.
    xyv::XValues x = m_x;
    x.dayFormat = xyv::SavedDayFormat(x.dayFormat, chart->m_data.m_periodType < 4);
    RaiseAfterEvent(xyv::WriteXLayer(*chart, x, *GetORGChart()));
    m_x = xyv::XValuesOf(chart->m_xLayer, chart->m_frame);
    if (m_pLayerList && m_pLayerList->currentRow() >= 0)
        m_nSelectedLayer = m_pLayerList->currentRow();
    StoreYLayerControls(m_nSelectedLayer, 0);
    // The controls show what the chart now holds (numbers within their ranges).
    if (IsCreated()) {
        ShowXControls();
        ShowYControls();
    }
}

void CConfigSubXYRegion::ReloadXYRegionPage(int fromChart)
{
    CProperty_BASE* chart = GetChart();
    if (!chart)
        return;
    if (fromChart) {
        m_x = xyv::XValuesOf(chart->m_xLayer, chart->m_frame);
        FillYLayerList();
        if (IsCreated())
            ShowXControls();
        return;
    }
    // The reset: the defaults of new records, the faces as they are (only their lists
    // choose them) and user bounds of 0 in every layer.
    const CProperty_XLAYER xDefaults;
    const CProperty_FRAME frameDefaults;
    m_x = xyv::XValuesOf(xDefaults, frameDefaults);
    m_x.font.face = chart->m_xLayer.m_fontName;
    const CProperty_YLAYER yDefaults;
    const xyv::YValues defaults = xyv::YValuesOf(yDefaults);
    const std::vector<CProperty_YLAYER*> layers = ListedLayers();
    for (size_t i = 0; i < layers.size(); ++i) {
        xyv::YValues values = defaults;
        values.font.face = layers[i]->m_fontName;
        RaiseAfterEvent(xyv::WriteYLayer(*layers[i], values, true, IsGlobalPriceLayer(int(i))));
    }
    ClampSelection();
    // The defaults must be on the controls before SavePropertyInfo runs, because it reads the
    // controls first and would otherwise bring the old values back.
    ShowYLayer(m_nSelectedLayer);
    if (IsCreated())
        ShowXControls();
    SavePropertyInfo(0);
    Refresh(0);
}

void CConfigSubXYRegion::RefreshSkinControls()
{
    CProperty_BASE* chart = GetChart();
    if (!chart)
        return;
    m_x = xyv::XValuesOf(chart->m_xLayer, chart->m_frame);
    ShowYLayer(m_nSelectedLayer);
    if (IsCreated())
        ShowXControls();
}

// Negative kinds mean no change. A pending 1 stays when a 0 follows, and a 0 is recorded only when
// nothing is pending.
void CConfigSubXYRegion::RaiseAfterEvent(int kind)
{
    if (kind < 0)
        return;
    const int current = GetPropertyAfterEvent();
    // A layout change (1) covers a plain one (0).
    if (kind == 1 || current == enPropertyAfterNone)
        SetPropertyAfterEvent(EnPropertyAfterType(std::max(current, kind)));
}

void CConfigSubXYRegion::Refresh(int kind)
{
    RaiseAfterEvent(kind);
    PushToPreview();
}

void CConfigSubXYRegion::PushToPreview()
{
    IPreviewChart* preview = m_pOwnerDlg ? m_pOwnerDlg->GetPreviewWnd() : nullptr;
    if (!preview || !GetChart())
        return;
    preview->SetChartGlobalProperty(GetChart(), 0, 1);
    if (QWidget* window = preview->GetWindow())
        window->update();
}
