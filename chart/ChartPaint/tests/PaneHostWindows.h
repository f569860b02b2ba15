#pragma once

#include "RecordingWindow.h"
#include "TextRecordingWindow.h"

#include "platform/DlgCtrlId.h"

// A host window with the chart control as its child, the chart manager with its id, and
// the chart window: what a pane's notices reach.
struct HostWindows {
    HostWindows()
    {
        SetDlgCtrlID(&manager, 0x1234);
    }
    TextRecordingWindow host;
    RecordingWindow control{&host};
    RecordingWindow manager;
    RecordingWindow chartWindow;
};
