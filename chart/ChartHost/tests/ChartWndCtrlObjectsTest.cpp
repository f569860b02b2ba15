// What the control asks of a real chart window: a market object's record, the tool links,
// the special-chart overlay of the window's menu rows and of the price dialog, and the
// tool-set manager of tool 0.
#include "ChartWindowFixture.h"

#include "TestMain/QtTry.h"

#include "ChartDialogs/AnalysisManagerDlg.h"
#include "ChartDialogs/MarkRecords.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/PacketMemory.h"

#include <QApplication>
#include <QTimer>

#include <cfloat>
#include <cmath>
#include <functional>

namespace {

using ChartWndMarketObjects = ChartWindowFixture;
using ComplexCalcObject = ChartWindowFixture;
using ToolSetManagerEntry = ChartWindowFixture;

TEST_F(ChartWndMarketObjects, AnObjectIsFoundByNameAndAnUnknownNameGivesTheDefaultRecord)
{
    DefineMarketData(QStringLiteral("외국인"), QStringLiteral("FINANCIAL_YSCALE"));
    window->AddMKChartObj(ENObjectYScaleType(6), QStringLiteral("외국인"), 1, 0);
    ASSERT_EQ(host.marketObjects.size(), 1);
    const tagMarketObjInfo& told = host.marketObjects.first().info;

    const tagMarketObjInfo found = window->GetMarketChartObject(QStringLiteral("외국인"));
    EXPECT_EQ(found.strName, told.strName);
    EXPECT_EQ(found.nKind, told.nKind);
    EXPECT_EQ(found.strText1, told.strText1);
    EXPECT_EQ(found.nIndex1, told.nIndex1);

    const tagMarketObjInfo missing = window->GetMarketChartObject(QStringLiteral("기관"));
    EXPECT_TRUE(missing.strName.isEmpty());
    EXPECT_EQ(missing.nKind, 6);
    EXPECT_EQ(missing.nIndex1, -1);
    EXPECT_EQ(missing.nIndex2, -1);
}

TEST_F(ChartWndMarketObjects, TheToolLinksAreTheWindowsOwnAndThePanes)
{
    for (int value : {0, 1}) {
        SCOPED_TRACE(value);
        window->SetANALItemLink(value);
        EXPECT_EQ(window->IsANALItemLink(), value) << "what the control's sync code reads";
        EXPECT_EQ(window->IsItemLink(), value);
        window->SetANALPeriodChange(value);
        EXPECT_EQ(window->IsANALPeriodChange(), value);
        EXPECT_EQ(pane->GetANALPeriodChange(), value);
    }
}

// Bars whose closes rise and fall by ten a day, enough to make every special series.
void AddSwingingBars(CBasicBlock& pane, int count)
{
    CPacketMemory* price = pane.GetPacket(ENPacketMemoryType(0));
    for (int i = 0; i < count; ++i) {
        tagPacketCoreData bar;
        bar.dDateTime = 20260101 + i;
        const double close = 1000 + 100 * std::sin(i / 3.0);
        bar.dOpen = close - 5;
        bar.dHigh = close + 10;
        bar.dLow = close - 10;
        bar.dClose = close;
        bar.dVolume = 100;
        price->AddBasic(bar);
    }
    pane.SetPacketFullSize(count);
}

int SpecialRecords(CBasicBlock& pane)
{
    const CPacketMemory* series = pane.GetPacket(ENPacketMemoryType(7));
    return series ? series->GetPacketSize() : -1;
}

TEST_F(ComplexCalcObject, TheMenusSpecialPriceRowsComputeTheirOverlay)
{
    AddSwingingBars(*pane, 60);
    struct Case {
        UINT id;
        int kind;      // the calculation price kind afterwards
        bool records;  // the special series holds records
    };
    const Case cases[] = {
        {32800, 10, true},  // three-line break
        {32801, 11, true},  // point and figure
        {32802, 12, true},  // counter-clockwise curve
        {32803, 13, true},  // Renko
        {32804, 14, true},  // Kagi swing
        {32805, 15, false}, // scatter: no series of its own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        window->OnCmdMsg(c.id, 0);
        EXPECT_EQ(int(pane->GetCalcPriceKind()), c.kind);
        EXPECT_EQ(SpecialRecords(*pane) > 0, c.records);
    }
    // The normal chart again: no overlay is drawn, whatever the series holds.
    window->OnCmdMsg(32799, 0);
    EXPECT_EQ(int(pane->GetCalcPriceKind()), -1);
}

TEST_F(ComplexCalcObject, AnOverlayFollowsTheDataWhenTheChartIsCalculated)
{
    AddSwingingBars(*pane, 30);
    window->OnCmdMsg(32800, 0);
    const int before = SpecialRecords(*pane);
    ASSERT_GT(before, 0);
    pane->GetPacket(ENPacketMemoryType(7))->ClearPacket();

    pane->Calculate();

    EXPECT_EQ(SpecialRecords(*pane), before);
}

TEST_F(ComplexCalcObject, ThePriceDialogsSettingsAreUsedAsSentNotReadAgain)
{
    AddSwingingBars(*pane, 60);
    pane->ChangePriceKindType(ENPriceKindType(10)); // a three-line-break chart
    pane->GetPacket(ENPacketMemoryType(7))->ClearPacket();
    for (int lines : {2, 7}) {
        SCOPED_TRACE(lines);
        tagComplexPriceInfo settings;
        settings.CalcObjI_Info = lines;
        EXPECT_EQ(SendMessage(window->GetSafeHwnd(), WM_CHART_COMPLEX_PRICE_APPLY, 0, LPARAM(&settings)), 0);
        EXPECT_EQ(pane->GetCalcObjI_Info(), lines) << "the dialog's value, not the file's";
        EXPECT_GT(SpecialRecords(*pane), 0) << "the series computed anew";
    }
}

TEST_F(ToolSetManagerEntry, ToolZeroOpensTheManagerOverTheScreensSavedSetsAndAnswersZero)
{
    QString folder;
    QWidget* owner = nullptr;
    bool answered = false;
    // The dialog is modal: it is read and closed from the event loop it runs.
    std::function<void(int)> look = [&](int triesLeft) {
        auto* manager = dynamic_cast<CAnalysisManagerDlg*>(QApplication::activeModalWidget());
        if (!manager) {
            if (triesLeft > 0)
                QTimer::singleShot(10, [&look, triesLeft] { look(triesLeft - 1); });
            return;
        }
        folder = manager->SaveFolder();
        owner = manager->m_pParentCtrl;
        answered = true;
        manager->done(0);
    };
    QTimer::singleShot(0, [&look] { look(200); });

    EXPECT_EQ(window->ChangeANALToolType(ENANALToolType(0), 1), 0);

    EXPECT_TRUE(answered);
    EXPECT_EQ(folder, GetPath_Local_Save(user.path(), QStringLiteral("0501")));
    EXPECT_EQ(owner, &control);
    EXPECT_EQ(window->GetANALToolType(), -1) << "no tool is armed";
}

} // namespace
