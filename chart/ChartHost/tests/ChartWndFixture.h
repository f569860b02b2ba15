#pragma once

// A real frame with its chart window inside a control stand-in inside a host stand-in: the
// control records the chart data events (0x828) and control events (0x826) the window
// sends it, the host the notices (0x827), each copying its record or text during the call.

#include "ChartManager.h"
#include "ChartWnd.h"
#include "RecordingWindow.h"

#include "ChartHost/ChartHostTypes.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/PaneRecords.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/PacketMemory.h"

#include "platform/WinStyles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>

struct SentDataEvent {
    int high = 0, low = 0;
    tagCommRequest request;
    QString text;
};

class ControlStandIn : public RecordingWindow {
public:
    explicit ControlStandIn(QWidget* parent) : RecordingWindow(parent) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CHART_DATA_EVENT && lParam) {
            SentDataEvent e{int(HIWORD(DWORD(wParam))), int(LOWORD(DWORD(wParam))), {}, {}};
            // The cancel ("ALL", high word 20) and the item announcement (frame id << 16 | 8)
            // carry a text, the other forms a request record.
            if (e.high == 20 || (e.low == 8 && e.high >= 100))
                e.text = QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam));
            else
                e.request = *reinterpret_cast<const tagCommRequest*>(lParam);
            events.append(e);
        }
        // The notices for the event bar.
        if (message == WM_CHART_OBS_EVENT && wParam == 5 && lParam)
            obsTexts.append(QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam)));
        if (message == WM_CHART_CTRL_EVENT) {
            ctrlEvents.append(int(wParam));
            // The user-data chart's title.
            if (wParam == 25 && lParam)
                ctrlTexts.append(QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam)));
        }
        return RecordingWindow::WindowProc(message, wParam, lParam);
    }
    QList<SentDataEvent> events;
    QList<int> ctrlEvents;
    QStringList ctrlTexts;
    QStringList obsTexts;
};

class HostStandIn : public RecordingWindow {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CHART_HOST_NOTIFY && lParam) {
            const int code = int(LOWORD(DWORD(wParam)));
            codes.append(code);
            if (code == 40)
                requests.append(*reinterpret_cast<const tagCommRequest*>(lParam));
            if (code == 37)
                objects.append(*reinterpret_cast<const tagMarketObjInfo*>(lParam));
        }
        return RecordingWindow::WindowProc(message, wParam, lParam);
    }
    QList<int> codes;
    QList<tagCommRequest> requests;
    QList<tagMarketObjInfo> objects;
};

class ChartWndFixture : public ::testing::Test {
protected:
    ChartWndFixture() : control(&host)
    {
        host.resize(400, 300);
        control.resize(400, 300);
        host.show();
        // The folders in their Windows form, as the control hands them down.
        system = QString(folders.path() + QStringLiteral("/Sys")).replace(QLatin1Char('/'), QLatin1Char('\\'));
        user = QString(folders.path() + QStringLiteral("/User")).replace(QLatin1Char('/'), QLatin1Char('\\'));
        QDir(folders.path()).mkpath(QStringLiteral("Sys"));
        QDir(folders.path()).mkpath(QStringLiteral("User/Local0501"));
    }
    void SetUp() override { MakeFrame(); }
    // mode as the control gives it: -1 starts from the built-in setting (with its view
    // size), 1 waits for a workspace's setting and keeps no view size yet.
    void MakeFrame(int mode = -1)
    {
        frame.reset();
        frame = std::make_unique<CChartManager>();
        ASSERT_TRUE(frame->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &control, 100, ChartFrameOwner::Chart));
        frame->CreateDlgBars(&control, 0);
        frame->InitChartManager(system, user, QStringLiteral("0501"), mode);
        wnd = frame->GetChartWindow();
        pane = wnd->GetBasicBlock();
    }
    // The screen's local folder on disk.
    QString LocalFile(const QString& name) const { return folders.path() + QStringLiteral("/User/Local0501/") + name; }
    QString SystemFile(const QString& name) const { return folders.path() + QStringLiteral("/Sys/") + name; }
    // Bars in the main price packet with these date keys, oldest first.
    void AddBars(std::initializer_list<double> keys)
    {
        CPacketMemory* price = pane->GetPacket(ENPacketMemoryType(0));
        for (double key : keys) {
            tagPacketCoreData bar;
            bar.dDateTime = key;
            bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 100;
            bar.dVolume = 10;
            price->AddBasic(bar);
        }
    }

    QTemporaryDir folders;
    QString system, user;
    HostStandIn host;
    ControlStandIn control;
    std::unique_ptr<CChartManager> frame;
    CChartWnd* wnd = nullptr;
    CBasicBlock* pane = nullptr;
};
