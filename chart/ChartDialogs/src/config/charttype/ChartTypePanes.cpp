// The chart type page's panes: which pane each pane id makes, what the page hands it, and
// the window that keeps them over the pane area.
#include "config/charttype/ChartTypePanes.h"

#include "config/charttype/ChartTypeFields.h"
#include "config/charttype/ChartTypeRules.h"

#include "ChartDialogs/ConfigMainDlg.h"
#include "ChartDialogs/ConfigSubChartType.h"
#include "ChartDialogs/ConfigSubChartTypeComp.h"
#include "ChartDialogs/ConfigSubChartTypeETC.h"
#include "ChartDialogs/ConfigSubChartTypeIds.h"
#include "ChartDialogs/ConfigSubChartTypeMP.h"
#include "ChartDialogs/ConfigSubChartTypePane.h"
#include "ChartDialogs/ConfigSubChartTypePnF.h"
#include "ChartDialogs/ConfigSubChartTypeRT.h"
#include "ChartDialogs/PreviewChart.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"

namespace chart_type {

using namespace chart_type_page;

PaneStack::PaneStack(CConfigSubChartType& page)
    : TStackedDialog(IDC_PANE_AREA, IDD_CHART_TYPE_PANE_AREA, &page), m_page(page)
{
}

PaneStack::~PaneStack() = default;

void PaneStack::HandChart(CProperty_BASE* chart)
{
    // This list has to match the ids CConfigSubChartType::CreatePage can make: a pane made there
    // but left out here would go on editing the previous chart after a switch. A pane not made yet
    // has no entry and is passed over; it gets its chart when it is created.
    for (const UINT id : {IDD_CHART_TYPE_COMP, IDD_CHART_TYPE_MP, IDD_CHART_TYPE_PNF, IDD_CHART_TYPE_RT,
                          IDD_CHART_TYPE_ETC}) {
        if (TStackedPageHelper* entry = GetPage(id))
            HandChartToPane(entry->GetPage(), chart);
    }
}

TStackedPage* PaneStack::CreatePage(UINT id)
{
    return m_page.CreatePage(id);
}

void PaneStack::OnPageChanged(UINT id, BOOL activated)
{
    m_page.OnPageChanged(id, activated);
}

void HandChartToPane(TStackedPage* pane, CProperty_BASE* chart)
{
    // With no chart the pane is left as it is, so a pane made while the page has none waits for
    // HandChart to bring one.
    if (!pane || !chart)
        return;
    pane->SetChart(chart);
    pane->SetORGChart(chart);
    const UINT id = pane->GetTemplateId();
    // Only these two panes are given the price bounds, the upper one first. The cast passes over a
    // pane that has one of the ids but is no CConfigSubChartTypePane.
    if (id == chart_type_page::IDD_CHART_TYPE_ETC || id == chart_type_page::IDD_CHART_TYPE_PNF) {
        if (auto* presets = dynamic_cast<CConfigSubChartTypePane*>(pane))
            presets->SetPriceRange(chart->m_price.m_userMaximum, chart->m_price.m_userMinimum);
    }
}

void RefreshPreview(CConfigMainDlg* owner, CProperty_BASE* chart)
{
    IPreviewChart* preview = owner ? owner->GetPreviewWnd() : nullptr;
    if (!preview || !chart)
        return;
    preview->SetChartGlobalProperty(chart, 0, 1);
    // update() only queues the paint, so several refreshes in a row can end in a single one.
    if (QWidget* window = preview->GetWindow())
        window->update();
}

void FillLineCombos(CLineStyleComboBox* style, CLineThickComboBox* weight)
{
    constexpr int kLineStyleCount = 15;
    constexpr int kLineWeightMax = 14;
    if (style) {
        style->TakeParentFont();
        // Clearing drops the selection along with the items, so the caller has to select the
        // chart's style and width again afterwards, as the page does by calling showChart after
        // fillStyleCombos.
        style->clear();
        for (int s = 0; s < kLineStyleCount; ++s)
            style->AddLineStyle(DWORD(s));
    }
    if (weight) {
        weight->TakeParentFont();
        weight->clear();
        for (int width = 1; width <= kLineWeightMax; ++width)
            weight->AddLineThick(width);
    }
}

} // namespace chart_type


TStackedPage* CConfigSubChartType::CreatePage(UINT id)
{
    using namespace chart_type_page;
    CConfigSubChartTypePane* pane = nullptr;
    switch (id) {
    case IDD_CHART_TYPE_COMP: pane = new CConfigSubChartTypeComp; break;
    case IDD_CHART_TYPE_MP: pane = new CConfigSubChartTypeMP; break;
    case IDD_CHART_TYPE_PNF: pane = new CConfigSubChartTypePnF; break;
    case IDD_CHART_TYPE_RT: pane = new CConfigSubChartTypeRT; break;
    case IDD_CHART_TYPE_ETC: pane = new CConfigSubChartTypeETC; break;
    default: return nullptr;
    }
    pane->SetOwnerDlg(m_pOwnerDlg);
    pane->SetChartTypePage(this);
    pane->SetParentWnd(this);
    // The pane starts with the chart the page edits at this moment; later charts reach it through
    // PaneStack::HandChart.
    chart_type::HandChartToPane(pane, GetChart());
    return pane;
}

void CConfigSubChartType::OnPageChanged(UINT id, BOOL activated)
{
    using namespace chart_type_page;
    if (id != IDD_CHART_TYPE_ETC || !activated || !GetChart())
        return;
    const int kind = chart_type::PriceKind(*GetChart());
    // The pane serves kinds 4, 9, 10 and 13 to 16, so it is arranged again when the chart's kind
    // differs from the one in m_nPriceKind. The comparison has to come before InitPriceKindType is
    // told the new kind.
    if (kind != m_nPriceKind) {
        if (auto* etc = dynamic_cast<CConfigSubChartTypeETC*>(GetPane(IDD_CHART_TYPE_ETC)))
            etc->ArrangeForKind(kind);
    }
    InitPriceKindType(kind);
}

TStackedPage* CConfigSubChartType::GetPane(UINT id) const
{
    // Null both before OnInitDialog has built the stack and for a pane that was not needed so far,
    // so callers have to test the result.
    TStackedPageHelper* entry = m_pPaneStack ? m_pPaneStack->GetPage(id) : nullptr;
    return entry ? entry->GetPage() : nullptr;
}

TStackedPage* CConfigSubChartType::GetActivePane() const
{
    return m_pPaneStack ? m_pPaneStack->Active() : nullptr;
}

void CConfigSubChartType::showPaneForKind(int priceKind)
{
    if (!m_pPaneStack || !m_pPaneStack->IsCreated())
        return;
    const UINT id = chart_type::PaneOfKind(priceKind);
    // A pane that exists is reused, and AddPage runs only when there is none. Kind 12 asks for
    // IDD_CHART_TYPE_RT; kind 0 has no pane and, like a pane that can't be added, ends in
    // SetPage() without an id.
    if (id != 0 && (m_pPaneStack->GetPage(id) || m_pPaneStack->AddPage(id)))
        m_pPaneStack->SetPage(id);
    else
        m_pPaneStack->SetPage();
}
