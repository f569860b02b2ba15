#pragma once

#include "ChartManager.h"
#include "ChartWnd.h"
#include "RecordingWindow.h"

#include "ChartHost/ChartHostTypes.h"

#include "ChartDialogs/MessageDlg.h"
#include "ChartKernel/DBSubINDICA.h"
#include "ChartPaint/BasicBlock.h"

#include "platform/Archive.h"
#include "platform/Profile.h"
#include "platform/WinStyles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>

// The host window of a chart control: keeps the market objects it is told of (code 37),
// copied while the record lives.
class ObjectHostWindow : public RecordingWindow {
public:
    struct Notice {
        int frameId = 0;
        tagMarketObjInfo info;
    };
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CHART_HOST_NOTIFY && LOWORD(DWORD(wParam)) == 37 && lParam)
            marketObjects.append({int(HIWORD(DWORD(wParam))), *reinterpret_cast<const tagMarketObjInfo*>(lParam)});
        return RecordingWindow::WindowProc(message, wParam, lParam);
    }
    QList<Notice> marketObjects;
};

// A real frame 100 of a chart control stand-in inside a shown host, over temporary system
// and user chart folders; its chart window's main pane starts with the price block alone.
class ChartWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sys.isValid() && user.isValid());
        for (const char* kind : {"Indica", "Optimize", "Market"})
            QDir().mkpath(sys.path() + "/Logic/" + kind);
        host.resize(400, 300);
        control.setGeometry(0, 0, 400, 300);
        host.show();
        MakeFrame();
    }

    // A new frame in place of the last one.
    void MakeFrame()
    {
        window = nullptr;
        pane = nullptr;
        frame = std::make_unique<CChartManager>();
        ASSERT_TRUE(frame->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &control, 100, ChartFrameOwner::Chart));
        frame->InitChartManager(sys.path(), user.path(), QStringLiteral("0501"), -1);
        window = frame->GetChartWindow();
        ASSERT_NE(window, nullptr);
        pane = window->GetBasicBlock();
        ASSERT_NE(pane, nullptr);
        // The pane starts with the price and the volume block; the volume goes.
        window->GetBlockChain()->ChangeVolumeShow(0);
        ASSERT_EQ(pane->GetBlockCount(), 1);
        host.marketObjects.clear();
        // The new pane's notice of its missing moving-average file ends at once.
        EndMessage();
    }

    // An indicator of one line, the close, on that value scale.
    void DefineIndicator(const QString& name, int yScale)
    {
        CDBSubINDICA definition;
        definition.m_category = yScale;
        definition.m_lines.resize(1);
        definition.m_lines[0].m_lineName = name;
        definition.m_lines[0].m_formula = QStringLiteral("C");
        ASSERT_TRUE(WriteArchiveFile(sys.path() + "/Logic/Indica/" + name + ".ind", definition));
    }
    // Market data served on daily charts of every market, under the section of its scale
    // ("FINANCIAL_YSCALE" for market data, "NEWSNOTICE_YSCALE" for news).
    void DefineMarketData(const QString& name, const QString& section)
    {
        const QString file = sys.path() + "/Logic/Market/" + name + ".ind";
        WritePrivateProfileString(section, QStringLiteral("TRCode"), QStringLiteral("1"), file);
        WritePrivateProfileString(section, QStringLiteral("Period"), QStringLiteral("4"), file);
    }

    int Objects(ENObjectKindType kind) const { return pane->GetChartKindObjCount(kind, 0); }

    // The chart window's message window, once made.
    CMessageDlg* Message() const { return window->findChild<CMessageDlg*>(); }
    // The text shown, empty while none is.
    QString Shown() const
    {
        CMessageDlg* message = Message();
        return message && message->isVisible() ? message->GetMessage() : QString();
    }
    // The message's time runs out.
    void EndMessage() const
    {
        if (CMessageDlg* message = Message())
            SendMessage(message->GetSafeHwnd(), WM_TIMER, CMessageDlg::kTimerId, 0);
    }

    QTemporaryDir sys;
    QTemporaryDir user;
    ObjectHostWindow host;
    RecordingWindow control{&host};
    std::unique_ptr<CChartManager> frame;
    CChartWnd* window = nullptr;
    CBasicBlock* pane = nullptr;
};
