#pragma once

// A price block with order lines between a scripted host, the chart window and a fake
// dialog factory, over a user folder with the screen's "MainProperty.inf".
#include "BlockPaintFixture.h"
#include "TextRecordingWindow.h"

#include "ChartDialogs/ChartDialogFactory.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartPaint/OrderMessages.h"
#include "platform/DlgCtrlId.h"
#include "platform/Profile.h"
#include "platform/Sound.h"

#include <QDir>
#include <QList>
#include <QTemporaryDir>

#include <functional>

// The host of the chart control: it keeps what the pane sent (the order-line start with its
// item code, the order requests as copies) and runs the script's answer inside the call.
struct ScriptedHost : RecordingWindow {
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CHART_HOST_EVENT) {
            const WPARAM code = wParam & 0xFFFF;
            codes.append(int(wParam == CHART_HOST_ORDER_LINE_START || wParam == CHART_HOST_ORDER_LINE_READY
                                 ? wParam
                                 : code));
            if (wParam == CHART_HOST_ORDER_LINE_START) {
                const auto* start = reinterpret_cast<const tagOrderLineStart*>(lParam);
                starts.append(*start);
                startCodes.append(QString::fromUtf16(start->pszItemCode));
                if (onStart)
                    onStart(*start);
            } else if (code == CHART_HOST_ORDER_REQUEST) {
                requestWParams.append(wParam);
                requests.append(*reinterpret_cast<const tagOrderLinkInfo*>(lParam));
                if (onRequest)
                    onRequest(requests.last());
            }
        }
        return RecordingWindow::WindowProc(message, wParam, lParam);
    }

    QList<int> codes;
    QList<tagOrderLineStart> starts;
    QStringList startCodes;
    QList<WPARAM> requestWParams;
    QList<tagOrderLinkInfo> requests;
    std::function<void(const tagOrderLineStart&)> onStart;
    std::function<void(const tagOrderLinkInfo&)> onRequest;
};

// The chart window: it keeps the texts the pane shows (the other messages carry no text).
struct ChartWindowSpy : RecordingWindow {
    using RecordingWindow::RecordingWindow;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CHART_USER_MESSAGE)
            shown.append(WideText(lParam));
        return RecordingWindow::WindowProc(message, wParam, lParam);
    }
    QStringList shown;
};

// The dialogs the block asks for, answered as the test says.
struct FakeDialogFactory : IChartDialogFactory {
    FakeDialogFactory() { SetChartDialogFactory(this); }
    ~FakeDialogFactory() override { SetChartDialogFactory(nullptr); }

    int RunOrderDialog(const ChartOrderDialogRequest& request) override
    {
        orderRecords.append(*request.record);
        if (editOrder)
            editOrder(*request.record);
        return orderAnswer;
    }
    int RunOrderPayoffDialog(const ChartOrderDialogRequest& request) override
    {
        payoffRecords.append(*request.record);
        lastCloses.append(request.lastClose);
        if (editOrder)
            editOrder(*request.record);
        return orderAnswer;
    }
    void RunObjectDialog(const ChartObjectDialogRequest& request) override { objectRequests.append(request); }

    int orderAnswer = 1;
    std::function<void(tagANALOrderInfo&)> editOrder;
    QList<tagANALOrderInfo> orderRecords;
    QList<tagANALOrderInfo> payoffRecords;
    QList<double> lastCloses;
    QList<ChartObjectDialogRequest> objectRequests;
};

// Screen "0101" of a pane whose price block (block 0, bars closing 100 to 109) has an
// account and a password; the host window holds the chart control, the chart manager
// (id 0x2A) holds the chart window.
struct OrderLineFixture : BlockOnCanvas {
    static constexpr int kManagerId = 0x2A;

    OrderLineFixture()
    {
        QDir().mkpath(userDir.filePath(QStringLiteral("Local0101")));
        pane.SetPathChtUser(userDir.path());
        pane.SetPathChtSys(QStringLiteral("/opt/kavra/chart-system"));
        pane.SetChtTRNumber(QStringLiteral("0101"));
        pane.SetBaseCode(QStringLiteral("005930"));
        pane.SetOrderAccount(QStringLiteral("12345-01"));
        pane.SetOrderPassword(kPassword);
        pane.SetParentCtrl(control.hwnd);
        pane.SetParentWnd(chartWindow.hwnd);
        SetDlgCtrlID(&manager, kManagerId);
        price = Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("가격차트"));
        Block(0).m_bHasPrice = 1;
        Block(0).m_pParentWnd = chartWindow.hwnd;
        // The host answers an order line's start with the price the user clicked.
        host.onStart = [this](const tagOrderLineStart&) { pane.SetHogaOrderPrice(0, 104.5, 0.5); };
    }

    CDrawBlock& Price() { return Block(0); }
    QList<CANALDraw*>& Tools() { return Block(0).m_arrTool; }
    CANALDraw* Tool(int i) { return Block(0).m_arrTool.at(i); }

    QString SettingsFile() const
    {
        return GetPath_Local(userDir.path(), QStringLiteral("0101")) + QStringLiteral("MainProperty.inf");
    }
    void SetOrderKey(const char* key, int value)
    {
        WritePrivateProfileString(QStringLiteral("ORDER"), QLatin1String(key), QString::number(value), SettingsFile());
    }

    // A trend line of the user's, drawn in the price block.
    CANALDraw* AddTrendLine()
    {
        Price().AddANALTool(ANAL_TOOL_TREND_LINE, 1, -1);
        return Tools().last();
    }
    // An open order the host reports.
    tagOrderLinkInfo HostOrder(const QString& key, int side, int fillKind, int quantity, double price = 103.0) const
    {
        tagOrderLinkInfo info;
        info.strOrderKey = key;
        info.nSide = side;
        info.nFillKind = fillKind;
        info.nQuantity = quantity;
        info.dPrice = price;
        info.strAccount = QStringLiteral("12345-01");
        info.strPassword = kPassword;
        info.byOrderType = 1;
        return info;
    }
    QStringList ShownMessages() const { return chartWindow.shown; }

    static inline const QString kPassword = QStringLiteral("s3cr3t-PIN-4711");

    QTemporaryDir userDir;
    ScriptedHost host;
    RecordingWindow control{&host};
    RecordingWindow manager;
    ChartWindowSpy chartWindow{&manager};
    FakeDialogFactory dialogs;
    CSoundRecorder sounds;
    CObjectIndex* price = nullptr;
};
