#pragma once

// Screen 0502 of the sample, opened from the menu against the double with the day bars of
// VIC in its pane, and its pane switched to a special chart kind as the chart-type page
// switches it, the view over every record of the kind's series. The Renko screen is the
// kind of the screen's saved chart status (the box's first frame starts from the defaults).
#include "ChartScreenSupport.h"
#include "SampleRunSupport.h"

#include "pane/CalcBlock.h"

#include "ChartBox/ShChart.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/ChartFiles.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartHost/ChartCtrlInterface.h"
#include "ChartHost/ChartFrame.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"

#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

constexpr int kRenkoKind = 13;
inline const QString kRenkoScreenStatus = QStringLiteral("UserData/testid/Chart/Local0502/Save/LastChartStatus.lcs");

struct SpecialScreen {
    ChartFrameWindow* window = nullptr;
    QWidget* widget = nullptr; // the chart window the mouse acts on
    CBasicBlock* pane = nullptr;
    CCalcBlock* block = nullptr;
    int records = 0; // of the special series in view
};

// The block's price object (the special chart's own), null when it has none.
inline CObjectIndex* SpecialPriceObject(CCalcBlock& block)
{
    for (CObjectIndex* object : std::as_const(block.m_arrObject))
        if (object->GetObjectKindType() == OBJECT_KIND_PRICE)
            return object;
    return nullptr;
}

// The screen with the double's bars in its pane, of the kind it starts with. Fails the test
// (and leaves screen empty) when a step does not come.
inline void OpenSpecialScreen(SampleTerminal& terminal, SpecialScreen& screen)
{
    SampleServer& sample = terminal.sample;
    CShellChildFrame* frame =
        terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("0502"), QStringLiteral("Special Chart"));
    ASSERT_TRUE(frame) << "the special-chart screen did not open";
    IFormCtrl* form = frame->GetActiveForm();
    ASSERT_TRUE(form);
    CCtrlBase* control = form->FindControl(QStringLiteral("chart"));
    ASSERT_TRUE(control && control->GetClassNameW() == u"ChartBox.ShChart.1") << "not the chart screen";
    IChartCtrl* chart = static_cast<CShChart*>(control)->GetChart();
    ASSERT_TRUE(chart);
    const int frameId = chart->GetChartID(0);
    std::optional<ChartLine> sent;
    ASSERT_TRUE(WaitUntil([&] {
        sent = DoublesChartLine(sample);
        return sent && chart->GetPacketTotSize(frameId) > 0;
    }, 15000)) << sample.serverLines.join(QLatin1Char('\n')).toStdString();

    QWidget* widget = ChartWindowOf(control->GetCtrlWindow());
    auto* window = dynamic_cast<ChartFrameWindow*>(widget);
    ASSERT_TRUE(window);
    CBasicBlock* pane = window->GetBasicBlock();
    ASSERT_TRUE(pane);
    screen = {window, widget, pane, nullptr, 0};
}

// The chart-type page's switch of the pane to the kind (with what the page sets for it,
// when given) and the rebuild of its series; then the view as the chart window sizes it
// after a rebuild: over every bar for the kinds that show the bars themselves, else over
// every record of the kind's own series.
inline void SwitchSpecialKind(SpecialScreen& screen, int kind, const std::function<void(CCalcBlock&)>& page = {})
{
    CBasicBlock* pane = screen.pane;
    ASSERT_TRUE(pane);
    pane->ChangePriceKindType(kind);
    CCalcBlock* block = pane->GetCalcBlock(0);
    ASSERT_TRUE(block);
    if (page)
        page(*block);
    pane->Calculate();
    ASSERT_EQ(pane->IsAnalysisChart(), 1) << "kind " << kind;
    ASSERT_FALSE(block->m_rcBlock.IsRectEmpty()) << "the pane has laid out its block";
    const bool bars = kind == 15 || kind == 36 || kind == 18 || kind == 24 || kind == 25 || kind == 39;
    const CPacketMemory* series = pane->GetPacket(bars ? 0 : 7);
    const int n = series ? series->GetPacketSize() : 0;
    pane->SetPacketFullSize(n);
    pane->SetPacketViewSize(n);
    pane->SetStartIndex(0);
    pane->SetEndIndex(n - 1);
    screen.block = block;
    screen.records = n;
}

// The Renko screen of the saved status, with more than five bricks in view.
inline void OpenRenkoScreen(SampleTerminal& terminal, SpecialScreen& screen)
{
    OpenSpecialScreen(terminal, screen);
    if (::testing::Test::HasFatalFailure())
        return;
    CProperty_BASE status;
    ASSERT_TRUE(LoadChartFile(terminal.sample.install.path(kRenkoScreenStatus), status));
    ASSERT_EQ(status.m_price.m_priceOption1, kRenkoKind);
    SwitchSpecialKind(screen, status.m_price.m_priceOption1);
    if (::testing::Test::HasFatalFailure())
        return;
    const CPacketMemory* bricks = screen.pane->GetPacket(7);
    ASSERT_TRUE(bricks);
    ASSERT_TRUE(WaitUntil([&] { return bricks->GetPacketSize() > 5; }, 15000))
        << "bricks from the day bars: " << bricks->GetPacketSize();
    // The view over every brick.
    const int n = bricks->GetPacketSize();
    screen.pane->SetPacketViewSize(n);
    screen.pane->SetStartIndex(0);
    screen.pane->SetEndIndex(n - 1);
    screen.records = n;
}

// The pixels of the picture inside the area (clipped to the picture) that the test takes.
template <class Wanted>
int CountPixels(const QImage& image, const QRect& area, const Wanted& wanted)
{
    // Read row by row as 32-bit pixels: a colour made of each pixel's value, not a lookup a
    // pixel (the pictures are large, the sanitizers slow).
    const QImage pixels = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                              ? image
                              : image.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), pixels.height() - 1); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = std::max(area.left(), 0); x <= std::min(area.right(), pixels.width() - 1); ++x)
            n += wanted(QColor::fromRgb(row[x])) ? 1 : 0;
    }
    return n;
}
