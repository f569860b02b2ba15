#pragma once

#include "platform/WinTypes.h"

// The commands (WM_SYSCOMMAND) of the captions, their buttons and menus: those a screen
// frame or a form dialog takes from its own caption, and those the screen bar, a screen's
// caption and the world-time popup send to the main frame. One list, so that a sender and
// its receiver in different libraries cannot disagree.
namespace caption {

// To the main frame.
constexpr UINT kSpanMonitors = 6;      // the frame over all monitors
constexpr UINT kLeaveSpan = 7;         // and back
constexpr UINT kToggleToolBar = 71;    // the side tool bar shown or hidden
constexpr UINT kQuickMenuBar = 72;     // lParam SW_SHOW shows the quick menu bar, else hides it
constexpr UINT kWorldTimeChoice = 73;  // lParam a city index, or 1000 the stand-alone clock
constexpr UINT kFloatingDialog = 75;   // lParam a floating form dialog handed to the frame
constexpr UINT kMaximizedChild = 79;   // the maximized screen restored (lParam 0) or closed (1)
constexpr UINT kWorldTimePopup = 201;  // lParam 1 shows the world-time popup, 0 hides it

// Of a screen frame's or a form dialog's own caption.
constexpr UINT kVirtualScreen = 78;
constexpr UINT kMbyN = 81;
constexpr UINT kSizeToggle = 82;
constexpr UINT kDesignSize = 83;
constexpr UINT kStandAlone = 84;
constexpr UINT kFontToggle = 85;
constexpr UINT kGroup = 86;
constexpr UINT kCollect = 87;
constexpr UINT kTopMost = 90;
constexpr UINT kRedundant = 91;
constexpr UINT kHelp = 92;
constexpr UINT kPrintPreview = 93;
constexpr UINT kTopMostOff = 94;
constexpr UINT kAttachToMain = 21403;
// The zoom levels' items: 91080, 91090 ... one step a level.
constexpr UINT kZoomFirst = 91080;
constexpr UINT kZoomStep = 10;
// The virtual-screen popup's items 1 to 10.
constexpr UINT kVScreenFirst = 92010;
constexpr UINT kFloat = 92050;
constexpr UINT kHandToMain = 92051;
constexpr UINT kFitToMonitor = 92060;
// Groups 0 to 10.
constexpr UINT kGroupFirst = 93010;
constexpr UINT kGroupLast = 93020;

} // namespace caption
