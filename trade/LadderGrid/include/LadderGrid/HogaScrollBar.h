#pragma once

#include "LadderGrid/XeScrollBar.h"
#include "platform/Export.h"

// The ladder panels' scroll bar: reports scrolling as a standard scroll-bar control does,
// so that the owner tells its bars apart by their control ids.
class KAVRA_EXPORT CHogaScrollBar : public CXeScrollBar {
public:
    // WM_HSCROLL or WM_VSCROLL with wParam (position << 16) | code and lParam the bar's
    // own handle; nothing once the owner window is gone.
    void SendScrollMsg(int code, int position) override;
};
