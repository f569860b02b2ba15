#pragma once

// A chart frame (id 101) of screen "0501" and its chart window inside a control stand-in of
// a host, as the chart control makes them: the fuzz targets that hand outside bytes to a
// real chart window make one and keep it for every input.

#include "ChartManager.h"
#include "ChartWnd.h"
#include "RecordingWindow.h"

#include "platform/WinStyles.h"

#include <memory>

struct FuzzChartFrame {
    // userFolder: the user chart folder the frame's files go to (none by default);
    // systemFolder: the system chart folder (none by default: then every look-up of a
    // system file, an indicator's logic file say, walks the disk from its top).
    explicit FuzzChartFrame(const QString& userFolder = QString(), const QString& systemFolder = QString())
        : control(&host)
    {
        host.resize(400, 300);
        control.resize(400, 300);
        frame = std::make_unique<CChartManager>();
        frame->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &control, 101, ChartFrameOwner::Chart);
        frame->SetShowBars(1, 1);
        frame->CreateDlgBars(&control, 0);
        frame->InitChartManager(systemFolder, userFolder, QStringLiteral("0501"), -1);
        frame->resize(400, 300);
        wnd = frame->GetChartWindow();
    }

    RecordingWindow host;
    RecordingWindow control;
    std::unique_ptr<CChartManager> frame;
    CChartWnd* wnd = nullptr;
};
