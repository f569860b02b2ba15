#pragma once

#include "FakeChartFrame.h"
#include "RecordingWindow.h"

#include "ChartHost/ChartCtrl.h"
#include "ChartHost/ChartHostExports.h"
#include "ChartHost/GraphCtrl.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QStringList>

#include <functional>

// The host window of a control: records every message and reads the notifications (0x827)
// while they are live, as a host must (code 8's text is valid during the call only).
class HostWindow : public RecordingWindow {
public:
    struct Notice {
        int frameId = 0;
        int code = 0;
        LPARAM lParam = 0;
        QString text;
        // Code 3's, 5's, 46's and 39's record, copied during the call.
        tagCommRequest request;
    };
    // A request merged from a frame's data event.
    static constexpr int kMergedRequest = 5;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CHART_HOST_NOTIFY) {
            Notice notice{int(HIWORD(DWORD(wParam))), int(LOWORD(DWORD(wParam))), lParam, {}};
            if (notice.code == CHART_HOST_FRAME_RELEASE && lParam)
                notice.text = QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam));
            // The request record of a data request (3), a merged request (5) and the currency
            // (46) and index (39) follow-ups.
            if ((notice.code == CHART_HOST_REQUEST || notice.code == kMergedRequest || notice.code == 46
                 || notice.code == 39)
                && lParam)
                notice.request = *reinterpret_cast<const tagCommRequest*>(lParam);
            notices.append(notice);
            if (onNotice)
                onNotice(notice);
        }
        return RecordingWindow::WindowProc(message, wParam, lParam);
    }
    QList<Notice> Of(int code) const
    {
        QList<Notice> result;
        for (const Notice& notice : notices)
            if (notice.code == code)
                result.append(notice);
        return result;
    }

    QList<Notice> notices;
    // Called with each notice as it comes (a host's own work in the middle of a call).
    std::function<void(const Notice&)> onNotice;
};

// Collects the control's warnings while it lives.
class WarningCapture {
public:
    WarningCapture()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&WarningCapture::handle);
    }
    ~WarningCapture()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    QStringList texts;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (s_current && type == QtWarningMsg && QLatin1String(context.category) == QLatin1String("kavra.chart.host"))
            s_current->texts.append(text);
    }
    static inline WarningCapture* s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
};

// A chart control made by the export inside a host window, with recorded frames.
class ChartControlTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        DeleteChartCtrl(m_chart);
        DeleteGraphCtrl(m_graph);
    }
    CChartCtrl* MakeChart()
    {
        m_chart = MakeChartCtrl(&host);
        return static_cast<CChartCtrl*>(m_chart);
    }
    CGraphCtrl* MakeGraph()
    {
        m_graph = MakeGraphCtrl(&host);
        return static_cast<CGraphCtrl*>(m_graph);
    }
    // The frame of the recorder with that id, or null.
    FakeChartFrame* Frame(int id) const
    {
        for (FakeChartFrame* frame : frames.alive)
            if (frame->id == id)
                return frame;
        return nullptr;
    }

    HostWindow host;
    FrameRecorder frames;
    IChartCtrl* m_chart = nullptr;
    IGraphCtrl* m_graph = nullptr;
};
