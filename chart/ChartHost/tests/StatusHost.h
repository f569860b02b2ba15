#pragma once

#include "ChartManager.h"
#include "ChartWnd.h"
#include "RecordingWindow.h"

#include "ChartDialogs/ChartFiles.h"
#include "ChartDialogs/MessageDlg.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/DBSubINDICA.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartDataStore/ObjectIndex.h"

#include "platform/Archive.h"
#include "platform/WinMessages.h"
#include "platform/WinStyles.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

// Real chart frames of one screen ("0501") inside a host window's control stand-in, over a
// temporary system folder that holds the two moving averages' definitions and a user folder
// with the screen's save and template folders.
class StatusHost : public ::testing::Test {
protected:
    StatusHost() : control(&host)
    {
        host.resize(400, 300);
        control.resize(400, 300);
        host.show();
        QDir().mkpath(sys.path() + "/Logic/Indica");
        QDir().mkpath(SaveFolder());
        QDir().mkpath(user.path() + "/Templ");
        DefineAverage(QStringLiteral("가격이동평균"), QStringLiteral("ma(c, Period)"));
        DefineAverage(QStringLiteral("거래량이동평균"), QStringLiteral("ma(v, Period)"));
    }

    // A frame started in that mode (-1 a control's first frames, 0 an added frame, 1 a
    // workspace's frame); before the start the window takes `prepare`.
    template <class Prepare>
    std::unique_ptr<CChartManager> Start(int mode, Prepare prepare, ChartFrameOwner owner = ChartFrameOwner::Chart)
    {
        auto frame = std::make_unique<CChartManager>();
        EXPECT_TRUE(frame->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &control, 101, owner));
        frame->SetShowBars(1, 1);
        if (owner == ChartFrameOwner::Graph)
            frame->CreateGraphDlgBars(&control, 0);
        else
            frame->CreateDlgBars(&control, 0);
        prepare(*frame->GetChartWindow());
        frame->InitChartManager(sys.path(), user.path(), kScreen, mode);
        return frame;
    }
    std::unique_ptr<CChartManager> Start(int mode)
    {
        return Start(mode, [](CChartWnd&) {});
    }

    QString SaveFolder() const { return user.path() + "/Local0501/Save"; }
    QString StatusPath(const char* name) const { return SaveFolder() + "/" + name; }
    // A status file written as a frame writes it (the full form with the data part).
    void WriteStatus(const char* name, CProperty_BASE& record) const
    {
        record.m_dataLeftOut = 0;
        ASSERT_TRUE(StoreChartFile(StatusPath(name), record));
    }
    static bool Exists(const QString& path) { return QFile::exists(path); }

    // The chart window's timed message up, empty while none is; and its time run out.
    static QString Shown(CChartWnd& window)
    {
        CMessageDlg* message = window.findChild<CMessageDlg*>();
        return message && message->isVisible() ? message->GetMessage() : QString();
    }
    static void EndMessage(CChartWnd& window)
    {
        if (CMessageDlg* message = window.findChild<CMessageDlg*>())
            SendMessage(message->GetSafeHwnd(), WM_TIMER, CMessageDlg::kTimerId, 0);
    }

    // The block holding that named object, -1 without it.
    static int BlockOf(CBasicBlock& pane, const QString& name)
    {
        int block = -1, object = -1;
        return pane.FindFmChartObj(name, block, object) == OBJECT_KIND_INDICATOR ? block : -1;
    }

    // Sixty days of made-up bars with rising volume, fed to the main pane as an answer would.
    static void FeedBars(CChartWnd& window)
    {
        CBasicBlock& pane = *window.GetBasicBlock();
        CPacketMemory* main = pane.GetPacket(0);
        double close = 1000;
        for (int i = 0; i < 60; ++i) {
            tagPacketCoreData bar;
            bar.dDateTime = 20240101 + i;
            bar.dOpen = close;
            close += i % 7 < 4 ? 12 : -15;
            bar.dClose = close;
            bar.dHigh = qMax(bar.dOpen, bar.dClose) + 5;
            bar.dLow = qMin(bar.dOpen, bar.dClose) - 5;
            bar.dVolume = 1000 + i * 25 + (i % 3) * 200;
            main->AddBasic(bar);
        }
        pane.SetPacketFullSize(main->GetPacketSize());
        pane.SetStartIndex(0);
        pane.SetEndIndex(main->GetPacketSize() - 1);
        pane.SetPacketViewSize(main->GetPacketSize());
        pane.Calculate();
        window.GetBlockChain()->InitPacketSize(-1, 1);
        window.GetBlockChain()->DrawBlockChain(ENDataParsingType(0));
    }

    static inline const QString kScreen = QStringLiteral("0501");
    QTemporaryDir sys;
    QTemporaryDir user;
    RecordingWindow host;
    RecordingWindow control;

private:
    // A moving average takes each line's period from the line's name.
    void DefineAverage(const QString& name, const QString& formula)
    {
        CDBSubINDICA definition;
        definition.m_name = name;
        for (const auto& [period, colour] : {std::pair{"5", COLORREF(0x00A000)}, std::pair{"20", COLORREF(0xC000C0)}}) {
            CDBSubINDICA_ELM line;
            line.m_lineName = QString::fromLatin1(period);
            line.m_color = colour;
            line.m_formula = formula;
            definition.m_lines.append(line);
        }
        // Simple averages.
        definition.m_variables.append(CDBSubINDICA_VAR{QStringLiteral("Method"), 2, double(MACT_SIMPLE)});
        ASSERT_TRUE(WriteArchiveFile(sys.path() + "/Logic/Indica/" + name + ".ind", definition));
    }
};
