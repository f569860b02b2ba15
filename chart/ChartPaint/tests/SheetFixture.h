#pragma once

// A chart area with daily bars in a user folder of its own, for the live sheet and the sheet
// chart export: the workbooks it writes are read back with Python as a spreadsheet reads
// them, message boxes and the sheet opener are answered and recorded.
#include "ChartAreaHost.h"
#include "TextRecordingWindow.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "ChartDialogs/PropertyBASE.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/PacketMemory.h"

#include "BuildPaths.h"
#include "ExternalTool.h"

#include "platform/MessageBox.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

struct SheetFixture {
    SheetFixture() : host(QString(), folder.path(), QStringLiteral("0501"))
    {
        previousBox = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            boxes << text;
            return IDOK;
        });
        previousOpener = CBlockChain::SetSheetOpener([this](const QString& file) { opened << file; });
        host.Pane().SetParentWnd(window.hwnd);
        host.Pane().SetBaseCodeName(QStringLiteral("삼성전자"));
        host.Pane().SetYLastRatioType(1);
    }
    ~SheetFixture()
    {
        SetMessageBoxHook(previousBox);
        CBlockChain::SetSheetOpener(previousOpener);
    }
    // Bars of the period with the closes given, one day (or minute) apart, volume 100 x i.
    void Bars(const QList<double>& closes, ENPacketPeriodType period = ENPacketPeriodType(4))
    {
        host.Chain().SetPacketPeriodType(period);
        host.Pane().SetPacketPeriodType(int(period));
        CPacketMemory& main = *host.Pane().GetPacket(ENPacketMemoryType(0));
        main.ClearPacket();
        for (int i = 0; i < closes.size(); ++i)
            Append(closes.at(i), i, period);
        host.Chain().InitPacketSize(int(closes.size()), 1);
    }
    // One bar more after the others (a real-time new bar).
    void Append(double close, int i, ENPacketPeriodType period = ENPacketPeriodType(4))
    {
        tagPacketCoreData bar;
        const QDateTime start(QDate(2024, 1, 2), QTime(9, 0));
        const QDateTime at = int(period) < 4 ? start.addSecs(60 * i) : start.addDays(i);
        bar.dDateTime = at.toString(int(period) < 4 ? QStringLiteral("yyyyMMddHHmmss") : QStringLiteral("yyyyMMdd000000")).toDouble();
        bar.dOpen = close - 1;
        bar.dHigh = close + 2;
        bar.dLow = close - 3;
        bar.dClose = close;
        bar.dVolume = 100.0 * (i + 1);
        host.Pane().GetPacket(ENPacketMemoryType(0))->AddBasic(bar);
    }
    // The chart's event settings with the live sheet's newest-on-top flag.
    void SetTopDown(int topDown)
    {
        CProperty_BASE record;
        host.Chain().GetChtGlobalProperty(&record, ENPropertyChgType(2), 0);
        record.m_event.m_chainValue = topDown;
        host.Chain().ChangeChtGlobalProperty(&record, 0, 0, ENPropertyChgType(2));
        ASSERT_EQ(host.Chain().IsRealExcelTopDown(), topDown);
    }
    // The workbook as the reader script gives it.
    QJsonObject Read(const QString& file) const
    {
        const ToolRun run = runExternalTool(QStringLiteral("python3"), {SourceFile(QStringLiteral("workbook_cells.py")), file});
        EXPECT_TRUE(run.ok()) << run.err.toStdString();
        return QJsonDocument::fromJson(run.out).object();
    }
    QString DataFolder() const { return folder.path() + QStringLiteral("/Local0501/Data/"); }

    QTemporaryDir folder;
    ChartAreaHost host;
    TextRecordingWindow window;
    QStringList boxes;
    QStringList opened;
    MessageBoxHook previousBox;
    CBlockChain::SheetOpener previousOpener;
};
