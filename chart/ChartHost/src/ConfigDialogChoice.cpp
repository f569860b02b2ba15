/*
 * Decides which settings dialog fits the current frame and selection, and runs the compact ones.
 * ChooseConfigDialog looks at the control type, the mode and the frame type, and passes mini chart
 * frames on to ChooseMiniChartDialog, which goes by the kind of the selection. The choice carries
 * the object with it, because the object rules may answer with a different one than came in.
 * RunCompactConfigDialog then takes a dialog and a request and opens it.
 */
#include "ChartHost/ConfigDialogChoice.h"

#include "CompactDialogSetUp.h"

#include "ChartDialogs/ConfigMiniChartFrame.h"
#include "ChartDialogs/ConfigMiniChartType.h"

namespace {

constexpr int kMiniChartFrame = 1;
constexpr int kBoundChartFrame = 7;
constexpr int kBoundGraphFrame = 8;

constexpr int kNothingSelected = -1;
constexpr int kChartKindSelected = 0;
constexpr int kBoundObjectSelected = 3;

// Kinds -1, 0 and 3 are settled here; any other kind is copied into a request for
// ChooseMiniChartObjectDialog. If that finds no dialog, the result is None with the object as it
// came in.
ConfigDialogChoice ChooseMiniChartDialog(const ConfigDialogSituation& s)
{
    switch (s.kind) {
    case kNothingSelected:
        return {ConfigDialog::MiniChartFrame, s.object};
    case kChartKindSelected:
        return {ConfigDialog::MiniChartType, s.object};
    case kBoundObjectSelected:
        return {s.graphControl ? ConfigDialog::None : ConfigDialog::Binding, s.object};
    default:
        break;
    }
    MiniChartObjectRequest request;
    request.chart = s.chart;
    request.name = s.name;
    request.kind = s.kind;
    request.pane = s.pane;
    request.object = s.object;
    request.graphControl = s.graphControl;
    const MiniChartObjectChoice choice = ChooseMiniChartObjectDialog(request);
    switch (choice.dialog) {
    case MiniChartObjectDialog::IndicatorFrame:
        return {ConfigDialog::IndicatorFrame, choice.object};
    case MiniChartObjectDialog::MovingAverages:
        return {ConfigDialog::MovingAverages, choice.object};
    case MiniChartObjectDialog::Binding:
        return {ConfigDialog::Binding, choice.object};
    case MiniChartObjectDialog::None:
        break;
    }
    return {ConfigDialog::None, s.object};
}

} // namespace

// The order of the tests sets the priority. For the graph control only the frame type counts;
// otherwise design mode wins over the frame type.
ConfigDialogChoice ChooseConfigDialog(const ConfigDialogSituation& s)
{
    if (s.graphControl) {
        // The graph control has neither design mode nor the trade alert here.
        if (s.frameType == kMiniChartFrame)
            return ChooseMiniChartDialog(s);
        if (s.frameType == kBoundGraphFrame)
            return {ConfigDialog::Binding, s.object};
        return {ConfigDialog::MainFrame, s.object};
    }
    if (s.designMode)
        return {ConfigDialog::MainFrame, s.object};
    // With the trade alert on, a frame of type 1 fails this test and the next one and ends at
    // MainFrame, while a frame of type 7 still gets the binding dialog.
    if (!s.tradeAlert && s.frameType == kMiniChartFrame)
        return ChooseMiniChartDialog(s);
    if (s.frameType == kBoundChartFrame)
        return {ConfigDialog::Binding, s.object};
    return {ConfigDialog::MainFrame, s.object};
}

// The result says whether a dialog was run here, not how the user closed it: a dialog that ran
// comes back as itself, while MainFrame and None both come back as None.
ConfigDialog RunCompactConfigDialog(ConfigDialog dialog, const MiniChartObjectRequest& request, int userPriceData)
{
    switch (dialog) {
    case ConfigDialog::MiniChartFrame: {
        CConfigMiniChartFrame frame(request.control);
        frame.SetChart(request.chart);
        frame.SetParentWnd(request.chartWindow);
        frame.SetPriceUserData(userPriceData);
        frame.DoModal();
        return dialog;
    }
    case ConfigDialog::MiniChartType: {
        CConfigMiniChartType type(request.control);
        // The screen's folders: a chosen kind takes its saved style from the screen's file.
        GiveChartAndFolders(type, request);
        type.DoModal();
        return dialog;
    }
    case ConfigDialog::Binding: {
        // A bound indicator of a pane goes by its place in the pane's layer.
        if (request.kind == 2) {
            RunMiniChartObjectDialog(request);
            return dialog;
        }
        // Otherwise the binding dialog takes the selection as it came.
        RunMiniChartBindDialog(request, request.object);
        return dialog;
    }
    case ConfigDialog::IndicatorFrame:
    case ConfigDialog::MovingAverages:
        RunMiniChartObjectDialog(request);
        return dialog;
    case ConfigDialog::MainFrame:
    case ConfigDialog::None:
        break;
    }
    return ConfigDialog::None;
}
