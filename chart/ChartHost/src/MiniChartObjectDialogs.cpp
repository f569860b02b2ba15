#include "ChartHost/MiniChartObjectDialogs.h"

#include "ChartDialogs/ConfigMiniChartBind.h"
#include "ChartDialogs/ConfigMiniChartIndicateFrame.h"
#include "ChartDialogs/ConfigMiniChartMA.h"
#include "ChartDialogs/IndicatorCore.h"
#include "ChartDialogs/PropertyBASE.h"

namespace {

constexpr int kIndicatorSelected = 1;
constexpr int kPaneObjectSelected = 2;
// An indicator of this kind is a bound object.
constexpr int kBoundIndicatorKind = 6;

} // namespace

MiniChartObjectChoice ChooseMiniChartObjectDialog(const MiniChartObjectRequest& request)
{
    if (request.kind == kIndicatorSelected)
        return {MiniChartObjectDialog::IndicatorFrame, request.object};
    if (request.kind != kPaneObjectSelected)
        return {MiniChartObjectDialog::None, request.object};
    const CProperty_INDICA* found = nullptr;
    int position = request.object;
    if (CProperty_YLAYER* layer = request.chart ? request.chart->GetYLayer(request.pane) : nullptr) {
        for (qsizetype i = 0; i < layer->m_indicators.size(); ++i) {
            if (layer->m_indicators[i].m_listPosition == request.object) {
                found = &layer->m_indicators[i];
                position = int(i);
                break;
            }
        }
    }
    if (indicator_core::IsAverageFamily(request.name) || (found && indicator_core::IsAverageFamily(found->m_logicName)))
        return {MiniChartObjectDialog::MovingAverages, position};
    if (!request.graphControl && found && found->m_yScaleType == kBoundIndicatorKind)
        return {MiniChartObjectDialog::Binding, position};
    return {MiniChartObjectDialog::IndicatorFrame, position};
}

MiniChartObjectDialog RunMiniChartObjectDialog(const MiniChartObjectRequest& request)
{
    const MiniChartObjectChoice choice = ChooseMiniChartObjectDialog(request);
    // The indicator frame and the moving-average dialog are set up alike.
    const auto run = [&](auto& dialog) {
        dialog.SetPathChtSys(request.sysFolder);
        dialog.SetPathChtUser(request.userFolder);
        dialog.SetChtTRNumber(request.trNumber);
        dialog.SetChart(request.chart);
        dialog.SetParentWnd(request.chartWindow);
        dialog.SetChartSELKindInfo(request.frameIndex, request.name, request.kind, request.pane, choice.object);
        dialog.DoModal();
    };
    switch (choice.dialog) {
    case MiniChartObjectDialog::IndicatorFrame: {
        CConfigMiniChartIndicateFrame dialog(request.control);
        run(dialog);
        break;
    }
    case MiniChartObjectDialog::MovingAverages: {
        CConfigMiniChartMA dialog(request.control);
        run(dialog);
        break;
    }
    case MiniChartObjectDialog::Binding: {
        CConfigMiniChartBind dialog(request.control);
        dialog.SetChart(request.chart);
        dialog.SetParentWnd(request.chartWindow);
        dialog.DoSelectChartObject(request.kind, request.name, request.pane, choice.object, 0);
        dialog.DoModal();
        break;
    }
    case MiniChartObjectDialog::None:
        break;
    }
    return choice.dialog;
}
