// The member definitions of CChartCtrlBase, one header per concern, compiled once for the
// chart control and once for the graph control.

#include "ChartCtrlAdjustGaps.h"
#include "ChartCtrlCommands.h"
#include "ChartCtrlDataEvents.h"
// Chart-event observation, the event bar, alarms and timed messages.
#include "ChartCtrlEvents.h"
// The event bar's shown state.
#include "ChartCtrlEventBarState.h"
// The frame title a host sets.
#include "ChartCtrlTitle.h"
#include "ChartCtrlFrameData.h"
#include "ChartCtrlFrameValues.h"
#include "ChartCtrlFrameMouse.h"
#include "ChartCtrlFrameOps.h"
#include "ChartCtrlFrames.h"
#include "ChartCtrlGeometry.h"
#include "ChartCtrlLayout.h"
#include "ChartCtrlLife.h"
#include "ChartCtrlMessages.h"
#include "ChartCtrlPaneSettings.h"
#include "ChartCtrlPaths.h"
#include "ChartCtrlProperty.h"
#include "ChartCtrlRealTime.h"
#include "ChartCtrlReceive.h"
#include "ChartCtrlRequests.h"
#include "ChartCtrlResize.h"
#include "ChartCtrlSync.h"
// The tool bar and the bar states.
#include "ChartCtrlToolBar.h"
// Mouse focus, keys, tips and drops.
#include "ChartCtrlDrop.h"
#include "ChartCtrlInput.h"
#include "ChartCtrlTools.h"
// Market objects, news and the drawing-tool links.
#include "ChartCtrlMarketObjects.h"
// Workspaces
#include "ChartCtrlSameConfig.h"
#include "ChartCtrlSaveFolder.h"
#include "ChartCtrlWorkspace.h"
// Form menus and the commands they lead to.
#include "ChartCtrlFormMenu.h"
// The tab bar of a maximised frame set.
#include "ChartCtrlTabBar.h"
// Task bar folders and lists.
#include "ChartCtrlTaskBar.h"

Q_LOGGING_CATEGORY(lcChartHost, "kavra.chart.host")

template class CChartCtrlBase<IChartCtrl>;
template class CChartCtrlBase<IGraphCtrl>;
