#include "ChartHost/MiniChartObjectDialogs.h"

#include "CompactDialogSetUp.h"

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
    // The binding dialog's tree finds the object by its index in the layer, not by its place
    // in the layer's list of indicators.
    if (!request.graphControl && found && found->m_yScaleType == kBoundIndicatorKind)
        return {MiniChartObjectDialog::Binding, request.object};
    return {MiniChartObjectDialog::IndicatorFrame, position};
}

void RunMiniChartBindDialog(const MiniChartObjectRequest& request, int object)
{
    CConfigMiniChartBind dialog(request.control);
    // The screen's folders: the dialog's preview finds the chart's indicators by them, and
    // the object it applies is counted among them.
    GiveChartAndFolders(dialog, request);
    dialog.DoSelectChartObject(request.kind, request.name, request.pane, object, 0);
    dialog.DoModal();
}

MiniChartObjectDialog RunMiniChartObjectDialog(const MiniChartObjectRequest& request)
{
    const MiniChartObjectChoice choice = ChooseMiniChartObjectDialog(request);
    // The indicator frame and the moving-average dialog are set up alike.
    const auto run = [&](auto& dialog) {
        GiveChartAndFolders(dialog, request);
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
    case MiniChartObjectDialog::Binding:
        RunMiniChartBindDialog(request, choice.object);
        break;
    case MiniChartObjectDialog::None:
        break;
    }
    return choice.dialog;
}
